// From the start of the process to the window shown: the program's main
// window against its floor, an empty Qt window showing one 800 x 498 picture.
//
// Each iteration starts pictavo_startup_probe afresh (process start, Qt's
// start, the window built, shown and painted once, exit) and counts the CPU
// time the child used, user and system, read through RUSAGE_CHILDREN. CPU time
// rather than wall time because the machine may be shared. Both run on Qt's
// offscreen platform. After the runs the program prints MainWindow / Floor.

#include "RecordingReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the probe in mode; false when it could not start or did not succeed.
bool RunProbe(const char* mode)
{
    char* const args[] = {const_cast<char*>(PICTAVO_STARTUP_PROBE), const_cast<char*>(mode), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, PICTAVO_STARTUP_PROBE, nullptr, nullptr, args, environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartWindow(benchmark::State& state, const char* mode)
{
    for (auto _ : state) {
        const double before = ChildrenCpuSeconds();
        if (!RunProbe(mode)) {
            state.SkipWithError("the start-up probe failed");
            return;
        }
        state.SetIterationTime(ChildrenCpuSeconds() - before);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    for (const char* mode : {"floor", "window"})
        benchmark::RegisterBenchmark(mode[0] == 'f' ? "Floor" : "MainWindow", StartWindow, mode)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20)
            ->Repetitions(3)
            ->ComputeStatistics("min", Least);

    TRecordingReporter reporter({"Floor", "MainWindow"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.milliseconds["Floor"];
    const double window = reporter.milliseconds["MainWindow"];
    if (floor > 0 && window > 0)
        std::printf("\nMainWindow / Floor, start to window shown, least CPU time of the process over repetitions: "
                    "%.1f ms / %.1f ms = %.3f\n",
                    window, floor, window / floor);
    benchmark::Shutdown();
    return 0;
}

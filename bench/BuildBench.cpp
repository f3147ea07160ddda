// A whole gallery build against the photo export alone, on the same photos.
//
// Writes N synthetic 12-megapixel photos (default 6; PICTAVO_BENCH_PHOTOS
// sets another number) and an application folder with the shipped templates
// and the Standard theme. In the same run and one after the other:
//   ExportPhotos  - the export loop alone: the floor;
//   BuildGallery  - the core build: folder, export, descriptor, copies, page;
//   PictavoBuild  - the program itself: "pictavo build PROJECT --yes", which
//                   adds start-up, project loading and the theme.
// Then prints each time over the floor and the peak memory of each, measured
// in a fresh process. Times are CPU times (user and system; the program's are
// taken from its child-process accounting), the least of five runs: the
// machine may be shared, and other processes stretch wall time but never
// remove work. All the work is single-threaded. Everything but the export is a fixed cost of a few
// small files, so the ratio falls as N grows: a small N gives an upper bound
// for a gallery of 50 photos.

#include "GalleryBuilder.h"
#include "PeakMemory.h"
#include "PhotoExport.h"
#include "ProjectFile.h"
#include "RecordingReporter.h"
#include "SyntheticPhoto.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int PhotoWidth = 4000;
constexpr int PhotoHeight = 3000;

class TSilentInteraction : public TBuildInteraction {
public:
    bool Confirm(const std::string&) override { return true; }
    void ReportRefusal(const std::string&) override {}
    void ReportCompletion(const std::string&) override {}
    void ShowProgress(int, int) override {}
    void HideProgress() override {}
    void OpenPage(const std::string&) override {}
};

int PhotoCount()
{
    const char* text = std::getenv("PICTAVO_BENCH_PHOTOS");
    const int count = text ? std::atoi(text) : 6;
    return std::clamp(count, 1, 200);
}

// The work folder: photos/, app/ (templates and theme), out/, project.pvj.
struct TWorkFolder {
    fs::path root;
    std::vector<std::string> photos;

    std::string App() const { return (root / "app").string() + "/"; }
    std::string Output() const { return (root / "out").string() + "/"; }
    std::string Project() const { return (root / "project.pvj").string(); }
};

TWorkFolder Prepare(const fs::path& root, int count)
{
    TWorkFolder work{root, {}};
    fs::create_directories(root / "photos");
    const std::string first = (root / "photos" / "photo-0.jpg").string();
    WriteSyntheticPhoto(first, PhotoWidth, PhotoHeight, false);
    for (int k = 0; k < count; ++k) {
        const fs::path photo = root / "photos" / ("photo-" + std::to_string(k) + ".jpg");
        if (k > 0)
            fs::copy_file(first, photo, fs::copy_options::overwrite_existing);
        work.photos.push_back(photo.string());
    }
    const fs::path resources(PICTAVO_RESOURCES_DIR);
    fs::create_directories(root / "app" / "themes");
    fs::copy(resources / "rc", root / "app" / "rc", fs::copy_options::recursive);
    fs::copy_file(resources / "themes" / "Standard_bg.jpg", root / "app" / "themes" / "Standard_bg.jpg");
    return work;
}

TAlbumManager AlbumOf(const std::vector<std::string>& photos)
{
    TAlbumManager albums;
    const int32_t album = albums.AddAlbum();
    for (const std::string& photo : photos)
        albums.AddPhoto(album, photo);
    return albums;
}

TBuildRequest RequestFor(const TWorkFolder& work)
{
    TBuildRequest request;
    request.OutputPath = work.Output();
    request.GalleryTitle = "Bench";
    request.SelectedAlbumPhotoCount = work.photos.size();
    request.Theme = DefaultThemeInfo();
    request.BackgroundFile = work.App() + "themes/Standard_bg.jpg";
    request.ApplicationFolder = work.App();
    return request;
}

// Writes into the gallery's own images folder, so that both overwrite the same files.
void ExportAlone(const TWorkFolder& work)
{
    fs::create_directories(work.Output() + "Bench/images");
    ExportPhotos(work.photos, work.Output() + "Bench/images/", [](int, int) {});
}

void CoreBuild(const TWorkFolder& work)
{
    TSilentInteraction interaction;
    BuildGallery(AlbumOf(work.photos), RequestFor(work), interaction);
}

struct TChildRun {
    bool ok = false;
    double cpuSeconds = 0;
    long peakKiB = 0;
};

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs the program with arguments, with its CPU time and peak resident size.
TChildRun RunPictavo(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(PICTAVO_PROGRAM)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        execv(PICTAVO_PROGRAM, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    TChildRun run;
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

TChildRun PictavoBuild(const TWorkFolder& work)
{
    return RunPictavo({"build", work.Project(), "--yes"});
}

void RunOperation(const std::string& operation, const std::string& root)
{
    TWorkFolder work{root, {}};
    for (int k = 0; k < PhotoCount(); ++k)
        work.photos.push_back((fs::path(root) / "photos" / ("photo-" + std::to_string(k) + ".jpg")).string());
    if (operation == "export")
        ExportAlone(work);
    else if (operation == "build")
        CoreBuild(work);
}

void Register(const char* name, const std::function<void()>& operation)
{
    benchmark::RegisterBenchmark(name, [operation](benchmark::State& state) {
        for (auto _ : state)
            operation();
    })->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Least);
}

void RegisterProgram(const TWorkFolder& work)
{
    benchmark::RegisterBenchmark("PictavoBuild", [&work](benchmark::State& state) {
        for (auto _ : state) {
            const TChildRun run = PictavoBuild(work);
            if (!run.ok)
                state.SkipWithError("pictavo build failed");
            state.SetIterationTime(run.cpuSeconds);
        }
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Least);
}

void PrintRatios(const TWorkFolder& work, const TRecordingReporter& reporter)
{
    const double floor = reporter.milliseconds.at("ExportPhotos");
    const long exportKiB = MeasurePeakKiB("export", work.root.string());
    const long buildKiB = MeasurePeakKiB("build", work.root.string());
    const long programKiB = PictavoBuild(work).peakKiB;
    const long programBaselineKiB = RunPictavo({"--version"}).peakKiB;
    const long benchBaselineKiB = MeasurePeakKiB("none", "-");
    std::printf("\n%zu photos of %d x %d, least CPU time of 5 runs; peak memory in fresh processes\n",
                work.photos.size(), PhotoWidth, PhotoHeight);
    std::printf("%-14s %10s %8s %10s\n", "", "ms", "time x", "peak MB");
    const auto row = [&](const char* name, long kib) {
        const double ms = reporter.milliseconds.at(name);
        std::printf("%-14s %10.1f %8.3f %10.1f\n", name, ms, ms / floor, kib / 1024.0);
    };
    row("ExportPhotos", exportKiB);
    row("BuildGallery", buildKiB);
    row("PictavoBuild", programKiB);
    std::printf("Above their own baselines: the export adds %.1f MB, the core build %.1f MB, and\n"
                "\"pictavo build\" %.1f MB to \"pictavo --version\" (%.1f MB, mostly Qt's libraries)\n",
                (exportKiB - benchBaselineKiB) / 1024.0, (buildKiB - benchBaselineKiB) / 1024.0,
                (programKiB - programBaselineKiB) / 1024.0, programBaselineKiB / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (RunPeakChild(argc, argv, RunOperation))
        return 0;
    benchmark::Initialize(&argc, argv);

    const fs::path root = fs::temp_directory_path() / ("pictavo-build-bench-" + std::to_string(getpid()));
    const TWorkFolder work = Prepare(root, PhotoCount());
    SaveProjectFile(work.Project(), AlbumOf(work.photos), {"Bench", work.Output(), false});

    Register("ExportPhotos", [&work] { ExportAlone(work); });
    Register("BuildGallery", [&work] { CoreBuild(work); });
    RegisterProgram(work);

    TRecordingReporter reporter({"PictavoBuild"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(work, reporter);
    benchmark::Shutdown();
    fs::remove_all(root);
    return 0;
}

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// The "min" statistic of repeated benchmarks: the least of the values, 0 for none.
double Least(const std::vector<double>& values);

// Keeps, beside the usual console output, the least CPU time per iteration of
// every benchmark over its repetitions. CPU time rather than wall time, and
// the least rather than the mean, because the machine may be shared: other
// processes stretch wall time and add noise, never remove work.
class TRecordingReporter : public benchmark::ConsoleReporter {
public:
    // The benchmarks named here set their iteration times by hand (a child
    // process's CPU time, say): for them the reported manual time is kept.
    explicit TRecordingReporter(std::set<std::string> manualTimeBenchmarks = {});

    // Milliseconds by benchmark name; a benchmark that did not run is missing.
    std::map<std::string, double> milliseconds;
    // The user counters of each benchmark's last iteration run, by name.
    std::map<std::string, benchmark::UserCounters> counters;
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    std::set<std::string> manualTime_;
};

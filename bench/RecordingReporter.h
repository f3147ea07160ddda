#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The "min" statistic of repeated benchmarks: the least of the values; values is never empty.
double Least(const std::vector<double>& values);

// Keeps, beside the usual console output, the least CPU time per iteration of
// every benchmark over its repetitions. CPU time rather than wall time, and
// the least rather than the mean, because the machine may be shared: other
// processes stretch wall time and add noise, never remove work.
class TRecordingReporter : public benchmark::ConsoleReporter {
public:
    // Milliseconds by benchmark name; a benchmark that did not run is missing.
    std::map<std::string, double> milliseconds;
    // The user counters of each benchmark's last iteration run, by name.
    std::map<std::string, benchmark::UserCounters> counters;
    void ReportRuns(const std::vector<Run>& runs) override;
};

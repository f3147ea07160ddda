/*
 * Records, for each benchmark name, the least per-iteration time over all its runs, plus the
 * counters of its last iteration run, then passes the same runs to the console reporter unchanged.
 */
#include "RecordingReporter.h"

#include <algorithm>
#include <utility>

double Least(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

TRecordingReporter::TRecordingReporter(std::set<std::string> manualTimeBenchmarks)
    : manualTime_(std::move(manualTimeBenchmarks))
{
}

void TRecordingReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration)
            counters[run.run_name.function_name] = run.counters;
        // Iteration runs and the "min" aggregate both feed the map; mean, median, stddev and
        // complexity rows are skipped so they can never replace the kept value.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min")
            continue;
        // SetIterationTime values are reported as real time, so real time is read for manual-time
        // benchmarks and CPU time for the rest.
        const double ms = manualTime_.count(run.run_name.function_name) != 0 ? run.GetAdjustedRealTime()
                                                                              : run.GetAdjustedCPUTime();
        // The first run of a name inserts; later runs keep the smaller value, e.g. 12.4 then 11.9
        // ms keeps 11.9.
        const auto [entry, added] = milliseconds.emplace(run.run_name.function_name, ms);
        if (!added)
            entry->second = std::min(entry->second, ms);
    }
    ConsoleReporter::ReportRuns(runs);
}

#include "RecordingReporter.h"

#include <algorithm>

double Least(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

void TRecordingReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration)
            counters[run.run_name.function_name] = run.counters;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min")
            continue;
        const auto [entry, added] = milliseconds.emplace(run.run_name.function_name, run.GetAdjustedCPUTime());
        if (!added)
            entry->second = std::min(entry->second, run.GetAdjustedCPUTime());
    }
    ConsoleReporter::ReportRuns(runs);
}

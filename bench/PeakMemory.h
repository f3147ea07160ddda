#pragma once

#include <functional>
#include <string>

// Peak memory of one operation, measured in a fresh process: the benchmark
// program runs itself again with "--peak <operation> <file>", that child
// performs the operation once and prints its getrusage() ru_maxrss. The same
// child with the operation "none" gives the program's own baseline.

// In the child: when argv asks for a measurement, runs operation(name, file),
// prints the peak resident size in KiB and returns true.
bool RunPeakChild(int argc, char** argv, const std::function<void(const std::string& operation, const std::string& file)>& operation);

// In the parent: the child's peak resident size in KiB for operation on file; -1 when it failed.
long MeasurePeakKiB(const std::string& operation, const std::string& file);

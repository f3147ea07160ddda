#pragma once

#include "Console.h"

#include <optional>
#include <string>
#include <vector>

// Runs a command given on the command line without a window or display.
// Returns the exit status, or nothing when the arguments are for the window
// (no arguments, or Qt's own options such as -platform).
std::optional<int> RunCommandLine(const std::vector<std::string>& args, TConsole& console);

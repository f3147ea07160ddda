#pragma once

#include "Console.h"

#include <optional>
#include <string>
#include <vector>

// Exit statuses of the headless commands.
enum TExitStatus : int {
    ExitSuccess = 0, // the gallery was built (or the command did its work)
    ExitFailure = 1, // an error stopped the build
    ExitUsage = 2,   // unknown option, missing argument, unknown theme
    ExitRefused = 3, // nothing to build, or an existing folder not confirmed
};

// The options of "pictavo build".
struct TBuildOptions {
    std::string ProjectFile;
    std::string ThemeName = "Standard";
    std::optional<std::string> OutputPath; // overrides the project's output path
    std::optional<std::string> Title;      // overrides the project's gallery title
    bool AssumeYes = false;
    bool OpenPage = false;
};

// Parses the arguments that follow "build". Returns nothing after writing the
// reason to console.Err when they are wrong: an unknown option, an option
// without its value, no project file or more than one, or a theme name that
// is not in the catalogue (the valid names are listed).
std::optional<TBuildOptions> ParseBuildArguments(const std::vector<std::string>& args, TConsole& console);

// "pictavo build": loads the project (LoadProjectFile, which takes relative
// photo names relative to the project file), takes its first album as the
// selected one, builds with the theme of options and reports on console.
// Returns a TExitStatus.
int RunBuildCommand(const TBuildOptions& options, TConsole& console);

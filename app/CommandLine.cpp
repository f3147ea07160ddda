/*
 * Dispatches the headless commands. The first argument picks help, version, about, themes or
 * build; anything else, including no argument at all, returns nothing so that the caller opens the
 * window. Help, version, about and themes write to console.Out and return ExitSuccess. Build
 * passes the remaining arguments to ParseBuildArguments and, when they parse, returns
 * RunBuildCommand's status; a parse failure returns ExitUsage after the parser has written its
 * reason.
 */
#include "CommandLine.h"

#include "AppFolder.h"
#include "BuildCommand.h"
#include "Settings.h"
#include "ThemeCatalogue.h"
#include "appDefine.h"

#include <ostream>

namespace {

void PrintUsage(std::ostream& out)
{
    // The options and exit statuses listed here must match ParseBuildArguments and the TExitStatus
    // values 0 to 3.
    out << "Usage: pictavo [COMMAND]\n"
           "\n"
           "Without a command the window opens.\n"
           "\n"
           "Commands:\n"
           "  build PROJECT.pvj [OPTIONS]\n"
           "               build the gallery of a saved project without a window\n"
           "  themes       list the themes by category\n"
           "  about        print the program's version, home page and help document\n"
           "  --help, -h   print this text\n"
           "  --version    print the program's name and version\n"
           "\n"
           "Options of build:\n"
           "  --theme NAME   the gallery's theme, one of 'pictavo themes' (default: Standard)\n"
           "  --output PATH  the output folder instead of the project's\n"
           "                 (empty: the output folder beside the program)\n"
           "  --title TEXT   the gallery title instead of the project's; the gallery goes\n"
           "                 into PATH/TEXT/ unless PATH already contains /TEXT/\n"
           "  --yes, -y      build into an existing gallery folder without asking\n"
           "  --open         open the page in the default browser when the build is done\n"
           "\n"
           "The project's first album counts as the selected one: it must hold photos.\n"
           "Every photo of every album goes into the gallery. Photo file names that are\n"
           "not absolute are taken relative to the project file's folder. When the gallery\n"
           "folder exists, build asks on the terminal; without a terminal and without\n"
           "--yes the answer is No.\n"
           "\n"
           "Progress goes to the error stream (a bar on a terminal, nothing when piped);\n"
           "the completion message, the gallery folder and the page go to the output stream.\n"
           "\n"
           "Exit status of build:\n"
           "  0  the gallery was built\n"
           "  1  an error stopped the build (the message says which file and why)\n"
           "  2  wrong usage: an unknown option, a missing value or project, an unknown theme\n"
           "  3  the build was refused: the first album has no photo, or the existing\n"
           "     gallery folder was not confirmed\n";
}

void PrintAbout(std::ostream& out)
{
    // The home page and help document come from the configuration file in the application folder,
    // not from compiled constants.
    const TApplicationInfo info = ReadApplicationInfo(ApplicationFolder() + ResourcePath::ConfigIni);
    out << ApplicationTitle << " (Version " << ApplicationVersion << ")\n"
        << "Home page: " << info.Homepage << "\n"
        << "Help: " << info.HelpFile << "\n"
        << "Application folder: " << ApplicationFolder() << "\n";
}

void PrintThemes(std::ostream& out)
{
    // Categories are printed in catalogue order, each followed by its theme names indented by two
    // spaces.
    for (const TThemeCategory& category : ThemeCatalogue()) {
        out << category.Name << "\n";
        for (const std::string& name : category.Themes)
            out << "  " << name << "\n";
    }
}

int Build(const std::vector<std::string>& args, TConsole& console)
{
    // args[0] is "build", which RunCommandLine has already matched, so dropping it is safe. For
    // example, {"build","a.pvj","--yes"} passes on {"a.pvj","--yes"}.
    const std::optional<TBuildOptions> options =
        ParseBuildArguments(std::vector<std::string>(args.begin() + 1, args.end()), console);
    return options ? RunBuildCommand(*options, console) : ExitUsage;
}

} // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& args, TConsole& console)
{
    if (args.empty())
        return std::nullopt;
    // Only the first argument decides, and the match is exact and case-sensitive: "pictavo --help
    // build" prints the usage, and "Build" is not the build command.
    const std::string& command = args.front();
    if (command == "--help" || command == "-h") {
        PrintUsage(console.Out);
        return ExitSuccess;
    }
    if (command == "--version") {
        console.Out << ApplicationTitle << " " << ApplicationVersion << "\n";
        return ExitSuccess;
    }
    if (command == "about") {
        PrintAbout(console.Out);
        return ExitSuccess;
    }
    if (command == "themes") {
        PrintThemes(console.Out);
        return ExitSuccess;
    }
    if (command == "build")
        return Build(args, console);
    // Unrecognised first arguments, such as Qt's -platform, fall through so that the window starts
    // and Qt can read them.
    return std::nullopt;
}

#include "CommandLine.h"

#include "AppFolder.h"
#include "Settings.h"
#include "appDefine.h"

#include <ostream>

namespace {

void PrintUsage(std::ostream& out)
{
    out << "Usage: pictavo [COMMAND]\n"
           "\n"
           "Without a command the window opens.\n"
           "\n"
           "Commands:\n"
           "  about        print the program's version, home page and help document\n"
           "  --help, -h   print this text\n"
           "  --version    print the program's name and version\n";
}

void PrintAbout(std::ostream& out)
{
    const TApplicationInfo info = ReadApplicationInfo(ApplicationFolder() + ResourcePath::ConfigIni);
    out << ApplicationTitle << " (Version " << ApplicationVersion << ")\n"
        << "Home page: " << info.Homepage << "\n"
        << "Help: " << info.HelpFile << "\n"
        << "Application folder: " << ApplicationFolder() << "\n";
}

} // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    if (args.empty())
        return std::nullopt;
    const std::string& command = args.front();
    if (command == "--help" || command == "-h") {
        PrintUsage(out);
        return 0;
    }
    if (command == "--version") {
        out << ApplicationTitle << " " << ApplicationVersion << "\n";
        return 0;
    }
    if (command == "about") {
        PrintAbout(out);
        return 0;
    }
    return std::nullopt;
}

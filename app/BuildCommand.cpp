/*
 * Turns the build command's arguments into TBuildOptions and runs one gallery build from a project
 * file. ParseBuildArguments reads the arguments in a single pass, taking flags and valued options
 * and collecting everything else as positionals; on any usage error it writes to console.Err and
 * returns nothing. RunBuildCommand loads the project and lets the command's title and output
 * replace the project's own settings. It then builds with a console interaction and turns the
 * outcome into an exit code.
 */
#include "BuildCommand.h"

#include "AlbumManager.h"
#include "AppError.h"
#include "ConsoleBuildInteraction.h"
#include "Convert.h"
#include "GalleryBuilder.h"
#include "ProjectFile.h"
#include "ThemeCatalogue.h"
#include "ThemeInfo.h"

#include <exception>
#include <ostream>

namespace {

void ReportUsageError(TConsole& console, const std::string& message)
{
    console.Err << "pictavo build: " << message << "\n"
                << "Usage: pictavo build PROJECT.pvj [--theme NAME] [--output PATH] [--title TEXT] [--yes] [--open]\n"
                << "Try 'pictavo --help' for more.\n";
}

void ListThemeNames(std::ostream& stream)
{
    for (const TThemeCategory& category : ThemeCatalogue())
        for (const std::string& name : category.Themes)
            stream << "  " << name << "\n";
}

// Splits "--name=value" into its two parts; other arguments have no value part.
std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& arg)
{
    const size_t equals = arg.find('=');
    // Only arguments starting with "--" are split, so "-y=1" stays whole, matches no option and is
    // reported as unknown. "--theme=" yields an empty value that is present, not missing.
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos)
        return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

bool IsFlag(const std::string& name)
{
    return name == "--yes" || name == "-y" || name == "--open";
}

bool TakesValue(const std::string& name)
{
    return name == "--theme" || name == "--output" || name == "--title";
}

// The value of the option at args[i]: its "=value" part, else the next
// argument (i then moves past it); nothing when there is none.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, size_t& i,
                                       const std::optional<std::string>& inlineValue)
{
    if (inlineValue)
        return inlineValue;
    // The next argument is taken even when it starts with "-": "--output --yes" sets the output
    // path to "--yes". A valued option at the very end gives nothing, which becomes a "needs a
    // value" error.
    if (i + 1 < args.size())
        return args[++i];
    return std::nullopt;
}

size_t FirstAlbumPhotoCount(const TAlbumManager& albums)
{
    const TStringList albumIds = albums.GetAlbumIds();
    // Only the first album's photos are counted, and a project without albums counts 0.
    return albumIds.empty() ? 0 : albums.GetAlbumPhotoIds(StrToInt(albumIds.front())).size();
}

// The project's build settings with the command's options in their place.
TBuildSettings SettingsWithOptions(const TBuildSettings& settings, const TBuildOptions& options)
{
    // A missing option keeps the project's setting: without --title the project's GalleryTitle
    // stays. OpenPage comes from the command alone.
    return {options.Title.value_or(settings.GalleryTitle), options.OutputPath.value_or(settings.OutputPath),
            options.OpenPage};
}

TBuildRequest MakeRequest(const TAlbumManager& albums, const TBuildSettings& settings, const TBuildOptions& options)
{
    return MakeBuildRequest(SettingsWithOptions(settings, options), options.ThemeName,
                            LoadThemeColours(ThemeColourPath(options.ThemeName)), FirstAlbumPhotoCount(albums));
}

int ReportOutcome(const TBuildResult& result, TConsole& console)
{
    // Any outcome other than Built returns ExitRefused and prints nothing here.
    if (result.Outcome != TBuildOutcome::Built)
        return ExitRefused;
    console.Out << "Gallery: " << result.BuildFolder << "\n"
                << "Page: " << result.PageFile << "\n";
    return ExitSuccess;
}

} // namespace

std::optional<TBuildOptions> ParseBuildArguments(const std::vector<std::string>& args, TConsole& console)
{
    TBuildOptions options;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // An empty argument is positional. After "--", every argument is positional, so "--
        // -a.pvj" names a project file. A lone "-" is treated as an unknown option.
        if (optionsEnded || args[i].empty() || args[i][0] != '-') {
            positional.push_back(args[i]);
            continue;
        }
        const auto [name, inlineValue] = SplitOption(args[i]);
        if (name == "--") {
            optionsEnded = true;
        } else if (IsFlag(name)) {
            if (inlineValue) {
                ReportUsageError(console, "option " + name + " takes no value");
                return std::nullopt;
            }
            if (name == "--open")
                options.OpenPage = true;
            else
                options.AssumeYes = true;
        } else if (TakesValue(name)) {
            const std::optional<std::string> text = OptionValue(args, i, inlineValue);
            if (!text) {
                ReportUsageError(console, "option " + name + " needs a value");
                return std::nullopt;
            }
            if (name == "--theme")
                options.ThemeName = *text;
            else if (name == "--output")
                options.OutputPath = *text;
            else
                options.Title = *text;
        } else {
            ReportUsageError(console, "unknown option '" + args[i] + "'");
            return std::nullopt;
        }
    }
    // Exactly one project file is allowed; zero and two or more get different messages.
    if (positional.size() != 1) {
        ReportUsageError(console, positional.empty() ? "no project file given" : "only one project file can be built at a time");
        return std::nullopt;
    }
    options.ProjectFile = positional.front();
    // The theme is checked only after the project count passes. An unknown name lists every theme
    // of every category.
    if (!IsThemeName(options.ThemeName)) {
        console.Err << "pictavo build: unknown theme \"" << options.ThemeName << "\". The themes are:\n";
        ListThemeNames(console.Err);
        return std::nullopt;
    }
    return options;
}

int RunBuildCommand(const TBuildOptions& options, TConsole& console)
{
    // Load, request and build errors that derive from std::exception all end here as ExitFailure.
    // Their message goes through MessageForDisplay.
    try {
        TAlbumManager albums;
        TBuildSettings settings;
        LoadProjectFile(options.ProjectFile, albums, settings);
        const TBuildRequest request = MakeRequest(albums, settings, options);
        TConsoleBuildInteraction interaction(console, options.AssumeYes);
        return ReportOutcome(BuildGallery(albums, request, interaction), console);
    } catch (const std::exception& error) {
        console.Err << MessageForDisplay(error.what()) << "\n";
        return ExitFailure;
    }
}

/*
 * Drives RunCommandLine in-process with a TConsole built over string streams, so input, output,
 * error text and the returned status can be checked without starting the program. The statuses
 * checked are 2 for wrong usage, 1 for a project that cannot be read, 3 for a refused build and 0
 * for success. TConsoleBuildInteraction is tested on its own. Whether Confirm asks depends on the
 * assume-yes flag and on the console's terminal flags, and progress is drawn on the error stream
 * only when the second flag is set.
 */
#include "CommandLine.h"
#include "ConsoleBuildInteraction.h"
#include "ProjectFile.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

struct TRun {
    // An empty status compares unequal to every expected code in EXPECT_EQ.
    std::optional<int> status;
    std::string out;
    std::string err;
};

TRun RunWith(const std::vector<std::string>& args, const std::string& input = "", bool terminal = false)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    // Both terminal flags take the same value here, while DrawsProgressOnlyOnATerminal sets them
    // apart.
    TConsole console{in, out, err, terminal, terminal};
    TRun run;
    run.status = RunCommandLine(args, console);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace

TEST(CommandLine, WrongUsageExitsWithTwoAndSaysWhy)
{
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // Each case pairs arguments with a phrase the error text must contain. Theme names match
    // case-sensitively: "Mountaineering" and "Other" are refused, while the next test finds
    // "mountaineering" and "Other (1)" among the valid names.
    const Case cases[] = {
        {{"build"}, "no project file given"},
        {{"build", "a.pvj", "b.pvj"}, "only one project file"},
        {{"build", "a.pvj", "--bogus"}, "unknown option '--bogus'"},
        {{"build", "a.pvj", "--theme"}, "option --theme needs a value"},
        {{"build", "a.pvj", "--yes=no"}, "option --yes takes no value"},
        {{"build", "a.pvj", "--theme", "Xmas"}, "unknown theme \"Xmas\""},
        {{"build", "a.pvj", "--theme=Mountaineering"}, "unknown theme \"Mountaineering\""},
        {{"build", "a.pvj", "--theme", "Other"}, "unknown theme \"Other\""},
    };
    for (const Case& c : cases) {
        const TRun run = RunWith(c.args);
        EXPECT_EQ(run.status, 2) << c.reason;
        EXPECT_THAT(run.err, HasSubstr(c.reason));
        EXPECT_THAT(run.out, IsEmpty());
    }
}

TEST(CommandLine, AnUnknownThemeListsTheValidNames)
{
    const TRun run = RunWith({"build", "a.pvj", "--theme", "xmas"});
    // Each name is indented by two spaces and ends its line, the same form the themes listing
    // uses.
    for (const char* name : {"  Christmas\n", "  Thanks giving\n", "  mountaineering\n", "  Other (1)\n"})
        EXPECT_THAT(run.err, HasSubstr(name));
}

TEST(CommandLine, ThemesListsTheCatalogueByCategory)
{
    const TRun run = RunWith({"themes"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("Festival\n  Christmas\n  New Year\n"));
    EXPECT_THAT(run.out, HasSubstr("Other\n  Standard\n  Other (1)\n"));
}

TEST(CommandLine, HelpDocumentsTheBuildCommand)
{
    const TRun run = RunWith({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"build PROJECT.pvj", "--theme NAME", "--output PATH", "--title TEXT", "--yes", "--open",
                             "themes", "  3  the build was refused"})
        EXPECT_THAT(run.out, HasSubstr(text));
}

TEST(CommandLine, AMissingProjectIsAnError)
{
    const TRun run = RunWith({"build", "/nonexistent/project.pvj", "--yes"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("/nonexistent/project.pvj"));
}

TEST(CommandLine, AProjectWhoseFirstAlbumIsEmptyIsRefused)
{
    QTemporaryDir folder;
    const std::string project = folder.path().toStdString() + "/empty first.pvj";
    TAlbumManager albums;
    albums.AddAlbum();
    albums.AddPhoto(albums.AddAlbum(), "elsewhere.jpg");
    SaveProjectFile(project, albums, {"Gallery", folder.path().toStdString(), false});

    const TRun run = RunWith({"build", project});

    EXPECT_EQ(run.status, 3);
    // The whole error stream is compared, so the refusal prints nothing else, and no gallery
    // folder is created.
    EXPECT_EQ(run.err, "You should add photos/images into the album first.\n");
    EXPECT_FALSE(QDir(folder.path() + "/Gallery").exists());
}

TEST(ConsoleBuildInteraction, AsksOnlyWhereSomeoneCanAnswer)
{
    struct Case {
        bool assumeYes;
        bool terminal;
        const char* input;
        bool answer;
        const char* says;
    };
    // Without a terminal, only assumeYes gives a yes: the "y" on input is ignored and the message
    // points to --yes. On a terminal, "y" and "YES" count as yes, while an empty line, "no" or end
    // of input count as no.
    const Case cases[] = {
        {true, false, "", true, ""},
        {false, false, "y\n", false, "Add --yes"},
        {false, true, "y\n", true, "continue anyway ? [y/N] "},
        {false, true, "YES\n", true, "[y/N]"},
        {false, true, "\n", false, "[y/N]"},
        {false, true, "no\n", false, "[y/N]"},
        {false, true, "", false, "[y/N]"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        std::ostringstream err;
        TConsole console{in, out, err, c.terminal, c.terminal};
        TConsoleBuildInteraction interaction(console, c.assumeYes);
        EXPECT_EQ(interaction.Confirm("The output path has existed, continue anyway ?"), c.answer) << c.input;
        EXPECT_THAT(err.str(), HasSubstr(c.says));
        EXPECT_THAT(out.str(), IsEmpty());
    }
}

TEST(ConsoleBuildInteraction, DrawsProgressOnlyOnATerminal)
{
    for (const bool terminal : {false, true}) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        TConsole console{in, out, err, false, terminal};
        TConsoleBuildInteraction interaction(console, true);
        interaction.ShowProgress(1, 4);
        interaction.ShowProgress(4, 4);
        interaction.HideProgress();
        // Each redraw starts with a carriage return so it overwrites the line. At 1 of 4 the
        // 30-mark bar has 7 marks filled (30 × 1 / 4 = 7.5, cut down).
        if (terminal)
            EXPECT_EQ(err.str(), "\rExporting photos [#######.......................] 1/4"
                                 "\rExporting photos [##############################] 4/4\n");
        else
            EXPECT_THAT(err.str(), IsEmpty());
    }
}

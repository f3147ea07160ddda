/*
 * Checks ReadApplicationInfo on a missing file and on small config texts. Defaults fill what the
 * [ApplicationInfo] section leaves unset, other sections are ignored, an empty value stays empty
 * and quotes around a value are dropped.
 */
#include "Settings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TApplicationInfo ReadFrom(const std::string& text)
{
    // A folder of its own: CTest runs the tests of this program, and other builds, in parallel.
    const TTempFolder folder;
    const std::string path = folder.File("config.ini");
    // Binary mode writes the text byte for byte, with no newline translation.
    std::ofstream(path, std::ios::binary) << text;
    return ReadApplicationInfo(path);
}

} // namespace

TEST(Settings, MissingFileGivesTheDefaults)
{
    const TApplicationInfo info = ReadApplicationInfo("/nonexistent/config.ini");
    EXPECT_EQ(info.Homepage, DefaultHomepage);
    EXPECT_EQ(info.HelpFile, "help.chm");
}

TEST(Settings, OnlyTheApplicationInfoSectionCounts)
{
    const TApplicationInfo info = ReadFrom("[Other]\nHelpFile=wrong.html\n[ApplicationInfo]\nHomepage=http://h/\n");
    EXPECT_EQ(info.Homepage, "http://h/");
    EXPECT_EQ(info.HelpFile, "help.chm");
}

TEST(Settings, EmptyValueIsKeptEmpty)
{
    const TApplicationInfo info = ReadFrom("[ApplicationInfo]\nHomepage=\nHelpFile=\"manual.html\"\n");
    EXPECT_EQ(info.Homepage, "");
    EXPECT_EQ(info.HelpFile, "manual.html");
}

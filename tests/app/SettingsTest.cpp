#include "Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TApplicationInfo ReadFrom(const std::string& text)
{
    // One file per test: CTest runs the tests of this program in parallel.
    const std::string path = ::testing::TempDir() + "pictavo_settings_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
    std::ofstream(path, std::ios::binary) << text;
    TApplicationInfo info = ReadApplicationInfo(path);
    std::filesystem::remove(path);
    return info;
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

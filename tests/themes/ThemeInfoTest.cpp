/*
 * Checks LoadThemeColours, which reads five attributes of an XML file's root element into a
 * TThemeInfo as plain strings. It falls back to DefaultThemeInfo() for a missing file and throws
 * EAppError for a malformed one. Each test writes its file into a QTemporaryDir that is removed
 * with everything in it when the test ends.
 */
#include "AppError.h"
#include "ThemeInfo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct ThemeColours {
    const char* name;
    std::string content;
    TThemeInfo expected;
};

// Puts the five fields in one vector, so EXPECT_EQ compares them together and prints every one on
// failure.
std::vector<std::string> Fields(const TThemeInfo& theme)
{
    return {theme.menuForeColor, theme.menuBackColor, theme.generalFontForeColor, theme.imageNORangeColor,
            theme.menuForeFontColor};
}

} // namespace

TEST(ThemeInfo, ReadsTheFiveAttributesOfTheRootWhateverItIsCalled)
{
    const ThemeColours cases[] = {
        {"all five, verbatim",
         "<?xml version=\"1.0\"?>\n<theme menuForeColor=\"0x112233\" menuBackColor=\"red\" generalFontForeColor=\" 7 \""
         " imageNORangeColor=\"0xABCDEF\" menuForeFontColor=\"\"/>",
         {"0x112233", "red", " 7 ", "0xABCDEF", ""}},
        {"other root, extra attributes and children, one attribute missing",
         "<Colours version=\"2\" menuForeColor=\"1\" menuBackColor=\"2\" generalFontForeColor=\"3\""
         " menuForeFontColor=\"5\">\n  <child menuBackColor=\"no\"/>\n</Colours>",
         {"1", "2", "3", "", "5"}},
        {"no attributes", "<x/>", {"", "", "", "", ""}},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        // One file name is overwritten on each pass; the ofstream temporary is destroyed at the
        // end of its statement, which flushes and closes the file before it is read.
        const std::string fileName = folder.path().toStdString() + "/Other (1).xml";
        std::ofstream(fileName) << c.content;
        EXPECT_EQ(Fields(LoadThemeColours(fileName)), Fields(c.expected)) << c.name;
    }
}

TEST(ThemeInfo, MissingFileGivesTheDefaultColours)
{
    QTemporaryDir folder;
    EXPECT_EQ(Fields(LoadThemeColours(folder.path().toStdString() + "/none.xml")), Fields(DefaultThemeInfo()));
    EXPECT_EQ(DefaultThemeInfo().menuBackColor, "0xFFFFFF");
}

TEST(ThemeInfo, MalformedFileThrowsTheParserMessageAndLeavesTheDefaults)
{
    QTemporaryDir folder;
    const std::string fileName = folder.path().toStdString() + "/Winter.xml";
    std::ofstream(fileName) << "<theme menuForeColor=\"0x000000\"\n  menuBackColor=0x111111/>";
    TThemeInfo theme{"a", "b", "c", "d", "e"};
    try {
        LoadThemeColours(fileName, theme);
        FAIL() << "a malformed file was read";
    } catch (const EAppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Error parsing element attribute, line 2 of \"" + fileName + "\": 0x111111/>");
    }
    // The theme was filled with "a" to "e" before the call, so this shows that a failed read still
    // leaves the defaults in it, not its earlier values.
    EXPECT_EQ(Fields(theme), Fields(DefaultThemeInfo()));
}

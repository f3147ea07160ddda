/*
 * Checks how MessageForDisplay ends a message for display and how FormatMessage fills printf-style
 * parameters.
 */
#include "AppError.h"

#include <gtest/gtest.h>

// A full stop is added after letters, digits, '?' and '/', and after the last byte of é. It is not
// added after '.', ')', '"' or ','. An empty message stays empty.
TEST(MessageForDisplay, AppendsFullStopOnlyAfterCharactersThatSortAfterIt)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"File not found", "File not found."},
        {"JPEG error #53", "JPEG error #53."},
        {"Already ended.", "Already ended."},
        {"The output path has existed, continue anyway ?", "The output path has existed, continue anyway ?."},
        {"Unknown picture file extension (.gif)", "Unknown picture file extension (.gif)"},
        {"Cannot open file \"a.jpg\"", "Cannot open file \"a.jpg\""},
        {"ends with a comma,", "ends with a comma,"},
        {"ends with a slash/", "ends with a slash/."},
        {"Photo caf\xC3\xA9", "Photo caf\xC3\xA9."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageForDisplay(c.message), c.shown) << c.message;
}

// The 5000-character argument comes back whole, so the formatted result is not cut to some fixed
// length.
TEST(FormatMessage, FillsParametersOfTheProgramsTexts)
{
    EXPECT_EQ(FormatMessage("Cannot open file \"%s\". %s", "/tmp/a b.jpg", "No such file or directory"),
              "Cannot open file \"/tmp/a b.jpg\". No such file or directory");
    EXPECT_EQ(FormatMessage("List index out of bounds (%d)", -1), "List index out of bounds (-1)");
    EXPECT_EQ(FormatMessage("%s", std::string(5000, 'x').c_str()).size(), 5000u);
}

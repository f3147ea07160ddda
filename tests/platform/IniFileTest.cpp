/*
 * Tests TIniFile, which returns string values from INI text, given either directly through
 * FromText or read from a file. The cases follow one reading rule each: names match in any case,
 * blanks are trimmed, one pair of quotes is removed, the first match wins, line ends and a
 * byte-order mark are handled, and long values are cut. A missing file or key yields the caller's
 * default, and only the first megabyte of a file is read.
 */
#include "IniFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// One row of the table: INI text, the section and key to look up, and the string expected back,
// where "<default>" means the lookup fell through to the default.
struct IniCase {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    std::string expected;
};

} // namespace

TEST(IniFile, ReadsValuesAsThePlatformReaderDoes)
{
    // 3000 characters, more than the 2047 that are kept.
    const std::string longValue(3000, 'x');
    // A second section of the same name is not searched, and a line starting with ';' is read as a
    // key whose name includes the ';'.
    const IniCase cases[] = {
        {"plain", "[ApplicationInfo]\nHomepage=http://a\n", "ApplicationInfo", "Homepage", "http://a"},
        {"section and key ignore case", "[applicationinfo]\nHOMEPAGE=v\n", "ApplicationInfo", "Homepage", "v"},
        {"blanks around key and value", "[S]\n  Key \t=   some value  \n", "S", "Key", "some value"},
        {"one pair of double quotes", "[S]\nKey=\"  quoted  \"\n", "S", "Key", "  quoted  "},
        {"one pair of single quotes", "[S]\nKey='q'\n", "S", "Key", "q"},
        {"only one pair removed", "[S]\nKey=\"\"a\"\"\n", "S", "Key", "\"a\""},
        {"mismatched quotes stay", "[S]\nKey=\"a'\n", "S", "Key", "\"a'"},
        {"empty value is empty, not default", "[S]\nKey=\n", "S", "Key", ""},
        {"empty quotes are empty", "[S]\nKey=\"\"\n", "S", "Key", ""},
        {"first duplicate key wins", "[S]\nKey=first\nKey=second\n", "S", "Key", "first"},
        {"first duplicate section wins", "[S]\nA=1\n[S]\nKey=later\n", "S", "Key", "<default>"},
        {"key of another section ignored", "[Other]\nKey=no\n[S]\nX=1\n", "S", "Key", "<default>"},
        {"missing section", "Key=v\n", "S", "Key", "<default>"},
        {"byte-order mark", "\xEF\xBB\xBF[S]\nKey=v\n", "S", "Key", "v"},
        {"CRLF line ends", "[S]\r\nKey=v\r\nNext=w\r\n", "S", "Next", "w"},
        {"no newline at end", "[S]\nKey=v", "S", "Key", "v"},
        {"unterminated quote keeps next line", "[S]\nA=\"open\nKey=v\n", "S", "Key", "v"},
        {"unterminated quote kept in value", "[S]\nKey=\"open\n", "S", "Key", "\"open"},
        {"equals sign inside value", "[S]\nKey=a=b\n", "S", "Key", "a=b"},
        {"value cut to 2047 characters", "[S]\nKey=" + longValue + "\n", "S", "Key", std::string(2047, 'x')},
        {"line without equals sign", "[S]\nKey\nKey=v\n", "S", "Key", "v"},
        {"commented key is another key", "[S]\n;Key=c\n", "S", "Key", "<default>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TIniFile::FromText(c.text).ReadString(c.section, c.key, "<default>"), c.expected) << c.name;
}

TEST(IniFile, CutsValuesOnCharactersNotBytes)
{
    std::string value;
    // 2100 two-byte UTF-8 sequences, 4200 bytes in all, well past the 2047-character limit.
    for (int i = 0; i < 2100; ++i)
        value += "\xC3\xA9";
    const std::string read = TIniFile::FromText("[S]\nKey=" + value + "\n").ReadString("S", "Key", "");
    // 2047 characters of two bytes each make 4094 bytes; cutting at 2047 bytes would instead split
    // a character.
    EXPECT_EQ(read, value.substr(0, 2 * 2047));
}

TEST(IniFile, MissingFileGivesDefaults)
{
    // No such folder exists, so the file cannot be read and every lookup returns its default.
    const TIniFile ini("/nonexistent/folder/config.ini");
    EXPECT_EQ(ini.ReadString("ApplicationInfo", "HelpFile", "help.chm"), "help.chm");
}

TEST(IniFile, ReadsFromDisk)
{
    const TTempFolder folder;
    const std::string path = folder.File("config.ini");
    // Binary mode lets the CRLF line ends reach the file unchanged.
    std::ofstream(path, std::ios::binary) << "[ApplicationInfo]\r\nHelpFile=manual.html\r\n";
    EXPECT_EQ(TIniFile(path).ReadString("ApplicationInfo", "HelpFile", "help.chm"), "manual.html");
}

// A settings file is read up to its first megabyte, in as many steps as it
// takes: a key just before the cap is found, one past it is not.
TEST(IniFile, ReadsLargeFilesUpToTheirFirstMegabyte)
{
    const TTempFolder folder;
    const std::string path = folder.File("config.ini");
    // Each padding line is a ';' comment of (1 << 20) - 64 x's plus its newline, 1048514 bytes in
    // all.
    const std::string padding = ";" + std::string((1 << 20) - 64, 'x') + "\n";
    // After "[S]\n" (4 bytes) and one padding line, "Early=yes" occupies bytes 1048518 to 1048527,
    // inside the first 1048576; "Late=no" follows a second padding line, past 2 MB.
    std::ofstream(path, std::ios::binary) << "[S]\n" << padding << "Early=yes\n" << padding << "Late=no\n";
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "Early", "<default>"), "yes");
    EXPECT_EQ(ini.ReadString("S", "Late", "<default>"), "<default>");
}

/*
 * Tests WriteGalleryDescriptor, which writes images.xml and its script twin images.xml.js into a
 * build folder. Write compares the exact bytes, while ReadBack parses the file back so that values
 * can be checked. The cases pin: numbering by photo position; each album's thumbnail taken from
 * its first photo; the theme's five colours; round trips of markup, non-ASCII and control
 * characters; and errors naming the file that cannot be created. DescriptorScriptText is also
 * checked on its own for how it escapes text into a JavaScript string literal.
 */
#include "AppError.h"
#include "ByteFile.h"
#include "GalleryDescriptor.h"
#include "TempFolder.h"
#include "XmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using ::testing::StartsWith;

namespace {

class GalleryDescriptor : public ::testing::Test {
protected:
    std::string Write(const TAlbumManager& albums, const TThemeInfo& theme = DefaultThemeInfo())
    {
        WriteGalleryDescriptor(albums, theme, buildFolder);
        return ReadFileString(buildFolder + "images.xml");
    }

    // The descriptor read back, for the values rather than the bytes.
    pugi::xml_node ReadBack(const TAlbumManager& albums, const TThemeInfo& theme = DefaultThemeInfo())
    {
        // Parses the file just written into the fixture's document.
        WriteGalleryDescriptor(albums, theme, buildFolder);
        document.LoadFromFile(buildFolder + "images.xml");
        return document.Root();
    }

    // FindAlbumById's result is used without a check, so id must name an existing album.
    static void SetAlbum(TAlbumManager& albums, int32_t id, const std::string& title, const std::string& desc)
    {
        albums.FindAlbumById(id)->Title = title;
        albums.FindAlbumById(id)->Description = desc;
    }

    TTempFolder folder;
    std::string buildFolder = folder.Path();
    // A member rather than a local: a pugi::xml_node points into the document that owns it, so the
    // node ReadBack returns stays valid only while this document lives.
    TXmlDocument document;
};

} // namespace

TEST_F(GalleryDescriptor, WorkedExampleGivesTheseBytes)
{
    TAlbumManager albums;
    // The first two albums receive ids 1 and 2, as the expected albumId and id attributes show.
    const int32_t holiday = albums.AddAlbum();
    const int32_t home = albums.AddAlbum();
    SetAlbum(albums, holiday, "Holiday", "Summer 2006");
    SetAlbum(albums, home, "Home", "");
    albums.FindPhotoById(albums.AddPhoto(holiday, "/pics/beach.jpg"))->Title = "Beach";
    albums.AddPhoto(holiday, "/pics/dunes.jpg");
    albums.FindPhotoById(albums.AddPhoto(home, "/pics/cat.bmp"))->Title = "Cat";

    // Files are named by position, not by source name or type: cat.bmp, third in sequence, becomes
    // images/2.jpg. An untitled photo still gets an empty caption. Each album's thumbImage is its
    // first photo's thumbnail, and DefaultThemeInfo sets every theme attribute to 0xFFFFFF.
    EXPECT_EQ(Write(albums), R"(<?xml version="1.0" encoding="UTF-8"?>
<Gallery>
  <images>
    <pic>
      <image url="images/0.jpg" albumId="1" />
      <thumbImage url="images/0_s.jpg" />
      <caption content="Beach" />
    </pic>
    <pic>
      <image url="images/1.jpg" albumId="1" />
      <thumbImage url="images/1_s.jpg" />
      <caption content="" />
    </pic>
    <pic>
      <image url="images/2.jpg" albumId="2" />
      <thumbImage url="images/2_s.jpg" />
      <caption content="Cat" />
    </pic>
  </images>
  <Albums>
    <Album id="1" thumbImage="images/0_s.jpg" backgroundMusic="loop.mp3" title="Holiday" desc="Summer 2006" />
    <Album id="2" thumbImage="images/2_s.jpg" backgroundMusic="loop.mp3" title="Home" desc="" />
  </Albums>
  <Theme menuForeColor="0xFFFFFF" menuBackColor="0xFFFFFF" generalFontForeColor="0xFFFFFF" imageNORangeColor="0xFFFFFF" menuForeFontColor="0xFFFFFF" />
</Gallery>
)");
}

TEST_F(GalleryDescriptor, EmptyModelStillGivesAllThreeParts)
{
    // The five theme strings map, in order, to menuForeColor, menuBackColor, generalFontForeColor,
    // imageNORangeColor and menuForeFontColor. An empty one is still written as an empty
    // attribute, and images and Albums appear even with nothing in them.
    EXPECT_EQ(Write(TAlbumManager(), {"1", "2", "", "4", "5"}), R"(<?xml version="1.0" encoding="UTF-8"?>
<Gallery>
  <images />
  <Albums />
  <Theme menuForeColor="1" menuBackColor="2" generalFontForeColor="" imageNORangeColor="4" menuForeFontColor="5" />
</Gallery>
)");
}

TEST_F(GalleryDescriptor, PicturesFollowThePhotoSequenceAndAlbumsPointAtTheirFirstPhotosPosition)
{
    TAlbumManager albums;
    albums.AddAlbum();
    albums.AddAlbum();
    albums.AddAlbum();
    // Trace: a.jpg is photo 1 in album 2, b.jpg photo 2 in album 1, c.jpg photo 3 in album 2.
    // Deleting photo 1 removes a.jpg, so the sequence becomes b, c, d with albums 1, 2, 2.
    albums.AddPhoto(2, "a.jpg");
    albums.AddPhoto(1, "b.jpg");
    albums.AddPhoto(2, "c.jpg");
    albums.DeletePhoto(1);  // positions, not photo ids, number the files
    albums.AddPhoto(2, "d.jpg");

    const pugi::xml_node gallery = ReadBack(albums);
    std::vector<std::string> pictures;
    for (pugi::xml_node pic : gallery.child("images").children("pic"))
        pictures.push_back(std::string(pic.child("image").attribute("url").value()) + " " +
                           pic.child("image").attribute("albumId").value() + " " +
                           pic.child("thumbImage").attribute("url").value());
    EXPECT_THAT(pictures, ::testing::ElementsAre("images/0.jpg 1 images/0_s.jpg", "images/1.jpg 2 images/1_s.jpg",
                                                 "images/2.jpg 2 images/2_s.jpg"));
    std::vector<std::string> thumbs;
    for (pugi::xml_node album : gallery.child("Albums").children("Album"))
        thumbs.push_back(std::string(album.attribute("id").value()) + " " + album.attribute("thumbImage").value() +
                         " " + album.attribute("backgroundMusic").value());
    // Album 1's first photo, b.jpg, sits at position 0, and album 2's first photo, c.jpg, at
    // position 1. Album 3 has none, so its position is empty and its thumbImage is images/_s.jpg.
    EXPECT_THAT(thumbs, ::testing::ElementsAre("1 images/0_s.jpg loop.mp3", "2 images/1_s.jpg loop.mp3",
                                               "3 images/_s.jpg loop.mp3"));
}

TEST_F(GalleryDescriptor, TextsWithMarkupAndNonAsciiLettersComeBackUnchanged)
{
    // Mixes XML's special characters with two- and three-byte UTF-8 letters. The check is on the
    // parsed values, so any valid escaping passes.
    const std::string title = "Tom & Jerry <\"best\"> 'of' \xC3\xA9t\xC3\xA9 \xE5\x86\x99\xE7\x9C\x9F";
    const std::string desc = "line one\nline two\twith tab";
    TAlbumManager albums;
    SetAlbum(albums, albums.AddAlbum(), title, desc);
    albums.FindPhotoById(albums.AddPhoto(1, "x.jpg"))->Title = title;

    // The theme values also carry characters that need escaping, plus an empty last one.
    const pugi::xml_node gallery = ReadBack(albums, {"&", "<", "\"", "\xC3\xA9", ""});
    EXPECT_EQ(gallery.child("images").child("pic").child("caption").attribute("content").value(), title);
    EXPECT_EQ(gallery.child("Albums").child("Album").attribute("title").value(), title);
    EXPECT_EQ(gallery.child("Albums").child("Album").attribute("desc").value(), desc);
    EXPECT_STREQ(gallery.child("Theme").attribute("menuBackColor").value(), "<");
    EXPECT_STREQ(gallery.child("Theme").attribute("imageNORangeColor").value(), "\xC3\xA9");
}

TEST_F(GalleryDescriptor, UnwritableFolderStopsWithTheFileNamed)
{
    // A subfolder that is never created, so images.xml cannot be opened for writing.
    buildFolder += "missing/";
    try {
        Write(TAlbumManager());
        FAIL() << "wrote into a missing folder";
    } catch (const EAppError& error) {
        // Only the prefix is matched; the system's reason after the period varies.
        EXPECT_THAT(error.what(), StartsWith("Cannot create file \"" + buildFolder + "images.xml\". "));
    }
}

TEST(DescriptorScript, EscapesEverythingButPrintableAscii)
{
    // Every script begins with this comment line and assignment, and ends with the closing quote,
    // a semicolon and a line feed.
    const std::string head = "// The gallery descriptor images.xml, for pages opened straight from disk.\n"
                             "window.pictavoGalleryXml = \"";
    const struct {
        const char* name;
        std::string text;
        std::string literal;
    } cases[] = {
        {"plain text", "<a b=\"c\"/>", R"(<a b=\"c\"/>)"},
        {"backslash", "a\\b", R"(a\\b)"},
        {"line ends and tab", "a\nb\r\n\tc", R"(a\nb\u000d\n\u0009c)"},
        {"control character", std::string("a\x01z"), R"(a\u0001z)"},
        {"letters outside ASCII", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", R"(\u00e9t\u00e9 \u20ac)"},
        {"line separator", "a\xE2\x80\xA8z", R"(a\u2028z)"},
        {"beyond U+FFFF", "\xF0\x9F\x98\x80", R"(\ud83d\ude00)"},
        {"not UTF-8", "a\xFFz", R"(a\ufffdz)"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescriptorScriptText(c.text), head + c.literal + "\";\n") << c.name;
}

TEST_F(GalleryDescriptor, ScriptFileCarriesTheSameDescriptorText)
{
    TAlbumManager albums;
    SetAlbum(albums, albums.AddAlbum(), "Caf\xC3\xA9 \"&\" <Z\xC3\xBCrich>", "two\nlines");
    albums.FindPhotoById(albums.AddPhoto(1, "x.jpg"))->Title = "\xE5\x86\x99\xE7\x9C\x9F";

    const std::string xml = Write(albums);
    // The file's bytes equal GalleryDescriptorText for the same model and theme, and the script is
    // DescriptorScriptText of exactly those bytes.
    EXPECT_EQ(xml, GalleryDescriptorText(albums, DefaultThemeInfo()));
    const std::string script = ReadFileString(buildFolder + "images.xml.js");
    EXPECT_EQ(script, DescriptorScriptText(xml));
    // Accepts only bytes 0x01 to 0x7E. With a signed char, bytes from 0x80 up are negative and
    // fail c > 0; with an unsigned one, they fail c < 0x7F.
    EXPECT_TRUE(std::all_of(script.begin(), script.end(), [](char c) { return c > 0 && c < 0x7F; }));
}

TEST_F(GalleryDescriptor, UnwritableScriptFileStopsWithItsName)
{
    // A folder occupying the script's name makes images.xml.js impossible to create, and the error
    // must name that file.
    std::filesystem::create_directory(buildFolder + "images.xml.js");
    try {
        Write(TAlbumManager());
        FAIL() << "wrote the script over a folder";
    } catch (const EAppError& error) {
        EXPECT_THAT(error.what(), StartsWith("Cannot create file \"" + buildFolder + "images.xml.js\". "));
    }
}

// The descriptor goes through the project file's serialiser: carriage
// returns, tabs and line feeds in captions and album texts reach the page as
// they were typed, not as a reader's normalised blanks.
TEST_F(GalleryDescriptor, ControlCharactersComeBackUnchanged)
{
    // Covers a lone carriage return, a CR LF pair, a tab and a lone line feed: the cases XML
    // line-end and attribute normalisation would otherwise change.
    const std::string text = "A\rB\r\nC\tD\nE";
    TAlbumManager albums;
    SetAlbum(albums, albums.AddAlbum(), text, text);
    albums.FindPhotoById(albums.AddPhoto(1, "x.jpg"))->Title = text;

    const pugi::xml_node gallery = ReadBack(albums);
    // The same text is checked in all three places it is written: caption, album title and album
    // description.
    EXPECT_EQ(gallery.child("images").child("pic").child("caption").attribute("content").value(), text);
    EXPECT_EQ(gallery.child("Albums").child("Album").attribute("title").value(), text);
    EXPECT_EQ(gallery.child("Albums").child("Album").attribute("desc").value(), text);
}

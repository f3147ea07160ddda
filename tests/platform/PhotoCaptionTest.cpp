/*
 * Checks how ReadPhotoCaption picks, cleans and shortens a caption from a picture's XMP, IPTC and
 * EXIF metadata. Each case writes a fresh small JPEG into the fixture's temporary folder through
 * CaptionedJpeg, runs one Exiv2 edit on its metadata, then compares the returned string with the
 * expected one. SCOPED_TRACE labels every case, so a failure names the case inside the shared
 * loop. Further tests insert broken APP1 segments, pass files that are no picture, a missing path
 * or the folder itself, and a PNG; every broken case expects an empty caption and no exception.
 */
#include "PhotoCaption.h"

#include "ByteFile.h"
#include "JpegCodec.h"
#include "PhotoMetadata.h"
#include "TempFolder.h"
#include "TestPicture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TEdit = std::function<void(Exiv2::Image&)>;

// Gives each test its own temporary folder, so cases write files under distinct names and nothing
// carries over between tests.
class PhotoCaptionTest : public ::testing::Test {
protected:
    // A small JPEG of the program's own encoder with the metadata edit writes.
    std::string CaptionedJpeg(const std::string& name, const TEdit& edit)
    {
        // The picture is written first and EditPhotoMetadata then runs the edit on that file, so
        // any caption read back can only come from what the edit added.
        const std::string file = WriteDetailedJpeg(folder.File(name), 64, 48);
        EditPhotoMetadata(file, edit);
        return file;
    }

    // Shared by every CaptionedJpeg call within one test, which is why callers pass a different
    // file name for each case.
    TTempFolder folder;
};

// Builds one language-alternative XMP value from entries of the form "lang=<tag> text", reading
// each into the same value, so a single property carries several languages at once.
void SetXmpAlternatives(Exiv2::Image& image, const char* key, const std::vector<std::string>& entries)
{
    Exiv2::LangAltValue value;
    for (const std::string& entry : entries)
        value.read(entry);
    // The whole multi-language value goes in under one key; the x-default and other-language cases
    // depend on all entries being present together.
    image.xmpData().add(Exiv2::XmpKey(key), &value);
}

// Preference runs from XMP title, XMP description, IPTC headline and IPTC caption down to EXIF
// image description. The combined cases drop the best source one at a time, so each source is
// shown to win over every source below it.
TEST_F(PhotoCaptionTest, TakesTheFirstCaptionInOrderOfPreference)
{
    const TEdit title = [](Exiv2::Image& i) { i.xmpData()["Xmp.dc.title"] = "lang=x-default Lake at dawn"; };
    const TEdit description = [](Exiv2::Image& i) { i.xmpData()["Xmp.dc.description"] = "lang=x-default Mist on the lake"; };
    const TEdit headline = [](Exiv2::Image& i) { i.iptcData()["Iptc.Application2.Headline"] = "Harbour"; };
    const TEdit caption = [](Exiv2::Image& i) { i.iptcData()["Iptc.Application2.Caption"] = "Boats in the harbour"; };
    const TEdit exif = [](Exiv2::Image& i) { i.exifData()["Exif.Image.ImageDescription"] = "Red barn"; };
    // Merges several edits into one that applies them in list order; the vector is captured by
    // value, so the returned edit outlives the argument.
    const auto all = [](std::vector<TEdit> edits) {
        return TEdit([edits](Exiv2::Image& i) {
            for (const TEdit& edit : edits)
                edit(i);
        });
    };
    struct TCase {
        const char* name;
        TEdit edit;
        std::string expected;
    };
    // Combined edits list the least preferred source first, so the winner is decided by preference
    // and not by which field was written last.
    const std::vector<TCase> cases{
        {"nothing", [](Exiv2::Image&) {}, ""},
        {"XMP title", title, "Lake at dawn"},
        {"XMP description", description, "Mist on the lake"},
        {"IPTC headline", headline, "Harbour"},
        {"IPTC caption", caption, "Boats in the harbour"},
        {"EXIF description", exif, "Red barn"},
        {"all of them", all({exif, caption, headline, description, title}), "Lake at dawn"},
        {"all but the title", all({exif, caption, headline, description}), "Mist on the lake"},
        {"IPTC and EXIF", all({exif, caption, headline}), "Harbour"},
        {"IPTC caption and EXIF", all({exif, caption}), "Boats in the harbour"},
        {"a blank title gives way",
         all({exif, [](Exiv2::Image& i) { i.xmpData()["Xmp.dc.title"] = "lang=x-default \r\n  "; }}), "Red barn"},
        {"x-default among languages",
         [](Exiv2::Image& i) {
             // x-default is chosen even though the German entry comes first; the next case shows
             // that with no x-default, the only other language is used.
             SetXmpAlternatives(i, "Xmp.dc.title", {"lang=de-DE Seeufer", "lang=x-default Lake shore", "lang=fr-FR Rive"});
         },
         "Lake shore"},
        {"no x-default: another language",
         [](Exiv2::Image& i) { SetXmpAlternatives(i, "Xmp.dc.title", {"lang=de-DE Seeufer"}); }, "Seeufer"},
        {"trimmed, line breaks and tabs folded",
         [](Exiv2::Image& i) { i.xmpData()["Xmp.dc.title"] = "lang=x-default \t Line one\r\nLine two\n\n\tend  \n"; },
         "Line one Line two end"},
        {"a camera's own description is no caption",
         [](Exiv2::Image& i) { i.exifData()["Exif.Image.ImageDescription"] = "OLYMPUS DIGITAL CAMERA         "; }, ""},
        {"a camera's description gives way to a caption",
         [](Exiv2::Image& i) {
             // A camera's stock text in the EXIF description counts as no caption, so the IPTC
             // caption wins even though it is the only other source.
             i.exifData()["Exif.Image.ImageDescription"] = "SONY DSC";
             i.iptcData()["Iptc.Application2.Caption"] = "Harbour at night";
         },
         "Harbour at night"},
        {"EXIF in UTF-8", [](Exiv2::Image& i) { i.exifData()["Exif.Image.ImageDescription"] = "Caf\xC3\xA9 au lac"; },
         "Caf\xC3\xA9 au lac"},
        {"EXIF in Latin-1", [](Exiv2::Image& i) { i.exifData()["Exif.Image.ImageDescription"] = "Caf\xE9 au lac"; },
         "Caf\xC3\xA9 au lac"},
        {"IPTC in Latin-1 without a character set",
         [](Exiv2::Image& i) { i.iptcData()["Iptc.Application2.Caption"] = "Stra\xDF" "e am See \xB0"; },
         "Stra\xC3\x9F" "e am See \xC2\xB0"},
        {"IPTC in UTF-8 without a character set",
         [](Exiv2::Image& i) { i.iptcData()["Iptc.Application2.Headline"] = "Stra\xC3\x9F" "e"; }, "Stra\xC3\x9F" "e"},
        {"IPTC declared UTF-8 loses invalid bytes",
         [](Exiv2::Image& i) {
             // The character set record marks the IPTC data as UTF-8, as the case name says.
             // Invalid bytes are then dropped instead of being read as Latin-1, as in the
             // undeclared cases above, where \xE9 became \xC3\xA9. Here \xFF and the lone trailing
             // \xC3 vanish, leaving Gr\xC3\xBCn.
             i.iptcData()["Iptc.Envelope.CharacterSet"] = "\x1B%G";
             i.iptcData()["Iptc.Application2.Headline"] = "Gr\xC3\xBC\xFF" "n\xC3";
         },
         "Gr\xC3\xBCn"},
    };
    // The file name comes from the index, so no case reads a file an earlier case left behind.
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        EXPECT_EQ(ReadPhotoCaption(CaptionedJpeg("case" + std::to_string(k) + ".jpg", cases[k].edit)), cases[k].expected);
    }
}

// Concatenates text the given number of times; zero times gives an empty string.
std::string Repeated(const std::string& text, size_t times)
{
    std::string result;
    for (size_t k = 0; k < times; ++k)
        result += text;
    return result;
}

// Cut after MaxCaptionLength characters, whatever their length in bytes,
// and never inside one; a space at the cut does not stay at the end.
TEST_F(PhotoCaptionTest, ALongCaptionIsCutAfterTwoHundredWholeCharacters)
{
    const std::string sunrise = "\xF0\x9F\x8C\x85"; // four bytes
    // The limit counts characters, not bytes. "ab" plus 198 two-byte characters makes 200
    // characters in 398 bytes. 200 four-byte characters make 800 bytes. 199 x's plus a space put
    // the cut right after that space, which is then dropped. Exactly 200 characters stay whole.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ab" + Repeated("\xC3\xBC", 300), "ab" + Repeated("\xC3\xBC", 198)},
        {Repeated(sunrise, 250), Repeated(sunrise, 200)},
        {Repeated("x", 199) + "   next words", Repeated("x", 199)},
        {Repeated("y", 200), Repeated("y", 200)},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(k);
        // The lambda captures cases and k by reference; this holds because it runs inside
        // CaptionedJpeg before k changes.
        const std::string file = CaptionedJpeg("long" + std::to_string(k) + ".jpg", [&](Exiv2::Image& i) {
            i.xmpData()["Xmp.dc.description"] = "lang=x-default " + cases[k].first;
        });
        EXPECT_EQ(ReadPhotoCaption(file), cases[k].second);
    }
}

// Damaged metadata costs the caption and nothing else: the picture decodes.
TEST_F(PhotoCaptionTest, DamagedMetadataGivesNoCaptionAndLeavesThePictureReadable)
{
    // Each payload becomes an extra APP1 segment in an otherwise valid JPEG. The first two come
    // from helpers that build EXIF blocks whose offsets point past their end; the rest are short
    // or malformed byte strings.
    const std::vector<std::pair<const char*, std::vector<unsigned char>>> blocks{
        {"first directory past the end", ExifFirstDirectoryPastTheEnd()},
        {"description past the end", ExifDescriptionPastTheEnd()},
        {"TIFF header cut short", {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0}},
        {"garbage", {'E', 'x', 'i', 'f', 0, 0, 0xDE, 0xAD, 0xBE, 0xEF, 0x13, 0x37, 0xFF, 0x00, 0x42}},
        {"XMP that is not XML", {'h', 't', 't', 'p', ':', '/', '/', 'n', 's', '.', 'a', 'd', 'o', 'b', 'e', '.', 'c', 'o', 'm',
                                 '/', 'x', 'a', 'p', '/', '1', '.', '0', '/', 0, '<', 'x', ':', 'x', 'm', 'p', '<', '&'}},
    };
    for (const auto& [name, payload] : blocks) {
        SCOPED_TRACE(name);
        // A fresh picture per payload keeps one broken segment from affecting the next case.
        const std::string file = WriteDetailedJpeg(folder.File(std::string(name) + ".jpg"), 64, 48);
        InsertApp1(file, payload);
        EXPECT_EQ(ReadPhotoCaption(file), "");
        // The width check shows that the broken segment did not stop the JPEG decoder from reading
        // the pixels.
        EXPECT_EQ(DecodeJpegFile(file).Width(), 64);
    }
}

// Four kinds of input are covered: a BMP with no metadata, text behind a .jpg name, a path that
// does not exist and a directory. Each must give an empty caption rather than throw.
TEST_F(PhotoCaptionTest, FilesWithoutReadableMetadataGiveNoCaption)
{
    const std::string bmp = folder.File("plain.bmp");
    // If Qt cannot write the BMP, the test stops here, because the first case would otherwise only
    // repeat the missing-file one.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(bmp), "BMP"));
    const std::string text = folder.File("notes.jpg");
    WriteFileString(text, "not a picture at all");
    for (const std::string& file : {bmp, text, folder.File("missing.jpg"), folder.Path()}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ReadPhotoCaption(file), "");
    }
}

// Exiv2 reads the other formats' metadata blocks too (PNG's iTXt chunk here).
TEST_F(PhotoCaptionTest, ReadsTheCaptionOfAPng)
{
    const std::string png = folder.File("photo.png");
    ASSERT_TRUE(QImage(16, 12, QImage::Format_RGB32).save(QString::fromStdString(png), "PNG"));
    // The XMP title is added after Qt has written the PNG, so the caption can only come from that
    // added block.
    WriteXmpTitle(png, "Lighthouse");
    EXPECT_EQ(ReadPhotoCaption(png), "Lighthouse");
}

} // namespace

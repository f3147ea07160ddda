/*
 * Checks PictureFormatOf, which identifies a picture's format from the file's leading bytes and
 * falls back to the extension only when the content matches no known start. It also checks the
 * PictureFormats table, which gives each format its name and extensions. FormatFound folds a
 * format or a thrown error into one string, so each case compares a single text in which "{file}"
 * is replaced by the real path.
 */
#include "PictureFormat.h"

#include "ByteFile.h"
#include "ErrorOf.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Leading bytes of each format. The strings holding zero bytes are built with an explicit length,
// because a plain literal would end at the first zero.
const std::string JpegStart = "\xFF\xD8\xFF\xE0";
const std::string BmpStart = "BM6\x01";
const std::string PngStart = "\x89PNG\r\n\x1A\n";
const std::string GifStart = "GIF89a";
const std::string WebpStart = std::string("RIFF\x10\0\0\0WEBPVP8L", 16);
const std::string TiffStart = std::string("MM\0*\0\0\0\x08", 8);
const std::string HeicStart = std::string("\0\0\0\x18" "ftypheic", 12);

// The name of the format found ("JPEG", "BMP", ...), else the error's message.
std::string FormatFound(const std::string& fileName)
{
    // Stays empty unless PictureFormatOf returns, so an empty value means the call threw.
    std::string found;
    const std::string error = ErrorOf([&] {
        const TPictureFormat format = PictureFormatOf(fileName);
        // Looks up the returned format by its Format member and takes its Name; this dereference
        // relies on every returned format being listed in PictureFormats.
        found = std::ranges::find(PictureFormats(), format, &TPictureFormatInfo::Format)->Name;
    });
    return found.empty() ? error : found;
}

// Content beats extension whenever it is recognised, for example a BMP named bitmap.jpg.
// Unrecognised content falls back to the extension, so damaged.png and cut.jpg go to their
// decoders. Only when both fail is the extension reported, with a lone dot for a name without one.
TEST(PictureFormatOf, GoesByContentFirstThenByExtension)
{
    TTempFolder folder;
    struct Case {
        std::string name;
        std::optional<std::string> content; // none: no such file
        std::string found; // "{file}" stands for the file's path
    };
    // cut.jpg and cut.dat hold the same two bytes. The .jpg name still picks JPEG, while .dat is
    // refused, so those two bytes alone are not enough to recognise a JPEG by content.
    const Case cases[] = {
        {"a.jpg", JpegStart, "JPEG"},
        {"b.JPEG", JpegStart, "JPEG"},
        {"c.Bmp", BmpStart, "BMP"},
        // What the file holds decides, whatever its name says.
        {"bitmap.jpg", BmpStart, "BMP"},
        {"image.jpg", PngStart, "PNG"},
        {"photo.png", JpegStart, "JPEG"},
        {"photo.bmp", WebpStart, "WebP"},
        {"scan.jpg", TiffStart, "TIFF"},
        {"scan", std::string("II+\0", 4), "TIFF"},
        {"phone.jpg", HeicStart, "HEIC"},
        {"riff.webp", std::string("RIFF\x10\0\0\0WAVEfmt ", 16), "WebP"},
        {"video.heic", std::string("\0\0\0\x18" "ftypisom", 12), "HEIC"},
        // Content no decoder knows is left to the decoder of the extension, which reports the damage.
        {"damaged.png", "hello", "PNG"},
        {"cut.jpg", "\xFF\xD8", "JPEG"},
        {"anim.gif", GifStart, "\"{file}\" is a GIF picture, which is not supported"},
        {"anim.png", "GIF87a", "\"{file}\" is a GIF picture, which is not supported"},
        {"photo.dat", JpegStart, "JPEG"},
        {"photo.JPG.png", BmpStart, "BMP"},
        {"photo", BmpStart, "BMP"},
        {"album.jpg/photo", JpegStart, "JPEG"},
        {"notes.txt", "hello", "Unknown picture file extension (.txt) (file \"{file}\")"},
        {"noext", "hello", "Unknown picture file extension (.) (file \"{file}\")"},
        {"empty.dat", "", "Unknown picture file extension (.dat) (file \"{file}\")"},
        {"cut.dat", "\xFF\xD8", "Unknown picture file extension (.dat) (file \"{file}\")"},
        {"gone.png", std::nullopt, "Cannot open file \"{file}\". " + std::string(std::strerror(ENOENT))},
        {"gone.jpg", std::nullopt, "Cannot open file \"{file}\". " + std::string(std::strerror(ENOENT))},
    };
    // Cases without content write nothing, which leaves the path missing for the open-failure
    // messages.
    for (const Case& c : cases) {
        const std::string fileName = folder.File(c.name);
        if (c.content)
            WriteFileString(fileName, *c.content);
        std::string expected = c.found;
        // Only the first "{file}" is replaced, and no expected text holds more than one.
        if (const std::size_t at = expected.find("{file}"); at != std::string::npos)
            expected.replace(at, 6, fileName);
        EXPECT_EQ(FormatFound(fileName), expected) << c.name;
    }
}

// Extensions are stored lower case and without the dot, and none belongs to two formats, so a
// lookup by extension has at most one answer.
TEST(PictureFormats, EveryExtensionIsLowerCaseAndBelongsToOneFormat)
{
    std::vector<std::string> seen;
    for (const TPictureFormatInfo& format : PictureFormats()) {
        EXPECT_FALSE(format.Extensions.empty()) << format.Name;
        for (const std::string& extension : format.Extensions) {
            // seen collects extensions across all formats, so a repeat within one format or
            // between two formats is caught alike.
            EXPECT_EQ(std::ranges::count(seen, extension), 0) << extension;
            EXPECT_TRUE(std::ranges::none_of(extension, [](unsigned char c) { return std::isupper(c) || c == '.'; }))
                << extension;
            seen.push_back(extension);
        }
    }
}

} // namespace

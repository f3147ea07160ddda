#include "PictureFormat.h"

#include "ByteFile.h"
#include "ErrorOf.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string JpegStart = "\xFF\xD8\xFF\xE0";
const std::string BmpStart = "BM6\x01";
const std::string PngStart = "\x89PNG\r\n\x1A\n";
const std::string GifStart = "GIF89a";

// The name of the format found ("JPEG", "BMP", ...), else the error's message.
std::string FormatFound(const std::string& fileName)
{
    std::string found;
    const std::string error = ErrorOf([&] {
        const TPictureFormat format = PictureFormatOf(fileName);
        found = std::ranges::find(PictureFormats(), format, &TPictureFormatInfo::Format)->Name;
    });
    return found.empty() ? error : found;
}

TEST(PictureFormatOf, GoesByContentFirstThenByExtension)
{
    TTempFolder folder;
    struct Case {
        std::string name;
        const char* content; // nullptr: no such file
        std::string found;   // "{file}" stands for the file's path
    };
    const Case cases[] = {
        {"a.jpg", JpegStart.c_str(), "JPEG"},
        {"b.JPEG", JpegStart.c_str(), "JPEG"},
        {"c.Bmp", BmpStart.c_str(), "BMP"},
        // What the file holds decides, whatever its name says.
        {"bitmap.jpg", BmpStart.c_str(), "BMP"},
        {"image.jpg", PngStart.c_str(), "PNG"},
        {"photo.png", JpegStart.c_str(), "JPEG"},
        // Content no decoder knows is left to the decoder of the extension, which reports the damage.
        {"damaged.png", "hello", "PNG"},
        {"cut.jpg", "\xFF\xD8", "JPEG"},
        {"anim.gif", GifStart.c_str(), "\"{file}\" is a GIF picture, which is not supported"},
        {"anim.png", "GIF87a", "\"{file}\" is a GIF picture, which is not supported"},
        {"photo.dat", JpegStart.c_str(), "JPEG"},
        {"photo.JPG.png", BmpStart.c_str(), "BMP"},
        {"photo", BmpStart.c_str(), "BMP"},
        {"album.jpg/photo", JpegStart.c_str(), "JPEG"},
        {"notes.txt", "hello", "Unknown picture file extension (.txt) (file \"{file}\")"},
        {"noext", "hello", "Unknown picture file extension (.) (file \"{file}\")"},
        {"empty.dat", "", "Unknown picture file extension (.dat) (file \"{file}\")"},
        {"cut.dat", "\xFF\xD8", "Unknown picture file extension (.dat) (file \"{file}\")"},
        {"gone.png", nullptr, "Cannot open file \"{file}\". " + std::string(std::strerror(ENOENT))},
        {"gone.jpg", nullptr, "Cannot open file \"{file}\". " + std::string(std::strerror(ENOENT))},
    };
    for (const Case& c : cases) {
        const std::string fileName = folder.File(c.name);
        if (c.content)
            WriteFileString(fileName, c.content);
        std::string expected = c.found;
        if (const std::size_t at = expected.find("{file}"); at != std::string::npos)
            expected.replace(at, 6, fileName);
        EXPECT_EQ(FormatFound(fileName), expected) << c.name;
    }
}

TEST(PictureFormats, EveryExtensionIsLowerCaseAndBelongsToOneFormat)
{
    std::vector<std::string> seen;
    for (const TPictureFormatInfo& format : PictureFormats()) {
        EXPECT_FALSE(format.Extensions.empty()) << format.Name;
        for (const std::string& extension : format.Extensions) {
            EXPECT_EQ(std::ranges::count(seen, extension), 0) << extension;
            EXPECT_TRUE(std::ranges::none_of(extension, [](unsigned char c) { return std::isupper(c) || c == '.'; }))
                << extension;
            seen.push_back(extension);
        }
    }
}

} // namespace

/*
 * Identifies a picture file's format from its first bytes, falling back to its extension.
 * PictureFormatOf reads up to PictureSignatureLength bytes with FileStart and tries the signature
 * test of each row of the static PictureFormats table in order. It then rejects GIF by its own
 * signature, and only after that matches the lowercased extension against each row's list.
 */
#include "PictureFormat.h"

#include "AppError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

bool StartsWith(std::span<const unsigned char> start, std::initializer_list<unsigned char> signature)
{
    // A start shorter than the signature, as from a short file, never matches.
    return start.size() >= signature.size() && std::equal(signature.begin(), signature.end(), start.begin());
}

// The start-of-image marker followed by the first marker's prefix.
bool HasJpegSignature(std::span<const unsigned char> start)
{
    return StartsWith(start, {0xFF, 0xD8, 0xFF});
}

bool HasBmpSignature(std::span<const unsigned char> start)
{
    return StartsWith(start, {'B', 'M'});
}

bool HasPngSignature(std::span<const unsigned char> start)
{
    return StartsWith(start, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
}

// A RIFF container whose form type is WEBP.
bool HasWebpSignature(std::span<const unsigned char> start)
{
    // The size check guards subspan(8), which needs at least 8 bytes, and leaves room for the
    // four-byte form type at offset 8.
    return start.size() >= 12 && StartsWith(start, {'R', 'I', 'F', 'F'}) && StartsWith(start.subspan(8), {'W', 'E', 'B', 'P'});
}

// Little- or big-endian byte order mark, then 42 (classic TIFF) or 43 (BigTIFF).
bool HasTiffSignature(std::span<const unsigned char> start)
{
    return StartsWith(start, {'I', 'I', 42, 0}) || StartsWith(start, {'M', 'M', 0, 42})
        || StartsWith(start, {'I', 'I', 43, 0}) || StartsWith(start, {'M', 'M', 0, 43});
}

// An ISO media file whose "ftyp" box names a HEIF still-picture brand as its major brand.
bool HasHeifSignature(std::span<const unsigned char> start)
{
    // The box size in bytes 0 to 3 is not examined. The major brand is bytes 8 to 11, which the
    // size check keeps in range.
    if (start.size() < 12 || !StartsWith(start.subspan(4), {'f', 't', 'y', 'p'}))
        return false;
    const std::string brand(start.begin() + 8, start.begin() + 12);
    for (const char* heifBrand : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"})
        if (brand == heifBrand)
            return true;
    return false;
}

bool HasGifSignature(std::span<const unsigned char> start)
{
    return StartsWith(start, {'G', 'I', 'F', '8', '7', 'a'}) || StartsWith(start, {'G', 'I', 'F', '8', '9', 'a'});
}

// The text after the last dot of the file's own name; empty when it has none.
std::string ExtensionOf(const std::string& fileName)
{
    // Searching for either character means a dot in a directory name is ignored: for
    // "photos.v2/scan" the last hit is '/', so there is no extension, while "a/b.JPG" gives "JPG".
    const std::size_t dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.')
        return {};
    return fileName.substr(dot + 1);
}

std::string LowerCase(std::string text)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const TPictureFormatInfo* FormatWithExtension(const std::string& extension)
{
    const std::string lower = LowerCase(extension);
    for (const TPictureFormatInfo& info : PictureFormats())
        if (std::ranges::find(info.Extensions, lower) != info.Extensions.end())
            return &info;
    return nullptr;
}

const TPictureFormatInfo* FormatWithSignature(std::span<const unsigned char> start)
{
    // The first row whose test passes wins, so table order decides for a file that two tests would
    // accept, such as one starting "BM" with "ftyp" at offset 4.
    for (const TPictureFormatInfo& info : PictureFormats())
        if (info.HasSignature(start))
            return &info;
    return nullptr;
}

// The first bytes of the file, as many as the signature tests look at.
std::vector<unsigned char> FileStart(const std::string& fileName)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fileName.c_str(), "rb"), std::fclose);
    if (!file)
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    std::vector<unsigned char> start(PictureSignatureLength);
    // Shrinks to the bytes actually read, so an empty or short file gives a shorter start, not
    // zero padding.
    start.resize(std::fread(start.data(), 1, start.size(), file.get()));
    return start;
}

} // namespace

const std::vector<TPictureFormatInfo>& PictureFormats()
{
    // Built once on first call; FormatWithExtension and FormatWithSignature return pointers into
    // it, which stay valid for the rest of the program.
    static const std::vector<TPictureFormatInfo> formats = {
        {TPictureFormat::Jpeg, "JPEG", {"jpeg", "jpg"}, HasJpegSignature},
        {TPictureFormat::Bmp, "BMP", {"bmp"}, HasBmpSignature},
        {TPictureFormat::Png, "PNG", {"png"}, HasPngSignature},
        {TPictureFormat::Webp, "WebP", {"webp"}, HasWebpSignature},
        {TPictureFormat::Tiff, "TIFF", {"tif", "tiff"}, HasTiffSignature},
        {TPictureFormat::Heif, "HEIC", {"heic", "heif"}, HasHeifSignature},
    };
    return formats;
}

TPictureFormat PictureFormatOf(const std::string& fileName)
{
    const std::vector<unsigned char> start = FileStart(fileName);
    if (const TPictureFormatInfo* byContent = FormatWithSignature(start))
        return byContent->Format;
    // GIF is tested apart from the table and after it, so a GIF is refused by its content even
    // when its extension names a supported format.
    if (HasGifSignature(start))
        throw EAppError(FormatMessage("\"%s\" is a GIF picture, which is not supported", fileName.c_str()));
    const std::string extension = ExtensionOf(fileName);
    if (const TPictureFormatInfo* byExtension = FormatWithExtension(extension))
        return byExtension->Format;
    // A file without an extension shows as "(.)" in the message.
    throw EAppError(FormatMessage("Unknown picture file extension (.%s) (file \"%s\")", extension.c_str(),
                                  fileName.c_str()));
}

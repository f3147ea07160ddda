/*
 * Reads the EXIF orientation from a TIFF block and copies pixels so that a picture stored turned
 * or mirrored comes out upright. ExifOrientation strips an optional Exif header and passes the
 * TIFF bytes to TiffOrientation, which reads IFD0's entries through TTiffNumbers, whose every read
 * is bounds-checked. StoredPosition maps each upright pixel back to its stored place. TurnPixels
 * walks the upright target and copies each pixel from that place, and both TurnUpright overloads
 * size the target with SwapsSides before calling it.
 */
#include "Orientation.h"

#include <cstring>

namespace {

// Reads the numbers of a TIFF structure in its byte order, refusing any read
// that would end past the data.
class TTiffNumbers {
public:
    TTiffNumbers(const uint8_t* data, std::size_t size, bool bigEndian) : FData(data), FSize(size), FBigEndian(bigEndian) {}

    bool Holds(uint64_t offset, uint64_t length) const { return offset + length <= FSize; }
    bool Read16(uint64_t offset, uint16_t& value) const
    {
        if (!Holds(offset, 2))
            return false;
        const uint8_t* p = FData + offset;
        // Example: bytes 01 02 read as 0x0102 in big-endian ('M') order and as 0x0201 in
        // little-endian ('I') order.
        value = static_cast<uint16_t>(FBigEndian ? (p[0] << 8) | p[1] : (p[1] << 8) | p[0]);
        return true;
    }
    bool Read32(uint64_t offset, uint32_t& value) const
    {
        uint16_t first = 0, second = 0;
        if (!Read16(offset, first) || !Read16(offset + 2, second))
            return false;
        // Built from two 16-bit halves already in host order: little-endian bytes 01 02 03 04 give
        // first 0x0201 and second 0x0403, so the value is 0x04030201.
        value = FBigEndian ? (uint32_t { first } << 16) | second : (uint32_t { second } << 16) | first;
        return true;
    }

private:
    const uint8_t* FData;
    std::size_t FSize;
    bool FBigEndian;
};

constexpr uint8_t ExifHeader[6] = { 'E', 'x', 'i', 'f', 0, 0 };
constexpr uint16_t OrientationTag = 0x0112;
constexpr uint16_t ShortType = 3;
constexpr uint64_t TiffHeaderSize = 8;
constexpr uint64_t IfdEntrySize = 12;

int ValidOrientation(uint16_t value)
{
    return value >= 1 && value <= 8 ? value : 1;
}

int TiffOrientation(const uint8_t* data, std::size_t size)
{
    if (size < TiffHeaderSize || data[0] != data[1] || (data[0] != 'I' && data[0] != 'M'))
        return 1;
    const TTiffNumbers numbers(data, size, data[0] == 'M');
    uint16_t magic = 0, entries = 0;
    uint32_t ifd = 0;
    // An IFD offset inside the header would read the header as entries.
    if (!numbers.Read16(2, magic) || magic != 42 || !numbers.Read32(4, ifd) || ifd < TiffHeaderSize
        || !numbers.Read16(ifd, entries))
        return 1;
    // Entries start after IFD0's 16-bit entry count and are 12 bytes each: tag, type, count, then
    // the value field. A count of zero never enters the loop and gives 1.
    for (uint64_t entry = uint64_t { ifd } + 2; entries > 0; --entries, entry += IfdEntrySize) {
        uint16_t tag = 0, type = 0, value = 0;
        uint32_t count = 0;
        // The value is read as the first 16 bits of the value field, where a single SHORT sits in
        // either byte order. One entry that does not fit ends the search with 1.
        if (!numbers.Holds(entry, IfdEntrySize) || !numbers.Read16(entry, tag) || !numbers.Read16(entry + 2, type) || !numbers.Read32(entry + 4, count)
            || !numbers.Read16(entry + 8, value))
            return 1;
        // Only the first orientation tag decides; a wrong type or count gives 1 rather than a
        // further search.
        if (tag == OrientationTag)
            return type == ShortType && count == 1 ? ValidOrientation(value) : 1;
    }
    return 1;
}

// Where upright pixel (x, y) of a picture stored as width x height lies in the stored rows.
struct TStoredPosition {
    int x;
    int y;
};

// Example: orientation 6, stored 4 x 3, upright 3 x 4. Upright (0, 0) comes from stored (0, 2),
// and upright row 0 reads stored column 0 from bottom to top.
TStoredPosition StoredPosition(int orientation, int x, int y, int width, int height)
{
    switch (orientation) {
    case 2: return { width - 1 - x, y };
    case 3: return { width - 1 - x, height - 1 - y };
    case 4: return { x, height - 1 - y };
    case 5: return { y, x };
    case 6: return { y, height - 1 - x };
    case 7: return { width - 1 - y, height - 1 - x };
    case 8: return { width - 1 - y, x };
    default: return { x, y };
    }
}

} // namespace

int ExifOrientation(const uint8_t* data, std::size_t size)
{
    // A block starting with the six-byte Exif header has its TIFF structure right after it;
    // otherwise the block is read as TIFF from its first byte.
    if (size >= sizeof ExifHeader && std::memcmp(data, ExifHeader, sizeof ExifHeader) == 0)
        return TiffOrientation(data + sizeof ExifHeader, size - sizeof ExifHeader);
    return TiffOrientation(data, size);
}

bool SwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

bool ReversesStoredColumns(int orientation)
{
    return orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
}

bool ReversesStoredRows(int orientation)
{
    return orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
}

void TurnPixels(const uint8_t* source, std::size_t sourceStride, int width, int height, int pixelBytes,
                uint8_t* target, std::size_t targetStride, int orientation)
{
    // For 5 to 8 the loops run over the swapped sides, while the width and height passed to
    // StoredPosition stay the stored ones.
    const int uprightWidth = SwapsSides(orientation) ? height : width;
    const int uprightHeight = SwapsSides(orientation) ? width : height;
    const auto bytes = static_cast<std::size_t>(pixelBytes);
    for (int y = 0; y < uprightHeight; ++y) {
        uint8_t* row = target + static_cast<std::size_t>(y) * targetStride;
        for (int x = 0; x < uprightWidth; ++x) {
            const TStoredPosition stored = StoredPosition(orientation, x, y, width, height);
            std::memcpy(row + static_cast<std::size_t>(x) * bytes,
                        source + static_cast<std::size_t>(stored.y) * sourceStride + static_cast<std::size_t>(stored.x) * bytes, bytes);
        }
    }
}

TBitmap TurnUpright(const TBitmap& bitmap, int orientation)
{
    if (bitmap.Empty())
        return {};
    const bool swaps = SwapsSides(orientation);
    TBitmap upright(swaps ? bitmap.Height() : bitmap.Width(), swaps ? bitmap.Width() : bitmap.Height());
    TurnPixels(bitmap.Row(0), bitmap.Stride(), bitmap.Width(), bitmap.Height(), 3, upright.Row(0), upright.Stride(), orientation);
    return upright;
}

QImage TurnUpright(const QImage& picture, int orientation)
{
    // A null picture or orientation 1 is returned as given, without a copy.
    if (picture.isNull() || orientation == 1)
        return picture;
    const QSize size = SwapsSides(orientation) ? picture.size().transposed() : picture.size();
    QImage upright(size, picture.format());
    if (upright.isNull())
        ThrowNotEnoughMemory(static_cast<uint64_t>(picture.width()), static_cast<uint64_t>(picture.height()));
    // Bytes per pixel come from the picture's depth, for example 4 for a 32-bit format.
    TurnPixels(picture.constBits(), static_cast<std::size_t>(picture.bytesPerLine()), picture.width(), picture.height(),
               picture.depth() / 8, upright.bits(), static_cast<std::size_t>(upright.bytesPerLine()), orientation);
    return upright;
}

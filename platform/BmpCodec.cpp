#include "BmpCodec.h"

#include "AppError.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

// Our own reader rather than Qt's BMP plugin: on the BMP Suite, Qt's shows
// truncated files with a black rest instead of refusing them, widens 5-bit
// channels by shifting (16-bit white comes out 248), shows 10-bit channel
// masks black and leaves palette indices past the palette undefined.

namespace {

constexpr std::size_t FileHeaderSize = 14;

enum TCompression : uint32_t { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3, BiAlphaBitfields = 6 };

[[noreturn]] void Invalid()
{
    throw EAppError("Bitmap image is not valid");
}

using TFile = std::unique_ptr<FILE, int (*)(FILE*)>;

TFile OpenFile(const std::string& fileName)
{
    TFile file(std::fopen(fileName.c_str(), "rb"), std::fclose);
    if (!file)
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    return file;
}

uint64_t FileSize(FILE* file)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        Invalid();
    const long size = std::ftell(file);
    if (size < 0)
        Invalid();
    return static_cast<uint64_t>(size);
}

void ReadAt(FILE* file, uint64_t offset, void* buffer, std::size_t size)
{
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0 || std::fread(buffer, 1, size, file) != size)
        Invalid();
}

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24; }
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// One colour channel under a bit mask, widened to 8 bits with rounding.
struct TChannel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    explicit TChannel(uint32_t m = 0) : mask(m)
    {
        if (mask == 0)
            return;
        shift = std::countr_zero(mask);
        const uint32_t bits = mask >> shift;
        if ((bits & (bits + 1)) != 0)
            Invalid();
        max = bits;
    }
    uint8_t operator()(uint32_t pixel) const
    {
        if (max == 0)
            return 0;
        const uint64_t value = (pixel & mask) >> shift;
        return static_cast<uint8_t>((value * 255 + max / 2) / max);
    }
};

struct TBmpHeader {
    int32_t width = 0;
    int32_t height = 0;
    bool topDown = false;
    uint16_t bitCount = 0;
    uint32_t compression = BiRgb;
    std::array<TChannel, 3> channels; // red, green, blue
    std::array<uint8_t, 3 * 256> palette {}; // red, green, blue per entry; missing entries stay black
    uint64_t pixelOffset = 0;
};

void CheckBitCount(const TBmpHeader& header)
{
    switch (header.compression) {
    case BiRgb:
        if (header.bitCount == 1 || header.bitCount == 2 || header.bitCount == 4 || header.bitCount == 8
            || header.bitCount == 16 || header.bitCount == 24 || header.bitCount == 32)
            return;
        break;
    case BiRle8:
        if (header.bitCount == 8 && !header.topDown)
            return;
        break;
    case BiRle4:
        if (header.bitCount == 4 && !header.topDown)
            return;
        break;
    case BiBitfields:
    case BiAlphaBitfields:
        if (header.bitCount == 16 || header.bitCount == 32)
            return;
        break;
    }
    Invalid();
}

void DefaultMasks(TBmpHeader& header)
{
    if (header.bitCount == 16)
        header.channels = { TChannel(0x7C00), TChannel(0x03E0), TChannel(0x001F) };
    else
        header.channels = { TChannel(0xFF0000), TChannel(0x00FF00), TChannel(0x0000FF) };
}

void ReadPalette(FILE* file, uint64_t offset, uint32_t used, std::size_t entrySize, TBmpHeader& header)
{
    if (header.bitCount > 8)
        return;
    const uint32_t entries = std::min<uint32_t>(used == 0 ? 1u << header.bitCount : used, 1u << header.bitCount);
    std::vector<uint8_t> raw(entries * entrySize);
    ReadAt(file, offset, raw.data(), raw.size());
    for (uint32_t i = 0; i < entries; ++i) {
        const uint8_t* bgr = &raw[i * entrySize];
        header.palette[i * 3] = bgr[2];
        header.palette[i * 3 + 1] = bgr[1];
        header.palette[i * 3 + 2] = bgr[0];
    }
}

TBmpHeader ReadHeader(FILE* file, uint64_t fileSize)
{
    std::array<uint8_t, FileHeaderSize + 124> raw {};
    ReadAt(file, 0, raw.data(), FileHeaderSize + 4);
    if (raw[0] != 'B' || raw[1] != 'M')
        Invalid();
    TBmpHeader header;
    header.pixelOffset = U32(&raw[10]);
    const uint32_t infoSize = U32(&raw[14]);
    const bool os2v1 = infoSize == 12;
    const bool os2v2 = infoSize == 16 || infoSize == 64 || (infoSize > 16 && infoSize < 40 && infoSize % 4 == 0);
    const bool windows = infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124;
    if (!os2v1 && !os2v2 && !windows)
        Invalid();
    ReadAt(file, FileHeaderSize, &raw[FileHeaderSize], infoSize);
    const uint8_t* info = &raw[FileHeaderSize];

    uint16_t planes = 0;
    uint32_t colorsUsed = 0;
    if (os2v1) {
        header.width = U16(info + 4);
        header.height = U16(info + 6);
        planes = U16(info + 8);
        header.bitCount = U16(info + 10);
    } else {
        header.width = I32(info + 4);
        header.height = I32(info + 8);
        planes = U16(info + 12);
        header.bitCount = U16(info + 14);
        header.compression = U32(info + 16);
        colorsUsed = U32(info + 32);
    }
    // OS/2 2.x numbers its Huffman and RLE24 compressions 3 and 4: neither is supported.
    if (os2v2 && header.compression > BiRle4)
        Invalid();
    if (planes != 1 || header.width <= 0 || header.height == 0 || header.height == INT32_MIN)
        Invalid();
    header.topDown = header.height < 0;
    if (header.topDown)
        header.height = -header.height;
    CheckBitCount(header);
    CheckPictureSize(static_cast<uint64_t>(header.width), static_cast<uint64_t>(header.height));
    if (header.pixelOffset >= fileSize)
        Invalid();

    uint64_t paletteOffset = FileHeaderSize + infoSize;
    DefaultMasks(header);
    if (header.compression == BiBitfields || header.compression == BiAlphaBitfields) {
        const uint8_t* masks = info + 40;
        if (infoSize == 40) {
            const std::size_t maskBytes = header.compression == BiAlphaBitfields ? 16 : 12;
            ReadAt(file, paletteOffset, &raw[FileHeaderSize + 40], maskBytes);
            paletteOffset += maskBytes;
        }
        header.channels = { TChannel(U32(masks)), TChannel(U32(masks + 4)), TChannel(U32(masks + 8)) };
    }
    ReadPalette(file, paletteOffset, colorsUsed, os2v1 ? 3 : 4, header);
    return header;
}

void SetPixel(uint8_t* rgb, const uint8_t* colour)
{
    std::memcpy(rgb, colour, 3);
}

void DecodeRow(const TBmpHeader& header, const uint8_t* data, uint8_t* rgb)
{
    const int width = header.width;
    const int bits = header.bitCount;
    if (bits <= 8) {
        const int perByte = 8 / bits;
        const unsigned mask = (1u << bits) - 1;
        for (int x = 0; x < width; ++x) {
            const int shift = 8 - bits * (x % perByte + 1);
            SetPixel(rgb + x * 3, &header.palette[((data[x / perByte] >> shift) & mask) * 3]);
        }
    } else if (bits == 24) {
        for (int x = 0; x < width; ++x, data += 3, rgb += 3) {
            rgb[0] = data[2];
            rgb[1] = data[1];
            rgb[2] = data[0];
        }
    } else {
        const int bytes = bits / 8;
        for (int x = 0; x < width; ++x, data += bytes, rgb += 3) {
            const uint32_t pixel = bytes == 2 ? U16(data) : U32(data);
            for (int c = 0; c < 3; ++c)
                rgb[c] = header.channels[c](pixel);
        }
    }
}

// Rows are read in blocks of about this many bytes (at least one row), so
// that a bottom-up file is read backwards in a few large reads.
constexpr uint64_t BlockBytes = 1 << 20;

void DecodeUncompressed(FILE* file, uint64_t fileSize, const TBmpHeader& header, TRowSink& sink)
{
    const uint64_t rowSize = (static_cast<uint64_t>(header.width) * header.bitCount + 31) / 32 * 4;
    if (header.pixelOffset + rowSize * static_cast<uint64_t>(header.height) > fileSize)
        Invalid();
    const int blockRows = static_cast<int>(std::clamp<uint64_t>(BlockBytes / rowSize, 1, static_cast<uint64_t>(header.height)));
    std::vector<uint8_t> block(static_cast<std::size_t>(rowSize) * static_cast<std::size_t>(blockRows));
    std::vector<uint8_t> rgb(static_cast<std::size_t>(header.width) * 3);
    sink.Start(header.width, header.height);
    for (int top = 0; top < header.height; top += blockRows) {
        const int rows = std::min(blockRows, header.height - top);
        const int firstStored = header.topDown ? top : header.height - top - rows;
        ReadAt(file, header.pixelOffset + rowSize * static_cast<uint64_t>(firstStored), block.data(), rowSize * static_cast<uint64_t>(rows));
        for (int i = 0; i < rows; ++i) {
            const int stored = header.topDown ? i : rows - 1 - i;
            DecodeRow(header, block.data() + rowSize * static_cast<uint64_t>(stored), rgb.data());
            sink.Row(rgb.data());
        }
    }
}

// Where the RLE instructions of one row begin: the data position and the x
// the row starts at (a delta move may enter a row part of the way along).
struct TRowStart {
    std::size_t pos = SIZE_MAX; // SIZE_MAX: no instruction reaches the row, which stays black
    int x = 0;
};

// Walks RLE4 or RLE8 data. Rows count from the bottom and only go up, x only
// goes right within a row, so each row's pixels come from one unbroken stretch
// of instructions. Pixels that fall outside the picture are dropped. Data that
// ends before the end-of-bitmap mark is a truncated file.
class TRleDecoder {
public:
    TRleDecoder(const TBmpHeader& header, const std::vector<uint8_t>& data) : FHeader(header), FData(data) {}

    // Walks the whole data without drawing, checking that it ends with its
    // mark and noting where each row's stretch begins (index 0 is the bottom row).
    std::vector<TRowStart> FindRowStarts()
    {
        std::vector<TRowStart> starts(static_cast<std::size_t>(FHeader.height));
        starts[0] = { 0, 0 };
        FPos = 0;
        FX = FY = 0;
        FRow = nullptr;
        for (int y = 0; Step();) {
            if (FY == y)
                continue;
            y = FY;
            if (y < FHeader.height)
                starts[static_cast<std::size_t>(y)] = { FPos, FX };
        }
        return starts;
    }

    // Draws row y (from the bottom) into rgb, which must be black, from where FindRowStarts found it begins.
    void DrawRow(int y, const TRowStart& start, uint8_t* rgb)
    {
        if (start.pos == SIZE_MAX)
            return;
        FPos = start.pos;
        FX = start.x;
        FY = y;
        FRow = rgb;
        while (FY == y && Step()) {
        }
    }

private:
    // Runs one instruction; false after the end-of-bitmap mark.
    bool Step()
    {
        const uint8_t count = Next();
        const uint8_t value = Next();
        if (count > 0)
            Repeat(count, value);
        else if (value == 0)
            NewLine();
        else if (value == 1)
            return false;
        else if (value == 2)
            Move();
        else
            Literal(value);
        return true;
    }
    uint8_t Next()
    {
        if (FPos >= FData.size())
            Invalid();
        return FData[FPos++];
    }
    // Positions stop at the picture's edge, so that no run or move can overflow them.
    void Put(unsigned index)
    {
        if (FRow && FX < FHeader.width)
            SetPixel(FRow + FX * 3, &FHeader.palette[index * 3]);
        FX = std::min(FX + 1, FHeader.width);
    }
    bool Rle4() const { return FHeader.compression == BiRle4; }
    void Repeat(int count, uint8_t value)
    {
        for (int i = 0; i < count; ++i)
            Put(Rle4() ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
    }
    void Literal(int count)
    {
        const int bytes = Rle4() ? (count + 1) / 2 : count;
        uint8_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (!Rle4())
                Put(Next());
            else if (i % 2 == 0)
                Put((value = Next()) >> 4);
            else
                Put(value & 15);
        }
        if (bytes % 2 == 1)
            Next();
    }
    void NewLine()
    {
        FX = 0;
        FY = std::min(FY + 1, FHeader.height);
    }
    void Move()
    {
        FX = std::min(FX + Next(), FHeader.width);
        FY = std::min(FY + Next(), FHeader.height);
    }

    const TBmpHeader& FHeader;
    const std::vector<uint8_t>& FData;
    std::size_t FPos = 0;
    int FX = 0;
    int FY = 0;
    uint8_t* FRow = nullptr; // null while only walking
};

// The data is walked once to find where each row begins and then once more,
// row by row from the top; the decoder holds the file's data, one start per
// row and one row of pixels, never the picture.
void DecodeRle(FILE* file, uint64_t fileSize, const TBmpHeader& header, TRowSink& sink)
{
    std::vector<uint8_t> data(fileSize - header.pixelOffset);
    ReadAt(file, header.pixelOffset, data.data(), data.size());
    TRleDecoder decoder(header, data);
    const std::vector<TRowStart> starts = decoder.FindRowStarts();
    std::vector<uint8_t> rgb(static_cast<std::size_t>(header.width) * 3);
    sink.Start(header.width, header.height);
    for (int y = header.height - 1; y >= 0; --y) {
        std::fill(rgb.begin(), rgb.end(), 0);
        decoder.DrawRow(y, starts[static_cast<std::size_t>(y)], rgb.data());
        sink.Row(rgb.data());
    }
}

} // namespace

void DecodeBmpRows(const std::string& fileName, TRowSink& sink)
{
    const TFile file = OpenFile(fileName);
    const uint64_t fileSize = FileSize(file.get());
    const TBmpHeader header = ReadHeader(file.get(), fileSize);
    try {
        if (header.compression == BiRle8 || header.compression == BiRle4)
            DecodeRle(file.get(), fileSize, header, sink);
        else
            DecodeUncompressed(file.get(), fileSize, header, sink);
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory(static_cast<uint64_t>(header.width), static_cast<uint64_t>(header.height));
    }
}

TBitmap DecodeBmpFile(const std::string& fileName)
{
    TBitmap bitmap;
    TBitmapSink sink(bitmap);
    DecodeBmpRows(fileName, sink);
    return bitmap;
}

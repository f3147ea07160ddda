#pragma once

#include "ByteFile.h"
#include "TempFolder.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes an RLE8 (bitCount 8) or RLE4 (bitCount 4) bitmap file of the given
// size, bottom-up, holding `data` as its pixel data, and gives the name back.
// Palette entry i is the grey (i, i, i) scaled to the palette's range, so
// that index 0 is black and every other index a different grey.
inline std::string WriteRleBitmap(const std::string& fileName, int bitCount, int width, int height,
    const std::vector<unsigned char>& data)
{
    const uint32_t entries = 1u << bitCount;
    const uint32_t pixelOffset = 14 + 40 + entries * 4;
    std::vector<unsigned char> bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put(pixelOffset + static_cast<uint32_t>(data.size()), 4);
    put(0, 4);
    put(pixelOffset, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(static_cast<uint32_t>(bitCount), 2);
    put(bitCount == 8 ? 1 : 2, 4); // compression
    put(static_cast<uint32_t>(data.size()), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (uint32_t i = 0; i < entries; ++i) {
        const auto grey = static_cast<unsigned char>(i * 255 / (entries - 1));
        bytes.insert(bytes.end(), { grey, grey, grey, 0 });
    }
    bytes.insert(bytes.end(), data.begin(), data.end());
    WriteFileBytes(fileName, bytes);
    return fileName;
}

// RLE data that ends the bitmap at once: every pixel is left out, so black.
inline const std::vector<unsigned char> EmptyRleData { 0x00, 0x01 };

// Tiny RLE files whose header claims a picture just under the size limits.
struct TClaimedPicture {
    int bitCount;
    int width;
    int height;
};
inline const TClaimedPicture HugeEmptyRleBitmaps[] = { { 4, 18604, 10288 }, { 8, 17320, 17320 } };

// Writes the claimed picture as an RLE file of EmptyRleData (120 bytes for
// RLE4, 1080 for RLE8) into folder, and gives the name back.
inline std::string WriteHugeEmptyRleBitmap(const TTempFolder& folder, const TClaimedPicture& claimed)
{
    return WriteRleBitmap(folder.File("claims" + std::to_string(claimed.width) + "x" + std::to_string(claimed.height) + ".bmp"),
        claimed.bitCount, claimed.width, claimed.height, EmptyRleData);
}

// What decoding one of them may cost: the whole picture would take hundreds
// of megabytes.
inline constexpr long SmallMemoryMb = 64;
inline constexpr uint64_t SmallAddressSpace = uint64_t { 256 } << 20;

#pragma once

#include "Bitmap.h"
#include "PictureDecoding.h"
#include "RowSink.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// The picture the decoders' tests write in each format, and what the decoders
// must give back for it.

inline constexpr int Width = 64;
inline constexpr int Height = 48;

using TRgb = std::array<int, 3>;

// The reference picture: channels that differ at every pixel, and an alpha
// from fully transparent to opaque.
inline int Red(int x, int) { return x * 4; }
inline int Green(int, int y) { return y * 5; }
inline int Blue(int x, int y) { return x * y % 256; }
inline int Alpha(int x, int y) { return std::min(x * 5 + y * 3, 255); }

inline int OverWhite(int value, int alpha)
{
    return (value * alpha + 255 * (255 - alpha) + 127) / 255;
}

// A 16-bit sample that rounds to value, but whose high byte alone is one less for about half the pixels.
inline int Wide(int value, int x, int y)
{
    return std::clamp(value * 257 + (x + y) % 256 - 128, 0, 65535);
}

inline TRgb Opaque(int x, int y) { return {Red(x, y), Green(x, y), Blue(x, y)}; }
inline TRgb Translucent(int x, int y)
{
    return {OverWhite(Red(x, y), Alpha(x, y)), OverWhite(Green(x, y), Alpha(x, y)), OverWhite(Blue(x, y), Alpha(x, y))};
}

// The opaque reference picture.
inline TBitmap ReferenceBitmap()
{
    TBitmap bitmap(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int c = 0; c < 3; ++c)
                bitmap.Row(y)[x * 3 + c] = static_cast<uint8_t>(Opaque(x, y)[c]);
    return bitmap;
}

// The reference picture with its alpha: red, green, blue and alpha per pixel, rows without padding.
inline std::vector<uint8_t> ReferenceRgba()
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int value : {Red(x, y), Green(x, y), Blue(x, y), Alpha(x, y)})
                rgba.push_back(static_cast<uint8_t>(value));
    return rgba;
}

inline TBitmap Decoded(const std::string& fileName)
{
    TBitmap bitmap;
    TBitmapSink sink(bitmap);
    DecodePictureRows(fileName, sink);
    return bitmap;
}

// Largest difference of any channel from the expected colours; 256 when the size differs.
inline int LargestDifference(const TBitmap& bitmap, const std::function<TRgb(int x, int y)>& expected)
{
    if (bitmap.Width() != Width || bitmap.Height() != Height)
        return 256;
    int largest = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const TRgb colour = expected(x, y);
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(bitmap.Row(y)[x * 3 + c] - colour[c]));
        }
    return largest;
}

// Counts what reaches the sink and keeps the first row.
class TRecordingSink : public TRowSink {
public:
    void Traits(const TPictureTraits& traits) override { FTraits = traits; ++FTraitsCalls; }
    void Start(int width, int) override
    {
        FStarted = true;
        FWidth = width;
    }
    void Row(const uint8_t* pixels) override
    {
        if (FFirstRow.empty())
            FFirstRow.assign(pixels, pixels + FWidth * 3);
    }

    TPictureTraits FTraits;
    int FTraitsCalls = 0;
    bool FStarted = false;
    int FWidth = 0;
    std::vector<uint8_t> FFirstRow;
};


#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <vector>

// What a decoder knows of a picture beyond its pixels.
struct TPictureTraits {
    // The EXIF orientation, 1 to 8: how the stored rows must be turned or
    // mirrored to stand upright; 1 (upright) when the file says nothing valid.
    int Orientation = 1;
    // The embedded ICC colour profile; empty means sRGB.
    std::vector<uint8_t> IccProfile;
};

// Receives a decoded picture row by row, so that a caller can scale or copy a
// picture without holding all of it. A decoder calls Traits at most once,
// then Start once with the stored size, then Row once per row from the top; a
// sink may throw to stop the decoding.
class TRowSink {
public:
    virtual ~TRowSink() = default;
    // The picture's orientation and colour profile, before Start; a decoder
    // that knows neither need not call it.
    virtual void Traits(const TPictureTraits&) {}
    // The picture's size, before the first row.
    virtual void Start(int width, int height) = 0;
    // One row of width pixels, three bytes each (red, green, blue); valid only during the call.
    virtual void Row(const uint8_t* pixels) = 0;
};

// Copies the rows it receives into a bitmap, which Start sizes (throwing
// ThrowNotEnoughMemory's error when it cannot be allocated).
class TBitmapSink : public TRowSink {
public:
    explicit TBitmapSink(TBitmap& bitmap) : FBitmap(bitmap) {}
    void Start(int width, int height) override;
    void Row(const uint8_t* pixels) override;

private:
    TBitmap& FBitmap;
    int FNextRow = 0;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Largest picture the program decodes: 300 megapixels, and at most 65535
// pixels on a side. Real cameras stay well below (the largest sensors give
// about 150 megapixels), panoramas of a few hundred megapixels still pass, and
// a header of a few bytes that claims more is refused before anything is
// allocated. The side limit keeps every column sum of the scaling in 32 bits.
inline constexpr uint64_t MaxPicturePixels = 300'000'000;
inline constexpr uint32_t MaxPictureSide = 65535;

// Throws EAppError "Picture is too large (W x H pixels; at most 300 megapixels
// and 65535 pixels on a side can be decoded)" when the size passes the limits
// above, and "Bitmap image is not valid" when a side is 0.
void CheckPictureSize(uint64_t width, uint64_t height);

// Throws EAppError "Not enough memory to decode the picture (W x H pixels)":
// an allocation for a picture of that size failed.
[[noreturn]] void ThrowNotEnoughMemory(uint64_t width, uint64_t height);

// A 24-bit picture: three bytes per pixel in the order red, green, blue,
// rows from the top, each row padded to a multiple of 4 bytes.
class TBitmap {
public:
    TBitmap() = default;
    // A black picture of the given size; 0 on either side gives an empty picture.
    TBitmap(int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Bytes from the start of one row to the start of the next.
    std::size_t Stride() const { return FStride; }
    bool Empty() const { return FWidth == 0 || FHeight == 0; }

    // Replaces the size; the contents become black. When the pixels cannot be
    // allocated, the picture is left empty and ThrowNotEnoughMemory's error thrown.
    void SetSize(int width, int height);

    // First byte of row y (0 is the top row); y must lie inside the picture.
    uint8_t* Row(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FStride; }
    const uint8_t* Row(int y) const { return FPixels.data() + static_cast<std::size_t>(y) * FStride; }

    // Same size and same pixels (the padding bytes are always 0 and take part).
    bool operator==(const TBitmap& other) const = default;

private:
    int FWidth = 0;
    int FHeight = 0;
    std::size_t FStride = 0;
    std::vector<uint8_t> FPixels;
};

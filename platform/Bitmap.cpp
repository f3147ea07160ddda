/*
 * Checks picture sizes against the decoding limits and gives TBitmap its storage. SetSize derives
 * the padded stride and zero-fills the rows; if allocation fails it leaves the picture empty
 * before throwing.
 */
#include "Bitmap.h"

#include "AppError.h"

#include <new>

void CheckPictureSize(uint64_t width, uint64_t height)
{
    if (width == 0 || height == 0)
        throw EAppError("Bitmap image is not valid");
    // Sides are tested first, so the product is only formed when both sides are at most 65535 and
    // it fits easily. A 20000 x 20000 picture passes the side test, but its 400 million pixels are
    // refused.
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
        throw EAppError(FormatMessage(
            "Picture is too large (%llu x %llu pixels; at most %llu megapixels and %u pixels on a side can be decoded)",
            static_cast<unsigned long long>(width), static_cast<unsigned long long>(height),
            static_cast<unsigned long long>(MaxPicturePixels / 1'000'000), MaxPictureSide));
}

void ThrowNotEnoughMemory(uint64_t width, uint64_t height)
{
    throw EAppError(FormatMessage("Not enough memory to decode the picture (%llu x %llu pixels)",
        static_cast<unsigned long long>(width), static_cast<unsigned long long>(height)));
}

TBitmap::TBitmap(int width, int height)
{
    SetSize(width, height);
}

void TBitmap::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        width = height = 0;
    FWidth = width;
    FHeight = height;
    // Three bytes a pixel, rounded up to a multiple of 4. Width 5 gives 15 bytes, and (15 + 3) &
    // ~3 = 16.
    FStride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    try {
        FPixels.assign(FStride * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        // The sizes are cleared along with the pixels, so the object that was caught is a
        // consistent empty picture.
        FWidth = FHeight = 0;
        FStride = 0;
        FPixels = {};
        ThrowNotEnoughMemory(static_cast<uint64_t>(width), static_cast<uint64_t>(height));
    }
}

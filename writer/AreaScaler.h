#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <utility>
#include <vector>

// Size of a picture of width x height scaled into a box. Inside the box (both
// sides at most the box's) the size stays and copy is true. Otherwise, keeping
// the aspect, the relatively wider side takes the box's and the other is
// scaled with truncation; without it the size is the box. A side that would
// be 0 becomes 1. An empty picture stays empty.
struct TScaledSize {
    int width = 0;
    int height = 0;
    bool copy = false;
};
TScaledSize ScaledSize(int width, int height, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect);

// Scales a picture into a box by area averaging and sharpens the result,
// consuming the source one row at a time from the top, so that a picture can be
// scaled while it is being decoded. Holds one row of column sums and the
// target, never the source. The constructor throws ThrowNotEnoughMemory's
// error (Bitmap.h) when those cannot be allocated.
//
// Each target pixel averages the block of source pixels between truncated
// multiples of the single-precision ratios source / target (multiplied out at
// extended precision): channel = (sum * (65535 div n)) >> 16 for a block of n
// pixels up to 21 x 21 = 441 (a white block of 4 gives 254, of 441 gives 253),
// and channel = (sum * ((2^32 - 1) div n)) >> 32 for larger blocks, so that a
// white picture of any size gives 254. Where the target is larger than the source on one axis,
// a block that covers no source column or row takes the one it lies in.
// Targets at least 3 rows high are then sharpened in place: inner pixels
// become (12 * own - the four diagonal neighbours) / 8, clamped, row by row
// from the top. A picture inside the box is copied unchanged.
//
// A source stored turned or mirrored (an EXIF orientation other than 1) is
// scaled as its upright picture would be: the box takes the upright size, the
// blocks are the upright picture's blocks found in the stored rows, and the
// small result is turned upright (TurnUpright) before it is sharpened, so
// that it equals the result of the upright picture pixel for pixel.
class TAreaScaler {
public:
    TAreaScaler(int sourceWidth, int sourceHeight, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect,
                int orientation = 1);

    // Takes the next source row (sourceWidth pixels, red, green, blue); rows past the last are ignored.
    void AddRow(const uint8_t* pixels);
    // The scaled picture, once every source row has been added; the scaler is spent afterwards.
    TBitmap TakeResult();

private:
    // The source columns (or rows) one target column (or row) covers.
    struct TSpan {
        int start;
        int count;
        bool operator==(const TSpan&) const = default;
    };
    static std::vector<TSpan> Spans(int sourceSize, int targetSize);
    static std::vector<TSpan> ReversedSpans(int sourceSize, int targetSize);

    // channel = (sum * multiplier) >> shift: the fixed-point average of a block.
    struct TReciprocal {
        uint64_t multiplier;
        int shift;
    };
    static constexpr uint64_t MaxShortReciprocalBlock = 441;
    static TReciprocal ReciprocalOf(uint64_t blockPixels);
    const std::vector<TReciprocal>& ReciprocalsForRows(int rowCount);

    void Accumulate(const uint8_t* pixels);
    void FlushPartialSums();
    void WriteTargetRows();
    template <typename TSum>
    void AverageColumns(const TSum* columnSums, int rowCount, uint8_t* target);
    void Sharpen();

    int FSourceWidth;
    int FOrientation;
    bool FCopy;
    TBitmap FTarget;
    std::vector<TSpan> FColumns;
    std::vector<TSpan> FRows;
    // Column sums of the current block's rows: up to 257 rows of bytes fit in
    // 16 bits, which halves the work of the one loop that sees every source
    // byte; longer blocks carry over into 32 bits (FLongBlock).
    std::vector<uint16_t> FPartialSums;
    int FPartialRows = 0;
    std::vector<uint32_t> FColumnSums;
    bool FLongBlock = false;
    // One reciprocal per target column for each block height met so far (a
    // scaler meets two or three heights), so that no division runs per pixel.
    std::vector<std::pair<int, std::vector<TReciprocal>>> FReciprocals;
    int FNextSourceRow = 0;
    int FNextTargetRow = 0;
};

/*
 * Scales an RGB picture, fed one row at a time, into a box by area averaging. The constructor
 * picks the target size with ScaledSize, using the upright sides when the orientation swaps them.
 * It then works out, for each target column and row, the span of source pixels it covers. AddRow
 * adds each source row into 16-bit column sums, which spill into 32-bit sums every 257 rows. When
 * the last row of the current target row's span arrives, WriteTargetRows averages the sums using
 * cached fixed-point reciprocals. TakeResult comes after the last row: it turns the target upright
 * and sharpens it unless the picture was copied.
 */
#include "AreaScaler.h"

#include "Orientation.h"

#include <algorithm>
#include <cstring>
#include <new>

TScaledSize ScaledSize(int width, int height, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect)
{
    // Non-positive sides give an empty size with copy set, so the scaler takes the copy path and
    // writes nothing.
    if (width <= 0 || height <= 0)
        return { 0, 0, true };
    if (height <= boxHeight && width <= boxWidth)
        return { width, height, true };
    // Widened to 64 bits so the cross products below cannot overflow, since a side times a box
    // side can reach about 2^31 * 65535.
    const int64_t w = width;
    const int64_t h = height;
    TScaledSize size { boxWidth, boxHeight, false };
    // Compares the ratios w/h and boxWidth/boxHeight without dividing. For 4000x3000 into 800x600,
    // 4000*600 equals 3000*800, so the else branch gives width 4000*600/3000 = 800.
    if (keepAspect && w * boxHeight > h * boxWidth)
        size.height = static_cast<int>(h * boxWidth / w);
    else if (keepAspect)
        size.width = static_cast<int>(w * boxHeight / h);
    // A thin picture such as 10000x1 into 100x100 gets height 1*100/10000 = 0, raised here to 1.
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    return size;
}

TAreaScaler::TAreaScaler(int sourceWidth, int sourceHeight, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect,
                         int orientation)
    : FSourceWidth(sourceWidth), FOrientation(orientation)
{
    // The box limits the upright picture, so a side-swapping orientation passes the stored height
    // as the width. The result is swapped back so FTarget keeps the stored layout until TakeResult
    // turns it.
    const bool swaps = SwapsSides(orientation);
    TScaledSize size = swaps ? ScaledSize(sourceHeight, sourceWidth, boxWidth, boxHeight, keepAspect)
                             : ScaledSize(sourceWidth, sourceHeight, boxWidth, boxHeight, keepAspect);
    if (swaps)
        std::swap(size.width, size.height);
    FCopy = size.copy;
    FTarget.SetSize(size.width, size.height);
    // The copy path allocates no spans and no sums.
    if (FCopy)
        return;
    try {
        // Reversed spans put the upright picture's block boundaries onto a stored axis that runs
        // the other way, so the blocks match once the result is turned.
        FColumns = ReversesStoredColumns(orientation) ? ReversedSpans(sourceWidth, size.width) : Spans(sourceWidth, size.width);
        FRows = ReversesStoredRows(orientation) ? ReversedSpans(sourceHeight, size.height) : Spans(sourceHeight, size.height);
        // Three bytes per pixel; both sum rows start at zero.
        FPartialSums.assign(static_cast<std::size_t>(sourceWidth) * 3, 0);
        FColumnSums.assign(static_cast<std::size_t>(sourceWidth) * 3, 0);
    } catch (const std::bad_alloc&) {
        ThrowNotEnoughMemory(static_cast<uint64_t>(sourceWidth), static_cast<uint64_t>(sourceHeight));
    }
}

std::vector<TAreaScaler::TSpan> TAreaScaler::Spans(int sourceSize, int targetSize)
{
    // The ratio is rounded to float and then multiplied back at extended precision with
    // truncation. For source 10 and target 4, the ratio is 2.5, the boundaries are 0, 2, 5, 7, 10
    // and the spans are (0,2), (2,3), (5,2), (7,3).
    const float ratio = static_cast<float>(1.0L / (static_cast<long double>(targetSize) / sourceSize));
    const auto boundary = [&](int j) {
        return std::min(static_cast<int>(static_cast<long double>(j) * ratio), sourceSize);
    };
    std::vector<TSpan> spans(static_cast<std::size_t>(targetSize));
    for (int j = 0; j < targetSize; ++j) {
        const int start = boundary(j);
        const int count = boundary(j + 1) - start;
        // When upscaling, a span can be empty. For source 2 and target 4, the boundaries are 0, 0,
        // 1, 1, 2, so the spans become (0,1), (0,1), (1,1), (1,1).
        spans[static_cast<std::size_t>(j)] = count > 0 ? TSpan { start, count } : TSpan { std::min(start, sourceSize - 1), 1 };
    }
    return spans;
}

// The spans of the picture's axis seen from its other end: the blocks of the
// upright picture where a stored axis runs against it.
std::vector<TAreaScaler::TSpan> TAreaScaler::ReversedSpans(int sourceSize, int targetSize)
{
    std::vector<TSpan> spans = Spans(sourceSize, targetSize);
    std::reverse(spans.begin(), spans.end());
    for (TSpan& span : spans)
        span.start = sourceSize - span.start - span.count;
    return spans;
}

void TAreaScaler::AddRow(const uint8_t* pixels)
{
    // Counts every row, including the ones that are ignored.
    const int y = FNextSourceRow++;
    if (FCopy) {
        // Rows beyond the target height are dropped.
        if (y < FTarget.Height())
            std::memcpy(FTarget.Row(y), pixels, static_cast<std::size_t>(FSourceWidth) * 3);
        return;
    }
    if (FNextTargetRow >= FTarget.Height())
        return;
    const TSpan& span = FRows[static_cast<std::size_t>(FNextTargetRow)];
    // Rows before the current span's start belong to no block and are skipped.
    if (y < span.start)
        return;
    Accumulate(pixels);
    if (y == span.start + span.count - 1)
        WriteTargetRows();
}

void TAreaScaler::Accumulate(const uint8_t* pixels)
{
    // Plain indexed loops over bytes: the compiler turns them into vector adds.
    uint16_t* sums = FPartialSums.data();
    const std::size_t size = FPartialSums.size();
    // The first row of a block overwrites the sums instead of adding to them, so the sums need no
    // clearing between blocks.
    if (FPartialRows == 0) {
        for (std::size_t i = 0; i < size; ++i)
            sums[i] = pixels[i];
    } else {
        for (std::size_t i = 0; i < size; ++i)
            sums[i] = static_cast<uint16_t>(sums[i] + pixels[i]);
    }
    // 257 rows of 255 add up to 65535, the most a uint16_t holds, so the sums move into 32 bits
    // before a 258th row could overflow them.
    if (++FPartialRows == 257)
        FlushPartialSums();
}

void TAreaScaler::FlushPartialSums()
{
    for (std::size_t i = 0; i < FColumnSums.size(); ++i)
        FColumnSums[i] += FPartialSums[i];
    FPartialRows = 0;
    FLongBlock = true;
}

// The 16-bit reciprocal truncates by up to a whole step, which darkens large
// blocks (a white block of 4845 pixels gives 245); small blocks keep it, so
// that small pictures scale as they always have.
TAreaScaler::TReciprocal TAreaScaler::ReciprocalOf(uint64_t blockPixels)
{
    // For a white block of 4, the multiplier is 16383 and the sum 1020, and 1020*16383 >> 16 gives
    // 254.
    if (blockPixels <= MaxShortReciprocalBlock)
        return { 65535 / blockPixels, 16 };
    return { 0xFFFF'FFFFull / blockPixels, 32 };
}

const std::vector<TAreaScaler::TReciprocal>& TAreaScaler::ReciprocalsForRows(int rowCount)
{
    // A linear search is enough because only a few block heights occur.
    for (const auto& [count, reciprocals] : FReciprocals)
        if (count == rowCount)
            return reciprocals;
    std::vector<TReciprocal> reciprocals;
    reciprocals.reserve(FColumns.size());
    for (const TSpan& columns : FColumns)
        reciprocals.push_back(ReciprocalOf(static_cast<uint64_t>(columns.count) * static_cast<uint64_t>(rowCount)));
    FReciprocals.emplace_back(rowCount, std::move(reciprocals));
    return FReciprocals.back().second;
}

// Averages the finished block of rows into every target row that covers the
// same source rows (more than one only where the target is taller).
void TAreaScaler::WriteTargetRows()
{
    const TSpan rows = FRows[static_cast<std::size_t>(FNextTargetRow)];
    uint8_t* first = FTarget.Row(FNextTargetRow);
    if (FLongBlock) {
        // Adds the rows accumulated since the last flush before averaging.
        if (FPartialRows > 0)
            FlushPartialSums();
        AverageColumns(FColumnSums.data(), rows.count, first);
        // The long sums are cleared for the next long block, while the partial sums are simply
        // overwritten by the next Accumulate.
        std::fill(FColumnSums.begin(), FColumnSums.end(), 0);
        FLongBlock = false;
    } else {
        AverageColumns(FPartialSums.data(), rows.count, first);
    }
    FPartialRows = 0;
    // Equal spans come only from upscaled empty spans, so the row just averaged is copied into
    // each following target row that covers the same source row.
    for (++FNextTargetRow; FNextTargetRow < FTarget.Height() && FRows[static_cast<std::size_t>(FNextTargetRow)] == rows; ++FNextTargetRow)
        std::memcpy(FTarget.Row(FNextTargetRow), first, FTarget.Stride());
}

template <typename TSum>
void TAreaScaler::AverageColumns(const TSum* columnSums, int rowCount, uint8_t* target)
{
    const std::vector<TReciprocal>& reciprocals = ReciprocalsForRows(rowCount);
    for (std::size_t i = 0; i < FColumns.size(); ++i) {
        // The span start is in pixels, so it is scaled to the byte offset of the channel triple.
        const TSum* sums = columnSums + static_cast<std::size_t>(FColumns[i].start) * 3;
        uint64_t red = 0, green = 0, blue = 0;
        for (int x = 0; x < FColumns[i].count; ++x, sums += 3) {
            red += sums[0];
            green += sums[1];
            blue += sums[2];
        }
        const TReciprocal& reciprocal = reciprocals[i];
        *target++ = static_cast<uint8_t>((red * reciprocal.multiplier) >> reciprocal.shift);
        *target++ = static_cast<uint8_t>((green * reciprocal.multiplier) >> reciprocal.shift);
        *target++ = static_cast<uint8_t>((blue * reciprocal.multiplier) >> reciprocal.shift);
    }
}

void TAreaScaler::Sharpen()
{
    const int width = FTarget.Width();
    // The edge rows and edge columns stay unchanged. Because the work is done in place from the
    // top, the above row already holds sharpened values.
    for (int y = 1; y + 1 < FTarget.Height(); ++y) {
        const uint8_t* above = FTarget.Row(y - 1);
        uint8_t* row = FTarget.Row(y);
        const uint8_t* below = FTarget.Row(y + 1);
        for (int i = 3; i < (width - 1) * 3; ++i) {
            // The weights add up to 8, so a flat area stays flat; for example, all 100 gives (1200
            // - 400) / 8 = 100. Offsets of 3 reach the same channel in the neighbouring pixels.
            const int value = (12 * row[i] - above[i - 3] - above[i + 3] - below[i - 3] - below[i + 3]) / 8;
            row[i] = static_cast<uint8_t>(std::clamp(value, 0, 255));
        }
    }
}

TBitmap TAreaScaler::TakeResult()
{
    // Turning before sharpening makes the result equal that of the upright picture.
    if (FOrientation != 1)
        FTarget = TurnUpright(FTarget, FOrientation);
    if (!FCopy)
        Sharpen();
    return std::move(FTarget);
}

#include "AreaScaler.h"

#include <algorithm>
#include <cstring>

TScaledSize ScaledSize(int width, int height, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect)
{
    if (height <= boxHeight && width <= boxWidth)
        return { width, height, true };
    const int64_t w = width;
    const int64_t h = height;
    TScaledSize size { boxWidth, boxHeight, false };
    if (keepAspect && w * boxHeight > h * boxWidth)
        size.height = static_cast<int>(h * boxWidth / w);
    else if (keepAspect)
        size.width = static_cast<int>(w * boxHeight / h);
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    return size;
}

TAreaScaler::TAreaScaler(int sourceWidth, int sourceHeight, uint16_t boxWidth, uint16_t boxHeight, bool keepAspect)
    : FSourceWidth(sourceWidth)
{
    const TScaledSize size = ScaledSize(sourceWidth, sourceHeight, boxWidth, boxHeight, keepAspect);
    FCopy = size.copy;
    FTarget.SetSize(size.width, size.height);
    if (FCopy)
        return;
    FColumns = Spans(sourceWidth, size.width);
    FRows = Spans(sourceHeight, size.height);
    FColumnSums.assign(static_cast<std::size_t>(sourceWidth) * 3, 0);
}

std::vector<TAreaScaler::TSpan> TAreaScaler::Spans(int sourceSize, int targetSize)
{
    const float ratio = static_cast<float>(1.0L / (static_cast<long double>(targetSize) / sourceSize));
    const auto boundary = [&](int j) {
        return std::min(static_cast<int>(static_cast<long double>(j) * ratio), sourceSize);
    };
    std::vector<TSpan> spans(static_cast<std::size_t>(targetSize));
    for (int j = 0; j < targetSize; ++j) {
        const int start = boundary(j);
        const int count = boundary(j + 1) - start;
        spans[static_cast<std::size_t>(j)] = count > 0 ? TSpan { start, count } : TSpan { std::min(start, sourceSize - 1), 1 };
    }
    return spans;
}

void TAreaScaler::AddRow(const uint8_t* pixels)
{
    const int y = FNextSourceRow++;
    if (FCopy) {
        std::memcpy(FTarget.Row(y), pixels, static_cast<std::size_t>(FSourceWidth) * 3);
        return;
    }
    if (FNextTargetRow >= FTarget.Height())
        return;
    const TSpan& span = FRows[static_cast<std::size_t>(FNextTargetRow)];
    if (y < span.start)
        return;
    Accumulate(pixels);
    if (y == span.start + span.count - 1)
        WriteTargetRows();
}

void TAreaScaler::Accumulate(const uint8_t* pixels)
{
    // Plain indexed loop over bytes: the compiler turns it into vector adds.
    uint32_t* sums = FColumnSums.data();
    const std::size_t size = FColumnSums.size();
    for (std::size_t i = 0; i < size; ++i)
        sums[i] += pixels[i];
}

// Averages the finished row of column sums into every target row that covers
// the same source rows (more than one only where the target is taller).
void TAreaScaler::WriteTargetRows()
{
    const TSpan rows = FRows[static_cast<std::size_t>(FNextTargetRow)];
    uint8_t* target = FTarget.Row(FNextTargetRow);
    for (const TSpan& columns : FColumns) {
        const uint64_t n = static_cast<uint64_t>(columns.count) * static_cast<uint64_t>(rows.count);
        for (int c = 0; c < 3; ++c) {
            uint64_t sum = 0;
            for (int x = columns.start; x < columns.start + columns.count; ++x)
                sum += FColumnSums[static_cast<std::size_t>(x) * 3 + static_cast<std::size_t>(c)];
            *target++ = static_cast<uint8_t>(n <= 65535 ? (sum * (65535 / n)) >> 16 : (sum * ((uint64_t { 65535 } << 16) / n)) >> 32);
        }
    }
    const uint8_t* first = FTarget.Row(FNextTargetRow);
    for (++FNextTargetRow; FNextTargetRow < FTarget.Height() && FRows[static_cast<std::size_t>(FNextTargetRow)] == rows; ++FNextTargetRow)
        std::memcpy(FTarget.Row(FNextTargetRow), first, FTarget.Stride());
    std::fill(FColumnSums.begin(), FColumnSums.end(), 0);
}

void TAreaScaler::Sharpen()
{
    const int width = FTarget.Width();
    for (int y = 1; y + 1 < FTarget.Height(); ++y) {
        const uint8_t* above = FTarget.Row(y - 1);
        uint8_t* row = FTarget.Row(y);
        const uint8_t* below = FTarget.Row(y + 1);
        for (int i = 3; i < (width - 1) * 3; ++i) {
            const int value = (12 * row[i] - above[i - 3] - above[i + 3] - below[i - 3] - below[i + 3]) / 8;
            row[i] = static_cast<uint8_t>(std::clamp(value, 0, 255));
        }
    }
}

TBitmap TAreaScaler::TakeResult()
{
    if (!FCopy)
        Sharpen();
    return std::move(FTarget);
}

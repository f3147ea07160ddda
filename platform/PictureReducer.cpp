/*
 * Shrinks a picture by a whole factor as its rows arrive. ReductionFactorFor picks the factor, and
 * Start sizes the reduced image and the column block edges. Row adds each source row's pixels into
 * per-column sums, and WriteTargetRow averages them into one reduced row once a block row is
 * complete. TakeResult then turns the image upright and releases it.
 */
#include "PictureReducer.h"

#include "Bitmap.h"
#include "Orientation.h"

#include <algorithm>
#include <cstdint>

namespace {

// The largest factor f with ceil(side / f) >= min(side, 2 * fit).
int FactorForSide(int side, int fit)
{
    const int64_t needed = std::min<int64_t>(side, int64_t{2} * fit);
    // Example: side 1000 and fit 100 give needed 200 and factor 999 / 199 = 5, since ceil(1000 /
    // 5) = 200 while 6 would give 167.
    return needed <= 1 ? side : static_cast<int>((side - 1) / (needed - 1));
}

int ReducedSide(int side, int factor)
{
    return (side + factor - 1) / factor;
}

// First of the source pixels that target pixel i of `target` covers: blocks
// split the side evenly, as an area-averaging scaling would.
int BlockStart(int i, int source, int target)
{
    // Example: source 10 and target 4 give starts 0, 2, 5, 7 and 10. The 64-bit product keeps i *
    // source from overflowing.
    return static_cast<int>(static_cast<int64_t>(i) * source / target);
}

} // namespace

int ReductionFactorFor(QSize pictureSize, QSize fitInto)
{
    if (pictureSize.isEmpty() || fitInto.isEmpty())
        return 1;
    return std::max(1, std::min(FactorForSide(pictureSize.width(), fitInto.width()),
                                FactorForSide(pictureSize.height(), fitInto.height())));
}

void TPictureReducer::Start(int width, int height)
{
    // Rows arrive as stored, so fitInto is transposed when the orientation swaps the sides.
    const int factor = ReductionFactorFor(QSize(width, height), SwapsSides(FOrientation) ? FFitInto.transposed() : FFitInto);
    const int targetWidth = ReducedSide(width, factor);
    FSourceHeight = height;
    FNextSourceRow = 0;
    FNextTargetRow = 0;
    FTarget = QImage(targetWidth, ReducedSide(height, factor), QImage::Format_RGB32);
    if (FTarget.isNull())
        ThrowNotEnoughMemory(static_cast<uint64_t>(width), static_cast<uint64_t>(height));
    // One extra entry, the source width, closes the last block.
    FColumnStarts.resize(static_cast<std::size_t>(targetWidth) + 1);
    for (int i = 0; i <= targetWidth; ++i)
        FColumnStarts[static_cast<std::size_t>(i)] = BlockStart(i, width, targetWidth);
    FSums.assign(static_cast<std::size_t>(targetWidth) * 3, 0);
}

int TPictureReducer::BlockTop(int y) const
{
    return BlockStart(y, FSourceHeight, FTarget.height());
}

void TPictureReducer::Row(const uint8_t* pixels)
{
    if (FNextSourceRow >= FSourceHeight)
        return;
    uint64_t* sums = FSums.data();
    for (std::size_t i = 0; i + 1 < FColumnStarts.size(); ++i, sums += 3) {
        const uint8_t* end = pixels + static_cast<std::ptrdiff_t>(FColumnStarts[i + 1] - FColumnStarts[i]) * 3;
        for (; pixels != end; pixels += 3) {
            sums[0] += pixels[0];
            sums[1] += pixels[1];
            sums[2] += pixels[2];
        }
    }
    // A block row ends when the next row is the following block's top. For the last block row,
    // BlockTop gives the source height.
    if (++FNextSourceRow == BlockTop(FNextTargetRow + 1))
        WriteTargetRow();
}

// Rounds each block's sums to their average and starts the next row of blocks.
void TPictureReducer::WriteTargetRow()
{
    const uint64_t rows = static_cast<uint64_t>(FNextSourceRow - BlockTop(FNextTargetRow));
    QRgb* target = reinterpret_cast<QRgb*>(FTarget.scanLine(FNextTargetRow++));
    const uint64_t* sums = FSums.data();
    for (std::size_t i = 0; i + 1 < FColumnStarts.size(); ++i, sums += 3) {
        const uint64_t count = static_cast<uint64_t>(FColumnStarts[i + 1] - FColumnStarts[i]) * rows;
        // Rounded average: sum 10 over count 4 gives (10 + 2) / 4 = 3.
        const auto average = [count](uint64_t sum) { return static_cast<int>((sum + count / 2) / count); };
        *target++ = qRgb(average(sums[0]), average(sums[1]), average(sums[2]));
    }
    std::fill(FSums.begin(), FSums.end(), 0);
}

QImage TPictureReducer::TakeResult()
{
    QImage upright = TurnUpright(FTarget, FOrientation);
    FTarget = QImage();
    return upright;
}

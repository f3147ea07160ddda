#include "AreaScaler.h"
#include "ResizeBitmap.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TBitmap Filled(int width, int height, uint8_t value)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        std::fill(bitmap.Row(y), bitmap.Row(y) + width * 3, value);
    return bitmap;
}

uint8_t Red(const TBitmap& bitmap, int x, int y)
{
    return bitmap.Row(y)[x * 3];
}

bool AllChannelsAre(const TBitmap& bitmap, uint8_t value)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width() * 3; ++x)
            if (bitmap.Row(y)[x] != value)
                return false;
    return true;
}

TEST(ResizeBitmapTest, WorkedSizes)
{
    struct TCase { int width; int height; uint16_t boxWidth; uint16_t boxHeight; bool keepAspect; int expectedWidth; int expectedHeight; };
    const TCase cases[] = {
        { 800, 600, 480, 360, true, 480, 360 },
        { 2000, 500, 480, 360, true, 480, 120 },
        { 600, 800, 360, 480, true, 360, 480 },
        { 1000, 1000, 360, 480, true, 360, 360 },
        { 481, 200, 480, 360, true, 480, 199 },
        { 480, 200, 480, 360, true, 480, 200 },
        { 300, 300, 360, 480, true, 300, 300 },
        { 480, 360, 480, 360, true, 480, 360 },
        { 481, 360, 480, 360, true, 480, 359 },
        { 1000, 800, 70, 70, false, 70, 70 },
        { 60, 60, 70, 70, false, 60, 60 },
        { 35, 700, 70, 70, false, 70, 70 },
        { 2000, 3, 480, 360, true, 480, 1 }, // would truncate to 0 rows
        { 3, 2000, 360, 480, true, 1, 480 },
    };
    for (const TCase& c : cases) {
        TBitmap target;
        ResizeBitmap(Filled(c.width, c.height, 9), target, c.boxWidth, c.boxHeight, c.keepAspect);
        EXPECT_EQ(target.Width(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(target.Height(), c.expectedHeight) << c.width << " x " << c.height;
    }
}

TEST(ResizeBitmapTest, PicturesInsideTheBoxAreCopiedUnchanged)
{
    TBitmap source(61, 47); // odd width: padded rows
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width() * 3; ++x)
            source.Row(y)[x] = static_cast<uint8_t>(x * 7 + y * 13);
    TBitmap target = Filled(5, 5, 1);
    ResizeBitmap(source, target, 70, 70, false);
    EXPECT_EQ(target, source);
    ResizeBitmap(TBitmap(), target, 70, 70, false);
    EXPECT_TRUE(target.Empty());
}

TEST(ResizeBitmapTest, FixedPointAverageOfWhiteBlocks)
{
    struct TCase { int width; int height; uint16_t box; uint8_t expected; };
    // 2 x 2 blocks: 1020 * 16383 >> 16 = 254; 21 x 21 blocks: 253; one block of
    // 90000 pixels, whose 16-bit reciprocal would be 0, is not black.
    for (const TCase& c : { TCase { 960, 720, 480, 254 }, TCase { 441, 441, 21, 253 }, TCase { 300, 300, 1, 254 } }) {
        TBitmap target;
        ResizeBitmap(Filled(c.width, c.height, 255), target, c.box, c.box, true);
        EXPECT_TRUE(AllChannelsAre(target, c.expected)) << c.width;
    }
}

// Camera-sized white photos streamed row by row, as the export feeds them:
// blocks of thousands of pixels average to 254 like small ones.
TEST(ResizeBitmapTest, LargeWhitePhotosStayWhiteInEveryBox)
{
    struct TCase { int width; int height; uint16_t boxWidth; uint16_t boxHeight; bool keepAspect; };
    const TCase cases[] = {
        { 6000, 4000, 70, 70, false },
        { 12000, 9000, 70, 70, false },
        { 12000, 9000, 480, 360, true },
        { 9000, 12000, 360, 480, true },
    };
    for (const TCase& c : cases) {
        const std::vector<uint8_t> row(static_cast<std::size_t>(c.width) * 3, 255);
        TAreaScaler scaler(c.width, c.height, c.boxWidth, c.boxHeight, c.keepAspect);
        for (int y = 0; y < c.height; ++y)
            scaler.AddRow(row.data());
        const TBitmap target = scaler.TakeResult();
        EXPECT_EQ(target.Width(), c.boxWidth) << c.width << " x " << c.height;
        EXPECT_TRUE(AllChannelsAre(target, 254)) << c.width << " x " << c.height << " into " << c.boxWidth;
    }
}

TEST(ResizeBitmapTest, AverageTruncatesAndLowTargetsAreNotSharpened)
{
    TBitmap source(4, 2);
    const uint8_t reds[2][4] = { { 10, 20, 0, 255 }, { 30, 40, 255, 255 } };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            source.Row(y)[x * 3] = reds[y][x];
    TBitmap target;
    ResizeBitmap(source, target, 2, 1, false);
    ASSERT_EQ(target.Width(), 2);
    EXPECT_EQ(Red(target, 0, 0), 24); // 100 * 16383 >> 16
    EXPECT_EQ(Red(target, 1, 0), 191); // 765 * 16383 >> 16
    EXPECT_EQ(target.Row(0)[1], 0);
}

TEST(ResizeBitmapTest, SharpeningRunsInPlaceFromTheTop)
{
    // 2 x 2 blocks of 100 average to 99; the one block of 200 at target (2, 1)
    // averages to 199 and sharpens to (12 * 199 - 4 * 99) / 8 = 249. Target
    // (1, 2) and (3, 2) then see the sharpened 249 above them:
    // (12 * 99 - 3 * 99 - 249) / 8 = 80 (86 if read before sharpening).
    TBitmap source = Filled(10, 8, 100);
    for (int y = 2; y < 4; ++y)
        std::fill(source.Row(y) + 4 * 3, source.Row(y) + 6 * 3, 200);
    TBitmap target;
    ResizeBitmap(source, target, 5, 4, false);
    const uint8_t expected[4][5] = {
        { 99, 99, 99, 99, 99 },
        { 99, 99, 249, 99, 99 },
        { 99, 80, 99, 80, 99 },
        { 99, 99, 99, 99, 99 },
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Red(target, x, y), expected[y][x]) << x << ", " << y;
}

TEST(ResizeBitmapTest, ThumbnailsOfNarrowAndLowPicturesTakeTheNearestColumnOrRow)
{
    // Each source column (or row) has its own value; target column (row) i,
    // on the unsharpened border, shows source column (row) i / 2 averaged over 10.
    TBitmap narrow(35, 700);
    TBitmap low(700, 35);
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 35; ++x) {
            std::fill(narrow.Row(y) + x * 3, narrow.Row(y) + x * 3 + 3, static_cast<uint8_t>(x * 7));
            std::fill(low.Row(x) + y * 3, low.Row(x) + y * 3 + 3, static_cast<uint8_t>(x * 7));
        }
    TBitmap fromNarrow, fromLow;
    ResizeBitmap(narrow, fromNarrow, 70, 70, false);
    ResizeBitmap(low, fromLow, 70, 70, false);
    for (int i = 0; i < 70; ++i) {
        const uint8_t expected = static_cast<uint8_t>((10 * (i / 2 * 7) * 6553) >> 16);
        EXPECT_EQ(Red(fromNarrow, i, 0), expected) << i;
        EXPECT_EQ(Red(fromLow, 0, i), expected) << i;
    }
}

} // namespace

namespace {

// A side equal to the box's lies inside the box: such a picture is copied,
// not resampled 1:1 (which would take one off every channel and sharpen it).
TEST(ResizeBitmapTest, PicturesThatFillTheBoxExactlyAreCopiedUnchanged)
{
    struct TCase { int width; int height; uint16_t boxWidth; uint16_t boxHeight; bool keepAspect; };
    const TCase cases[] = {
        { 480, 360, 480, 360, true },
        { 480, 200, 480, 360, true },
        { 300, 360, 480, 360, true },
        { 360, 480, 360, 480, true },
        { 70, 70, 70, 70, false },
        { 70, 30, 70, 70, false },
        { 30, 70, 70, 70, false },
    };
    for (const TCase& c : cases) {
        const TBitmap source = DetailedPicture(c.width, c.height);
        TBitmap target;
        ResizeBitmap(source, target, c.boxWidth, c.boxHeight, c.keepAspect);
        EXPECT_EQ(target, source) << c.width << " x " << c.height << " into " << c.boxWidth << " x " << c.boxHeight;
    }
}

TEST(ResizeBitmapTest, SharpeningTruncatesHalves)
{
    // 2 x 2 blocks of 101 average to 100, the one block of 200 at target (2, 1)
    // to 199, which sharpens to (12 * 199 - 4 * 100) / 8 = 248.5, kept as 248.
    // Target (1, 2) and (3, 2) see that 248 above them:
    // (12 * 100 - 3 * 100 - 248) / 8 = 81.5, kept as 81.
    TBitmap source = Filled(10, 8, 101);
    for (int y = 2; y < 4; ++y)
        std::fill(source.Row(y) + 4 * 3, source.Row(y) + 6 * 3, 200);
    TBitmap target;
    ResizeBitmap(source, target, 5, 4, false);
    const uint8_t expected[4][5] = {
        { 100, 100, 100, 100, 100 },
        { 100, 100, 248, 100, 100 },
        { 100, 81, 100, 81, 100 },
        { 100, 100, 100, 100, 100 },
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_EQ(target.Row(y)[x * 3 + channel], expected[y][x]) << x << ", " << y << " channel " << channel;
}

} // namespace

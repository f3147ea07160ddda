/*
 * Tests ExifOrientation, which reads the orientation tag from an Exif or bare TIFF block, and
 * TurnUpright, which turns or mirrors a picture as an orientation value from 1 to 8 says. Blocks
 * come from ExifBlock and are damaged byte by byte at the offsets defined below; every damaged or
 * unsupported block must read as 1. TurnUpright is checked on a labelled 3 by 2 bitmap, against
 * its QImage overload, and as the inverse of StoredForOrientation.
 */
#include "MarkedJpeg.h"
#include "Orientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int OrientationOf(const std::vector<uint8_t>& block)
{
    return ExifOrientation(block.data(), block.size());
}

// Offsets into ExifBlock's bytes.
constexpr std::size_t IfdOffsetField = 6 + 4;
// ExifBlock's IFD0 lies 8 bytes into the TIFF data, so its entry count sits at 6 + 8 = 14.
constexpr std::size_t EntryCountField = 6 + 8;
// Skips the count (2 bytes) and the entry's tag (2 bytes), giving offset 18.
constexpr std::size_t EntryTypeField = EntryCountField + 2 + 2;
// The count plus one 12-byte entry gives 14 + 2 + 12 = 28, where a one-entry IFD keeps its
// next-IFD offset.
constexpr std::size_t EntryEnd = EntryCountField + 2 + 12;
constexpr std::size_t NextIfdField = EntryEnd;

// Writes value low byte first, matching the little-endian blocks that ExifBlock(6) gives.
void PutLittle32(std::vector<uint8_t>& block, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        block[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(ExifOrientation, ReadsAllEightValuesInBothByteOrdersAndOthersAsUpright)
{
    for (const bool bigEndian : { false, true }) {
        for (int value = 1; value <= 8; ++value)
            EXPECT_EQ(OrientationOf(ExifBlock(value, bigEndian)), value) << value << (bigEndian ? " MM" : " II");
        // 0 and 9 lie just outside 1 to 8; the larger values check that the whole 16-bit field is
        // read.
        for (const int value : { 0, 9, 0x0106, 0xFFFF })
            EXPECT_EQ(OrientationOf(ExifBlock(value, bigEndian)), 1) << value;
    }
    std::vector<uint8_t> bare = ExifBlock(6);
    // Removing the first 6 bytes leaves bare TIFF data that starts at its byte-order mark.
    bare.erase(bare.begin(), bare.begin() + 6);
    EXPECT_EQ(OrientationOf(bare), 6) << "TIFF data without the Exif header";
}

TEST(ExifOrientation, DamagedBlocksAreIgnoredWithoutReadingOutside)
{
    const std::vector<uint8_t> valid = ExifBlock(6);
    // Covers every length short of a complete entry, 0 to 27 bytes.
    for (std::size_t length = 0; length < EntryEnd; ++length) {
        // A copy of just the prefix, so that a read past it is a read past the allocation.
        const std::vector<uint8_t> truncated(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(OrientationOf(truncated), 1) << "truncated to " << length;
    }

    struct TCase { const char* name; std::size_t at; uint32_t value; };
    // Offsets 1000 and 0xFFFFFFFF point outside the block, the latter also overflowing when added
    // to a base; offsets 0 and 4 point back into the TIFF header itself.
    const TCase cases[] = {
        { "IFD past the end", IfdOffsetField, 1000 },
        { "IFD offset overflowing", IfdOffsetField, 0xFFFFFFFF },
        { "IFD inside the header itself", IfdOffsetField, 0 },
        { "IFD on its own offset field", IfdOffsetField, 4 },
        { "orientation as LONG", EntryTypeField, 4 },
        { "not TIFF", 6 + 2, 43 },
    };
    for (const TCase& c : cases) {
        std::vector<uint8_t> block = valid;
        // Two-byte fields get the value low byte first, then a zero.
        if (c.at == EntryTypeField || c.at == 6 + 2) {
            block[c.at] = static_cast<uint8_t>(c.value);
            block[c.at + 1] = 0;
        } else {
            PutLittle32(block, c.at, c.value);
        }
        EXPECT_EQ(OrientationOf(block), 1) << c.name;
    }

    // More entries claimed than there are: the reads stop at the end.
    std::vector<uint8_t> overlong = ExifBlock(6);
    // A count of 0xFFFF claims far more 12-byte entries than the block holds.
    overlong[EntryCountField] = 0xFF;
    overlong[EntryCountField + 1] = 0xFF;
    // Changes the low byte of the entry's tag, so no entry is the orientation.
    overlong[EntryCountField + 2] = 0x10; // the one entry is another tag
    EXPECT_EQ(OrientationOf(overlong), 1);

    // Only IFD0 is read, so an IFD chain that loops back on itself ends nothing
    // and IFD0's own orientation stands.
    std::vector<uint8_t> looping = ExifBlock(6);
    // A next-IFD offset of 8 points back at IFD0 itself.
    PutLittle32(looping, NextIfdField, 8);
    EXPECT_EQ(OrientationOf(looping), 6);
}

// Stored:  a b c     each letter one pixel of its own value
//          d e f
TEST(TurnUpright, TurnsAndMirrorsAsEachOrientationSays)
{
    TBitmap stored(3, 2);
    const std::string letters = "abcdef";
    for (int i = 0; i < 6; ++i)
        std::fill_n(stored.Row(i / 3) + i % 3 * 3, 3, static_cast<uint8_t>(letters[static_cast<std::size_t>(i)]));
    // Orientations 5 to 8 swap the sides, so their results have three rows of two; for example, 6
    // turns the picture clockwise, putting the left column on top with its bottom first, "da".
    const std::vector<std::string> expected = {
        "abc/def", "cba/fed", "fed/cba", "def/abc", "ad/be/cf", "da/eb/fc", "fc/eb/da", "cf/be/ad",
    };
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const TBitmap upright = TurnUpright(stored, orientation);
        std::string rows;
        for (int y = 0; y < upright.Height(); ++y) {
            if (y > 0)
                rows += '/';
            for (int x = 0; x < upright.Width(); ++x)
                rows += static_cast<char>(upright.Row(y)[x * 3]);
        }
        EXPECT_EQ(rows, expected[static_cast<std::size_t>(orientation - 1)]) << orientation;
    }
}

TEST(TurnUpright, PicturesOf32BitPixelsTurnAsBitmapsDo)
{
    // Odd sides, 37 by 21, so that a wrong turned size or an index error cannot pass by symmetry.
    const TBitmap stored = TiledPicture(37, 21);
    // Wraps the bitmap's memory and stride as RGB888, then converts to RGB32, giving a separate
    // 32-bit picture with the same colours.
    const QImage picture = QImage(stored.Row(0), stored.Width(), stored.Height(), static_cast<qsizetype>(stored.Stride()),
                                  QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const TBitmap upright = TurnUpright(stored, orientation);
        const QImage turned = TurnUpright(picture, orientation);
        ASSERT_EQ(turned.size(), QSize(upright.Width(), upright.Height())) << orientation;
        for (int y = 0; y < upright.Height(); ++y)
            for (int x = 0; x < upright.Width(); ++x) {
                const uint8_t* p = upright.Row(y) + x * 3;
                // qRgb sets alpha to 255, which is what RGB32 pixels report.
                ASSERT_EQ(turned.pixel(x, y), qRgb(p[0], p[1], p[2])) << orientation << " at " << x << ", " << y;
            }
    }
}

// The fixture maker of the export and loader tests agrees with TurnUpright.
TEST(TurnUpright, UndoesTheStoredFixtures)
{
    const TBitmap upright = TiledPicture(40, 24);
    for (int orientation = 1; orientation <= 8; ++orientation)
        EXPECT_EQ(TurnUpright(StoredForOrientation(upright, orientation), orientation), upright) << orientation;
}

} // namespace

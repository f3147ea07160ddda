/*
 * Tests the BMP decoder against the bmpsuite files and against files the test writes itself.
 * Well-formed files must match their reference PNGs exactly. Questionable and broken files must
 * either decode to a picture or fail with one of the decoder's two messages. Hand-written RLE
 * streams check where runs and deltas put pixels. DecodeBmpRows streams rows into a TRowSink, and
 * here it runs in a child process so that memory use can be measured while tiny files claim huge
 * pictures.
 */
#include "AppError.h"
#include "BmpCodec.h"
#include "ByteFile.h"
#include "ChildProcess.h"
#include "ErrorOf.h"
#include "RleBitmapFile.h"
#include "TempFolder.h"
#include "TestPicture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

using ::testing::AnyOf;
using ::testing::StartsWith;

namespace {

// Holds the suite's folders: g for good files, q for questionable ones, b for broken ones and
// reference for the PNGs.
const std::string Suite = PICTAVO_TESTDATA_DIR "/bmpsuite/";

// The picture each well-formed file must show, as the suite's table names it.
const std::pair<const char*, const char*> WellFormed[] = {
    { "pal1.bmp", "pal1.png" }, { "pal1wb.bmp", "pal1.png" }, { "pal1bg.bmp", "pal1bg.png" },
    { "pal4.bmp", "pal4.png" }, { "pal4gs.bmp", "pal4gs.png" }, { "pal4rle.bmp", "pal4.png" },
    { "pal8.bmp", "pal8.png" }, { "pal8-0.bmp", "pal8.png" }, { "pal8gs.bmp", "pal8gs.png" },
    { "pal8rle.bmp", "pal8.png" }, { "pal8w126.bmp", "pal8w126.png" }, { "pal8w125.bmp", "pal8w125.png" },
    { "pal8w124.bmp", "pal8w124.png" }, { "pal8topdown.bmp", "pal8.png" }, { "pal8nonsquare.bmp", "pal8nonsquare-e.png" },
    { "pal8os2.bmp", "pal8.png" }, { "pal8v4.bmp", "pal8.png" }, { "pal8v5.bmp", "pal8.png" },
    { "rgb16.bmp", "rgb16.png" }, { "rgb16bfdef.bmp", "rgb16.png" }, { "rgb16-565.bmp", "rgb16-565.png" },
    { "rgb16-565pal.bmp", "rgb16-565.png" }, { "rgb24.bmp", "rgb24.png" }, { "rgb24pal.bmp", "rgb24.png" },
    { "rgb32.bmp", "rgb24.png" }, { "rgb32bfdef.bmp", "rgb24.png" }, { "rgb32bf.bmp", "rgb24.png" },
};

std::string ErrorOf(const std::string& fileName)
{
    // The :: selects the global ErrorOf that runs a callable and returns the message of what it
    // throws, rather than this one-argument overload.
    return ::ErrorOf([&fileName] { DecodeBmpFile(fileName); });
}

// Largest channel difference to the reference; -1 when the sizes differ.
int DifferenceToReference(const TBitmap& bitmap, const std::string& png)
{
    // Converting to RGB888 gives the reference three bytes per pixel, matching the bitmap's rows
    // byte for byte. The loop covers Width() * 3 bytes in each row, so row padding is never
    // compared.
    const QImage reference = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB888);
    if (reference.width() != bitmap.Width() || reference.height() != bitmap.Height())
        return -1;
    int most = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width() * 3; ++x)
            most = std::max(most, std::abs(bitmap.Row(y)[x] - reference.constScanLine(y)[x]));
    return most;
}

TEST(BmpCodecTest, WellFormedFilesShowTheirReferencePictures)
{
    // 0 means every channel matches exactly. A size mismatch gives -1, which fails as well.
    for (const auto& [bmp, png] : WellFormed)
        EXPECT_EQ(DifferenceToReference(DecodeBmpFile(Suite + "g/" + bmp), Suite + "reference/" + png), 0) << bmp;
}

TEST(BmpCodecTest, QuestionableAndBrokenFilesDecodeOrAreRefusedCleanly)
{
    // Any exception other than EAppError escapes the try and fails the test.
    for (const char* folder : { "q", "b" })
        for (const auto& entry : std::filesystem::directory_iterator(Suite + folder)) {
            try {
                // A file that decodes must yield a picture that is not empty.
                const TBitmap bitmap = DecodeBmpFile(entry.path().string());
                EXPECT_FALSE(bitmap.Empty()) << entry.path();
            } catch (const EAppError& error) {
                EXPECT_THAT(std::string(error.what()), AnyOf("Bitmap image is not valid", StartsWith("Picture is too large")))
                    << entry.path();
            }
        }
}

TEST(BmpCodecTest, BrokenFilesThatSomeReadersShowBlackAreRefused)
{
    EXPECT_EQ(ErrorOf(Suite + "b/shortfile.bmp"), "Bitmap image is not valid");
    EXPECT_EQ(ErrorOf(Suite + "b/rletopdown.bmp"), "Bitmap image is not valid");
    EXPECT_THAT(ErrorOf(Suite + "b/reallybig.bmp"), StartsWith("Picture is too large"));
    EXPECT_EQ(ErrorOf(Suite + "q/rgb24jpeg.bmp"), "Bitmap image is not valid");

    QTemporaryDir folder;
    const std::string temp = folder.path().toStdString() + "/";
    const std::vector<unsigned char> bytes = ReadFileBytes(Suite + "g/rgb24.bmp");

    // The same file, one byte short.
    WriteFileBytes(temp + "short.bmp", { bytes.begin(), bytes.end() - 1 });
    EXPECT_EQ(ErrorOf(temp + "short.bmp"), "Bitmap image is not valid");

    std::vector<unsigned char> offset = bytes;
    offset[10] = 0x00;
    offset[11] = 0x00;
    offset[12] = 0x10; // pixel data at 1 MB, in a file of 24 KB
    WriteFileBytes(temp + "offset.bmp", offset);
    EXPECT_EQ(ErrorOf(temp + "offset.bmp"), "Bitmap image is not valid");

    const std::vector<unsigned char> rle = ReadFileBytes(Suite + "g/pal8rle.bmp");
    // Keeps only the first half of the RLE file, so the stream ends partway through.
    WriteFileBytes(temp + "rlecut.bmp", { rle.begin(), rle.begin() + static_cast<long>(rle.size() / 2) });
    EXPECT_EQ(ErrorOf(temp + "rlecut.bmp"), "Bitmap image is not valid");

    std::vector<unsigned char> huge = bytes;
    huge[18] = huge[19] = huge[22] = huge[23] = 0xFF; // 65535 x 65535
    huge[20] = huge[21] = huge[24] = huge[25] = 0x00;
    WriteFileBytes(temp + "huge.bmp", huge);
    EXPECT_THAT(ErrorOf(temp + "huge.bmp"), StartsWith("Picture is too large"));
}

// A picture in palette indices, top row first, one hexadecimal digit per pixel.
struct TRleCase {
    const char* name;
    // Either 4 or 8 bits per palette index.
    int bitCount;
    // The raw RLE stream written as the pixel data.
    std::vector<unsigned char> data;
    // One string per row, top row first, all of the same length.
    std::vector<std::string> indices;
};

// Delta moves go up and right, possibly over whole rows or past the picture;
// what no run reaches is black, and what falls outside is dropped.
const TRleCase RleCases[] = {
    { "runs, a delta up and right, a padded literal", 8,
        { 0x02, 0x05, 0x00, 0x02, 0x01, 0x01, 0x01, 0x07, 0x00, 0x00, 0x00, 0x03, 0x09, 0x0A, 0x0B, 0x00, 0x00, 0x01 },
        { "9AB0", "0007", "5500" } },
    { "a delta over a row, a run past the edge, a delta past the top", 8,
        { 0x02, 0x03, 0x00, 0x02, 0x01, 0x02, 0x03, 0x04, 0x00, 0x02, 0x00, 0x05, 0x02, 0x06, 0x00, 0x01 },
        { "0004", "0000", "3300" } },
    { "a newline past the top row", 8,
        { 0x01, 0x01, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x01, 0x03, 0x00, 0x00, 0x04, 0x04, 0x00, 0x01 },
        { "3000", "2000", "1000" } },
    { "nibble runs and an odd literal", 4,
        { 0x05, 0x12, 0x00, 0x00, 0x00, 0x03, 0x34, 0x50, 0x00, 0x01 },
        { "3450", "1212" } },
    { "an end-of-bitmap mark at once", 4, EmptyRleData, { "0000", "0000", "0000" } },
};

TEST(BmpCodecTest, RleRunsAndDeltasPlacePixelsWhereTheyBelong)
{
    TTempFolder folder;
    for (const TRleCase& c : RleCases) {
        // The width is the length of the first row and the height is the number of rows.
        const int width = static_cast<int>(c.indices[0].size());
        const int height = static_cast<int>(c.indices.size());
        const TBitmap bitmap = DecodeBmpFile(WriteRleBitmap(folder.File("rle.bmp"), c.bitCount, width, height, c.data));
        ASSERT_EQ(bitmap.Width(), width) << c.name;
        ASSERT_EQ(bitmap.Height(), height) << c.name;
        // The test expects index i to show as grey i in 8-bit files and as grey i * 17 in 4-bit
        // files. For example, digit A expects 10 at 8 bits and 170 at 4 bits, and digit F expects
        // 255 at 4 bits.
        const int greyStep = c.bitCount == 8 ? 1 : 17;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int grey = std::stoi(std::string(1, c.indices[y][x]), nullptr, 16) * greyStep;
                for (int channel = 0; channel < 3; ++channel)
                    EXPECT_EQ(bitmap.Row(y)[x * 3 + channel], grey) << c.name << " at " << x << ", " << y;
            }
    }
}

// Counts the rows it receives and the bytes in them that are not black.
class TBlackRowCounter : public TRowSink {
public:
    // Records the size that Start announces. A Row call before any Start would count bytes over a
    // width of 0.
    void Start(int width, int height) override
    {
        FWidth = width;
        FHeight = height;
    }
    void Row(const uint8_t* pixels) override
    {
        ++FRows;
        // Counts the non-zero bytes among the width * 3 bytes of the row.
        FLit += static_cast<int>(std::count_if(pixels, pixels + FWidth * 3, [](uint8_t byte) { return byte != 0; }));
    }
    std::string Summary() const
    {
        return std::to_string(FWidth) + " x " + std::to_string(FHeight) + ", " + std::to_string(FRows) + " rows, "
            + std::to_string(FLit) + " bytes lit";
    }

private:
    int FWidth = 0;
    int FHeight = 0;
    int FRows = 0;
    int FLit = 0;
};

TEST(BmpCodecTest, RleDataWithoutItsEndMarkIsRefusedBeforeAnyRow)
{
    TTempFolder folder;
    // Two runs followed by end-of-line marks, but no end-of-bitmap mark.
    const std::string fileName = WriteRleBitmap(folder.File("cut.bmp"), 8, 4, 3, { 0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x00 });
    EXPECT_EQ(ErrorOf(fileName), "Bitmap image is not valid");
    TBlackRowCounter counter;
    EXPECT_EQ(::ErrorOf([&] { DecodeBmpRows(fileName, counter); }), "Bitmap image is not valid");
    // A summary still at 0 x 0 shows that Start was never called, so the refusal came before any
    // row was delivered.
    EXPECT_EQ(counter.Summary(), "0 x 0, 0 rows, 0 bytes lit");
}

// Large enough to be read in several blocks, rows stored bottom-up as most
// writers store them and top-down.
TEST(BmpCodecTest, LargeUncompressedFilesDecodeEveryRowInPlace)
{
    TTempFolder folder;
    // A width of 701 gives rows of 2103 bytes, which is not a multiple of 4, so the decoder must
    // skip row padding.
    const int width = 701;
    const int height = 1203;
    const TBitmap picture = DetailedPicture(width, height);
    const std::string bottomUp = folder.File("bottomup.bmp");
    ASSERT_TRUE(QImage(picture.Row(0), width, height, static_cast<qsizetype>(picture.Stride()), QImage::Format_RGB888)
                    .save(QString::fromStdString(bottomUp), "BMP"));
    EXPECT_TRUE(DecodeBmpFile(bottomUp) == picture);

    std::vector<unsigned char> bytes = ReadFileBytes(bottomUp);
    // Reads the pixel-data offset from bytes 10 and 11, low byte first.
    const std::size_t pixelOffset = bytes[10] | bytes[11] << 8;
    // Rounds each row up to a multiple of 4 bytes: 2103 becomes 2104.
    const std::size_t rowSize = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> topDown(bytes.begin(), bytes.begin() + static_cast<long>(pixelOffset));
    // Copies the stored rows from last to first to reverse their order. The negative height
    // written next then marks the file as top-down, so it must decode to the same picture.
    for (int row = height - 1; row >= 0; --row) {
        const auto start = bytes.begin() + static_cast<long>(pixelOffset + rowSize * static_cast<std::size_t>(row));
        topDown.insert(topDown.end(), start, start + static_cast<long>(rowSize));
    }
    const int32_t negativeHeight = -height;
    std::memcpy(&topDown[22], &negativeHeight, 4);
    WriteFileBytes(folder.File("topdown.bmp"), topDown);
    EXPECT_TRUE(DecodeBmpFile(folder.File("topdown.bmp")) == picture);
}

std::string StreamedSummary(const std::string& fileName)
{
    TBlackRowCounter counter;
    DecodeBmpRows(fileName, counter);
    return counter.Summary();
}

std::string ClaimedSummary(const TClaimedPicture& claimed)
{
    // What a claimed picture with nothing drawn should give: every row delivered and no byte lit.
    return std::to_string(claimed.width) + " x " + std::to_string(claimed.height) + ", " + std::to_string(claimed.height)
        + " rows, 0 bytes lit";
}

TEST(BmpCodecTest, TinyFilesClaimingHugePicturesStreamInLittleMemory)
{
    TTempFolder folder;
    for (const TClaimedPicture& claimed : HugeEmptyRleBitmaps) {
        const std::string fileName = WriteHugeEmptyRleBitmap(folder, claimed);
        // Running the decode in a child process lets its peak memory growth be measured apart from
        // the test process. That growth must stay under SmallMemoryMb however large the claimed
        // picture is.
        const TChildResult result = RunInChild([&] { return StreamedSummary(fileName); });
        EXPECT_EQ(result.outcome, ClaimedSummary(claimed)) << fileName;
        EXPECT_LT(result.peakGrowthMb, SmallMemoryMb) << fileName;
    }
}

TEST(BmpCodecTest, TinyFilesClaimingHugePicturesStreamUnderAnAddressSpaceLimit)
{
    // Skipped under AddressSanitizer, because its shadow memory cannot be mapped under the limit.
    if (AddressSanitizerOn)
        GTEST_SKIP() << "AddressSanitizer's shadow memory cannot live under an address space limit";
    TTempFolder folder;
    for (const TClaimedPicture& claimed : HugeEmptyRleBitmaps) {
        const std::string fileName = WriteHugeEmptyRleBitmap(folder, claimed);
        // The child runs under SmallAddressSpace, so the decode must succeed without reserving
        // memory in proportion to the claimed size.
        EXPECT_EQ(RunInChild([&] { return StreamedSummary(fileName); }, SmallAddressSpace).outcome, ClaimedSummary(claimed));
    }
}

TEST(BmpCodecTest, MissingFileNamesTheFileAndTheReason)
{
    // The message names the path and gives the system's reason for the failure.
    EXPECT_EQ(ErrorOf(Suite + "none.bmp"), "Cannot open file \"" + Suite + "none.bmp\". No such file or directory");
}

} // namespace

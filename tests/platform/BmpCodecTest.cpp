#include "AppError.h"
#include "BmpCodec.h"
#include "ByteFile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::AnyOf;
using ::testing::StartsWith;

namespace {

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
    try {
        DecodeBmpFile(fileName);
    } catch (const EAppError& error) {
        return error.what();
    }
    return "(decoded)";
}

// Largest channel difference to the reference; -1 when the sizes differ.
int DifferenceToReference(const TBitmap& bitmap, const std::string& png)
{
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
    for (const auto& [bmp, png] : WellFormed)
        EXPECT_EQ(DifferenceToReference(DecodeBmpFile(Suite + "g/" + bmp), Suite + "reference/" + png), 0) << bmp;
}

TEST(BmpCodecTest, QuestionableAndBrokenFilesDecodeOrAreRefusedCleanly)
{
    for (const char* folder : { "q", "b" })
        for (const auto& entry : std::filesystem::directory_iterator(Suite + folder)) {
            try {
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

    WriteFileBytes(temp + "short.bmp", { bytes.begin(), bytes.end() - 1 });
    EXPECT_EQ(ErrorOf(temp + "short.bmp"), "Bitmap image is not valid");

    std::vector<unsigned char> offset = bytes;
    offset[10] = 0x00;
    offset[11] = 0x00;
    offset[12] = 0x10; // pixel data at 1 MB, in a file of 24 KB
    WriteFileBytes(temp + "offset.bmp", offset);
    EXPECT_EQ(ErrorOf(temp + "offset.bmp"), "Bitmap image is not valid");

    const std::vector<unsigned char> rle = ReadFileBytes(Suite + "g/pal8rle.bmp");
    WriteFileBytes(temp + "rlecut.bmp", { rle.begin(), rle.begin() + static_cast<long>(rle.size() / 2) });
    EXPECT_EQ(ErrorOf(temp + "rlecut.bmp"), "Bitmap image is not valid");

    std::vector<unsigned char> huge = bytes;
    huge[18] = huge[19] = huge[22] = huge[23] = 0xFF; // 65535 x 65535
    huge[20] = huge[21] = huge[24] = huge[25] = 0x00;
    WriteFileBytes(temp + "huge.bmp", huge);
    EXPECT_THAT(ErrorOf(temp + "huge.bmp"), StartsWith("Picture is too large"));
}

TEST(BmpCodecTest, MissingFileNamesTheFileAndTheReason)
{
    EXPECT_EQ(ErrorOf(Suite + "none.bmp"), "Cannot open file \"" + Suite + "none.bmp\". No such file or directory");
}

} // namespace

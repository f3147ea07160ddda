#include "AppError.h"
#include "BmpCodec.h"
#include "ByteFile.h"
#include "ChildProcess.h"
#include "ErrorOf.h"
#include "JpegCodec.h"
#include "PhotoExport.h"
#include "ResizeBitmap.h"
#include "RleBitmapFile.h"
#include "TempFolder.h"
#include "TestPicture.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::Pair;

namespace {

class PhotoExportTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return FFolder.File(name); }
    std::string Images() const { return Path("images/"); }

    void SetUp() override { std::filesystem::create_directory(Images()); }

    std::string WriteJpeg(const std::string& name, int width, int height)
    {
        return WriteDetailedJpeg(Path(name), width, height);
    }
    std::string WriteBmp(const std::string& name, int width, int height)
    {
        const TBitmap bitmap = DetailedPicture(width, height);
        QImage(bitmap.Row(0), width, height, static_cast<qsizetype>(bitmap.Stride()), QImage::Format_RGB888).save(QString::fromStdString(Path(name)), "BMP");
        return Path(name);
    }
    QSize SizeOf(const std::string& image) const
    {
        const TBitmap bitmap = DecodeJpegFile(Images() + image);
        return { bitmap.Width(), bitmap.Height() };
    }

    TTempFolder FFolder;
};

TEST_F(PhotoExportTest, WritesBothPicturesPerPhotoByPositionWithProgress)
{
    const std::string wide = WriteJpeg("wide.JPG", 800, 600);
    const std::vector<std::string> photos { wide, WriteBmp("upright.BMP", 600, 800), WriteJpeg("square.Jpeg", 100, 100), wide };
    std::vector<std::pair<int, int>> progress;
    ExportPhotos(photos, Images(), [&](int position, int count) { progress.emplace_back(position, count); });

    EXPECT_THAT(progress, ElementsAre(Pair(1, 4), Pair(2, 4), Pair(3, 4), Pair(4, 4)));
    EXPECT_EQ(SizeOf("0.jpg"), QSize(480, 360));
    EXPECT_EQ(SizeOf("1.jpg"), QSize(360, 480));
    EXPECT_EQ(SizeOf("2.jpg"), QSize(100, 100));
    EXPECT_EQ(SizeOf("3.jpg"), QSize(480, 360));
    for (const char* thumbnail : { "0_s.jpg", "1_s.jpg", "2_s.jpg", "3_s.jpg" })
        EXPECT_EQ(SizeOf(thumbnail), QSize(70, 70)) << thumbnail;
    EXPECT_EQ(ReadFileBytes(Images() + "0.jpg"), ReadFileBytes(Images() + "3.jpg"));
}

// The BMP's pixels themselves are checked against reference pictures in the codec's tests.
TEST_F(PhotoExportTest, StreamingExportMatchesResizeBitmapOfTheFullPicture)
{
    for (const auto& [width, height] : { std::pair { 1023, 767 }, std::pair { 767, 1023 }, std::pair { 40, 900 } })
        for (const bool bmp : { false, true }) {
            const std::string photo = bmp ? WriteBmp("photo.bmp", width, height) : WriteJpeg("photo.jpg", width, height);
            ExportPhoto(photo, 7, Images());
            const TBitmap full = bmp ? DecodeBmpFile(photo) : DecodeJpegFile(photo);
            TBitmap display, thumbnail;
            ResizeBitmap(full, display, width > height ? 480 : 360, width > height ? 360 : 480, true);
            ResizeBitmap(full, thumbnail, 70, 70, false);
            EncodeJpegFile(display, Path("display.jpg"));
            EncodeJpegFile(thumbnail, Path("thumbnail.jpg"));
            EXPECT_EQ(ReadFileBytes(Images() + "7.jpg"), ReadFileBytes(Path("display.jpg"))) << photo << " " << width;
            EXPECT_EQ(ReadFileBytes(Images() + "7_s.jpg"), ReadFileBytes(Path("thumbnail.jpg"))) << photo << " " << width;
        }
}

TEST_F(PhotoExportTest, OtherExtensionsAreDecodedByContentOrRefused)
{
    ExportPhoto(WriteJpeg("photo.png", 90, 80), 0, Images());
    const std::string bmp = WriteBmp("photo.bmp", 90, 80);
    std::filesystem::rename(bmp, Path("photo"));
    ExportPhoto(Path("photo"), 1, Images());
    EXPECT_EQ(SizeOf("0_s.jpg"), QSize(70, 70));
    EXPECT_EQ(SizeOf("1_s.jpg"), QSize(70, 70));

    WriteFileBytes(Path("notes.txt"), { 'h', 'e', 'l', 'l', 'o' });
    EXPECT_EQ(ErrorOf([this] { ExportPhoto(Path("notes.txt"), 2, Images()); }),
        "\"" + Path("notes.txt") + "\" is neither a JPEG nor a BMP picture");
    EXPECT_FALSE(std::filesystem::exists(Images() + "2.jpg"));
}

TEST_F(PhotoExportTest, DecodingErrorsNameThePhoto)
{
    WriteFileBytes(Path("fake.jpg"), { 'B', 'M', 0, 0 });
    EXPECT_THAT(ErrorOf([this] { ExportPhoto(Path("fake.jpg"), 0, Images()); }),
        MatchesRegex("JPEG error #[0-9]+ \\(file \".*/fake\\.jpg\"\\)"));
    WriteFileBytes(Path("fake.bmp"), { 0xFF, 0xD8, 0xFF });
    EXPECT_EQ(ErrorOf([this] { ExportPhoto(Path("fake.bmp"), 0, Images()); }),
        "Bitmap image is not valid (file \"" + Path("fake.bmp") + "\")");
    EXPECT_EQ(ErrorOf([this] { ExportPhoto(Path("gone.jpg"), 0, Images()); }),
        "Cannot open file \"" + Path("gone.jpg") + "\". No such file or directory");
}

TEST_F(PhotoExportTest, FirstFailureStopsTheLoopAndKeepsWhatWasWritten)
{
    const std::string good = WriteJpeg("good.jpg", 200, 100);
    std::vector<int> reported;
    const std::string error = ErrorOf([&] {
        ExportPhotos({ good, Path("missing.jpg"), good }, Images(), [&](int position, int) { reported.push_back(position); });
    });
    EXPECT_EQ(error, "Cannot open file \"" + Path("missing.jpg") + "\". No such file or directory");
    EXPECT_THAT(reported, ElementsAre(1, 2));
    EXPECT_TRUE(std::filesystem::exists(Images() + "0.jpg"));
    EXPECT_TRUE(std::filesystem::exists(Images() + "0_s.jpg"));
    EXPECT_FALSE(std::filesystem::exists(Images() + "2.jpg"));
}

TEST_F(PhotoExportTest, EmptyListWritesNothingAndProgressIsOptional)
{
    int calls = 0;
    ExportPhotos({}, Images(), [&](int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(std::filesystem::is_empty(Images()));
    ExportPhotos({ WriteJpeg("one.jpg", 90, 60) }, Images(), {});
    EXPECT_TRUE(std::filesystem::exists(Images() + "0_s.jpg"));
}

// Exports the claimed picture in a child; the outcome names the sizes written
// and how many of their bytes are not black.
class HugeClaimExportTest : public PhotoExportTest {
protected:
    TChildResult ExportInChild(const TClaimedPicture& claimed, uint64_t addressSpaceGrowth = 0)
    {
        const std::string photo = WriteHugeEmptyRleBitmap(FFolder, claimed);
        return RunInChild([&] {
            ExportPhoto(photo, 0, Images());
            return Written("0.jpg") + ", " + Written("0_s.jpg");
        }, addressSpaceGrowth);
    }
    std::string Written(const std::string& image) const
    {
        const TBitmap bitmap = DecodeJpegFile(Images() + image);
        int lit = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            lit += static_cast<int>(std::count_if(bitmap.Row(y), bitmap.Row(y) + bitmap.Width() * 3, [](uint8_t byte) { return byte != 0; }));
        return std::to_string(bitmap.Width()) + " x " + std::to_string(bitmap.Height()) + " with " + std::to_string(lit) + " lit";
    }
};

const char* const ExpectedExports[] = { "480 x 265 with 0 lit, 70 x 70 with 0 lit", "360 x 360 with 0 lit, 70 x 70 with 0 lit" };

TEST_F(HugeClaimExportTest, TinyBitmapsClaimingHugePicturesExportInLittleMemory)
{
    for (int i = 0; i < 2; ++i) {
        const TChildResult result = ExportInChild(HugeEmptyRleBitmaps[i]);
        EXPECT_EQ(result.outcome, ExpectedExports[i]);
        EXPECT_LT(result.peakGrowthMb, SmallMemoryMb) << result.outcome;
    }
}

TEST_F(HugeClaimExportTest, TinyBitmapsClaimingHugePicturesExportUnderAnAddressSpaceLimit)
{
    if (AddressSanitizerOn)
        GTEST_SKIP() << "AddressSanitizer's shadow memory cannot live under an address space limit";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ExportInChild(HugeEmptyRleBitmaps[i], SmallAddressSpace).outcome, ExpectedExports[i]);
}

TEST_F(PhotoExportTest, MissingImagesFolderCannotBeWritten)
{
    const std::string good = WriteJpeg("good.jpg", 200, 100);
    EXPECT_EQ(ErrorOf([&] { ExportPhoto(good, 0, Path("nowhere/")); }),
        "Cannot create file \"" + Path("nowhere/0.jpg") + "\". No such file or directory");
}

} // namespace

#include "AppError.h"
#include "ByteFile.h"
#include "ErrorOf.h"
#include "JpegCodec.h"
#include "PhotoExport.h"
#include "ResizeBitmap.h"
#include "TempFolder.h"
#include "TestPicture.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST_F(PhotoExportTest, StreamingExportMatchesResizeBitmapOfTheFullPicture)
{
    for (const auto& [width, height] : { std::pair { 1023, 767 }, std::pair { 767, 1023 }, std::pair { 40, 900 } }) {
        const std::string photo = WriteJpeg("photo.jpg", width, height);
        ExportPhoto(photo, 7, Images());
        const TBitmap full = DecodeJpegFile(photo);
        TBitmap display, thumbnail;
        ResizeBitmap(full, display, width > height ? 480 : 360, width > height ? 360 : 480, true);
        ResizeBitmap(full, thumbnail, 70, 70, false);
        EncodeJpegFile(display, Path("display.jpg"));
        EncodeJpegFile(thumbnail, Path("thumbnail.jpg"));
        EXPECT_EQ(ReadFileBytes(Images() + "7.jpg"), ReadFileBytes(Path("display.jpg"))) << width;
        EXPECT_EQ(ReadFileBytes(Images() + "7_s.jpg"), ReadFileBytes(Path("thumbnail.jpg"))) << width;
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

TEST_F(PhotoExportTest, MissingImagesFolderCannotBeWritten)
{
    const std::string good = WriteJpeg("good.jpg", 200, 100);
    EXPECT_EQ(ErrorOf([&] { ExportPhoto(good, 0, Path("nowhere/")); }),
        "Cannot create file \"" + Path("nowhere/0.jpg") + "\". No such file or directory");
}

} // namespace

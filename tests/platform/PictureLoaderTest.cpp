/*
 * Tests LoadPicture and PictureSize, and the helpers that fit a picture into a grid cell:
 * JpegScaleFor, ReductionFactorFor, ReducePicture and TPictureReducer. Test files come from the
 * libjpeg-turbo and bmpsuite data directories, or are drawn here and encoded, then copied under
 * other names to show that content, not the extension, picks the decoder. Reduced results are
 * compared with full loads scaled by Qt, or with the same pixels saved as BMP, through mean or
 * largest channel differences. Memory tests load inside a child process to measure growth or to
 * apply an address space limit. Error tests check that every message names the file.
 */
#include "PictureLoader.h"

#include "AppError.h"
#include "BmpCodec.h"
#include "ByteFile.h"
#include "ChildProcess.h"
#include "ColourSink.h"
#include "EncodedPictures.h"
#include "IccProfiles.h"
#include "ErrorOf.h"
#include "JpegCodec.h"
#include "MarkedJpeg.h"
#include "PictureReducer.h"
#include "RleBitmapFile.h"
#include "TempFolder.h"

#include <QFile>
#include <QPainter>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// PICTAVO_TESTDATA_DIR is a string literal, so adjacent-literal concatenation builds these
// directory paths at compile time.
const std::string JpegData = PICTAVO_TESTDATA_DIR "/libjpeg-turbo/";
const std::string BmpData = PICTAVO_TESTDATA_DIR "/bmpsuite/";

// A photo-like picture with detail at every scale: a gradient, stripes and a disc.
TBitmap DrawnPhoto(int width, int height)
{
    // Drawn in Qt first, then copied into a TBitmap, so the same pixels can be fed to every
    // encoder under test.
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(20, 60, 200));
    gradient.setColorAt(1, QColor(250, 200, 40));
    painter.fillRect(image.rect(), gradient);
    // The stripe step is width / 12, so width must be at least 12, or the step is zero and the
    // loop never ends.
    for (int x = 0; x < width; x += width / 12)
        painter.fillRect(x, 0, width / 48 + 1, height, QColor(240, 240, 240));
    painter.setBrush(QColor(180, 20, 30));
    painter.drawEllipse(QPoint(width / 2, height / 2), width / 4, height / 4);
    painter.end();

    // QImage pads each scanline to four bytes, so rows are copied one at a time, taking width * 3
    // packed bytes from each.
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(image.constScanLine(y), width * 3, bitmap.Row(y));
    return bitmap;
}

std::string SaveAsBmp(const TBitmap& bitmap, const std::string& fileName)
{
    // The QImage wraps the bitmap's memory with its stride and does not copy it; Qt then writes
    // the BMP from those rows.
    QImage(bitmap.Row(0), bitmap.Width(), bitmap.Height(), static_cast<qsizetype>(bitmap.Stride()), QImage::Format_RGB888)
        .save(QString::fromStdString(fileName), "BMP");
    return fileName;
}

// Largest difference of any channel of any pixel; the pictures must be the same size.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Alpha is ignored, so only the three colour channels count.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Mean over all pixels of the largest channel difference; the pictures must be the same size.
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += LargestDifference(a.copy(x, y, 1, 1), b.copy(x, y, 1, 1));
    return sum / (a.width() * a.height());
}

// PathOf places names in the fixture's temporary folder; CopyAs copies a file's bytes unchanged
// under a new name, so the same content can be tried behind another extension.
class PictureLoaderTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return FFolder.File(name); }

    std::string CopyAs(const std::string& source, const std::string& name) const
    {
        const std::string target = PathOf(name);
        WriteFileBytes(target, ReadFileBytes(source));
        return target;
    }

    TTempFolder FFolder;
};

TEST_F(PictureLoaderTest, ExtensionChoosesTheDecoderWithoutRegardToCase)
{
    // Any capitalisation of the extension must reach the same decoder; testorig.jpg is 227 x 149
    // and rgb24.bmp is 127 x 64.
    for (const char* name : {"a.jpg", "b.JPG", "c.Jpeg", "d.jpeg"}) {
        const QImage picture = LoadPicture(CopyAs(JpegData + "testorig.jpg", name));
        EXPECT_EQ(picture.size(), QSize(227, 149)) << name;
    }
    for (const char* name : {"e.bmp", "f.BMP"}) {
        const QImage picture = LoadPicture(CopyAs(BmpData + "g/rgb24.bmp", name));
        EXPECT_EQ(picture.size(), QSize(127, 64)) << name;
    }
}

// The grid, the preview and the export read the same files: a picture whose
// extension says nothing is read by its content.
TEST_F(PictureLoaderTest, OtherExtensionsAreReadByContent)
{
    const std::string jpeg = CopyAs(JpegData + "testorig.jpg", "photo.dat");
    const std::string bmp = CopyAs(BmpData + "g/rgb24.bmp", "photo");
    // An empty QSize means no cell and loads the whole picture. Both the whole and the 70 x 70
    // load must equal the same file read under its proper name.
    for (const QSize fitInto : {QSize(), QSize(70, 70)}) {
        EXPECT_EQ(LoadPicture(jpeg, fitInto), LoadPicture(JpegData + "testorig.jpg", fitInto));
        EXPECT_EQ(LoadPicture(bmp, fitInto), LoadPicture(BmpData + "g/rgb24.bmp", fitInto));
    }
    EXPECT_EQ(PictureSize(jpeg), QSize(227, 149));
    EXPECT_EQ(PictureSize(bmp), QSize(127, 64));
}

TEST_F(PictureLoaderTest, FilesOfNoKnownExtensionOrContentAreRefusedWithTheirName)
{
    struct Case {
        std::string fileName;
        std::string extension;
    };
    // The reported extension is the last dot and what follows it, or a lone dot when the name has
    // none or ends with one; "photo.JPG.gif" reports ".gif".
    const Case cases[] = {
        {"photo.txt", ".txt"},
        {"photo.JPG.gif", ".gif"},
        {"photo", "."},
        {"photo.", "."},
    };
    for (const Case& c : cases) {
        const std::string fileName = PathOf(c.fileName);
        WriteFileBytes(fileName, {'h', 'e', 'l', 'l', 'o'});
        EXPECT_EQ(ErrorOf([&] { LoadPicture(fileName, QSize(70, 70)); }),
                  "Unknown picture file extension (" + c.extension + ") (file \"" + fileName + "\")");
        EXPECT_FALSE(PictureSize(fileName).isValid()) << c.fileName;
    }
}

TEST_F(PictureLoaderTest, GifPicturesAreRefusedAsSuchWithTheirName)
{
    for (const char* name : {"anim.gif", "anim.jpg", "anim"}) {
        const std::string fileName = PathOf(name);
        // Ten bytes starting with the GIF signature are refused as GIF whatever the name: .gif,
        // .jpg or none.
        WriteFileBytes(fileName, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0});
        EXPECT_EQ(ErrorOf([&] { LoadPicture(fileName, QSize(70, 70)); }),
                  "\"" + fileName + "\" is a GIF picture, which is not supported") << name;
        EXPECT_FALSE(PictureSize(fileName).isValid()) << name;
    }
}

TEST_F(PictureLoaderTest, BadFilesFailWithTheDecodersTextsNamingTheFile)
{
    const std::string missing = PathOf("missing.jpg");
    const std::string notJpeg = PathOf("notes.jpg");
    const std::string notBmp = PathOf("notes.bmp");
    const std::string monkey12 = JpegData + "monkey12.jpg";
    const std::string shortBmp = BmpData + "b/shortfile.bmp";
    WriteFileBytes(notJpeg, {'h', 'e', 'l', 'l', 'o'});
    WriteFileBytes(notBmp, {'h', 'e', 'l', 'l', 'o'});
    // JPEG failures repeat the decoder's own message, extended by MessageNamingFile. Both bad BMPs
    // give one fixed text. Each check runs for the whole load and for a cell load.
    for (const QSize fitInto : {QSize(), QSize(70, 70)}) {
        EXPECT_EQ(ErrorOf([&] { LoadPicture(missing, fitInto); }).rfind("Cannot open file \"" + missing + "\". ", 0), 0U);
        for (const std::string& jpeg : {notJpeg, monkey12})
            EXPECT_EQ(ErrorOf([&] { LoadPicture(jpeg, fitInto); }),
                      MessageNamingFile(ErrorOf([&] { DecodeJpegFile(jpeg); }), jpeg));
        for (const std::string& bmp : {notBmp, shortBmp})
            EXPECT_EQ(ErrorOf([&] { LoadPicture(bmp, fitInto); }), "Bitmap image is not valid (file \"" + bmp + "\")");
    }
    // Pins the decoder's raw message format, which the comparisons above rely on being passed
    // through.
    EXPECT_EQ(ErrorOf([&] { DecodeJpegFile(notJpeg); }).rfind("JPEG error #", 0), 0U);
}

TEST_F(PictureLoaderTest, DamagedJpegDataIsAnErrorAlsoWhenReduced)
{
    std::vector<unsigned char> bytes = ReadFileBytes(JpegData + "testorig.jpg");
    // Half a JPEG still starts like one, so the decoder is chosen and must fail partway through
    // the data.
    bytes.resize(bytes.size() / 2);
    const std::string damaged = PathOf("damaged.jpg");
    WriteFileBytes(damaged, bytes);
    EXPECT_EQ(ErrorOf([&] { LoadPicture(damaged, QSize(70, 70)); }),
              MessageNamingFile(ErrorOf([&] { DecodeJpegFile(damaged); }), damaged));
    // Makes sure the reduced load throws at all, rather than only that the two error texts agree.
    EXPECT_NE(ErrorOf([&] { LoadPicture(damaged, QSize(70, 70)); }), "(no error)");
}

// The other formats stream through the same reducer as BMP, so the same pixels load alike.
TEST_F(PictureLoaderTest, OtherFormatsLoadLikeTheSamePixelsWhateverTheirName)
{
    const TBitmap photo = DrawnPhoto(300, 200);
    const std::string bmp = SaveAsBmp(photo, PathOf("photo.bmp"));
    // Lossless formats hold the BMP's exact pixels, so both the proper file and a copy named .jpg
    // must load identically to the BMP, whole and reduced. Afterwards the file is cut to two
    // thirds, and the reduced load must fail with a message ending in the file's name.
    for (const TLosslessWriter& writer : LosslessWriters()) {
        const std::string file = writer.write(PathOf(std::string("photo.") + writer.extension), photo);
        const std::string misnamed = CopyAs(file, std::string(writer.extension) + ".jpg");
        for (const QSize fitInto : {QSize(), QSize(70, 70)}) {
            EXPECT_EQ(LoadPicture(file, fitInto), LoadPicture(bmp, fitInto)) << file;
            EXPECT_EQ(LoadPicture(misnamed, fitInto), LoadPicture(bmp, fitInto)) << misnamed;
        }
        EXPECT_EQ(PictureSize(file), QSize(300, 200)) << file;
        std::vector<unsigned char> bytes = ReadFileBytes(file);
        bytes.resize(bytes.size() * 2 / 3);
        WriteFileBytes(file, bytes);
        EXPECT_THAT(ErrorOf([&] { LoadPicture(file, QSize(70, 70)); }), ::testing::EndsWith("(file \"" + file + "\")")) << file;
    }
}

TEST_F(PictureLoaderTest, DamagedFilesOfEveryFormatCloseTheirFiles)
{
    const TBitmap photo = DrawnPhoto(64, 48);
    std::vector<std::string> damaged;
    std::vector<std::pair<std::string, std::string>> written;
    for (const TLosslessWriter& writer : LosslessWriters())
        written.emplace_back(writer.extension, writer.write(PathOf(std::string("good.") + writer.extension), photo));
    // HEIC is added to the damaged set here, although its lossy pixels are compared only loosely
    // in the next test.
    written.emplace_back("heic", WriteHeic(PathOf("good.heic"), PackedRgb(photo), 64, 48, false));
    for (const auto& [extension, file] : written) {
        std::vector<unsigned char> bytes = ReadFileBytes(file);
        bytes.resize(bytes.size() / 2);
        damaged.push_back(PathOf("damaged." + extension));
        WriteFileBytes(damaged.back(), bytes);
    }
    // Each damaged file is loaded 20 times; the open file count must return to its starting value
    // afterwards, so no failure path keeps a file open.
    const int before = OpenFileCount();
    for (int i = 0; i < 20; ++i)
        for (const std::string& file : damaged)
            EXPECT_NE(ErrorOf([&] { LoadPicture(file, QSize(70, 70)); }), "(no error)") << file;
    EXPECT_EQ(OpenFileCount(), before);
}

TEST_F(PictureLoaderTest, HeicPicturesLoadCloseToTheirPixelsAndTellTheirSize)
{
    const TBitmap photo = DrawnPhoto(300, 200);
    // HEIC is lossy, so the cell is compared with the reduced BMP by a mean difference under 3
    // rather than exactly.
    const std::string heic = WriteHeic(PathOf("photo.heic"), PackedRgb(photo), 300, 200, false);
    const std::string bmp = SaveAsBmp(photo, PathOf("photo.bmp"));
    EXPECT_EQ(PictureSize(heic), QSize(300, 200));
    const QImage loaded = LoadPicture(heic, QSize(70, 70));
    ASSERT_EQ(loaded.size(), QSize(70, 70));
    EXPECT_LT(MeanDifference(loaded, LoadPicture(bmp, QSize(70, 70))), 3);
}

TEST(JpegScaleFor, PicksTheSmallestScaleThatStillCovers)
{
    struct Case {
        QSize picture;
        QSize fitInto;
        int denominator;
    };
    // The denominator is the largest of 8, 4, 2 and 1 whose scaled size still covers the cell on
    // both sides. For example, 552 / 8 gives 69, under 70, so the answer is 4; 561 / 8 rounds up
    // to 71, so 8 is kept. An empty picture or an empty cell gives 1.
    const Case cases[] = {
        {{6000, 4000}, {70, 70}, 8},   // 750 x 500
        {{560, 560}, {70, 70}, 8},     // exactly 70 x 70
        {{561, 553}, {70, 70}, 8},     // 71 x 70: libjpeg rounds up
        {{552, 4000}, {70, 70}, 4},    // 69 wide at 1/8
        {{400, 300}, {70, 70}, 4},
        {{227, 149}, {70, 70}, 2},
        {{100, 100}, {70, 70}, 1},
        {{60, 60}, {70, 70}, 1},       // smaller than the cell: whole
        {{6000, 60}, {70, 70}, 1},     // a thin strip keeps every row
        {{4000, 3000}, {276, 223}, 8}, // the photo preview
        {{1600, 1200}, {276, 223}, 4},
        {{6000, 4000}, {}, 1},
        {{}, {70, 70}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegScaleFor(c.picture, c.fitInto), c.denominator) << c.picture.width() << " x " << c.picture.height();
}

TEST(ReducePicture, AveragesAndNeverEnlarges)
{
    // A uniform picture must stay the same colour within one step after averaging.
    QImage uniform(300, 200, QImage::Format_RGB32);
    uniform.fill(QColor(12, 130, 250));
    const QImage reduced = ReducePicture(uniform, QSize(70, 70));
    ASSERT_EQ(reduced.size(), QSize(70, 70));
    QImage expected(70, 70, QImage::Format_RGB32);
    expected.fill(QColor(12, 130, 250));
    EXPECT_LE(LargestDifference(reduced, expected), 1);

    // One black and one white pixel averaged into 1 x 1 must give grey near 127.
    QImage pair(2, 1, QImage::Format_RGB32);
    pair.setPixel(0, 0, qRgb(0, 0, 0));
    pair.setPixel(1, 0, qRgb(255, 255, 255));
    const QRgb grey = ReducePicture(pair, QSize(1, 1)).pixel(0, 0);
    EXPECT_NEAR(qRed(grey), 127, 1);

    // A picture already inside the cell, and any picture with an empty cell, comes back unchanged.
    EXPECT_EQ(ReducePicture(pair, QSize(70, 70)), pair);
    EXPECT_EQ(ReducePicture(uniform, QSize()), uniform);
    // Each side is clamped on its own: 300 x 50 into 70 x 70 gives 70 x 50, so the aspect ratio is
    // not kept.
    EXPECT_EQ(ReducePicture(QImage(300, 50, QImage::Format_RGB32), QSize(70, 70)).size(), QSize(70, 50));
}

// The cell shows what the whole picture, stretched into the cell, would show:
// the two differ only where resampling twice moves an edge by a fraction of a pixel.
TEST_F(PictureLoaderTest, ReducedPictureLooksLikeTheWholePictureStretched)
{
    const std::string large = PathOf("large.jpg");
    EncodeJpegFile(DrawnPhoto(1600, 1200), large);
    const std::string largeBmp = SaveAsBmp(DrawnPhoto(1600, 1200), PathOf("large.bmp"));
    const std::string real = JpegData + "testorig.jpg";
    for (const std::string& fileName : {large, real, largeBmp, BmpData + "g/rgb24.bmp"}) {
        for (const QSize cell : {QSize(70, 70), QSize(70, 73), QSize(276, 223)}) {
            const QImage cellPicture = LoadPicture(fileName, cell);
            const QSize whole = PictureSize(fileName);
            // Each side is the smaller of cell and picture, the same clamp ReducePicture applies;
            // rgb24.bmp in a 276 x 223 cell stays 127 x 64.
            const QSize expectedSize(std::min(cell.width(), whole.width()), std::min(cell.height(), whole.height()));
            ASSERT_EQ(cellPicture.size(), expectedSize) << fileName;
            // The reference is the whole load scaled by Qt's smooth transform. The bound of 6
            // allows for edges moved by resampling twice.
            const QImage stretched = LoadPicture(fileName).scaled(expectedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LE(MeanDifference(cellPicture, stretched), 6.0) << fileName << " in " << cell.width() << " x " << cell.height();
        }
    }
}

// Picking every n-th pixel would show black or white columns here.
TEST_F(PictureLoaderTest, FineDetailIsAveragedNotSampled)
{
    TBitmap stripes(1600, 1200);
    // Every even column is set to white and odd columns are left as TBitmap made them. Averaging
    // 1600 columns into 70 must give mid grey within 16 steps, while sampling would land on whole
    // white or dark columns.
    for (int y = 0; y < stripes.Height(); ++y)
        for (int x = 0; x < stripes.Width(); x += 2)
            std::fill_n(stripes.Row(y) + 3 * x, 3, uint8_t{255});
    const std::string jpeg = PathOf("stripes.jpg");
    EncodeJpegFile(stripes, jpeg);
    const std::string bmp = SaveAsBmp(stripes, PathOf("stripes.bmp"));

    QImage grey(70, 70, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    for (const std::string& fileName : {jpeg, bmp}) {
        const QImage cell = LoadPicture(fileName, QSize(70, 70));
        ASSERT_EQ(cell.size(), QSize(70, 70)) << fileName;
        EXPECT_LE(LargestDifference(cell, grey), 16) << fileName;
    }
}

TEST_F(PictureLoaderTest, BitmapsAreReducedToo)
{
    const QImage whole = LoadPicture(BmpData + "g/rgb24.bmp");
    const QImage reduced = LoadPicture(BmpData + "g/rgb24.bmp", QSize(40, 30));
    EXPECT_EQ(reduced.size(), QSize(40, 30));
    // A BMP reduced while loading must equal, exactly, its whole load reduced afterwards.
    EXPECT_EQ(reduced, ReducePicture(whole, QSize(40, 30)));
}

TEST(ReductionFactorFor, PicksTheLargestWholeFactorThatKeepsTwiceTheCell)
{
    struct Case {
        QSize picture;
        QSize fitInto;
        int factor;
    };
    // The factor is the largest whole number that leaves both sides, rounded up, at least twice
    // the cell. For example, 552 / 4 is 138, under 140, so the answer is 3. 17320 / 124 is 139.7,
    // which rounds up to 140, while 125 would give 139. With a 1 x 1 cell, 3999 leaves 2 x 2.
    const Case cases[] = {
        {{6000, 4000}, {70, 70}, 28},     // 215 x 143
        {{1600, 1200}, {70, 70}, 8},      // 200 x 150
        {{561, 553}, {70, 70}, 3},        // 187 x 185
        {{552, 4000}, {70, 70}, 3},       // 184 x 1334; 4 would give 138 wide
        {{17320, 17320}, {70, 70}, 124},  // 140 x 140: sides round up
        {{127, 64}, {40, 30}, 1},         // half would be 64 x 32, less than twice the cell
        {{60, 60}, {70, 70}, 1},          // smaller than the cell: whole
        {{6000, 60}, {70, 70}, 1},        // a thin strip keeps every row
        {{6000, 4000}, {1, 1}, 3999},     // 2 x 2
        {{6000, 4000}, {}, 1},
        {{}, {70, 70}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReductionFactorFor(c.picture, c.fitInto), c.factor) << c.picture.width() << " x " << c.picture.height();
}

// 5 x 6 for a cell of 1 x 1 divides by 4, leaving 2 x 2: blocks of 2 and 3
// columns (their edge at 5 / 2 rounded down) and of 3 rows each.
TEST(PictureReducer, AveragesEvenlySpreadBlocksWithRounding)
{
    // The 1 x 1 cell keeps twice its size, so the result is 2 x 2. Each row is five pixels of red,
    // green and blue bytes; the left block covers columns 0 to 1 and the right block columns 2 to
    // 4.
    TPictureReducer reducer(QSize(1, 1));
    reducer.Start(5, 6);
    // The top three rows form the upper blocks. Right-block red is 100 + 255, twice, plus 100 +
    // 254, which makes 1064; right-block blue is 1 + 1 + 3, which makes 5.
    const uint8_t top[3][15] = {
        {0, 0, 0, 9, 0, 0, 0, 0, 1, 100, 0, 0, 255, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 100, 0, 0, 255, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 3, 100, 0, 0, 254, 0, 0},
    };
    for (const auto& row : top)
        reducer.Row(row);
    const uint8_t bottom[15] = {10, 20, 30, 10, 20, 30, 10, 20, 30, 10, 20, 30, 10, 20, 30};
    for (int i = 0; i < 3; ++i)
        reducer.Row(bottom);
    // TakeResult is called after exactly Start's 6 rows.
    const QImage result = reducer.TakeResult();
    ASSERT_EQ(result.size(), QSize(2, 2));
    EXPECT_EQ(result.format(), QImage::Format_RGB32);
    EXPECT_EQ(result.pixel(0, 0), qRgb(2, 0, 0));   // 9 / 6 rounded
    EXPECT_EQ(result.pixel(1, 0), qRgb(118, 0, 1)); // 1064 / 9 and 5 / 9 rounded
    EXPECT_EQ(result.pixel(0, 1), qRgb(10, 20, 30));
    EXPECT_EQ(result.pixel(1, 1), qRgb(10, 20, 30));
}

// The picture's size and how many of its pixels are not black; "(null picture)" for none.
std::string Described(const QImage& picture)
{
    // Counts pixels whose colour bits are not all zero; masking off alpha keeps an opaque black
    // RGB32 pixel at 0.
    if (picture.isNull())
        return "(null picture)";
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            lit += (picture.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    return std::to_string(picture.width()) + " x " + std::to_string(picture.height()) + " with " + std::to_string(lit) + " lit";
}

TEST_F(PictureLoaderTest, TinyBitmapsClaimingHugePicturesLoadIntoACellInLittleMemory)
{
    // Each file is small, but its header claims a huge picture. Loading it into a 70 x 70 cell
    // inside a child process must give an all-black cell, and memory must grow by less than
    // SmallMemoryMb, so the claimed picture is never held whole.
    for (const TClaimedPicture& claimed : HugeEmptyRleBitmaps) {
        const std::string fileName = WriteHugeEmptyRleBitmap(FFolder, claimed);
        const TChildResult result = RunInChild([&] { return Described(LoadPicture(fileName, QSize(70, 70))); });
        EXPECT_EQ(result.outcome, "70 x 70 with 0 lit") << fileName;
        EXPECT_LT(result.peakGrowthMb, SmallMemoryMb) << fileName;
    }
}

TEST_F(PictureLoaderTest, TinyBitmapsClaimingHugePicturesLoadUnderAnAddressSpaceLimit)
{
    if (AddressSanitizerOn)
        GTEST_SKIP() << "AddressSanitizer's shadow memory cannot live under an address space limit";
    for (const TClaimedPicture& claimed : HugeEmptyRleBitmaps) {
        const std::string fileName = WriteHugeEmptyRleBitmap(FFolder, claimed);
        // Under SmallAddressSpace a failed allocation would turn the outcome into an error text
        // instead of the expected description.
        EXPECT_EQ(RunInChild([&] { return Described(LoadPicture(fileName, QSize(70, 70))); }, SmallAddressSpace).outcome,
                  "70 x 70 with 0 lit") << fileName;
    }
}

// 700 MB more holds the claimed picture at three bytes a pixel (574 MB), not
// at the four that display takes (765 MB).
TEST_F(PictureLoaderTest, APictureTooLargeForTheMemoryLeftIsAnErrorNotAnEmptyPicture)
{
    if (AddressSanitizerOn)
        GTEST_SKIP() << "AddressSanitizer's shadow memory cannot live under an address space limit";
    // The whole load, with no cell, must report the claimed 18604 x 10288 size as a memory error;
    // uint64_t{700} << 20 is 700 MiB.
    const std::string fileName = WriteHugeEmptyRleBitmap(FFolder, HugeEmptyRleBitmaps[0]);
    EXPECT_EQ(RunInChild([&] { return Described(LoadPicture(fileName)); }, uint64_t{700} << 20).outcome,
              "Not enough memory to decode the picture (18604 x 10288 pixels) (file \"" + fileName + "\")");
}

QImage Reduced(const TBitmap& stored, int orientation, QSize fitInto)
{
    // Calls Traits, Start, each stored row and TakeResult in that order, the same sequence used on
    // the converting sink below.
    TPictureReducer reducer(fitInto);
    reducer.Traits({ orientation, {} });
    reducer.Start(stored.Width(), stored.Height());
    for (int y = 0; y < stored.Height(); ++y)
        reducer.Row(stored.Row(y));
    return reducer.TakeResult();
}

// A photo stored turned or mirrored loads upright, whole and into a cell of
// another shape, and reports its upright size; a reducer told the orientation
// reduces it as it would the upright picture.
TEST_F(PictureLoaderTest, PicturesStoredTurnedOrMirroredLoadUpright)
{
    // 264 x 400 into 50 x 70 gives cells of another shape than the picture, so a swapped width and
    // height after turning would show as a size mismatch.
    const TBitmap upright = TiledPicture(264, 400);
    const QSize cell(50, 70);
    const std::string uprightFile = PathOf("upright.jpg");
    WriteMarkedJpeg(upright, uprightFile, {});
    const QImage whole = LoadPicture(uprightFile);
    const QImage inCell = LoadPicture(uprightFile, cell);
    const QImage reduced = Reduced(upright, 1, cell);
    ASSERT_EQ(inCell.size(), cell);
    // The orientation values 1 to 8 each get a stored layout from StoredForOrientation and an EXIF
    // block naming it. The whole load must equal the upright picture exactly, and cell loads must
    // come within a mean difference of 1.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const TBitmap stored = StoredForOrientation(upright, orientation);
        const std::string file = PathOf("stored" + std::to_string(orientation) + ".jpg");
        WriteMarkedJpeg(stored, file, ExifBlock(orientation));
        EXPECT_EQ(PictureSize(file), QSize(264, 400)) << orientation;
        // Exact equality holds for whole loads because undoing a turn or mirror only moves pixels.
        EXPECT_EQ(LoadPicture(file), whole) << orientation;
        const QImage turnedInCell = LoadPicture(file, cell);
        ASSERT_EQ(turnedInCell.size(), cell) << orientation;
        EXPECT_LT(MeanDifference(turnedInCell, inCell), 1.0) << orientation;
        const QImage turnedReduced = Reduced(stored, orientation, cell);
        ASSERT_EQ(turnedReduced.size(), reduced.size()) << orientation;
        EXPECT_LT(MeanDifference(turnedReduced, reduced), 1.0) << orientation;
    }
}

// The window shows a Display P3 photo in the colours its export has.
TEST_F(PictureLoaderTest, PicturesInAnotherColourProfileLoadInSrgb)
{
    const TBitmap picture = DrawnPhoto(320, 240);
    const std::string p3File = PathOf("p3.jpg");
    const std::string convertedFile = PathOf("converted.jpg");
    WriteMarkedJpeg(picture, p3File, {}, DisplayP3Profile());
    // The expected colours are made by passing the same pixels through TSrgbConvertingSink into
    // TBitmapSink, which fills converted. The P3-tagged file must load close to that conversion,
    // within 2, and far from the unconverted pixels, over 8.
    TBitmap converted;
    TBitmapSink keeper(converted);
    TSrgbConvertingSink converting(keeper);
    converting.Traits({ 1, DisplayP3Profile() });
    converting.Start(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        converting.Row(picture.Row(y));
    WriteMarkedJpeg(converted, convertedFile, {});
    const std::string unconvertedFile = PathOf("unconverted.jpg");
    WriteMarkedJpeg(picture, unconvertedFile, {});
    // The two files differ by their own JPEG rounding, about a step.
    for (const QSize fitInto : { QSize(), QSize(70, 50) }) {
        const QImage loaded = LoadPicture(p3File, fitInto);
        EXPECT_LT(MeanDifference(loaded, LoadPicture(convertedFile, fitInto)), 2.0) << fitInto.width();
        // The gap above 8 shows that a conversion took place, not just JPEG rounding.
        EXPECT_GT(MeanDifference(loaded, LoadPicture(unconvertedFile, fitInto)), 8.0) << fitInto.width();
    }
}

TEST_F(PictureLoaderTest, PictureSizeReadsTheHeader)
{
    EXPECT_EQ(PictureSize(JpegData + "testorig.jpg"), QSize(227, 149));
    EXPECT_EQ(PictureSize(BmpData + "g/rgb24.bmp"), QSize(127, 64));
    // A missing file gives an invalid size rather than an error.
    EXPECT_FALSE(PictureSize(PathOf("missing.jpg")).isValid());
}

} // namespace

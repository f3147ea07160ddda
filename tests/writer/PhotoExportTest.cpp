/*
 * Tests ExportPhoto and ExportPhotos, which turn the photo at position N into images/N.jpg and a
 * 70 x 70 thumbnail images/N_s.jpg. The display picture is fitted into a 480 x 360 box when the
 * photo is wider than tall, and into 360 x 480 otherwise. Most expectations decode the source
 * fully, scale it with ResizeBitmap and encode it with EncodeJpegFile, so the export must match
 * that path byte for byte or within one step per channel. Other cases cover EXIF orientation,
 * embedded colour profiles, formats recognised by content, error texts, memory use in a child
 * process for bitmaps claiming huge sizes, removal of metadata, and scaling results worked out by
 * hand.
 */
#include "AppError.h"
#include "BmpCodec.h"
#include "ByteFile.h"
#include "ChildProcess.h"
#include "EncodedPictures.h"
#include "ErrorOf.h"
#include "IccProfiles.h"
#include "JpegCodec.h"
#include "MarkedJpeg.h"
#include "PhotoExport.h"
#include "PhotoMetadata.h"
#include "PictureLoader.h"
#include "ResizeBitmap.h"
#include "RleBitmapFile.h"
#include "TempFolder.h"
#include "TestPicture.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include <filesystem>

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::Pair;

namespace {

class PhotoExportTest : public ::testing::Test {
protected:
    // Paths inside the temporary folder. Images() ends in a slash because the export and SizeOf
    // append bare file names to it.
    std::string Path(const std::string& name) const { return FFolder.File(name); }
    std::string Images() const { return Path("images/"); }

    // The images folder must exist before any export; the missing-folder test shows the export
    // creates files in it but not the folder itself.
    void SetUp() override { std::filesystem::create_directory(Images()); }

    std::string WriteJpeg(const std::string& name, int width, int height)
    {
        return WriteDetailedJpeg(Path(name), width, height);
    }
    std::string WriteBmp(const std::string& name, int width, int height)
    {
        const TBitmap bitmap = DetailedPicture(width, height);
        // QImage wraps the bitmap's rows as 8-bit RGB, using Stride() for the distance between
        // rows, and saves them as BMP; the save result is not checked here.
        QImage(bitmap.Row(0), width, height, static_cast<qsizetype>(bitmap.Stride()), QImage::Format_RGB888).save(QString::fromStdString(Path(name)), "BMP");
        return Path(name);
    }
    QSize SizeOf(const std::string& image) const
    {
        // Decodes a written picture from the images folder and gives its size.
        const TBitmap bitmap = DecodeJpegFile(Images() + image);
        return { bitmap.Width(), bitmap.Height() };
    }

    TTempFolder FFolder;
};

TEST_F(PhotoExportTest, WritesBothPicturesPerPhotoByPositionWithProgress)
{
    const std::string wide = WriteJpeg("wide.JPG", 800, 600);
    // Mixed-case extensions are accepted, and the same source at positions 0 and 3 must give
    // identical bytes.
    const std::vector<std::string> photos { wide, WriteBmp("upright.BMP", 600, 800), WriteJpeg("square.Jpeg", 100, 100), wide };
    std::vector<std::pair<int, int>> progress;
    ExportPhotos(photos, Images(), [&](int position, int count) { progress.emplace_back(position, count); });

    // Progress is reported once per photo, with a 1-based position and the total count.
    EXPECT_THAT(progress, ElementsAre(Pair(1, 4), Pair(2, 4), Pair(3, 4), Pair(4, 4)));
    // 800 x 600 scales by 0.6 into 480 x 360, and 600 x 800 into 360 x 480. 100 x 100 already fits
    // and is not enlarged.
    EXPECT_EQ(SizeOf("0.jpg"), QSize(480, 360));
    EXPECT_EQ(SizeOf("1.jpg"), QSize(360, 480));
    EXPECT_EQ(SizeOf("2.jpg"), QSize(100, 100));
    EXPECT_EQ(SizeOf("3.jpg"), QSize(480, 360));
    // Thumbnails are 70 x 70 whatever the source's shape.
    for (const char* thumbnail : { "0_s.jpg", "1_s.jpg", "2_s.jpg", "3_s.jpg" })
        EXPECT_EQ(SizeOf(thumbnail), QSize(70, 70)) << thumbnail;
    EXPECT_EQ(ReadFileBytes(Images() + "0.jpg"), ReadFileBytes(Images() + "3.jpg"));
}

// The BMP's pixels themselves are checked against reference pictures in the codec's tests.
TEST_F(PhotoExportTest, StreamingExportMatchesResizeBitmapOfTheFullPicture)
{
    // Odd sizes and a very tall 40 x 900 strip, each as JPEG and as BMP, all exported to position
    // 7.
    for (const auto& [width, height] : { std::pair { 1023, 767 }, std::pair { 767, 1023 }, std::pair { 40, 900 } })
        for (const bool bmp : { false, true }) {
            const std::string photo = bmp ? WriteBmp("photo.bmp", width, height) : WriteJpeg("photo.jpg", width, height);
            ExportPhoto(photo, 7, Images());
            const TBitmap full = bmp ? DecodeBmpFile(photo) : DecodeJpegFile(photo);
            TBitmap display, thumbnail;
            // The display box follows width > height: 1023 x 767 takes 480 x 360, while 767 x 1023
            // and 40 x 900 take 360 x 480.
            ResizeBitmap(full, display, width > height ? 480 : 360, width > height ? 360 : 480, true);
            ResizeBitmap(full, thumbnail, 70, 70, false);
            EncodeJpegFile(display, Path("display.jpg"));
            EncodeJpegFile(thumbnail, Path("thumbnail.jpg"));
            // Both sides go through the same encoder, so equal bytes mean the export's pixels
            // match this reference exactly.
            EXPECT_EQ(ReadFileBytes(Images() + "7.jpg"), ReadFileBytes(Path("display.jpg"))) << photo << " " << width;
            EXPECT_EQ(ReadFileBytes(Images() + "7_s.jpg"), ReadFileBytes(Path("thumbnail.jpg"))) << photo << " " << width;
        }
}

// Largest difference of any channel of any pixel; 256 when the sizes differ.
int LargestDifference(const TBitmap& a, const TBitmap& b)
{
    // 256 is above any possible channel difference, so a size mismatch always fails the callers'
    // limit of 1.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width() * 3; ++x)
            largest = std::max(largest, std::abs(a.Row(y)[x] - b.Row(y)[x]));
    return largest;
}

TEST_F(PhotoExportTest, OtherFormatsExportAsTheirPixelsWould)
{
    // One picture is saved through every lossless writer. Each export is compared with the display
    // picture and thumbnail scaled and encoded straight from the pixels.
    const TBitmap full = DetailedPicture(613, 401);
    TBitmap display, thumbnail;
    ResizeBitmap(full, display, 480, 360, true);
    ResizeBitmap(full, thumbnail, 70, 70, false);
    EncodeJpegFile(display, Path("display.jpg"));
    EncodeJpegFile(thumbnail, Path("thumbnail.jpg"));
    for (const TLosslessWriter& writer : LosslessWriters()) {
        ExportPhoto(writer.write(Path(std::string("photo.") + writer.extension), full), 3, Images());
        // Compared after decoding, allowing each channel to differ by 1, rather than byte for
        // byte.
        EXPECT_LE(LargestDifference(DecodeJpegFile(Images() + "3.jpg"), DecodeJpegFile(Path("display.jpg"))), 1) << writer.extension;
        EXPECT_LE(LargestDifference(DecodeJpegFile(Images() + "3_s.jpg"), DecodeJpegFile(Path("thumbnail.jpg"))), 1) << writer.extension;
    }
}

// A portrait photo stored turned or mirrored, with the EXIF orientation that
// sets it upright, exports as the same photo stored upright: the portrait box
// is chosen from the upright size, and the blocks and the sharpening are the
// upright picture's. The sides are not multiples of the targets', so blocks
// of unequal sizes show a wrong side or order.
TEST_F(PhotoExportTest, PhotosStoredTurnedOrMirroredExportUpright)
{
    // 528 x 800 fits the 360 x 480 box at 528 * 480 / 800 = 316.8, truncated to 316.
    const TBitmap upright = TiledPicture(528, 800);
    WriteMarkedJpeg(upright, Path("upright.jpg"), {});
    ExportPhoto(Path("upright.jpg"), 0, Images());
    const TBitmap display = DecodeJpegFile(Images() + "0.jpg");
    const TBitmap thumbnail = DecodeJpegFile(Images() + "0_s.jpg");
    ASSERT_EQ(QSize(display.Width(), display.Height()), QSize(316, 480));

    // All eight EXIF orientations, 1 being stored upright. Each writes to its own position, so no
    // output overwrites another.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string photo = Path("stored" + std::to_string(orientation) + ".jpg");
        WriteMarkedJpeg(StoredForOrientation(upright, orientation), photo, ExifBlock(orientation));
        ExportPhoto(photo, orientation, Images());
        const std::string base = Images() + std::to_string(orientation);
        const TBitmap turnedDisplay = DecodeJpegFile(base + ".jpg");
        const TBitmap turnedThumbnail = DecodeJpegFile(base + "_s.jpg");
        ASSERT_EQ(QSize(turnedDisplay.Width(), turnedDisplay.Height()), QSize(316, 480)) << orientation;
        ASSERT_EQ(QSize(turnedThumbnail.Width(), turnedThumbnail.Height()), QSize(70, 70)) << orientation;
        EXPECT_LE(LargestDifference(turnedDisplay, display), 1) << orientation;
        EXPECT_LE(LargestDifference(turnedThumbnail, thumbnail), 1) << orientation;
    }
}

// Mean CIEDE2000 difference of two sRGB pictures of one size.
double MeanDeltaE2000(const TBitmap& a, const TBitmap& b)
{
    // Both pictures go through one transform from sRGB to Lab, row by row, with 8-bit RGB in and
    // double-precision Lab out.
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    double sum = 0;
    // Buffers are sized from a's width, so b must have a's size.
    std::vector<cmsCIELab> labA(static_cast<std::size_t>(a.Width())), labB(labA.size());
    for (int y = 0; y < a.Height(); ++y) {
        cmsDoTransform(toLab, a.Row(y), labA.data(), static_cast<cmsUInt32Number>(a.Width()));
        cmsDoTransform(toLab, b.Row(y), labB.data(), static_cast<cmsUInt32Number>(b.Width()));
        for (std::size_t x = 0; x < labA.size(); ++x)
            sum += cmsCIE2000DeltaE(&labA[x], &labB[x], 1, 1, 1);
    }
    // The transform is freed before the profiles it was built from.
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return sum / (a.Width() * a.Height());
}

TBitmap ConvertedToSrgb(const TBitmap& picture, cmsHPROFILE profile)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // Converts each row from the given profile into sRGB with relative colorimetric intent. The
    // caller keeps the profile and closes it.
    cmsHTRANSFORM transform = cmsCreateTransform(profile, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    TBitmap converted(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        cmsDoTransform(transform, picture.Row(y), converted.Row(y), static_cast<cmsUInt32Number>(picture.Width()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    return converted;
}

// A Display P3 photo exports as the same photo converted to sRGB beforehand
// would; without the conversion its colours would lie far off.
TEST_F(PhotoExportTest, PhotosInAnotherColourProfileExportInSrgb)
{
    // The same pixels three ways, exported to positions 0, 1 and 2: tagged as Display P3,
    // converted to sRGB beforehand, and untagged.
    const TBitmap picture = DetailedPicture(800, 600);
    WriteMarkedJpeg(picture, Path("p3.jpg"), {}, DisplayP3Profile());
    cmsHPROFILE p3 = CreateDisplayP3Profile();
    WriteMarkedJpeg(ConvertedToSrgb(picture, p3), Path("converted.jpg"), {});
    cmsCloseProfile(p3);
    WriteMarkedJpeg(picture, Path("unconverted.jpg"), {});
    ExportPhotos({ Path("p3.jpg"), Path("converted.jpg"), Path("unconverted.jpg") }, Images(), {});

    for (const char* suffix : { ".jpg", "_s.jpg" }) {
        const TBitmap exported = DecodeJpegFile(Images() + "0" + suffix);
        // Below 1 against the pre-converted copy and above 2 against the untagged one, for both
        // the display picture and the thumbnail.
        EXPECT_LT(MeanDeltaE2000(exported, DecodeJpegFile(Images() + "1" + suffix)), 1.0) << suffix;
        EXPECT_GT(MeanDeltaE2000(exported, DecodeJpegFile(Images() + "2" + suffix)), 2.0) << suffix;
    }
}

// An embedded sRGB profile, or one that cannot be used, leaves the photo's
// export byte for byte as without a profile.
TEST_F(PhotoExportTest, SrgbAndUnusableProfilesExportAsNoProfile)
{
    const TBitmap picture = DetailedPicture(640, 480);
    WriteMarkedJpeg(picture, Path("plain.jpg"), {});
    // The untagged export at position 0 is the reference every case must reproduce exactly.
    ExportPhoto(Path("plain.jpg"), 0, Images());
    std::vector<uint8_t> truncated = DisplayP3Profile();
    // Half a profile, cut off partway through its data.
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> lying = DisplayP3Profile();
    lying[16] = 'G'; // "RGB " becomes "GGB ": no colour space
    struct TCase { const char* name; std::vector<uint8_t> profile; };
    const TCase cases[] = {
        { "sRGB", SrgbProfile() },
        { "gray", SavedProfile(cmsCreateGrayProfile(cmsD50_xyY(), nullptr)) },
        { "truncated", truncated },
        { "unknown colour space", lying },
        { "not a profile", std::vector<uint8_t>(3000, 0xEE) },
    };
    // Each case overwrites profiled.jpg and the outputs at position 1.
    for (const TCase& c : cases) {
        WriteMarkedJpeg(picture, Path("profiled.jpg"), {}, c.profile);
        ExportPhoto(Path("profiled.jpg"), 1, Images());
        EXPECT_EQ(ReadFileBytes(Images() + "1.jpg"), ReadFileBytes(Images() + "0.jpg")) << c.name;
        EXPECT_EQ(ReadFileBytes(Images() + "1_s.jpg"), ReadFileBytes(Images() + "0_s.jpg")) << c.name;
    }
}

TEST_F(PhotoExportTest, OtherExtensionsAreDecodedByContentOrRefused)
{
    // JPEG bytes under a .png name and a BMP with no extension are both decoded by their content.
    ExportPhoto(WriteJpeg("photo.png", 90, 80), 0, Images());
    const std::string bmp = WriteBmp("photo.bmp", 90, 80);
    std::filesystem::rename(bmp, Path("photo"));
    ExportPhoto(Path("photo"), 1, Images());
    EXPECT_EQ(SizeOf("0_s.jpg"), QSize(70, 70));
    EXPECT_EQ(SizeOf("1_s.jpg"), QSize(70, 70));

    // Text under .txt is refused with an error naming the extension and the file, and nothing is
    // written for its position.
    WriteFileBytes(Path("notes.txt"), { 'h', 'e', 'l', 'l', 'o' });
    EXPECT_EQ(ErrorOf([this] { ExportPhoto(Path("notes.txt"), 2, Images()); }),
        "Unknown picture file extension (.txt) (file \"" + Path("notes.txt") + "\")");
    EXPECT_FALSE(std::filesystem::exists(Images() + "2.jpg"));
}

// A photo the album page shows must also build, and one it refuses must not.
TEST_F(PhotoExportTest, TheWindowsLoaderReadsJustTheFilesTheExportReads)
{
    // A JPEG under .dat, a BMP without an extension and a text file cover acceptance by content as
    // well as refusal.
    const std::string jpeg = WriteJpeg("photo.dat", 90, 80);
    const std::string bmp = WriteBmp("photo.bmp", 90, 80);
    std::filesystem::rename(bmp, Path("photo"));
    WriteFileBytes(Path("notes.txt"), { 'h', 'e', 'l', 'l', 'o' });
    for (const std::string& photo : { jpeg, Path("photo"), Path("notes.txt") }) {
        const std::string exportError = ErrorOf([&] { ExportPhoto(photo, 0, Images()); });
        // ErrorOf of the loader and of the export must agree for each file, so both accept it, or
        // both refuse it with the same text.
        EXPECT_EQ(ErrorOf([&] { LoadPicture(photo, QSize(70, 70)); }), exportError) << photo;
    }
    // Without a size argument, the loader gives the picture at its own 90 x 80.
    EXPECT_EQ(LoadPicture(jpeg).size(), QSize(90, 80));
}

TEST_F(PhotoExportTest, DecodingErrorsNameThePhoto)
{
    // The same four non-picture bytes under each of the two extensions: the differing messages
    // show that the extension picks the decoder.
    WriteFileBytes(Path("fake.jpg"), { 'h', 'i', 0, 0 });
    // Only the error's form and the photo's path are pinned, not the JPEG error number.
    EXPECT_THAT(ErrorOf([this] { ExportPhoto(Path("fake.jpg"), 0, Images()); }),
        MatchesRegex("JPEG error #[0-9]+ \\(file \".*/fake\\.jpg\"\\)"));
    WriteFileBytes(Path("fake.bmp"), { 'h', 'i', 0, 0 });
    EXPECT_EQ(ErrorOf([this] { ExportPhoto(Path("fake.bmp"), 0, Images()); }),
        "Bitmap image is not valid (file \"" + Path("fake.bmp") + "\")");
    // A file that does not exist fails when opened, with the system's reason.
    EXPECT_EQ(ErrorOf([this] { ExportPhoto(Path("gone.jpg"), 0, Images()); }),
        "Cannot open file \"" + Path("gone.jpg") + "\". No such file or directory");
}

TEST_F(PhotoExportTest, FirstFailureStopsTheLoopAndKeepsWhatWasWritten)
{
    // The missing photo sits at position 1, between two good ones.
    const std::string good = WriteJpeg("good.jpg", 200, 100);
    std::vector<int> reported;
    const std::string error = ErrorOf([&] {
        ExportPhotos({ good, Path("missing.jpg"), good }, Images(), [&](int position, int) { reported.push_back(position); });
    });
    EXPECT_EQ(error, "Cannot open file \"" + Path("missing.jpg") + "\". No such file or directory");
    // Progress reaches position 2, the failing photo, before the error. Position 0's pictures stay
    // on disk, and position 2 is never exported.
    EXPECT_THAT(reported, ElementsAre(1, 2));
    EXPECT_TRUE(std::filesystem::exists(Images() + "0.jpg"));
    EXPECT_TRUE(std::filesystem::exists(Images() + "0_s.jpg"));
    EXPECT_FALSE(std::filesystem::exists(Images() + "2.jpg"));
}

TEST_F(PhotoExportTest, EmptyListWritesNothingAndProgressIsOptional)
{
    int calls = 0;
    // No photos: no progress call, and nothing is created in the images folder.
    ExportPhotos({}, Images(), [&](int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(std::filesystem::is_empty(Images()));
    // An empty std::function is accepted as progress.
    ExportPhotos({ WriteJpeg("one.jpg", 90, 60) }, Images(), {});
    EXPECT_TRUE(std::filesystem::exists(Images() + "0_s.jpg"));
}

// Exports the claimed picture in a child; the outcome names the sizes written
// and how many of their bytes are not black.
class HugeClaimExportTest : public PhotoExportTest {
protected:
    // Writes the claimed picture as a small RLE bitmap and exports it in a child process. The
    // result carries the child's outcome text and its peak memory growth; addressSpaceGrowth is
    // passed on to RunInChild.
    TChildResult ExportInChild(const TClaimedPicture& claimed, uint64_t addressSpaceGrowth = 0)
    {
        const std::string photo = WriteHugeEmptyRleBitmap(FFolder, claimed);
        // The lambda's returned text becomes the result's outcome.
        return RunInChild([&] {
            ExportPhoto(photo, 0, Images());
            return Written("0.jpg") + ", " + Written("0_s.jpg");
        }, addressSpaceGrowth);
    }
    std::string Written(const std::string& image) const
    {
        const TBitmap bitmap = DecodeJpegFile(Images() + image);
        int lit = 0;
        // Counts non-zero bytes at three per pixel, so a fully black picture gives 0 lit.
        for (int y = 0; y < bitmap.Height(); ++y)
            lit += static_cast<int>(std::count_if(bitmap.Row(y), bitmap.Row(y) + bitmap.Width() * 3, [](uint8_t byte) { return byte != 0; }));
        return std::to_string(bitmap.Width()) + " x " + std::to_string(bitmap.Height()) + " with " + std::to_string(lit) + " lit";
    }
};

// One expected outcome per entry of HugeEmptyRleBitmaps, in the same order; both exports are
// entirely black.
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
    // Skipped under AddressSanitizer. Otherwise the same exports must succeed with the child
    // limited to SmallAddressSpace.
    if (AddressSanitizerOn)
        GTEST_SKIP() << "AddressSanitizer's shadow memory cannot live under an address space limit";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ExportInChild(HugeEmptyRleBitmaps[i], SmallAddressSpace).outcome, ExpectedExports[i]);
}

// The markers of a JPEG file from its start up to its first scan.
std::vector<unsigned char> MarkersBeforeTheScan(const std::vector<unsigned char>& jpeg)
{
    std::vector<unsigned char> markers;
    // Starts after the two-byte start-of-image marker.
    size_t at = 2;
    // Each segment is 0xFF, a marker byte and a big-endian length that counts its own two bytes.
    // The loop stops at a byte other than 0xFF, or when fewer than four bytes remain.
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const unsigned char marker = jpeg[at + 1];
        markers.push_back(marker);
        // 0xDA opens the first scan, whose entropy-coded data is not walked.
        if (marker == 0xDA)
            break;
        // Skips the marker's two bytes plus its length: an APP0 segment at offset 2 with length 16
        // puts the next marker at 2 + 2 + 16 = 20.
        at += 2 + (size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    }
    return markers;
}

// What a camera or phone writes: where, with which device (serial number
// included), under which file name; none of it may be published.
void WriteCameraMetadata(Exiv2::Image& image)
{
    // Fills Exif, XMP, IPTC and the JPEG comment, so each kind of metadata carries a string the
    // export test can search for.
    Exiv2::ExifData& exif = image.exifData();
    exif["Exif.Image.Make"] = "Vovevar Optics";
    exif["Exif.Image.Model"] = "PV-4711 Mark II";
    exif["Exif.Photo.BodySerialNumber"] = "SN4711081523";
    exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 2400/100";
    exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
    exif["Exif.GPSInfo.GPSLongitude"] = "2/1 17/1 4000/100";
    image.xmpData()["Xmp.xmpMM.PreservedFileName"] = "IMG_4711_original.JPG";
    image.xmpData()["Xmp.dc.title"] = "lang=x-default At home";
    image.iptcData()["Iptc.Application2.City"] = "Hometown";
    // The serial number appears again in the comment, so a comment copied on its own would still
    // be found.
    image.setComment("Taken with serial SN4711081523");
}

TEST_F(PhotoExportTest, ExportedPicturesCarryNoneOfThePhotosMetadata)
{
    const std::string photo = WriteJpeg("camera.jpg", 800, 600);
    EditPhotoMetadata(photo, WriteCameraMetadata);
    // Confirms the traces really reached the source file, so their absence from the outputs means
    // something.
    ASSERT_NE(ReadFileString(photo).find("SN4711081523"), std::string::npos);

    ExportPhoto(photo, 0, Images());
    for (const std::string name : {"0.jpg", "0_s.jpg"}) {
        SCOPED_TRACE(name);
        const std::string exported = Images() + name;
        const auto image = Exiv2::ImageFactory::open(exported);
        // Exiv2 must find no metadata of any kind in either output.
        image->readMetadata();
        EXPECT_TRUE(image->exifData().empty());
        EXPECT_TRUE(image->xmpData().empty());
        EXPECT_TRUE(image->iptcData().empty());
        EXPECT_EQ(image->comment(), "");
        // The raw bytes are searched as well, which also catches traces stored where Exiv2 does
        // not look.
        const std::string bytes = ReadFileString(exported);
        for (const char* trace : {"SN4711081523", "IMG_4711", "PV-4711", "Vovevar", "Hometown"})
            EXPECT_EQ(bytes.find(trace), std::string::npos) << trace;
        // Only the JFIF header among the application markers, and no comment.
        const std::vector<unsigned char> markers = MarkersBeforeTheScan(ReadFileBytes(exported));
        ASSERT_FALSE(markers.empty());
        EXPECT_EQ(markers.front(), 0xE0);
        EXPECT_EQ(markers.back(), 0xDA);
        for (const unsigned char marker : markers) {
            // marker - 0xE0 is an int, so the failure message prints the APP number, for example
            // APP1 for 0xE1.
            EXPECT_FALSE(marker > 0xE0 && marker <= 0xEF) << "APP" << marker - 0xE0;
            EXPECT_NE(marker, 0xFE) << "COM";
        }
    }
}

TEST_F(PhotoExportTest, MissingImagesFolderCannotBeWritten)
{
    const std::string good = WriteJpeg("good.jpg", 200, 100);
    // The display picture is the first file created, so its path is the one the error names.
    EXPECT_EQ(ErrorOf([&] { ExportPhoto(good, 0, Path("nowhere/")); }),
        "Cannot create file \"" + Path("nowhere/0.jpg") + "\". No such file or directory");
}

} // namespace

namespace {

// Expectations worked out by hand, independent of the scaler the export uses.
class PhotoExportWorkedExampleTest : public PhotoExportTest {
protected:
    std::string WriteBmpOf(const std::string& name, const TBitmap& bitmap)
    {
        const QImage image(bitmap.Row(0), bitmap.Width(), bitmap.Height(), static_cast<qsizetype>(bitmap.Stride()), QImage::Format_RGB888);
        // Unlike WriteBmp, a failed save is reported as a test failure.
        EXPECT_TRUE(image.save(QString::fromStdString(Path(name)), "BMP")) << name;
        return Path(name);
    }
    // The bytes the encoder writes for `bitmap`.
    std::vector<unsigned char> Encoded(const TBitmap& bitmap)
    {
        // Writes through a file and reads it back to get the reference bytes; the comparison
        // relies on the encoder giving the same bytes for the same pixels.
        EncodeJpegFile(bitmap, Path("expected.jpg"));
        return ReadFileBytes(Path("expected.jpg"));
    }
};

void SetPixel(TBitmap& bitmap, int x, int y, uint8_t red, uint8_t green, uint8_t blue)
{
    // Three bytes per pixel, in red, green, blue order; x and y are not bounds-checked.
    uint8_t* pixel = bitmap.Row(y) + x * 3;
    pixel[0] = red;
    pixel[1] = green;
    pixel[2] = blue;
}

TEST_F(PhotoExportWorkedExampleTest, PicturesTheSizeOfTheirBoxAreWrittenAsTheyAre)
{
    // Sizes equal to the landscape box, the portrait box and the thumbnail. Each already fits, so
    // it must be encoded unchanged.
    for (const auto& [width, height] : { std::pair { 480, 360 }, std::pair { 360, 480 }, std::pair { 70, 70 } }) {
        const TBitmap picture = DetailedPicture(width, height);
        ExportPhoto(WriteBmpOf("photo.bmp", picture), 0, Images());
        EXPECT_EQ(ReadFileBytes(Images() + "0.jpg"), Encoded(picture)) << width << " x " << height;
    }
    // Position 0 is rewritten each round, so 0_s.jpg here comes from the last, 70 x 70 source,
    // which needs no scaling.
    EXPECT_EQ(ReadFileBytes(Images() + "0_s.jpg"), Encoded(DetailedPicture(70, 70)));
}

TEST_F(PhotoExportWorkedExampleTest, ScaledPicturesAreAveragedAndSharpenedAsWorkedOut)
{
    // 960 x 6 goes into 480 x 3 by 2 x 2 blocks, each averaging to its value
    // less one. Green 61 and blue 0 stay flat: 60 and 0. Red, by source rows:
    //   rows 0-1: 101 on the left half, 21 on the right: 100 and 20;
    //   rows 2-3: 160 -> 159; rows 4-5: 101 -> 100.
    // Only the middle row is sharpened, from the unsharpened rows around it,
    // (12 * 159 - above left - above right - 2 * 100) / 8, truncated:
    //   both above 100: 188.5 -> 188; at the edge, 100 and 20: 198.5 -> 198;
    //   both above 20: 208.5 -> 208. The first and last columns stay 159.
    TBitmap source(960, 6);
    for (int x = 0; x < 960; ++x) {
        for (int y = 0; y < 2; ++y)
            SetPixel(source, x, y, x < 480 ? 101 : 21, 61, 0);
        for (int y = 2; y < 4; ++y)
            SetPixel(source, x, y, 160, 61, 0);
        for (int y = 4; y < 6; ++y)
            SetPixel(source, x, y, 101, 61, 0);
    }
    // 960 x 6 fits the 480 x 360 box by halving both sides, giving 480 x 3.
    TBitmap expected(480, 3);
    for (int x = 0; x < 480; ++x) {
        // Sharpening at column x uses columns x - 1 and x + 1 of the row above, whose red switches
        // from 100 to 20 at 240. At 238 both neighbours are 100, giving 188; at 239 and 240 they
        // are 100 and 20, giving 198; from 241 both are 20, giving 208.
        const uint8_t middle = x == 0 || x == 479 ? 159 : x < 239 ? 188 : x <= 240 ? 198 : 208;
        SetPixel(expected, x, 0, x < 240 ? 100 : 20, 60, 0);
        // Green sharpens to itself: (12 * 60 - 4 * 60) / 8 = 60.
        SetPixel(expected, x, 1, middle, 60, 0);
        SetPixel(expected, x, 2, 100, 60, 0);
    }
    ExportPhoto(WriteBmpOf("bands.bmp", source), 0, Images());
    EXPECT_EQ(ReadFileBytes(Images() + "0.jpg"), Encoded(expected));

    // A flat 140 x 140 picture fits the display box and is copied; its
    // thumbnail averages 2 x 2 blocks to each channel less one.
    TBitmap flat(140, 140);
    TBitmap flatThumbnail(70, 70);
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 140; ++x) {
            SetPixel(flat, x, y, 201, 51, 11);
            // Only the top-left 70 x 70 is set, which fills the whole thumbnail bitmap.
            if (x < 70 && y < 70)
                SetPixel(flatThumbnail, x, y, 200, 50, 10);
        }
    // Position 1 keeps these files apart from the bands picture's.
    ExportPhoto(WriteBmpOf("flat.bmp", flat), 1, Images());
    EXPECT_EQ(ReadFileBytes(Images() + "1.jpg"), Encoded(flat));
    EXPECT_EQ(ReadFileBytes(Images() + "1_s.jpg"), Encoded(flatThumbnail));
}

} // namespace

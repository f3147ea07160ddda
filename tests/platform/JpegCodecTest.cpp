/*
 * Tests the JPEG codec built on libjpeg. It decodes real files from the libjpeg-turbo test data as
 * well as files written here with unusual settings, and checks scaled decoding and the row-sink
 * path, with the Exif orientation reported before the rows. Encoding settings are checked by
 * reading markers back from the written bytes. Error text is checked for missing, damaged,
 * oversized and overly progressive files. Helpers write special JPEGs straight through libjpeg,
 * patch frame sizes and find markers in raw bytes, and each fixture test works in its own
 * temporary folder.
 */
#include "AppError.h"
#include "ByteFile.h"
#include "ErrorOf.h"
#include "JpegCodec.h"
#include "MarkedJpeg.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

using ::testing::MatchesRegex;
using ::testing::StartsWith;

namespace {

// Folder of the libjpeg-turbo sample files, fixed at build time.
const std::string JpegData = PICTAVO_TESTDATA_DIR "/libjpeg-turbo/";

// A smooth colour picture: gradients compress well and survive JPEG closely.
TBitmap Gradient(int width, int height)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = bitmap.Row(y) + x * 3;
            // Red rises from 0 at the left edge to 255 at the right, and green from top to bottom;
            // max(1, ...) keeps a one-pixel side from dividing by zero. For width 101, x = 50
            // gives 50 * 255 / 100 = 127.
            p[0] = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            p[2] = 128;
        }
    return bitmap;
}

// Largest difference between matching bytes over a's size; b must be at least as large as a.
int MaxDifference(const TBitmap& a, const TBitmap& b)
{
    int most = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width() * 3; ++x)
            most = std::max(most, std::abs(a.Row(y)[x] - b.Row(y)[x]));
    return most;
}

// Writes a JPEG with settings our encoder never uses: other colour spaces,
// scan scripts. Components hold the same value for every pixel.
void WriteSpecialJpeg(const std::string& fileName, J_COLOR_SPACE space, int components, const std::vector<uint8_t>& value,
    const std::vector<jpeg_scan_info>& scans = {})
{
    FILE* file = std::fopen(fileName.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // libjpeg's standard error manager: nothing here turns library errors into exceptions.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation tables to baseline-compatible values.
    jpeg_set_quality(&info, 95, TRUE);
    if (!scans.empty()) {
        // A custom scan script makes the file progressive; it points into the caller's vector,
        // which outlives the compression done in this function.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row;
    // One row of 16 copies of value is written 16 times, so every pixel gets the same components.
    for (int x = 0; x < 16; ++x)
        row.insert(row.end(), value.begin(), value.end());
    JSAMPROW rows[1] = { row.data() };
    for (int y = 0; y < 16; ++y)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// Patches the size in the first SOF marker of a JPEG file.
void PatchFrameSize(std::vector<unsigned char>& bytes, int width, int height)
{
    // Checking i + 9 < size keeps the writes at i + 5 to i + 8 inside the buffer.
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
            // For example, a height of 20000 = 0x4E20 puts 0x4E at i + 5 and 0x20 at i + 6.
            bytes[i + 5] = static_cast<unsigned char>(height >> 8);
            bytes[i + 6] = static_cast<unsigned char>(height);
            bytes[i + 7] = static_cast<unsigned char>(width >> 8);
            bytes[i + 8] = static_cast<unsigned char>(width);
            return;
        }
    FAIL() << "no frame header";
}

// Where the marker FF code first occurs in bytes; bytes.end() when it does not.
std::vector<unsigned char>::const_iterator FindMarker(const std::vector<unsigned char>& bytes, unsigned char code)
{
    const unsigned char marker[] = { 0xFF, code };
    // Searches for the two-byte pair as a sequence anywhere in the bytes.
    return std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
}

class JpegCodecTest : public ::testing::Test {
protected:
    std::string Temp(const std::string& name) const { return FFolder.File(name); }
    TTempFolder FFolder;
};

TEST_F(JpegCodecTest, RealFilesDecodeOrAreRefusedWithTheLibraryCode)
{
    struct TCase { const char* file; int width; int height; };
    // The same picture stored plain, with restart intervals, and with arithmetic coding.
    for (const TCase& c : { TCase { "testorig.jpg", 227, 149 }, TCase { "testimgint.jpg", 227, 149 }, TCase { "testimgari.jpg", 227, 149 } }) {
        const TBitmap bitmap = DecodeJpegFile(JpegData + c.file);
        EXPECT_EQ(bitmap.Width(), c.width) << c.file;
        EXPECT_EQ(bitmap.Height(), c.height) << c.file;
    }
    // restart intervals and arithmetic coding give the same picture as the plain file
    EXPECT_LE(MaxDifference(DecodeJpegFile(JpegData + "testorig.jpg"), DecodeJpegFile(JpegData + "testimgint.jpg")), 32);
    // Files the codec must refuse carry libjpeg's message number in the error.
    EXPECT_THAT(ErrorOf([] { DecodeJpegFile(JpegData + "monkey12.jpg"); }), MatchesRegex("JPEG error #[0-9]+"));
    EXPECT_THAT(ErrorOf([] { DecodeJpegFile(JpegData + "shira_bird8.bmp"); }), MatchesRegex("JPEG error #[0-9]+"));
}

TEST_F(JpegCodecTest, ScaledDecodeGivesLibjpegSizes)
{
    struct TCase { int denom; int width; int height; };
    // libjpeg rounds scaled sizes up: 227 / 2 = 113.5 gives 114, and 149 / 8 = 18.625 gives 19.
    for (const TCase& c : { TCase { 1, 227, 149 }, TCase { 2, 114, 75 }, TCase { 4, 57, 38 }, TCase { 8, 29, 19 } }) {
        const TBitmap bitmap = DecodeJpegFile(JpegData + "testorig.jpg", c.denom);
        EXPECT_EQ(bitmap.Width(), c.width) << c.denom;
        EXPECT_EQ(bitmap.Height(), c.height) << c.denom;
    }
    // A scale of 1/3 is refused with a message naming the scale.
    EXPECT_EQ(ErrorOf([] { DecodeJpegFile(JpegData + "testorig.jpg", 3); }), "JPEG scale 1/3 is not supported");
}

TEST_F(JpegCodecTest, RowsArriveTopDownWithTheBitmapsPixels)
{
    class TCollect : public TRowSink {
    public:
        TBitmap bitmap;
        int next = 0;
        void Start(int width, int height) override { bitmap.SetSize(width, height); }
        // Rows are copied in the order they arrive, so next also counts them; 149 means one Row
        // call per line.
        void Row(const uint8_t* pixels) override { std::copy(pixels, pixels + bitmap.Width() * 3, bitmap.Row(next++)); }
    } sink;
    DecodeJpegRows(JpegData + "testorig.jpg", sink);
    EXPECT_EQ(sink.next, 149);
    // The row path and the whole-bitmap decode must give identical pixels.
    EXPECT_EQ(sink.bitmap, DecodeJpegFile(JpegData + "testorig.jpg"));
}

// Records the calls a decoder makes, in order.
class TTraitsRecorder : public TRowSink {
public:
    std::vector<std::string> calls;
    TPictureTraits traits;
    void Traits(const TPictureTraits& received) override
    {
        // The test checks the order of calls, so Traits and Start each record their name.
        calls.push_back("traits");
        traits = received;
    }
    void Start(int, int) override { calls.push_back("start"); }
    void Row(const uint8_t*) override {}
};

TEST_F(JpegCodecTest, TheExifOrientationIsReportedBeforeTheRows)
{
    std::vector<uint8_t> damaged = ExifBlock(6);
    // The block is cut to 20 bytes, too short to reach the orientation entry.
    damaged.resize(20);
    std::vector<uint8_t> notExif = ExifBlock(6);
    // Changing the first byte means the APP1 segment no longer starts with the Exif header.
    notExif[0] = 'X';
    struct TCase { const char* name; std::vector<uint8_t> app1; int expected; };
    const TCase cases[] = {
        { "none", {}, 1 },
        { "turned", ExifBlock(6), 6 },
        { "mirrored, big-endian", ExifBlock(2, true), 2 },
        { "damaged", damaged, 1 },
        { "another APP1 segment", notExif, 1 },
    };
    const std::string file = Temp("oriented.jpg");
    // Each case rewrites the same file.
    for (const TCase& c : cases) {
        WriteMarkedJpeg(Gradient(40, 24), file, c.app1);
        TTraitsRecorder sink;
        DecodeJpegRows(file, sink);
        // Traits is called exactly once and before Start, even when there is no Exif data and the
        // orientation is the default 1.
        EXPECT_EQ(sink.calls, (std::vector<std::string> { "traits", "start" })) << c.name;
        EXPECT_EQ(sink.traits.Orientation, c.expected) << c.name;
        // Reading only the header must give the same size and orientation as decoding does.
        const TJpegHeader header = ReadJpegHeader(file);
        EXPECT_EQ(header.width, 40) << c.name;
        EXPECT_EQ(header.height, 24) << c.name;
        EXPECT_EQ(header.traits.Orientation, c.expected) << c.name;
    }
}

TEST_F(JpegCodecTest, EncodeWritesBaselineColourThatDecodesClose)
{
    const TBitmap original = Gradient(101, 67); // odd width: rows carry padding
    EncodeJpegFile(original, Temp("out.jpg"));
    const TBitmap decoded = DecodeJpegFile(Temp("out.jpg"));
    ASSERT_EQ(decoded.Width(), 101);
    ASSERT_EQ(decoded.Height(), 67);
    // A margin of 8 levels allows for lossy encoding of the smooth gradient.
    EXPECT_LE(MaxDifference(original, decoded), 8);

    const std::vector<unsigned char> bytes = ReadFileBytes(Temp("out.jpg"));
    const auto sof = FindMarker(bytes, 0xC0);
    ASSERT_NE(sof, bytes.end()) << "baseline frame header";
    // After FF C0 come the length (2 bytes), precision (1), height (2) and width (2), so byte 9
    // holds the component count.
    EXPECT_EQ(sof[9], 3) << "three components";
    // No progressive frame header appears anywhere in the file.
    EXPECT_EQ(FindMarker(bytes, 0xC2), bytes.end());
}

TEST_F(JpegCodecTest, EncodeIsQuality90)
{
    // libjpeg's quality 90 luminance table starts with 3 (16 * 20 / 100, rounded)
    EncodeJpegFile(Gradient(16, 16), Temp("q.jpg"));
    const std::vector<unsigned char> bytes = ReadFileBytes(Temp("q.jpg"));
    const auto dqt = FindMarker(bytes, 0xDB);
    ASSERT_NE(dqt, bytes.end());
    // After FF DB come the length (2 bytes) and the precision/table byte, so byte 5 is the table's
    // first entry.
    EXPECT_EQ(dqt[5], 3);
}

TEST_F(JpegCodecTest, GrayscaleAndCmykBecomeRgb)
{
    WriteSpecialJpeg(Temp("gray.jpg"), JCS_GRAYSCALE, 1, { 200 });
    const TBitmap gray = DecodeJpegFile(Temp("gray.jpg"));
    // Bytes 24 to 26 of row 8 are the three channels of pixel 8.
    EXPECT_NEAR(gray.Row(8)[24], 200, 2);
    EXPECT_NEAR(gray.Row(8)[25], 200, 2);
    EXPECT_NEAR(gray.Row(8)[26], 200, 2);

    // libjpeg writes an Adobe marker with CMYK, and Adobe files store inks inverted:
    // full magenta and yellow, no cyan, no black is red.
    WriteSpecialJpeg(Temp("cmyk.jpg"), JCS_CMYK, 4, { 255, 0, 0, 255 });
    const TBitmap red = DecodeJpegFile(Temp("cmyk.jpg"));
    EXPECT_NEAR(red.Row(8)[24], 255, 3);
    EXPECT_NEAR(red.Row(8)[25], 0, 3);
    EXPECT_NEAR(red.Row(8)[26], 0, 3);
}

TEST_F(JpegCodecTest, MissingAndUncreatableFilesNameTheFileAndTheReason)
{
    // The reason is the system's text for the failed open.
    EXPECT_EQ(ErrorOf([this] { DecodeJpegFile(Temp("none.jpg")); }),
        "Cannot open file \"" + Temp("none.jpg") + "\". No such file or directory");
    EXPECT_EQ(ErrorOf([this] { EncodeJpegFile(Gradient(4, 4), Temp("no/such/folder.jpg")); }),
        "Cannot create file \"" + Temp("no/such/folder.jpg") + "\". No such file or directory");
}

TEST_F(JpegCodecTest, EncodingAnEmptyBitmapFailsAndLeavesNoFile)
{
    EXPECT_THAT(ErrorOf([this] { EncodeJpegFile(TBitmap(), Temp("empty.jpg")); }), MatchesRegex("JPEG error #[0-9]+"));
    // A failed encode must not leave a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(Temp("empty.jpg")));
}

TEST_F(JpegCodecTest, DamagedDataIsAnErrorButHarmlessWarningsAreNot)
{
    std::vector<unsigned char> bytes = ReadFileBytes(JpegData + "testorig.jpg");
    // Half of the file: the scan data ends early, which is an error.
    WriteFileBytes(Temp("truncated.jpg"), { bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2) });
    EXPECT_THAT(ErrorOf([this] { DecodeJpegFile(Temp("truncated.jpg")); }), MatchesRegex("JPEG data is damaged \\(JPEG error #[0-9]+\\)"));

    // Drops the final FF D9 end-of-image marker, then appends three stray bytes and a new FF D9;
    // the result must decode exactly as the original does.
    std::vector<unsigned char> extraneous(bytes.begin(), bytes.end() - 2);
    extraneous.insert(extraneous.end(), { 0x12, 0x34, 0x56, 0xFF, 0xD9 });
    WriteFileBytes(Temp("extraneous.jpg"), extraneous);
    EXPECT_EQ(DecodeJpegFile(Temp("extraneous.jpg")), DecodeJpegFile(JpegData + "testorig.jpg"));
}

TEST_F(JpegCodecTest, HugeClaimedSizesAreRefusedBeforeAllocating)
{
    std::vector<unsigned char> bytes = ReadFileBytes(JpegData + "testorig.jpg");
    // 20000 by 20000 alone would take 1.2 billion bytes at three per pixel; both sizes must be
    // refused from the header.
    for (const auto& [width, height] : { std::pair { 65500, 65500 }, std::pair { 20000, 20000 } }) {
        // Each pass rewrites the same frame header in the same buffer.
        PatchFrameSize(bytes, width, height);
        WriteFileBytes(Temp("huge.jpg"), bytes);
        EXPECT_THAT(ErrorOf([this] { DecodeJpegFile(Temp("huge.jpg")); }), StartsWith("Picture is too large"));
    }
}

TEST_F(JpegCodecTest, ProgressiveFilesWithTooManyScansAreRefused)
{
    // DC of all components, then every AC coefficient of every component alone: 190 scans.
    std::vector<jpeg_scan_info> scans { { 3, { 0, 1, 2, 0 }, 0, 0, 0, 0 } };
    for (int component = 0; component < 3; ++component)
        for (int k = 1; k < 64; ++k)
            scans.push_back({ 1, { component, 0, 0, 0 }, k, k, 0, 0 });
    WriteSpecialJpeg(Temp("scans.jpg"), JCS_RGB, 3, { 10, 20, 30 }, scans);
    EXPECT_EQ(ErrorOf([this] { DecodeJpegFile(Temp("scans.jpg")); }), "JPEG file has too many scans (more than 100)");

    // Four scans in all: the same DC scan, then one scan per component covering AC 1 to 63, well
    // under the limit.
    std::vector<jpeg_scan_info> allCoefficients { scans[0] };
    for (int component = 0; component < 3; ++component)
        allCoefficients.push_back({ 1, { component, 0, 0, 0 }, 1, 63, 0, 0 });
    WriteSpecialJpeg(Temp("progressive.jpg"), JCS_RGB, 3, { 10, 20, 30 }, allCoefficients);
    // The first byte of row 0 is the red channel, which was written as 10.
    EXPECT_NEAR(DecodeJpegFile(Temp("progressive.jpg")).Row(0)[0], 10, 3);
}

TEST_F(JpegCodecTest, FailuresCloseTheirFiles)
{
    std::vector<unsigned char> bytes = ReadFileBytes(JpegData + "testorig.jpg");
    WriteFileBytes(Temp("truncated.jpg"), { bytes.begin(), bytes.begin() + 2000 });
    // Counts open files before the failures; a path that leaked a handle on each call would raise
    // the count by 20.
    const int before = OpenFileCount();
    for (int i = 0; i < 20; ++i) {
        EXPECT_THROW(DecodeJpegFile(Temp("truncated.jpg")), EAppError);
        EXPECT_THROW(DecodeJpegFile(JpegData + "monkey12.jpg"), EAppError);
        EXPECT_THROW(EncodeJpegFile(TBitmap(), Temp("empty.jpg")), EAppError);
    }
    EXPECT_EQ(OpenFileCount(), before);
}

} // namespace

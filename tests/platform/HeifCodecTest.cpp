/*
 * Tests the HEIF decoder against libheif itself. Pictures are written to a temporary folder with
 * WriteHeic and then decoded through Decoded or DecodeHeifRows. The results are compared either
 * with libheif's own decoding composited over white, or with the known source pixels within HEVC's
 * loss. Further cases cover the stored rotation, damaged and missing files, whose error text must
 * name the file, and the embedded ICC profile handed to the row sink.
 */
#include "ByteFile.h"
#include "EncodedPictures.h"
#include "ErrorOf.h"
#include "HeifCodec.h"
#include "ReferencePicture.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <libheif/heif.h>

using ::testing::MatchesRegex;
using ::testing::StartsWith;

namespace {

// The colours libheif itself decodes from fileName (ignoring no transformation), over white.
std::function<TRgb(int x, int y)> LibheifColours(const std::string& fileName)
{
    heif_context* context = heif_context_alloc();
    heif_context_read_from_file(context, fileName.c_str(), nullptr);
    heif_image_handle* handle = nullptr;
    heif_context_get_primary_image_handle(context, &handle);
    heif_image* image = nullptr;
    // Decodes to interleaved RGBA with libheif's default decoding options.
    heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    // Copies the whole plane, height rows of stride bytes each, so the image can be released
    // before the returned function is used.
    std::vector<uint8_t> rgba(plane, plane + static_cast<std::ptrdiff_t>(height) * stride);
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
    // The function owns its copy of the bytes; a pixel sits at y * stride + x * 4, and its alpha
    // blends each colour channel over white.
    return [rgba, stride](int x, int y) {
        const uint8_t* p = &rgba[static_cast<std::size_t>(y * stride + x * 4)];
        return TRgb{OverWhite(p[0], p[3]), OverWhite(p[1], p[3]), OverWhite(p[2], p[3])};
    };
}

// A smooth picture, which HEVC keeps close to the original everywhere.
std::vector<uint8_t> SmoothPixels(bool alpha)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Blue is held at 128; with alpha, each pixel gets a fourth byte, so a row takes Width
            // * 4 bytes instead of Width * 3.
            pixels.insert(pixels.end(), {static_cast<uint8_t>(Red(x, y)), static_cast<uint8_t>(Green(x, y)), 128});
            if (alpha)
                pixels.push_back(static_cast<uint8_t>(Alpha(x, y)));
        }
    return pixels;
}

class HeifCodecTest : public ::testing::Test {
protected:
    // Gives paths inside a folder that lives as long as the fixture.
    std::string Temp(const std::string& name) const { return FFolder.File(name); }
    TTempFolder FFolder;
};

TEST_F(HeifCodecTest, PicturesDecodeAsLibheifGivesThemWithAlphaOverWhite)
{
    for (const bool alpha : {false, true}) {
        const std::string fileName = WriteHeic(Temp(alpha ? "alpha.heic" : "opaque.heic"), SmoothPixels(alpha), Width, Height, alpha);
        const TBitmap decoded = Decoded(fileName);
        // A difference of 0 means the decoder must match libheif exactly, including the blend over
        // white.
        EXPECT_EQ(LargestDifference(decoded, LibheifColours(fileName)), 0) << fileName;
        // Within the codec's error of what was written.
        const auto written = [alpha](int x, int y) {
            const int a = alpha ? Alpha(x, y) : 255;
            return TRgb{OverWhite(Red(x, y), a), OverWhite(Green(x, y), a), OverWhite(128, a)};
        };
        // A margin of 24 levels allows for HEVC's lossy coding of the smooth picture.
        EXPECT_LE(LargestDifference(decoded, written), 24) << fileName;
    }
}

TEST_F(HeifCodecTest, TheFilesRotationIsApplied)
{
    const std::string fileName =
        WriteHeic(Temp("rotated.heic"), SmoothPixels(false), Width, Height, false, {}, heif_orientation_rotate_90_cw);
    const TBitmap decoded = Decoded(fileName);
    // A quarter turn swaps the sides.
    ASSERT_EQ(decoded.Width(), Height);
    ASSERT_EQ(decoded.Height(), Width);
    // Turned clockwise: the stored picture's left column becomes the top row, its bottom first.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{Height - 1, 0}, std::pair{0, Width - 1}, std::pair{Height - 1, Width - 1}}) {
        const uint8_t* pixel = decoded.Row(y) + x * 3;
        // Decoded pixel (x, y) comes from stored pixel (y, Height - 1 - x); for example, decoded
        // (0, 0) is the stored bottom-left pixel.
        EXPECT_NEAR(pixel[0], Red(y, Height - 1 - x), 24) << x << ", " << y;
        EXPECT_NEAR(pixel[1], Green(y, Height - 1 - x), 24) << x << ", " << y;
    }
}

TEST_F(HeifCodecTest, DamagedFilesAreErrorsNamingTheFile)
{
    const std::vector<unsigned char> good = ReadFileBytes(WriteHeic(Temp("good.heic"), SmoothPixels(false), Width, Height, false));
    // Damage inside the HEVC slice data itself often goes unnoticed, as it would in a JPEG's entropy-coded
    // data; damage to the boxes that say where the picture lies does not.
    std::vector<unsigned char> badBytes(good.begin(), good.begin() + 40);
    // Keeps the first 40 bytes, overwrites bytes 40 to 119 with 0xFF and keeps the rest, so the
    // file keeps its length.
    badBytes.resize(120, 0xFF);
    badBytes.insert(badBytes.end(), good.begin() + 120, good.end());
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"truncated.heic", {good.begin(), good.begin() + static_cast<long>(good.size() * 3 / 4)}},
        {"header only.heic", {good.begin(), good.begin() + 40}},
        {"bad bytes.heic", badBytes},
    };
    for (const Case& c : cases) {
        const std::string fileName = Temp(c.name);
        WriteFileBytes(fileName, c.bytes);
        // The message gives a reason in parentheses, followed by the file name in quotes.
        EXPECT_THAT(ErrorOf([&] { Decoded(fileName); }), MatchesRegex("HEIF data is damaged \\(.+\\) \\(file \"" + fileName + "\"\\)"))
            << c.name;
    }
}

TEST_F(HeifCodecTest, TheEmbeddedColourProfileReachesTheSinkBeforeStart)
{
    const std::vector<uint8_t> profile = SrgbProfile();
    TRecordingSink sink;
    DecodeHeifRows(WriteHeic(Temp("profile.heic"), SmoothPixels(false), Width, Height, false, profile), sink);
    // Traits arrives exactly once and carries the profile bytes exactly as they were written into
    // the file.
    EXPECT_EQ(sink.FTraitsCalls, 1);
    EXPECT_EQ(sink.FTraits.IccProfile, profile);
}

TEST_F(HeifCodecTest, MissingFilesNameTheFileAndTheReason)
{
    TRecordingSink sink;
    // Only the start of the message is fixed; the reason text that follows comes from the system.
    EXPECT_THAT(ErrorOf([&] { DecodeHeifRows(Temp("missing.heic"), sink); }),
                StartsWith("Cannot open file \"" + Temp("missing.heic") + "\". "));
}

} // namespace

/*
 * Writes the reference picture as lossless and lossy WebP files, with and without alpha. It checks
 * the WebP decoder against the reference or, for lossy files, against libwebp's own decoding, and
 * also covers damaged and missing files and the colour profile handed to a TRecordingSink.
 */
#include "ByteFile.h"
#include "EncodedPictures.h"
#include "ErrorOf.h"
#include "ReferencePicture.h"
#include "TempFolder.h"
#include "WebpCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <webp/decode.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::MatchesRegex;
using ::testing::StartsWith;

namespace {

// The colours libwebp's own simple decoder gives for fileName, over white.
std::function<TRgb(int x, int y)> LibwebpColours(const std::string& fileName)
{
    const std::vector<unsigned char> bytes = ReadFileBytes(fileName);
    int width = 0;
    int height = 0;
    // Decodes the whole file to 4 bytes per pixel: red, green, blue and alpha.
    uint8_t* decoded = WebPDecodeRGBA(bytes.data(), bytes.size(), &width, &height);
    // Copied out so the libwebp buffer can be freed at once; the returned lambda keeps its own
    // copy.
    std::vector<uint8_t> rgba(decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    WebPFree(decoded);
    return [rgba, width](int x, int y) {
        // Pixels are in row order, 4 bytes each. With width 10, pixel (3, 2) starts at (2 * 10 +
        // 3) * 4 = 92.
        const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return TRgb{OverWhite(p[0], p[3]), OverWhite(p[1], p[3]), OverWhite(p[2], p[3])};
    };
}

class WebpCodecTest : public ::testing::Test {
protected:
    std::string Temp(const std::string& name) const { return FFolder.File(name); }
    TTempFolder FFolder;
};

TEST_F(WebpCodecTest, LosslessAndLossyPicturesDecodeWithAlphaOverWhite)
{
    struct Case {
        const char* name;
        bool lossless;
        bool alpha;
    };
    const Case cases[] = {
        {"lossless.webp", true, false},
        {"lossless alpha.webp", true, true},
        {"lossy.webp", false, false},
        {"lossy alpha.webp", false, true},
    };
    for (const Case& c : cases) {
        const std::string fileName = Temp(c.name);
        // Alpha cases go through the RGBA writer with the reference's RGBA bytes; the others use
        // the plain bitmap.
        if (c.alpha)
            WriteRgbaWebp(fileName, ReferenceRgba(), Width, Height, c.lossless);
        else
            WriteWebp(fileName, ReferenceBitmap(), c.lossless);
        // A lossy file gives what libwebp makes of it: the reference's sharp pattern does not survive pixel for pixel.
        EXPECT_EQ(LargestDifference(Decoded(fileName), c.lossless ? (c.alpha ? Translucent : Opaque) : LibwebpColours(fileName)), 0)
            << c.name;
    }
}

TEST_F(WebpCodecTest, DamagedFilesAreErrorsNamingTheFile)
{
    // The damaged files come from a lossy file, whose bytes 20 to 39 are scrambled below.
    const std::vector<unsigned char> good = ReadFileBytes(WriteWebp(Temp("good.webp"), ReferenceBitmap(), false));
    std::vector<unsigned char> badBytes = good;
    for (std::size_t i = 20; i < 40; ++i)
        badBytes[i] ^= 0xA5; // the frame header
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // 16 bytes hold the 12-byte RIFF header and the first chunk's four-letter tag, nothing more.
    const Case cases[] = {
        {"truncated.webp", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
        {"header only.webp", {good.begin(), good.begin() + 16}},
        {"bad bytes.webp", badBytes},
    };
    for (const Case& c : cases) {
        const std::string fileName = Temp(c.name);
        WriteFileBytes(fileName, c.bytes);
        EXPECT_THAT(ErrorOf([&] { Decoded(fileName); }), MatchesRegex("WebP data is damaged \\(.+\\) \\(file \"" + fileName + "\"\\)"))
            << c.name;
    }
}

TEST_F(WebpCodecTest, TheEmbeddedColourProfileReachesTheSinkBeforeStart)
{
    const std::vector<uint8_t> profile = SrgbProfile();
    TRecordingSink sink;
    // A lossless file with alpha and a profile. The sink must get the profile once and still
    // start.
    DecodeWebpRows(WriteRgbaWebp(Temp("profile.webp"), ReferenceRgba(), Width, Height, true, profile), sink);
    EXPECT_EQ(sink.FTraitsCalls, 1);
    EXPECT_EQ(sink.FTraits.IccProfile, profile);
    EXPECT_TRUE(sink.FStarted);

    TRecordingSink plain;
    DecodeWebpRows(WriteWebp(Temp("plain.webp"), ReferenceBitmap(), true), plain);
    // Without a profile the sink gets no traits call.
    EXPECT_EQ(plain.FTraitsCalls, 0);
}

TEST_F(WebpCodecTest, MissingFilesNameTheFileAndTheReason)
{
    TRecordingSink sink;
    // Only the start is fixed, since the reason after it comes from the system.
    EXPECT_THAT(ErrorOf([&] { DecodeWebpRows(Temp("missing.webp"), sink); }),
                StartsWith("Cannot open file \"" + Temp("missing.webp") + "\". "));
}

} // namespace

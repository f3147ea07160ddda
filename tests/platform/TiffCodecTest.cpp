/*
 * Writes the shared reference picture as TIFF files with different sample sizes, photometric
 * interpretations, alpha kinds, tiles and orientations, plus damaged, forged and missing files,
 * and checks what the TIFF decoder hands on. TTiffCase describes one way of storing the picture,
 * and PictureOf turns it into the TTiffPicture that WriteTiff stores. ClaimingTiff instead builds
 * a minimal little-endian file byte by byte, so that its directory can claim any size. Decoded
 * results are compared through LargestDifference, while the streaming tests inspect a
 * TRecordingSink for the traits it got, whether it started and its first row.
 */
#include "ByteFile.h"
#include "EncodedPictures.h"
#include "ErrorOf.h"
#include "ReferencePicture.h"
#include "TempFolder.h"
#include "TiffCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

using ::testing::MatchesRegex;
using ::testing::StartsWith;

namespace {

// One way of storing the reference picture: its samples per pixel, and the colour the decoder must give.
struct TTiffCase {
    const char* name;
    uint16_t bitsPerSample;
    uint16_t photometric;
    std::function<std::vector<int>(int x, int y)> samples;
    std::function<TRgb(int x, int y)> expected;
    // Types of the samples beyond the colour ones, such as unassociated or associated alpha; empty
    // for plain colour.
    std::vector<uint16_t> extraSamples = {};
    // Side of the square tiles in pixels; zero means the picture is stored in strips.
    int tileSide = 0;
    // Largest allowed difference from the expected colour.
    int tolerance = 0;
};

TTiffPicture PictureOf(const TTiffCase& c)
{
    TTiffPicture picture;
    picture.width = Width;
    picture.height = Height;
    picture.bitsPerSample = c.bitsPerSample;
    picture.photometric = c.photometric;
    picture.extraSamples = c.extraSamples;
    picture.tileSide = c.tileSide;
    // Every case is compressed with Deflate, so decompression is exercised along with the sample
    // layout.
    picture.compression = COMPRESSION_ADOBE_DEFLATE;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::vector<int> samples = c.samples(x, y);
            // Set on every pixel. Each case's lambda returns the same number of samples for all
            // pixels, so the last value stands.
            picture.samplesPerPixel = static_cast<uint16_t>(samples.size());
            for (int sample : samples) {
                if (c.bitsPerSample == 16) {
                    // 16-bit samples are copied in the machine's own byte order, through the two
                    // bytes of a uint16_t.
                    const auto wide = static_cast<uint16_t>(sample);
                    const auto* bytes = reinterpret_cast<const uint8_t*>(&wide);
                    picture.samples.insert(picture.samples.end(), bytes, bytes + 2);
                } else {
                    picture.samples.push_back(static_cast<uint8_t>(sample));
                }
            }
        }
    // A colour map of three runs of 256 16-bit values: red, then green, then blue. Multiplying by
    // 257 widens an 8-bit value to 16 bits, e.g. 255 to 65535, and index i gives red i, green 255
    // - i and blue i / 2.
    if (c.photometric == PHOTOMETRIC_PALETTE)
        for (int channel = 0; channel < 3; ++channel)
            for (int index = 0; index < 256; ++index)
                picture.colourMap.push_back(static_cast<uint16_t>((channel == 0 ? index : channel == 1 ? 255 - index : index / 2) * 257));
    return picture;
}

// Rounds to nearest. For example, value 200 at alpha 128 gives (25600 + 127) / 255 = 100.
int Premultiplied(int value, int alpha) { return (value * alpha + 127) / 255; }

class TiffCodecTest : public ::testing::Test {
protected:
    std::string Temp(const std::string& name) const { return FFolder.File(name); }
    TTempFolder FFolder;
};

TEST_F(TiffCodecTest, RgbGreyPaletteAndTiledPicturesBecomeRgbWithAlphaOverWhite)
{
    const auto rgb = [](int x, int y) { return std::vector{Red(x, y), Green(x, y), Blue(x, y)}; };
    const auto grey = [](int x, int y) { return TRgb{Green(x, y), Green(x, y), Green(x, y)}; };
    // Besides plain RGB and grey, the cases cover min-is-white grey stored as 255 minus the value,
    // and alpha given as unassociated or as associated (premultiplied, allowed a difference of 1).
    // They also cover 16 x 16 tiles and an 8-bit palette.
    const TTiffCase cases[] = {
        {"RGB 8", 8, PHOTOMETRIC_RGB, rgb, Opaque},
        {"RGB 16 rounds", 16, PHOTOMETRIC_RGB,
         [](int x, int y) { return std::vector{Wide(Red(x, y), x, y), Wide(Green(x, y), x, y), Wide(Blue(x, y), x, y)}; }, Opaque},
        {"grey 8", 8, PHOTOMETRIC_MINISBLACK, [](int x, int y) { return std::vector{Green(x, y)}; }, grey},
        {"grey 16 rounds", 16, PHOTOMETRIC_MINISBLACK, [](int x, int y) { return std::vector{Wide(Green(x, y), x, y)}; }, grey},
        {"grey 8 white is zero", 8, PHOTOMETRIC_MINISWHITE, [](int x, int y) { return std::vector{255 - Green(x, y)}; }, grey},
        {"RGBA 8", 8, PHOTOMETRIC_RGB, [](int x, int y) { return std::vector{Red(x, y), Green(x, y), Blue(x, y), Alpha(x, y)}; },
         Translucent, {EXTRASAMPLE_UNASSALPHA}},
        {"RGBA 8 premultiplied", 8, PHOTOMETRIC_RGB,
         [](int x, int y) {
             const int a = Alpha(x, y);
             return std::vector{Premultiplied(Red(x, y), a), Premultiplied(Green(x, y), a), Premultiplied(Blue(x, y), a), a};
         },
         Translucent, {EXTRASAMPLE_ASSOCALPHA}, 0, 1},
        {"RGB 8 tiles", 8, PHOTOMETRIC_RGB, rgb, Opaque, {}, 16},
        {"palette 8", 8, PHOTOMETRIC_PALETTE, [](int x, int y) { return std::vector{(x + y * Width) % 256}; },
         [](int x, int y) { const int i = (x + y * Width) % 256; return TRgb{i, 255 - i, i / 2}; }},
    };
    for (const TTiffCase& c : cases) {
        // Each case writes its own file, named after the case.
        const std::string fileName = Temp(std::string(c.name) + ".tif");
        WriteTiff(fileName, PictureOf(c));
        EXPECT_LE(LargestDifference(Decoded(fileName), c.expected), c.tolerance) << c.name;
    }
}

TEST_F(TiffCodecTest, DamagedFilesAreErrorsNamingTheFile)
{
    // The damaged files all come from this one good file.
    const std::vector<unsigned char> good = ReadFileBytes(WriteRgbTiff(Temp("good.tif"), ReferenceBitmap()));
    std::vector<unsigned char> badDirectory = good;
    badDirectory[4] = badDirectory[5] = badDirectory[6] = 0x7F; // the first directory lies past the end
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // The first directory's offset sits in bytes 4 to 7 of the little-endian header, and the
    // 8-byte cut keeps only that header.
    const Case cases[] = {
        {"truncated.tif", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
        {"header only.tif", {good.begin(), good.begin() + 8}},
        {"bad directory.tif", badDirectory},
    };
    for (const Case& c : cases) {
        const std::string fileName = Temp(c.name);
        WriteFileBytes(fileName, c.bytes);
        // The reason is in parentheses, and the message ends with the quoted file name.
        EXPECT_THAT(ErrorOf([&] { Decoded(fileName); }), MatchesRegex("TIFF data is damaged \\(.+\\) \\(file \"" + fileName + "\"\\)"))
            << c.name;
    }
}

// A little-endian TIFF of one grey strip whose directory claims width x height pixels.
std::vector<unsigned char> ClaimingTiff(uint32_t width, uint32_t height)
{
    // Header: "II" for little-endian, the magic number 42, and the first directory at offset 8,
    // right after the header.
    std::vector<unsigned char> bytes = {'I', 'I', 42, 0, 8, 0, 0, 0};
    // Little-endian writers: put16 puts the low byte first, and put32 puts the low half first.
    const auto put16 = [&](uint32_t value) { bytes.insert(bytes.end(), {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)}); };
    const auto put32 = [&](uint32_t value) { put16(value & 0xFFFF); put16(value >> 16); };
    // Eight entries describe one 8-bit grey strip of 16 bytes at offset 200, which fits a 4 x 4
    // picture exactly. Larger claims keep the same 16 bytes.
    const std::pair<uint16_t, uint32_t> entries[] = {
        {TIFFTAG_IMAGEWIDTH, width}, {TIFFTAG_IMAGELENGTH, height}, {TIFFTAG_BITSPERSAMPLE, 8},
        {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK}, {TIFFTAG_STRIPOFFSETS, 200}, {TIFFTAG_SAMPLESPERPIXEL, 1},
        {TIFFTAG_ROWSPERSTRIP, height}, {TIFFTAG_STRIPBYTECOUNTS, 16},
    };
    // Each entry is 12 bytes: tag, type, count 1 and the value itself, which fits in the 4-byte
    // value field.
    put16(std::size(entries));
    for (const auto& [tag, value] : entries) {
        put16(tag);
        put16(TIFF_LONG);
        put32(1);
        put32(value);
    }
    // A zero offset means no next directory. The file is now 8 + 2 + 8 * 12 + 4 = 110 bytes long.
    put32(0);
    // Padding with 0x80 up to 216 bytes puts bytes 200 to 215 in place for the strip.
    bytes.resize(216, 0x80);
    return bytes;
}

TEST_F(TiffCodecTest, HugeClaimedSizesAreRefusedBeforeTheSinkStarts)
{
    // A 4 x 4 claim must decode and start the sink, so the refusals below come from the claimed
    // size and not from the file's layout.
    WriteFileBytes(Temp("small.tif"), ClaimingTiff(4, 4));
    TRecordingSink small;
    DecodeTiffRows(Temp("small.tif"), small);
    EXPECT_TRUE(small.FStarted);
    for (const auto& [width, height] : {std::pair<uint32_t, uint32_t>{60000, 60000}, {100000, 10}, {20000, 20000}}) {
        WriteFileBytes(Temp("huge.tif"), ClaimingTiff(width, height));
        TRecordingSink sink;
        EXPECT_THAT(ErrorOf([&] { DecodeTiffRows(Temp("huge.tif"), sink); }), StartsWith("Picture is too large"));
        // The sink must not start before the size is refused.
        EXPECT_FALSE(sink.FStarted);
    }
}

TEST_F(TiffCodecTest, TheEmbeddedColourProfileReachesTheSinkBeforeStart)
{
    // A 2 x 1 RGB picture, uncompressed and stored in strips, carrying an sRGB profile.
    TTiffPicture picture{2, 1, 3, 8, PHOTOMETRIC_RGB, {1, 2, 3, 4, 5, 6}, {}, COMPRESSION_NONE, 0, {}, SrgbProfile()};
    WriteTiff(Temp("profile.tif"), picture);
    TRecordingSink sink;
    DecodeTiffRows(Temp("profile.tif"), sink);
    EXPECT_EQ(sink.FTraitsCalls, 1);
    EXPECT_EQ(sink.FTraits.IccProfile, picture.iccProfile);

    TRecordingSink plain;
    DecodeTiffRows(WriteRgbTiff(Temp("plain.tif"), ReferenceBitmap()), plain);
    // A file without a profile makes no traits call.
    EXPECT_EQ(plain.FTraitsCalls, 0);
}

// Streamed or read whole, the rows come as stored and the orientation tag
// goes to the sink, which turns the picture upright as it does a JPEG's.
TEST_F(TiffCodecTest, RowsComeAsStoredWithTheOrientationTag)
{
    // Zero stores the picture in strips; 16 stores a 16 x 16 picture as a single tile.
    for (const int tileSide : {0, 16}) {
        // The value 9 lies beyond the eight orientations the tag defines.
        for (const uint16_t orientation : std::initializer_list<uint16_t>{ORIENTATION_TOPLEFT, ORIENTATION_BOTRIGHT, ORIENTATION_RIGHTTOP, 9}) {
            TTiffPicture picture{2, 2, 3, 8, PHOTOMETRIC_RGB, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, COMPRESSION_NONE,
                                 0, {}, {}, orientation};
            if (tileSide > 0) {
                // The tiled picture's bytes count 0, 1, 2 and on, so its first stored row starts
                // with 0 to 5.
                picture = TTiffPicture{16, 16, 3, 8, PHOTOMETRIC_RGB, {}, {}, COMPRESSION_NONE, tileSide, {}, {}, orientation};
                for (int i = 0; i < 16 * 16 * 3; ++i)
                    picture.samples.push_back(static_cast<uint8_t>(i));
            }
            const std::string file = Temp("oriented.tif");
            WriteTiff(file, picture);
            TRecordingSink sink;
            DecodeTiffRows(file, sink);
            // Values from 1 to ORIENTATION_LEFTBOT pass through unchanged; anything else, here 9,
            // must reach the sink as 1.
            const int expected = orientation <= ORIENTATION_LEFTBOT ? orientation : 1;
            EXPECT_EQ(sink.FTraits.Orientation, expected) << tileSide << " " << orientation;
            ASSERT_GE(sink.FFirstRow.size(), 6u);
            // The first six bytes are the first two RGB pixels as stored, not turned, whatever the
            // orientation.
            EXPECT_EQ(std::vector<uint8_t>(sink.FFirstRow.begin(), sink.FFirstRow.begin() + 6),
                      std::vector<uint8_t>(picture.samples.begin(), picture.samples.begin() + 6))
                << "first stored row, tiles " << tileSide << ", orientation " << orientation;
        }
    }
}

TEST_F(TiffCodecTest, MissingFilesNameTheFileAndTheReason)
{
    TRecordingSink sink;
    // The reason after the file name comes from the system, so only the start of the message is
    // fixed.
    EXPECT_THAT(ErrorOf([&] { DecodeTiffRows(Temp("missing.tif"), sink); }),
                StartsWith("Cannot open file \"" + Temp("missing.tif") + "\". "));
}

} // namespace

/*
 * Writes the shared reference picture as PNG files in many colour types and bit depths, and as
 * damaged, forged or missing files, then checks what the PNG decoder gives for each. TPngCase
 * describes one way of storing the picture. PackedSamples and PictureOf turn it into the bytes and
 * palette that WritePng stores, and each case's expected function gives the colour the decoded
 * bitmap must hold. Damaged and forged files are made by copying a good file's bytes and changing
 * them, so these tests rely on the layout of the PNG signature and header chunk. Each test works
 * in its own temporary folder.
 */
#include "AppError.h"
#include "ByteFile.h"
#include "EncodedPictures.h"
#include "ErrorOf.h"
#include "ReferencePicture.h"
#include "PictureDecoding.h"
#include "PngCodec.h"
#include "RowSink.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using ::testing::MatchesRegex;
using ::testing::StartsWith;

namespace {

png_color PaletteColour(int index)
{
    // Gives a distinct colour for each palette index. For example, index 10 gives red 10, green
    // 245 and blue 70 (10 * 7 % 256).
    return {static_cast<png_byte>(index), static_cast<png_byte>(255 - index), static_cast<png_byte>(index * 7 % 256)};
}

// One way of storing the reference picture: its samples per pixel as the file
// holds them, and the colour the decoder must give for that pixel.
struct TPngCase {
    // Used both as the file's name and as the label of a failed expectation.
    const char* name;
    int colourType;
    int bitDepth;
    // Returns the samples of one pixel in stored order, each already within the range of bitDepth.
    std::function<std::vector<int>(int x, int y)> samples;
    // The colour the decoded pixel must have, compared with tolerance as the largest allowed
    // difference.
    std::function<TRgb(int x, int y)> expected;
    int tolerance = 0;
    bool interlaced = false;
    // Number of palette entries PictureOf generates with PaletteColour; zero for the non-palette
    // cases.
    int paletteSize = 0;
    // The first this many palette entries get transparency i * 16, so entry 15 has alpha 240.
    // Later entries have no transparency value and stay opaque.
    int transparentEntries = 0;
};

// Packs the samples of every row as PNG stores them: 16 bits big-endian, or several to a byte.
std::vector<uint8_t> PackedSamples(const TPngCase& c)
{
    std::vector<uint8_t> bytes;
    for (int y = 0; y < Height; ++y) {
        // bits counts what pending holds. Both restart at each row because every PNG row starts on
        // a byte boundary.
        int bits = 0;
        int pending = 0;
        for (int x = 0; x < Width; ++x)
            for (int sample : c.samples(x, y)) {
                // 16-bit samples go high byte first, so 0x1234 is stored as 0x12 then 0x34.
                if (c.bitDepth == 16) {
                    bytes.push_back(static_cast<uint8_t>(sample >> 8));
                    bytes.push_back(static_cast<uint8_t>(sample));
                    continue;
                }
                // Smaller samples are shifted in from the right, so the first sample of a byte
                // ends up in its highest bits.
                pending = pending << c.bitDepth | sample;
                bits += c.bitDepth;
                // Depths 1, 2, 4 and 8 all divide 8, so bits reaches exactly 8 when a byte is
                // full.
                if (bits == 8) {
                    bytes.push_back(static_cast<uint8_t>(pending));
                    bits = pending = 0;
                }
            }
        // A row whose bits don't fill its last byte is padded with zero bits on the right. For
        // example, at depth 2 with samples 3 and 1 left over, pending is 13 and bits is 4, giving
        // 13 << 4 = 208.
        if (bits > 0)
            bytes.push_back(static_cast<uint8_t>(pending << (8 - bits)));
    }
    return bytes;
}

TPngPicture PictureOf(const TPngCase& c)
{
    // The three empty members are palette, transparency and the last one, which
    // TheEmbeddedColourProfileReachesTheSinkBeforeStart fills with a profile. The first two are
    // filled below.
    TPngPicture picture{Width, Height, c.colourType, c.bitDepth, c.interlaced, PackedSamples(c), {}, {}, {}};
    for (int i = 0; i < c.paletteSize; ++i)
        picture.palette.push_back(PaletteColour(i));
    // Transparency values step by 16, matching the alpha PaletteExpected uses for indices below
    // transparentEntries.
    for (int i = 0; i < c.transparentEntries; ++i)
        picture.transparency.push_back(static_cast<uint8_t>(i * 16));
    return picture;
}

TRgb Grey(int x, int y) { return {Green(x, y), Green(x, y), Green(x, y)}; }
// Numbers pixels in row order and wraps at 256, so neighbouring pixels get neighbouring palette
// entries.
int PaletteIndex(int x, int y) { return (x + y * Width) % 256; }

TRgb PaletteExpected(int x, int y, int transparentEntries)
{
    const int index = PaletteIndex(x, y);
    const png_color colour = PaletteColour(index);
    // Indices at or past transparentEntries are fully opaque (255).
    const int alpha = index < transparentEntries ? index * 16 : 255;
    return {OverWhite(colour.red, alpha), OverWhite(colour.green, alpha), OverWhite(colour.blue, alpha)};
}

class PngCodecTest : public ::testing::Test {
protected:
    // Every file of a test lands in the fixture's own temporary folder.
    std::string Temp(const std::string& name) const { return FFolder.File(name); }

    std::string WriteReference(const std::string& name) const
    {
        // Writes the reference bitmap as a plain RGB PNG and returns its path, which several tests
        // use as the known-good file.
        return WriteRgbPng(Temp(name), ReferenceBitmap());
    }

    TTempFolder FFolder;
};

TEST_F(PngCodecTest, EveryColourTypeAndDepthBecomesRgbWithAlphaOverWhite)
{
    // The two 16-bit cases marked "rounds" go through Wide, and only RGBA 16 allows a difference
    // of 1. In the 4-bit grey case a sample v is expected as v * 17, so 15 maps to 255.
    const TPngCase cases[] = {
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8, [](int x, int y) { return std::vector{Red(x, y), Green(x, y), Blue(x, y)}; }, Opaque},
        {"RGB 16 rounds", PNG_COLOR_TYPE_RGB, 16,
         [](int x, int y) { return std::vector{Wide(Red(x, y), x, y), Wide(Green(x, y), x, y), Wide(Blue(x, y), x, y)}; }, Opaque},
        {"RGB 8 interlaced", PNG_COLOR_TYPE_RGB, 8, [](int x, int y) { return std::vector{Red(x, y), Green(x, y), Blue(x, y)}; },
         Opaque, 0, true},
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8,
         [](int x, int y) { return std::vector{Red(x, y), Green(x, y), Blue(x, y), Alpha(x, y)}; }, Translucent},
        {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16,
         [](int x, int y) { return std::vector{Red(x, y) * 257, Green(x, y) * 257, Blue(x, y) * 257, Alpha(x, y) * 257}; },
         Translucent, 1},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, [](int x, int y) { return std::vector{Green(x, y)}; }, Grey},
        {"grey 16 rounds", PNG_COLOR_TYPE_GRAY, 16, [](int x, int y) { return std::vector{Wide(Green(x, y), x, y)}; }, Grey},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4, [](int x, int y) { return std::vector{(x + y) % 16}; },
         [](int x, int y) { return TRgb{(x + y) % 16 * 17, (x + y) % 16 * 17, (x + y) % 16 * 17}; }},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, [](int x, int y) { return std::vector{Green(x, y), Alpha(x, y)}; },
         [](int x, int y) { const int v = OverWhite(Green(x, y), Alpha(x, y)); return TRgb{v, v, v}; }},
        {"palette 8", PNG_COLOR_TYPE_PALETTE, 8, [](int x, int y) { return std::vector{PaletteIndex(x, y)}; },
         [](int x, int y) { return PaletteExpected(x, y, 0); }, 0, false, 256},
        {"palette 8 with transparent entries", PNG_COLOR_TYPE_PALETTE, 8, [](int x, int y) { return std::vector{PaletteIndex(x, y)}; },
         [](int x, int y) { return PaletteExpected(x, y, 16); }, 0, false, 256, 16},
        {"palette 2", PNG_COLOR_TYPE_PALETTE, 2, [](int x, int y) { return std::vector{PaletteIndex(x, y) % 4}; },
         [](int x, int y) { const png_color c = PaletteColour(PaletteIndex(x, y) % 4); return TRgb{c.red, c.green, c.blue}; },
         0, false, 4},
    };
    for (const TPngCase& c : cases) {
        // Case names become file names, so each case writes a file of its own.
        const std::string fileName = Temp(std::string(c.name) + ".png");
        WritePng(fileName, PictureOf(c));
        // The whole decoded bitmap is compared against expected, and the case name labels any
        // failure.
        EXPECT_LE(LargestDifference(Decoded(fileName), c.expected), c.tolerance) << c.name;
    }
}

TEST_F(PngCodecTest, APngIsReadByItsContentWhateverItsName)
{
    // The picture decoded from a correctly named file is what every renamed copy must equal.
    const TBitmap expected = Decoded(WriteReference("photo.png"));
    for (const char* name : {"photo.jpg", "photo.BMP", "photo"}) {
        // copy_file refuses an existing target, so each name in the list must differ.
        std::filesystem::copy_file(Temp("photo.png"), Temp(name));
        EXPECT_EQ(Decoded(Temp(name)), expected) << name;
    }
}

TEST_F(PngCodecTest, DamagedFilesAreErrorsNamingTheFile)
{
    // Every damaged file is cut from, or altered in, the bytes of this one good file.
    const std::vector<unsigned char> good = ReadFileBytes(WriteReference("good.png"));
    std::vector<unsigned char> badData = good;
    badData[good.size() / 2] ^= 0x55; // inside the picture data: its checksum no longer matches
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // The cuts are half the file; 40 bytes, which is the 8-byte signature plus the 25-byte header
    // chunk and 7 bytes into the next chunk; and the 8-byte signature alone.
    const Case cases[] = {
        {"truncated.png", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
        {"header only.png", {good.begin(), good.begin() + 40}},
        {"bad bytes.png", badData},
        {"signature only.png", {good.begin(), good.begin() + 8}},
    };
    for (const Case& c : cases) {
        const std::string fileName = Temp(c.name);
        WriteFileBytes(fileName, c.bytes);
        // The message must give a reason in parentheses and end by naming the file in quotes.
        EXPECT_THAT(ErrorOf([&] { Decoded(fileName); }), MatchesRegex("PNG data is damaged \\(.+\\) \\(file \"" + fileName + "\"\\)"))
            << c.name;
    }
}

// The CRC-32 of PNG chunks.
uint32_t Crc32(const unsigned char* data, std::size_t size)
{
    // Bitwise CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and inverted
    // at the end, as PNG chunks use it.
    uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// Patches the size in the header chunk and its checksum, as a forged file would.
void PatchHeaderSize(std::vector<unsigned char>& bytes, uint32_t width, uint32_t height)
{
    // Writes value big-endian, as PNG stores its integers.
    const auto put = [&](std::size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (24 - 8 * i));
    };
    // Width and height sit at offsets 16 and 20, after the 8-byte signature, the 4-byte chunk
    // length and the 4-byte chunk type.
    put(16, width);
    put(20, height);
    // The checksum covers the chunk type and the 13 data bytes (17 bytes from offset 12) and
    // follows them at offset 29. The forged header therefore passes the CRC check, and only its
    // size is wrong.
    put(29, Crc32(bytes.data() + 12, 17));
}

TEST_F(PngCodecTest, HugeClaimedSizesAreRefusedBeforeTheSinkStarts)
{
    // The same bytes are patched in each round. Only the header size and its checksum change, so
    // the rest remains the small reference picture.
    std::vector<unsigned char> bytes = ReadFileBytes(WriteReference("small.png"));
    for (const auto& [width, height] : {std::pair<uint32_t, uint32_t>{60000, 60000}, {100000, 10}, {20000, 20000}}) {
        PatchHeaderSize(bytes, width, height);
        WriteFileBytes(Temp("huge.png"), bytes);
        TRecordingSink sink;
        EXPECT_THAT(ErrorOf([&] { DecodePngRows(Temp("huge.png"), sink); }), StartsWith("Picture is too large"));
        // The refusal must come before the sink is started, so no rows are ever sent for such a
        // file.
        EXPECT_FALSE(sink.FStarted);
    }
}

TEST_F(PngCodecTest, TheEmbeddedColourProfileReachesTheSinkBeforeStart)
{
    const std::vector<uint8_t> profile = SrgbProfile();
    // A 2 x 1 RGB picture of six bytes, carrying the profile in its last member.
    TPngPicture picture{2, 1, PNG_COLOR_TYPE_RGB, 8, false, {1, 2, 3, 4, 5, 6}, {}, {}, profile};
    WritePng(Temp("profile.png"), picture);
    TRecordingSink sink;
    DecodePngRows(Temp("profile.png"), sink);
    // The traits must arrive exactly once, with the profile intact byte for byte and orientation
    // 1.
    EXPECT_EQ(sink.FTraitsCalls, 1);
    EXPECT_EQ(sink.FTraits.IccProfile, profile);
    EXPECT_EQ(sink.FTraits.Orientation, 1);

    TRecordingSink plain;
    DecodePngRows(WriteReference("plain.png"), plain);
    // Without a profile the sink gets no traits call at all.
    EXPECT_EQ(plain.FTraitsCalls, 0);
}

TEST_F(PngCodecTest, MissingFilesNameTheFileAndTheReason)
{
    TRecordingSink sink;
    // Only the start of the message is fixed, since the reason after it comes from the system.
    EXPECT_THAT(ErrorOf([&] { DecodePngRows(Temp("missing.png"), sink); }), StartsWith("Cannot open file \"" + Temp("missing.png") + "\". "));
}

} // namespace

/*
 * Tests the sink that brings decoded rows into sRGB. Each conversion test feeds one row of Pixels
 * through TSrgbConvertingSink into a TRowKeeper, calling Traits, then Start, then Row, and the
 * keeper records both the bytes and the address each row arrived at. Rows with no usable profile,
 * or with an sRGB one, must pass on as the caller's own buffer, and rows in other profiles must
 * come out as a Little CMS transform would give them. Further tests check that IsSrgbProfile
 * judges a profile by what it describes rather than by how its bytes are laid out, and that
 * table-based conversions from matrix profiles stay within one level of the exact path.
 */
#include "ColourSink.h"
#include "IccProfiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the rows it receives and where they lay.
class TRowKeeper : public TRowSink {
public:
    // One copy of each row, so its content can still be checked after the source buffer has gone.
    std::vector<std::vector<uint8_t>> rows;
    // The pointer each row arrived at; comparing it with the caller's buffer tells a row forwarded
    // untouched from one that was copied or converted.
    std::vector<const uint8_t*> addresses;
    // The last traits received; it stays default-constructed when the sink under test forwards
    // none.
    TPictureTraits traits;
    int width = 0;
    void Traits(const TPictureTraits& received) override { traits = received; }
    // Only the width is kept, because it sizes the copy in Row at three bytes per pixel.
    void Start(int w, int) override { width = w; }
    void Row(const uint8_t* pixels) override
    {
        addresses.push_back(pixels);
        // Copies width * 3 bytes, which is 4 * 3 = 12 for Pixels; Start must come before any Row,
        // or width is still 0 and nothing is copied.
        rows.emplace_back(pixels, pixels + width * 3);
    }
};

// Four RGB pixels making one row of width 4: pure red, pure green, pure blue and one mixed colour,
// 12 bytes in all.
const std::vector<uint8_t> Pixels { 255, 0, 0, 0, 255, 0, 0, 0, 255, 200, 120, 40 };

// Runs one row of Pixels through a TSrgbConvertingSink over a fresh keeper and returns what the
// keeper saw; with callTraits false, the sink never receives Traits.
TRowKeeper Passed(const std::vector<uint8_t>& iccProfile, bool callTraits = true)
{
    TRowKeeper keeper;
    TSrgbConvertingSink sink(keeper);
    // Orientation 6 travels with the profile, so the tests can check that converting leaves the
    // other traits alone.
    if (callTraits)
        sink.Traits({ 6, iccProfile });
    // A size of 4 by 1 matches the 12 bytes of Pixels.
    sink.Start(4, 1);
    sink.Row(Pixels.data());
    return keeper;
}

TEST(SrgbConvertingSink, RowsWithoutAProfileOrInSrgbPassUntouchedAndUncopied)
{
    // A valid profile whose colour space does not fit three-channel rows.
    std::vector<uint8_t> gray = SavedProfile(cmsCreateGrayProfile(cmsD50_xyY(), nullptr));
    std::vector<uint8_t> truncated = DisplayP3Profile();
    // Half of a Display P3 profile: a header that promises more data than follows.
    truncated.resize(truncated.size() / 2);
    // 600 bytes that are not a profile at all.
    std::vector<uint8_t> garbage(600, 0x5A);
    struct TCase { const char* name; std::vector<uint8_t> profile; bool callTraits; };
    const TCase cases[] = {
        { "no traits", {}, false },
        { "no profile", {}, true },
        { "sRGB", SrgbProfile(), true },
        { "gray profile on RGB rows", gray, true },
        { "truncated profile", truncated, true },
        { "not a profile", garbage, true },
    };
    for (const TCase& c : cases) {
        const TRowKeeper keeper = Passed(c.profile, c.callTraits);
        ASSERT_EQ(keeper.rows.size(), 1u) << c.name;
        // The same address means the sink forwarded the caller's buffer instead of copying it.
        EXPECT_EQ(keeper.addresses[0], Pixels.data()) << c.name;
        EXPECT_EQ(keeper.rows[0], Pixels) << c.name;
    }
}

TEST(SrgbConvertingSink, RowsInAnotherProfileAreConvertedAsLittleCmsDoes)
{
    const TRowKeeper keeper = Passed(DisplayP3Profile());
    ASSERT_EQ(keeper.rows.size(), 1u);
    // Orientation is forwarded unchanged, while the profile is dropped because the rows that
    // follow are already sRGB.
    EXPECT_EQ(keeper.traits.Orientation, 6);
    EXPECT_TRUE(keeper.traits.IccProfile.empty());

    cmsHPROFILE p3 = CreateDisplayP3Profile();
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // The expected row comes straight from Little CMS, with the same 8-bit RGB formats and
    // relative colorimetric intent, converting all 4 pixels in a single call.
    cmsHTRANSFORM transform = cmsCreateTransform(p3, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    std::vector<uint8_t> expected(Pixels.size());
    cmsDoTransform(transform, Pixels.data(), expected.data(), 4);
    cmsDeleteTransform(transform);
    cmsCloseProfile(p3);
    cmsCloseProfile(srgb);
    EXPECT_EQ(keeper.rows[0], expected);
    EXPECT_NE(keeper.rows[0], Pixels) << "P3's red lies outside sRGB";
}

// Published sRGB profiles store their curve as a table and their colorants
// rounded; they describe sRGB all the same. P3 does not.
TEST(IsSrgbProfile, RecognisesSrgbWrittenOtherwise)
{
    cmsHPROFILE reference = cmsCreate_sRGBProfile();
    const auto* curve = static_cast<const cmsToneCurve*>(cmsReadTag(reference, cmsSigRedTRCTag));
    // Samples the built-in sRGB red curve at 1024 evenly spaced points: i * 65535 / 1023 maps 0 to
    // 0 and 1023 to 65535, so both ends of the curve are kept.
    std::vector<cmsUInt16Number> table(1024);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = cmsEvalToneCurve16(curve, static_cast<cmsUInt16Number>(i * 65535 / (table.size() - 1)));
    // One tabulated curve is built from the samples and shared by all three channels.
    cmsToneCurve* tabulated = cmsBuildTabulatedToneCurve16(nullptr, static_cast<cmsUInt32Number>(table.size()), table.data());
    cmsToneCurve* curves[3] = { tabulated, tabulated, tabulated };
    const cmsCIExyY d65 { 0.3127, 0.3290, 1.0 };
    // The primaries are rounded to two decimals and paired with D65 white; with the table curve,
    // this profile differs from the built-in one only in how it is written.
    const cmsCIExyYTRIPLE primaries { { 0.64, 0.33, 1.0 }, { 0.30, 0.60, 1.0 }, { 0.15, 0.06, 1.0 } };
    const std::vector<uint8_t> tabulatedSrgb = SavedProfile(cmsCreateRGBProfile(&d65, &primaries, curves));
    // The curve is freed only after the profile built from it has been saved to bytes.
    cmsFreeToneCurve(tabulated);
    cmsCloseProfile(reference);

    EXPECT_TRUE(IsSrgbProfile(SrgbProfile()));
    EXPECT_TRUE(IsSrgbProfile(tabulatedSrgb));
    EXPECT_FALSE(IsSrgbProfile(DisplayP3Profile()));
    // Empty input and 200 bytes of filler are not profiles, so they cannot count as sRGB.
    EXPECT_FALSE(IsSrgbProfile({}));
    EXPECT_FALSE(IsSrgbProfile(std::vector<uint8_t>(200, 1)));
}

} // namespace

namespace {

// Adobe RGB as cameras embed it: its primaries, D65 white, a pure power curve.
std::vector<uint8_t> AdobeRgbProfile()
{
    const cmsCIExyY d65 { 0.3127, 0.3290, 1.0 };
    const cmsCIExyYTRIPLE primaries { { 0.64, 0.33, 1.0 }, { 0.21, 0.71, 1.0 }, { 0.15, 0.06, 1.0 } };
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = { curve, curve, curve };
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(curve);
    return SavedProfile(profile);
}

// The tables built from a matrix profile give what Little CMS's own transform
// gives, within a level, over a lattice of the whole colour cube.
TEST(SrgbConvertingSink, MatrixProfilesThroughTablesMatchLittleCms)
{
    // A lattice over the colour cube: red and green in steps of 15 (0 to 255, 18 values each) and
    // blue in steps of 5 (52 values), giving 18 * 18 * 52 = 16848 pixels.
    std::vector<uint8_t> cube;
    for (int red = 0; red < 256; red += 15)
        for (int green = 0; green < 256; green += 15)
            for (int blue = 0; blue < 256; blue += 5)
                cube.insert(cube.end(), { uint8_t(red), uint8_t(green), uint8_t(blue) });
    const int count = static_cast<int>(cube.size() / 3);
    // Two matrix profiles that differ in primaries and in the kind of curve: P3's curve and a pure
    // power curve.
    for (const auto& [name, profile] : { std::pair{ "Display P3", DisplayP3Profile() }, std::pair{ "Adobe RGB", AdobeRgbProfile() } }) {
        // The one-argument call gives the table conversion and passing true gives the reference;
        // both must exist for each profile.
        const auto tables = ConversionToSrgb(profile);
        const auto exact = ConversionToSrgb(profile, true);
        ASSERT_TRUE(tables && exact) << name;
        std::vector<uint8_t> fast(cube.size()), reference(cube.size());
        tables->Convert(cube.data(), fast.data(), count);
        exact->Convert(cube.data(), reference.data(), count);
        int largest = 0;
        for (std::size_t i = 0; i < cube.size(); ++i)
            largest = std::max(largest, std::abs(fast[i] - reference[i]));
        EXPECT_LE(largest, 1) << name;
    }
}

} // namespace

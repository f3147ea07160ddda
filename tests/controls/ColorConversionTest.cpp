/*
 * Checks colour conversion between TColor, QColor and HSL. TColor keeps red in the low byte,
 * giving 0xBBGGRR values, and system colours such as clBtnFace are resolved from the application
 * palette. RgbToHsl gives fractions from 0 to 1, while the scaled form uses 0 to 240 for each
 * part. The conversions back to RGB round halves to even, and AdvancedColor is checked through a
 * table of cases.
 */
#include "Color.h"
#include "FlatUtilitys.h"
#include "HSLUtils.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ColorTest, RgbValuesKeepRedInTheLowByte)
{
    // RGB(0xA0, 0x96, 0x83) packs as 0x83 << 16 | 0x96 << 8 | 0xA0, which is 0x8396A0.
    EXPECT_EQ(RGB(0xA0, 0x96, 0x83), TColor(0x8396A0));
    EXPECT_EQ(ToQColor(TColor(0x8396A0)), QColor(0xA0, 0x96, 0x83));
    EXPECT_EQ(FromQColor(QColor(0xEB, 0xEA, 0xE1)), TColor(0xE1EAEB));
    EXPECT_FALSE(clWhite.IsSystem());
    EXPECT_TRUE(clBtnFace.IsSystem());
    EXPECT_NE(clBtnFace, clBtnShadow);
}

TEST(ColorTest, SystemColoursFollowTheApplicationPalette)
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Dark, QColor(0x01, 0x02, 0x03));
    // The palette is global, so the saved one is restored at the end; a failing EXPECT does not
    // skip that line.
    QApplication::setPalette(palette);
    // The button colour 0x12, 0x34, 0x56 reads back as 0x563412, with red in the low byte.
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x563412u);
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0x030201u);
    EXPECT_EQ(ResolveColor(clBtnFace), TColor(0x563412));
    QApplication::setPalette(saved);
}

struct THslCase {
    std::uint32_t Rgb;
    double Hue, Saturation, Lightness;
    THslScaled Scaled;
};

TEST(HslUtilsTest, RgbToHslTable)
{
    // Values use the low-byte-red order, so 0x0000FF is red and 0xFF0000 is blue. Grey 0x808080
    // has lightness 128/255, and 240 × 128/255 = 120.47 is kept as 120.
    const THslCase cases[] = {
        {0x0000FF, 0.0, 1.0, 0.5, {0, 240, 120}},            // red
        {0x00FF00, 1.0 / 3, 1.0, 0.5, {80, 240, 120}},       // green
        {0xFF0000, 2.0 / 3, 1.0, 0.5, {159, 240, 120}},      // blue
        {0x808080, 0.0, 0.0, 128.0 / 255, {0, 0, 120}},      // grey: no hue, no saturation
        {0xFFFFFF, 0.0, 0.0, 1.0, {0, 0, 240}},
        {0x000000, 0.0, 0.0, 0.0, {0, 0, 0}},
        {0xFF00FF, 5.0 / 6, 1.0, 0.5, {199, 240, 120}},      // magenta: the hue wraps below 0
        {0xE1EAEB, 0.15, 0.2, 230.0 / 255, {36, 48, 216}},   // the flat controls' face colour
        {0x8396A0, 0.1091954, 0.1324201, 0.5705882, {26, 32, 137}},
    };
    for (const THslCase& c : cases) {
        SCOPED_TRACE(c.Rgb);
        const THsl hsl = RgbToHsl(TColor(c.Rgb));
        EXPECT_NEAR(hsl.Hue, c.Hue, 1e-6);
        EXPECT_NEAR(hsl.Saturation, c.Saturation, 1e-6);
        EXPECT_NEAR(hsl.Lightness, c.Lightness, 1e-6);
        const THslScaled scaled = RgbToHslScaled(TColor(c.Rgb));
        EXPECT_EQ(scaled.Hue, c.Scaled.Hue);
        EXPECT_EQ(scaled.Saturation, c.Scaled.Saturation);
        EXPECT_EQ(scaled.Lightness, c.Scaled.Lightness);
    }
}

TEST(HslUtilsTest, HslToRgbTable)
{
    struct TCase {
        double Hue, Saturation, Lightness;
        std::uint32_t Rgb;
    };
    const TCase cases[] = {
        {0.0, 1.0, 0.5, 0x0000FF},
        {2.0 / 3, 1.0, 0.5, 0xFF0000},
        {0.7, 0.0, 1.0, 0xFFFFFF},   // no saturation: the hue is ignored
        {0.3, 0.0, 0.5, 0x808080},   // 127.5 rounds to the even 128
        {0.0, 1.0, 0.25, 0x000080},  // 127.5 again, through the hue path
        {0.0, 0.0, 0.0, 0x000000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rgb);
        EXPECT_EQ(HslToRgb(c.Hue, c.Saturation, c.Lightness), TColor(c.Rgb));
    }
}

TEST(HslUtilsTest, ScaledConversionRoundsHalvesToEven)
{
    // 8/240 of 255 is 8.5 and 40/240 of 255 is 42.5: both go down to the even value.
    EXPECT_EQ(HslScaledToRgb(0, 0, 8), TColor(0x080808));
    EXPECT_EQ(HslScaledToRgb(0, 0, 40), TColor(0x2A2A2A));
    // 9.5625 and 10.625 are no halves and round to the nearest.
    EXPECT_EQ(HslScaledToRgb(0, 0, 9), TColor(0x0A0A0A));
    EXPECT_EQ(HslScaledToRgb(0, 0, 10), TColor(0x0B0B0B));
}

TEST(HslUtilsTest, RoundTripThroughTheScaleIsNotAlwaysExact)
{
    // Blue scales to hue 159, and converting back gives 0xFF0200, with green at 2 instead of 0.
    const THslScaled blue = RgbToHslScaled(TColor(0xFF0000));
    EXPECT_EQ(HslScaledToRgb(blue.Hue, blue.Saturation, blue.Lightness), TColor(0xFF0200));
    const THslScaled grey = RgbToHslScaled(TColor(0x808080));
    EXPECT_EQ(HslScaledToRgb(grey.Hue, grey.Saturation, grey.Lightness), TColor(0x808080));
}

TEST(HslUtilsTest, SystemColoursAreResolvedBeforeConverting)
{
    // Both routes must agree, so RgbToHsl resolves a system colour itself before it converts.
    const THsl direct = RgbToHsl(ResolveColor(clBtnShadow));
    const THsl system = RgbToHsl(clBtnShadow);
    EXPECT_DOUBLE_EQ(direct.Lightness, system.Lightness);
}

TEST(AdvancedColorTest, Table)
{
    struct TCase {
        TColor Base, Fallback;
        int Percent;
        bool Darker;
        TColor Expected;
    };
    const TCase cases[] = {
        {TColor(0xE1EAEB), TColor(0x123456), 0, false, TColor(0x123456)}, // 0 %: the fallback as it is
        {TColor(0xE1EAEB), clBtnFace, 0, true, clBtnFace},                // not even resolved
        {TColor(0xE1EAEB), clWhite, 10, false, TColor(0xFAFBFC)},
        {TColor(0xE1EAEB), clBlack, 50, true, TColor(0xADC6C9)},
        {TColor(0xE1EAEB), clBlack, 10, true, TColor(0xE0EAEB)},          // +10 -10: back through the scale
        {TColor(0xFFFFFF), clBlack, 5, false, TColor(0xFFFFFF)},          // lightened beyond 240 stays white
        {TColor(0xFFFFFF), clBlack, 5, true, TColor(0xFFFFFF)},           // 240 + 10 - 5 is kept at 240
        {RGB(0x20, 0x00, 0x00), clWhite, 50, true, TColor(0x000000)},     // lightness 30: black
        {RGB(0x00, 0x20, 0x40), clWhite, 50, true, TColor(0x000000)},     // for any hue
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Base.Value());
        // Several cases share one base, so a failure is told apart by its percent and expected
        // colour in the message.
        EXPECT_EQ(AdvancedColor(c.Base, c.Fallback, c.Percent, c.Darker), c.Expected);
    }
}

} // namespace

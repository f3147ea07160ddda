/*
 * Converts colours between RGB and hue, saturation and lightness, either as reals from 0 to 1 or
 * on the integer HslScale. RgbToHsl resolves the colour to RGB, then takes lightness from the mean
 * of the largest and smallest channel, saturation from their spread, and hue from which channel is
 * largest. HslToRgb goes back through two bounds, m1 and m2, which HueToChannel samples at three
 * hues a third apart. The scaled pair only multiply or divide around these two.
 */
#include "HSLUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Nearest integer, halves going to the even neighbour.
int Nearest(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Inputs run from -1/3 to 4/3, so one wrap brings hue into 0..1. The channel rises from m1 to m2
// over the first sixth, holds m2 to one half, falls back by two thirds, then stays m1.
double HueToChannel(double m1, double m2, double hue)
{
    if (hue < 0)
        hue += 1;
    else if (hue > 1)
        hue -= 1;
    if (6 * hue < 1)
        return m1 + (m2 - m1) * hue * 6;
    if (2 * hue < 1)
        return m2;
    if (3 * hue < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6;
    return m1;
}

std::uint32_t ChannelByte(double value)
{
    // A value outside 0..1 wraps instead of clamping. For example 0.5 gives 127.5, which rounds to
    // the even 128.
    return static_cast<std::uint32_t>(Nearest(value * 255)) & 0xFFu;
}

} // namespace

THsl RgbToHsl(TColor colour)
{
    const std::uint32_t rgb = ColorToRGB(colour);
    const double r = GetRValue(rgb) / 255.0;
    const double g = GetGValue(rgb) / 255.0;
    const double b = GetBValue(rgb) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    THsl hsl;
    hsl.Lightness = (max + min) / 2;
    if (max == min)
        return hsl;
    const double d = max - min;
    hsl.Saturation = hsl.Lightness < 0.5 ? d / (max + min) : d / (2 - max - min);
    double hue;
    // Red largest gives -1..1, green 1..3 and blue 3..5, in sixths of the circle. For example
    // magenta (1,0,1) matches red first: (0-1)/1 = -1, divided by 6 and raised by 1 it becomes
    // 5/6.
    if (r == max)
        hue = (g - b) / d;
    else if (g == max)
        hue = 2 + (b - r) / d;
    else
        hue = 4 + (r - g) / d;
    hue /= 6;
    if (hue < 0)
        hue += 1;
    hsl.Hue = hue;
    return hsl;
}

TColor HslToRgb(double hue, double saturation, double lightness)
{
    if (saturation == 0) {
        const std::uint32_t v = ChannelByte(lightness);
        return TColor(v | v << 8 | v << 16);
    }
    // For example lightness 0.5 and saturation 1 give m2 = 1 and m1 = 0. Red samples 1/3 and gets
    // m2, so 255. Green samples 0 and gets m1, so 0. Blue wraps -1/3 to 2/3 and falls through to
    // m1, so 0.
    const double m2 = lightness <= 0.5 ? lightness * (1 + saturation)
                                       : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    const std::uint32_t red = ChannelByte(HueToChannel(m1, m2, hue + 1.0 / 3.0));
    const std::uint32_t green = ChannelByte(HueToChannel(m1, m2, hue));
    const std::uint32_t blue = ChannelByte(HueToChannel(m1, m2, hue - 1.0 / 3.0));
    return TColor(red | green << 8 | blue << 16);
}

THslScaled RgbToHslScaled(TColor colour)
{
    const THsl hsl = RgbToHsl(colour);
    // Hue scales by HslScale - 1, so a full hue of 1.0 gives 239, while lightness 0.5 gives 120.
    return {Nearest(hsl.Hue * (HslScale - 1)), Nearest(hsl.Saturation * HslScale),
            Nearest(hsl.Lightness * HslScale)};
}

TColor HslScaledToRgb(int hue, int saturation, int lightness)
{
    return HslToRgb(hue / double(HslScale - 1), saturation / double(HslScale),
                    lightness / double(HslScale));
}

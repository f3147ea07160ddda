#pragma once

#include "Color.h"

// Hue, saturation and lightness, each as a real from 0 to 1.
struct THsl {
    double Hue = 0;
    double Saturation = 0;
    double Lightness = 0;
};

// Hue 0..239, saturation and lightness 0..240: the integer HSL scale.
struct THslScaled {
    int Hue = 0;
    int Saturation = 0;
    int Lightness = 0;
};

inline constexpr int HslScale = 240;

// Hue, saturation and lightness of a colour (a system colour is resolved first).
THsl RgbToHsl(TColor colour);

// The RGB colour of hue, saturation and lightness given as reals from 0 to 1;
// channels are rounded half to even and wrapped to their low 8 bits.
TColor HslToRgb(double hue, double saturation, double lightness);

// RgbToHsl on the integer scale, each value rounded half to even.
THslScaled RgbToHslScaled(TColor colour);

// The RGB colour of scaled hue (0..239), saturation and lightness (0..240).
TColor HslScaledToRgb(int hue, int saturation, int lightness);

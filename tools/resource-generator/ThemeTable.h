#pragma once

#include "Motifs.h"

#include <vector>

// One theme as the generator draws it: its name (the stem of its file names),
// the five colours the gallery player reads, as 0xRRGGBB, and its background.
struct ThemeDefinition {
    const char* name;
    unsigned menuForeColor;        // highlighted menu entry
    unsigned menuBackColor;        // menu bar
    unsigned generalFontForeColor; // titles and captions
    unsigned imageNORangeColor;    // frame of the pictures
    unsigned menuForeFontColor;    // menu text
    MotifFunction drawBackground;
};

// All twenty-five themes in catalogue order.
const std::vector<ThemeDefinition>& ThemeDefinitions();

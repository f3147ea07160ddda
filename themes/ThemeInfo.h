#pragma once

#include <string>

// The five colour texts of a theme, taken verbatim from its colour file and
// written verbatim into the gallery descriptor. Nothing parses or checks them.
struct TThemeInfo {
    std::string menuForeColor;
    std::string menuBackColor;
    std::string generalFontForeColor;
    std::string imageNORangeColor;
    std::string menuForeFontColor;
};

inline constexpr const char* DefaultThemeColour = "0xFFFFFF";

// A theme whose five colours are all DefaultThemeColour.
TThemeInfo DefaultThemeInfo();

// Sets theme to the defaults, then, when colourFileName exists, reads the five
// attributes of its root element (whatever the element is called); a missing
// attribute gives an empty text. A missing file leaves the defaults and
// reports nothing. A file that cannot be read or is not well-formed throws
// EAppError with the reader's message, and theme still holds the defaults.
void LoadThemeColours(const std::string& colourFileName, TThemeInfo& theme);
// The same, returning the colours; throws as above.
TThemeInfo LoadThemeColours(const std::string& colourFileName);

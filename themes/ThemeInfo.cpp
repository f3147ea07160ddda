/*
 * Reads a theme's five colour texts from the root element of its colour file, and falls back to
 * DefaultThemeColour when the file is absent.
 */
#include "ThemeInfo.h"

#include "XmlDocument.h"

#include <filesystem>

TThemeInfo DefaultThemeInfo()
{
    return {DefaultThemeColour, DefaultThemeColour, DefaultThemeColour, DefaultThemeColour, DefaultThemeColour};
}

void LoadThemeColours(const std::string& colourFileName, TThemeInfo& theme)
{
    // Resetting first means that a missing file, or a throw from LoadFromFile, leaves the defaults
    // rather than the caller's earlier colours.
    theme = DefaultThemeInfo();
    std::error_code ignored;
    // With the error_code overload, a path that cannot be checked returns false instead of
    // throwing, and is treated as missing.
    if (!std::filesystem::exists(colourFileName, ignored))
        return;
    TXmlDocument document;
    document.LoadFromFile(colourFileName);
    const pugi::xml_node root = document.Root();
    theme.menuForeColor = root.attribute("menuForeColor").value();
    theme.menuBackColor = root.attribute("menuBackColor").value();
    theme.generalFontForeColor = root.attribute("generalFontForeColor").value();
    theme.imageNORangeColor = root.attribute("imageNORangeColor").value();
    theme.menuForeFontColor = root.attribute("menuForeFontColor").value();
}

TThemeInfo LoadThemeColours(const std::string& colourFileName)
{
    TThemeInfo theme;
    LoadThemeColours(colourFileName, theme);
    return theme;
}

#pragma once

#include <string>
#include <vector>

// One category of the fixed theme catalogue with its theme names in display order.
struct TThemeCategory {
    std::string Name;
    std::vector<std::string> Themes;
};

// The theme that is current from start-up on.
inline constexpr const char* StartupThemeName = "Standard";

// The twenty-five themes in their five categories, in display order. Names are
// verbatim (case, spaces, brackets) since they are the stems of the file names.
const std::vector<TThemeCategory>& ThemeCatalogue();
// Whether name is one of the catalogue's themes (exact, case-sensitive); false for categories.
bool IsThemeName(const std::string& name);

// ApplicationFolder() + "thumbs/" + name + ".jpg": the theme's preview picture.
std::string ThemePreviewPath(const std::string& name);
// ApplicationFolder() + "themes/" + name + ".xml": the theme's colour file.
std::string ThemeColourPath(const std::string& name);
// ApplicationFolder() + "themes/" + name + "_bg.jpg": the gallery's background picture.
std::string ThemeBackgroundPath(const std::string& name);

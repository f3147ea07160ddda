/*
 * Holds the fixed catalogue of theme categories and names, checks names against it, and builds
 * each theme's resource paths by appending a folder and the exact name to ApplicationFolder().
 */
#include "ThemeCatalogue.h"

#include "AppFolder.h"

#include <algorithm>

const std::vector<TThemeCategory>& ThemeCatalogue()
{
    // Built once on the first call and shared after that. The names are also file stems, so
    // renaming a theme here means renaming its files as well.
    static const std::vector<TThemeCategory> catalogue = {
        {"Festival", {"Christmas", "New Year", "Valentine", "Halloween", "Thanks giving", "April fool day", "Birthday"}},
        {"Tour", {"mountaineering", "Skating", "Boating", "Swimming", "Camping", "Picnic"}},
        {"Life", {"Family", "Clothing", "Food", "House", "Tools", "Vehicle"}},
        {"Seasons", {"Spring", "Summer", "Autumn", "Winter"}},
        {"Other", {"Standard", "Other (1)"}},
    };
    return catalogue;
}

bool IsThemeName(const std::string& name)
{
    // Compares exactly and case-sensitively across every category's Themes, so a category name
    // such as "Tour" gives false.
    return std::ranges::any_of(ThemeCatalogue(), [&](const TThemeCategory& category) {
        return std::ranges::find(category.Themes, name) != category.Themes.end();
    });
}

std::string ThemePreviewPath(const std::string& name)
{
    return ApplicationFolder() + ResourcePath::ThumbsFolder + name + ".jpg";
}

std::string ThemeColourPath(const std::string& name)
{
    return ApplicationFolder() + ResourcePath::ThemesFolder + name + ".xml";
}

std::string ThemeBackgroundPath(const std::string& name)
{
    return ApplicationFolder() + ResourcePath::ThemesFolder + name + "_bg.jpg";
}

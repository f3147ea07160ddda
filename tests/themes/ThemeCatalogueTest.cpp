/*
 * Checks the fixed theme catalogue that ThemeCatalogue() returns, the exact-match lookup
 * IsThemeName, and the three path builders that put a theme name, unchanged, into a file path
 * under ApplicationFolder().
 */
#include "AppFolder.h"
#include "ThemeCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// Five categories of 7, 6, 6, 4 and 2 themes make the twenty-five of the test's name; ElementsAre
// also fixes their order and spelling, odd capitals included.
TEST(ThemeCatalogue, HoldsTwentyFiveThemesInFiveCategoriesInDisplayOrder)
{
    const auto& catalogue = ThemeCatalogue();
    ASSERT_EQ(catalogue.size(), 5u);
    EXPECT_EQ(catalogue[0].Name, "Festival");
    EXPECT_THAT(catalogue[0].Themes, ElementsAre("Christmas", "New Year", "Valentine", "Halloween",
                                                 "Thanks giving", "April fool day", "Birthday"));
    EXPECT_EQ(catalogue[1].Name, "Tour");
    EXPECT_THAT(catalogue[1].Themes, ElementsAre("mountaineering", "Skating", "Boating", "Swimming", "Camping", "Picnic"));
    EXPECT_EQ(catalogue[2].Name, "Life");
    EXPECT_THAT(catalogue[2].Themes, ElementsAre("Family", "Clothing", "Food", "House", "Tools", "Vehicle"));
    EXPECT_EQ(catalogue[3].Name, "Seasons");
    EXPECT_THAT(catalogue[3].Themes, ElementsAre("Spring", "Summer", "Autumn", "Winter"));
    EXPECT_EQ(catalogue[4].Name, "Other");
    EXPECT_THAT(catalogue[4].Themes, ElementsAre("Standard", "Other (1)"));
}

// Matching is case sensitive and covers themes only, so a category name and the empty string are
// not theme names.
TEST(ThemeCatalogue, KnowsThemeNamesExactly)
{
    EXPECT_TRUE(IsThemeName(StartupThemeName));
    EXPECT_TRUE(IsThemeName("mountaineering"));
    EXPECT_TRUE(IsThemeName("Other (1)"));
    EXPECT_FALSE(IsThemeName("Mountaineering"));
    EXPECT_FALSE(IsThemeName("Festival"));
    EXPECT_FALSE(IsThemeName(""));
}

// Spaces and brackets stay as typed; previews go under thumbs/ with .jpg, colours under themes/
// with .xml, and backgrounds under themes/ with _bg.jpg.
TEST(ThemeCatalogue, FormsFileNamesWithTheNameVerbatim)
{
    const std::string folder = ApplicationFolder();
    EXPECT_EQ(ThemePreviewPath("New Year"), folder + "thumbs/New Year.jpg");
    EXPECT_EQ(ThemeColourPath("Other (1)"), folder + "themes/Other (1).xml");
    EXPECT_EQ(ThemeBackgroundPath("April fool day"), folder + "themes/April fool day_bg.jpg");
}

// Loading a theme whose files are missing or damaged. This program's
// application folder holds only the theme files its tests write; each test
// uses theme names that no other test here touches.
#include "AppFolder.h"
#include "AppError.h"
#include "Image.h"
#include "PictureLoader.h"
#include "ThemeCatalogue.h"
#include "WindowTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Binary mode writes the text byte for byte with no line-end translation, and trunc replaces an
// earlier file of the same name. The temporary stream closes at the end of the statement, so the
// file is complete before the next line reads it.
void WriteText(const std::string& fileName, const std::string& text)
{
    std::ofstream(fileName, std::ios::binary | std::ios::trunc) << text;
}

// The tests below expect the colours to come from the root element's attributes whatever the root
// is called. The fifth value is no colour, and the first test shows it is still taken verbatim.
const char* const AllColours =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<skin menuForeColor="0x111111" menuBackColor="0x222222" generalFontForeColor="0x333333")"
    R"( imageNORangeColor="0x444444" menuForeFontColor="not a colour"/>)";

// Each test gets a freshly shown main window from TShownMainForm, and protected inheritance lets
// the test bodies reach its form and desktop directly.
class ThemeFailures : public ::testing::Test, protected TShownMainForm {
protected:
    // This runs once before the suite, so the previews and colour files the tests write have
    // folders to go into. mkpath also succeeds when the folder already exists.
    static void SetUpTestSuite()
    {
        QDir().mkpath(QString::fromStdString(ApplicationFolder() + "thumbs"));
        QDir().mkpath(QString::fromStdString(ApplicationFolder() + "themes"));
    }

    // Makes name current through the window's own operation.
    void Choose(const std::string& name)
    {
        // The name is set before LoadTheme runs; the broken-colour test checks that this name
        // stays current even when loading throws.
        form.ThemesPage->CurrentThemeName = name;
        form.ThemesPage->LoadTheme();
    }

    // A theme with a readable preview of one colour and the colour file above.
    void WriteGoodTheme(const std::string& name, uint8_t red)
    {
        // The red value differs between themes, so two previews of the same size still compare
        // unequal as pixels.
        WriteSolidJpeg(ThemePreviewPath(name), 40, 30, red, 80, 80);
        WriteText(ThemeColourPath(name), AllColours);
    }

    // Converting to QImage lets tests compare the shown picture both by size and pixel by pixel.
    QImage ShownPreview() const { return form.ThemesPage->pnl1_template1Preview->picture().toImage(); }

    void ExpectDefaultColours() const
    {
        // All five colour fields must equal DefaultThemeColour; the tests call this after a failed
        // or partial load.
        for (const std::string* colour : {&form.ThemesPage->CurrentTheme.menuForeColor, &form.ThemesPage->CurrentTheme.menuBackColor,
                                          &form.ThemesPage->CurrentTheme.generalFontForeColor,
                                          &form.ThemesPage->CurrentTheme.imageNORangeColor, &form.ThemesPage->CurrentTheme.menuForeFontColor})
            EXPECT_EQ(*colour, DefaultThemeColour);
    }
};

} // namespace

TEST_F(ThemeFailures, AThemeWithBothFilesTakesTheColoursVerbatim)
{
    WriteGoodTheme("Thanks giving", 10);
    Choose("Thanks giving");
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuForeColor, "0x111111");
    EXPECT_EQ(form.ThemesPage->CurrentTheme.imageNORangeColor, "0x444444");
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuForeFontColor, "not a colour");
    EXPECT_EQ(ShownPreview().size(), QSize(40, 30));
}

// Camping has a colour file but no preview, so the picture must stay Christmas's while the colours
// still change.
TEST_F(ThemeFailures, AMissingPreviewKeepsThePictureAndStillReadsTheColours)
{
    WriteGoodTheme("Christmas", 200);
    Choose("Christmas");
    const QImage before = ShownPreview();
    WriteText(ThemeColourPath("Camping"), AllColours);
    Choose("Camping");
    EXPECT_EQ(ShownPreview(), before);
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuBackColor, "0x222222");
}

// There is no colour file and no exception is expected, because Choose would let one escape and
// fail the test.
TEST_F(ThemeFailures, AMissingColourFileGivesTheDefaultColoursSilently)
{
    WriteSolidJpeg(ThemePreviewPath("New Year"), 50, 20, 30, 30, 200);
    Choose("New Year");
    EXPECT_EQ(ShownPreview().size(), QSize(50, 20));
    ExpectDefaultColours();
}

// The root lacks menuBackColor, so that field becomes empty rather than the default. The child's
// attribute of the same name is not used.
TEST_F(ThemeFailures, AMissingAttributeGivesAnEmptyColour)
{
    WriteText(ThemeColourPath("Valentine"),
              R"(<theme menuForeColor="a" generalFontForeColor="c" imageNORangeColor="d" menuForeFontColor="e">)"
              R"(<extra menuBackColor="ignored"/></theme>)");
    Choose("Valentine");
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuForeColor, "a");
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuBackColor, "");
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuForeFontColor, "e");
}

// Halloween is loaded first, so the defaults checked at the end can only come from the failed load
// resetting the colours.
TEST_F(ThemeFailures, ABrokenColourFileIsReportedAfterThePreviewChanged)
{
    WriteGoodTheme("Halloween", 10);
    Choose("Halloween");
    WriteSolidJpeg(ThemePreviewPath("Birthday"), 33, 33, 250, 250, 0);
    WriteText(ThemeColourPath("Birthday"), "<theme menuForeColor=\"0x1\"\n<broken");
    // ADD_FAILURE does not end the test, so the checks after the catch run whether or not Choose
    // threw.
    try {
        Choose("Birthday");
        ADD_FAILURE() << "a broken colour file must be reported";
    } catch (const EAppError& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
    EXPECT_EQ(form.ThemesPage->CurrentThemeName, "Birthday");
    EXPECT_EQ(ShownPreview().size(), QSize(33, 33));
    ExpectDefaultColours();
}

// The preview starts with a few header bytes followed by text that no decoder reads. The good
// colour file must stay unread, so the colours end as defaults.
TEST_F(ThemeFailures, AnUnreadablePreviewIsReportedAndTheColourFileIsNotRead)
{
    WriteGoodTheme("Boating", 10);
    Choose("Boating");
    const QImage before = ShownPreview();
    WriteText(ThemePreviewPath("Swimming"), "\xFF\xD8\xFF\xE0 not really a JPEG");
    WriteText(ThemeColourPath("Swimming"), AllColours);
    EXPECT_THROW(Choose("Swimming"), EAppError);
    EXPECT_EQ(ShownPreview(), before);
    ExpectDefaultColours();
}

// The fixture's window already exists, so only the window built here starts up with the damaged
// preview. The error is kept in StartupError instead of being thrown.
TEST_F(ThemeFailures, ADamagedStartupThemeDoesNotStopStartUp)
{
    WriteText(ThemePreviewPath(StartupThemeName), "not a picture at all");
    TShownMainForm started;
    EXPECT_FALSE(started.form.StartupError().empty());
    EXPECT_EQ(started.form.ThemesPage->CurrentThemeName, StartupThemeName);
    EXPECT_EQ(started.form.CurrentPage, 0);
    EXPECT_TRUE(started.form.ThemesPage->pnl1_treeThemes->isVisible());
    EXPECT_EQ(started.applicationInfo.HelpFile, "help.chm") << "settings are read after the failure";
    // Removing the file lets later windows in this program start with a usable theme.
    QDir().remove(QString::fromStdString(ThemePreviewPath(StartupThemeName)));
}

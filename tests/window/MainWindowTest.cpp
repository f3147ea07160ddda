// The main window as a person meets it: start-up, the tabs and pages, the
// hints in the status line, the theme tree, dragging, help and the About box.
#include "AppFolder.h"
#include "ControlTestSupport.h"
#include "Image.h"
#include "MouseEffectImage.h"
#include "PictureLoader.h"
#include "TempFolder.h"
#include "TFlatButtonUnit.h"
#include "ThemeCatalogue.h"
#include "TwoStatesPicButton.h"
#include "WindowTestSupport.h"
#include "aboutUnit.h"

#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Snapshots are saved under the build directory; the tests that save them create the folder first.
const QString PagesFolder = QString(PICTAVO_BUILD_DIR) + "/window-pages/";

bool SamePicture(const QPixmap& shown, const QImage& expected)
{
    // Both sides are converted to RGB32 so that different pixel formats don't cause a mismatch;
    // the images are equal only when their sizes and every pixel agree.
    return shown.toImage().convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32);
}

// Each function below lists the widgets of one page or group, whose visibility ExpectPage checks
// as a whole.
std::vector<QWidget*> ThemesPage(const TMainForm& form)
{
    return {form.ThemesPage->pnl1_template1Preview, form.ThemesPage->pnl1_treeThemes, form.ThemesPage->pnl1_lbl_Title};
}

std::vector<QWidget*> AlbumsPage(const TMainForm& form)
{
    return {form.AlbumsPage->pnl2_ScrollBoxPhotos, form.AlbumsPage->pnl2_ScrollBoxAlbum, form.AlbumsPage->pnl2_btnAddAlbum, form.AlbumsPage->pnl2_btnDeleteAlbum,
            form.AlbumsPage->pnl2_btnAddPhotos,    form.AlbumsPage->pnl2_btnDeletePhotos, form.AlbumsPage->pnl2_lbl_title};
}

std::vector<QWidget*> AlbumGroup(const TMainForm& form)
{
    return {form.AlbumsPage->pnl2_album_title,    form.AlbumsPage->pnl2_album_date, form.AlbumsPage->pnl2_album_amount, form.AlbumsPage->pnl2_album_desc,
            form.AlbumsPage->pnl2_album_calender, form.AlbumsPage->pnl2_albumInfo,  form.AlbumsPage->pnl2_icon_album};
}

std::vector<QWidget*> PhotoGroup(const TMainForm& form)
{
    return {form.AlbumsPage->pnl2_photo_title, form.AlbumsPage->pnl2_photo_album, form.AlbumsPage->pnl2_photo_filesize, form.AlbumsPage->pnl2_photo_imagesize,
            form.AlbumsPage->pnl2_photoInfo,   form.AlbumsPage->pnl2_img_preview, form.AlbumsPage->pnl2_icon_photo};
}

std::vector<QWidget*> BuildPage(const TMainForm& form)
{
    return {form.BuildPage->pnl3_pnlContainer,  form.BuildPage->pnl3_btnBuildNow,      form.BuildPage->pnl3_extra_info, form.BuildPage->pnl3_edtAlbumTitle,
            form.BuildPage->pnl3_edtOutputPath, form.BuildPage->pnl3_btnSetOutputPath, form.BuildPage->pnl3_chkPreview};
}

// Every widget of group is shown (or hidden) in the window.
void ExpectShown(const std::vector<QWidget*>& group, bool shown, const char* what)
{
    for (QWidget* widget : group)
        EXPECT_EQ(widget->isVisible(), shown) << what << ": " << widget->metaObject()->className() << " at "
                                               << widget->x() << "," << widget->y();
}

void ExpectPage(TMainForm& form, int page, bool photoInfo = false)
{
    // Exactly one tab button is down, the one for page; on the albums page photoInfo decides which
    // of the album and photo groups shows, and the other stays hidden.
    EXPECT_EQ(form.CurrentPage, page);
    EXPECT_EQ(form.pnl1_btnSelectTemplates->downState(), page == 0);
    EXPECT_EQ(form.pnl2_btnEditAlbums->downState(), page == 1);
    EXPECT_EQ(form.pnl3_btnBuild->downState(), page == 2);
    ExpectShown(ThemesPage(form), page == 0, "themes page");
    ExpectShown(AlbumsPage(form), page == 1, "albums page");
    ExpectShown(AlbumGroup(form), page == 1 && !photoInfo, "album group");
    ExpectShown(PhotoGroup(form), page == 1 && photoInfo, "photo group");
    ExpectShown(BuildPage(form), page == 2, "build page");
    // The month calendar is expected to be hidden after every page update, even one made while it
    // was shown.
    EXPECT_FALSE(form.AlbumsPage->MonthCalendar1()->isVisible());
}

QTreeWidgetItem* ThemeEntry(QTreeWidget* tree, const QString& name)
{
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // nullptr when the name is missing or appears more than once, so callers can assert that the
    // match is unique.
    return found.size() == 1 ? found.front() : nullptr;
}

void ExpectCurrentTheme(const TMainForm& form, const std::string& name)
{
    EXPECT_EQ(form.ThemesPage->CurrentThemeName, name);
    // The current theme's five colour fields must match the ones read from the theme's colour
    // file, and its preview must match the theme's picture pixel by pixel.
    const TThemeInfo expected = LoadThemeColours(ThemeColourPath(name));
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuForeColor, expected.menuForeColor) << name;
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuBackColor, expected.menuBackColor) << name;
    EXPECT_EQ(form.ThemesPage->CurrentTheme.generalFontForeColor, expected.generalFontForeColor) << name;
    EXPECT_EQ(form.ThemesPage->CurrentTheme.imageNORangeColor, expected.imageNORangeColor) << name;
    EXPECT_EQ(form.ThemesPage->CurrentTheme.menuForeFontColor, expected.menuForeFontColor) << name;
    EXPECT_TRUE(SamePicture(form.ThemesPage->pnl1_template1Preview->picture(), LoadPicture(ThemePreviewPath(name)))) << name;
}

class MainWindow : public ::testing::Test, protected TShownMainForm {
protected:
    // The pointer starts away from every control, so no hover hint is in the status line at the
    // start.
    void SetUp() override { MovePointerAway(); }
};

} // namespace

TEST_F(MainWindow, StartsOnTheThemesPageWithStandardAndTheSettingsRead)
{
    EXPECT_EQ(form.size(), QSize(800, 498));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowTitle(), "Pictavo Vovevar");
    EXPECT_EQ(form.StartupError(), "");
    ExpectPage(form, 0);
    EXPECT_EQ(form.AlbumsPage->pnl2_lbl_title->text(), "ALBUM INFORMATION");
    EXPECT_EQ(form.ThemesPage->pnl1_lbl_Title->text(), "THEMES ");

    ExpectCurrentTheme(form, "Standard");
    // Colours equal to DefaultThemeColour would mean the Standard colour file was not read.
    EXPECT_NE(form.ThemesPage->CurrentTheme.menuBackColor, DefaultThemeColour) << "the shipped Standard colours are read";
    EXPECT_EQ(form.ThemesPage->pnl1_template1Preview->pos(), QPoint(54, 122));

    EXPECT_EQ(applicationInfo.HelpFile, "help.html");
    EXPECT_EQ(applicationInfo.Homepage, "https://pictavo.example.org/");
    EXPECT_EQ(form.lblStatusBar->text(), "");
    EXPECT_FALSE(form.pnl2_ProgAddPhotos->isVisible());
    EXPECT_FALSE(form.AlbumsPage->thumbImages->isVisible());
}

TEST_F(MainWindow, TheThemeTreeHoldsTheCatalogueCollapsedWithNothingSelected)
{
    QTreeWidget* tree = form.ThemesPage->pnl1_treeThemes;
    EXPECT_EQ(tree->geometry(), QRect(507, 108, 276, 348));
    EXPECT_EQ(tree->indentation(), 35);
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    // The tree may hold the focus, and with it a current category, but no theme is chosen.
    EXPECT_TRUE(tree->selectedItems().isEmpty());
    // A current item is allowed only when it is a top-level category.
    EXPECT_TRUE(tree->currentItem() == nullptr || tree->currentItem()->parent() == nullptr);
    int themes = 0;
    // Categories follow the catalogue's order and their children follow its theme lists, 25 themes
    // in all, none editable.
    for (int c = 0; c < tree->topLevelItemCount(); ++c) {
        QTreeWidgetItem* category = tree->topLevelItem(c);
        EXPECT_EQ(category->text(0).toStdString(), ThemeCatalogue()[c].Name);
        EXPECT_FALSE(category->isExpanded());
        EXPECT_FALSE(category->flags() & Qt::ItemIsEditable);
        for (int t = 0; t < category->childCount(); ++t, ++themes)
            EXPECT_EQ(category->child(t)->text(0).toStdString(), ThemeCatalogue()[c].Themes[t]);
    }
    EXPECT_EQ(themes, 25);
    EXPECT_EQ(tree->palette().color(QPalette::Base), QColor(0x16, 0x20, 0x29));
    EXPECT_EQ(tree->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(MainWindow, EachTabShowsItsPageAndStaysDownWhenClickedAgain)
{
    struct TTab {
        TTwoStatesPicButton* button;
        int page;
    };
    // Each tab is clicked twice in a row; the second click must leave it down and on the same
    // page.
    const TTab tabs[] = {{form.pnl3_btnBuild, 2},     {form.pnl3_btnBuild, 2},
                         {form.pnl2_btnEditAlbums, 1}, {form.pnl2_btnEditAlbums, 1},
                         {form.pnl1_btnSelectTemplates, 0}, {form.pnl1_btnSelectTemplates, 0},
                         {form.pnl2_btnEditAlbums, 1}, {form.pnl3_btnBuild, 2}};
    for (const TTab& tab : tabs) {
        QTest::mouseClick(tab.button, Qt::LeftButton);
        ExpectPage(form, tab.page);
    }
}

TEST_F(MainWindow, TheAlbumsPageShowsTheGroupThatShowPhotoInfoNames)
{
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    // The calendar is shown before the update, so ExpectPage checks that the update hides it
    // again.
    form.AlbumsPage->MonthCalendar1()->show();
    form.AlbumsPage->ShowPhotoInfo = true;
    form.UpdatePage();
    ExpectPage(form, 1, true);
    EXPECT_EQ(form.AlbumsPage->pnl2_lbl_title->text(), "PHOTO INFORMATION");

    form.AlbumsPage->ShowPhotoInfo = false;
    form.UpdatePage();
    ExpectPage(form, 1, false);
    EXPECT_EQ(form.AlbumsPage->pnl2_lbl_title->text(), "ALBUM INFORMATION");
}

TEST_F(MainWindow, ThePointedControlsHintShowsInTheStatusLine)
{
    struct TPointAt {
        QWidget* widget;
        QString hint;
    };
    const TPointAt steps[] = {
        {form.MouseEffectImage1, "About"},        {form.MouseEffectImage4, ""},
        {form.MouseEffectImage5, "Minimize"},     {form.MouseEffectImage6, "Close"},
        {form.pnl1_BackGround, ""},               {form.MouseEffectImage8, "Load project"},
        {form.MouseEffectImage7, "Save project"}, {form.ThemesPage->pnl1_template1Preview, ""},
    };
    for (const TPointAt& step : steps) {
        // Hovering over a widget puts its hint in the status line and makes it the tooltip; a
        // widget with an empty hint clears the line.
        MovePointer(step.widget, step.widget->rect().center());
        EXPECT_EQ(form.lblStatusBar->text(), step.hint) << step.widget->metaObject()->className();
        EXPECT_EQ(step.widget->toolTip(), step.hint);
    }

    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    const TPointAt albumButtons[] = {{form.AlbumsPage->pnl2_btnAddAlbum, "Add a new album"},
                                     {form.AlbumsPage->pnl2_btnDeleteAlbum, "Delete this album"},
                                     {form.AlbumsPage->pnl2_btnAddPhotos, "Add photo(s)"},
                                     {form.AlbumsPage->pnl2_btnDeletePhotos, "Delete this photo"}};
    for (const TPointAt& step : albumButtons) {
        MovePointer(step.widget, step.widget->rect().center());
        EXPECT_EQ(form.lblStatusBar->text(), step.hint);
    }
}

TEST_F(MainWindow, ClickingAThemeShowsItsPreviewAndReadsItsColours)
{
    QTreeWidget* tree = form.ThemesPage->pnl1_treeThemes;
    QTreeWidgetItem* winter = ThemeEntry(tree, "Winter");
    ASSERT_NE(winter, nullptr);
    // The category is expanded and scrolled into view so that visualItemRect gives a point on
    // screen for the click.
    tree->expandItem(winter->parent());
    tree->scrollToItem(winter);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(winter).center());
    ExpectCurrentTheme(form, "Winter");

    // A category changes nothing.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(winter->parent()).center());
    ExpectCurrentTheme(form, "Winter");

    // This theme lies in another category, so the clicks cover more than one branch.
    QTreeWidgetItem* other = ThemeEntry(tree, "Other (1)");
    ASSERT_NE(other, nullptr);
    tree->expandItem(other->parent());
    tree->scrollToItem(other);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
    ExpectCurrentTheme(form, "Other (1)");
}

TEST_F(MainWindow, MovingThroughTheTreeWithTheKeyboardLoadsEveryThemePassed)
{
    QTreeWidget* tree = form.ThemesPage->pnl1_treeThemes;
    // Key events need the active window with the tree focused.
    ASSERT_TRUE(ShowActive(form));
    tree->setFocus();
    // Making the first category current leaves the start theme, Standard.
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_EQ(form.ThemesPage->CurrentThemeName, "Standard");

    QTest::keyClick(tree, Qt::Key_Right); // opens "Festival"
    // Each Down moves to the next theme of the opened first category and loads it.
    for (const std::string& theme : ThemeCatalogue().front().Themes) {
        QTest::keyClick(tree, Qt::Key_Down);
        ExpectCurrentTheme(form, theme);
    }
    QTest::keyClick(tree, Qt::Key_Down); // onto the closed "Tour"
    // Moving onto a category leaves the last theme passed as the current one.
    EXPECT_EQ(form.ThemesPage->CurrentThemeName, ThemeCatalogue().front().Themes.back());
}

TEST_F(MainWindow, OnlyTheLeftButtonDragsTheWindowByItsBackground)
{
    // On the background, a right-button press moves nothing, while a left-button press moves the
    // window once.
    const QPoint onBackground(200, 20);
    QTest::mousePress(form.pnl1_BackGround, Qt::RightButton, {}, onBackground);
    QTest::mouseRelease(form.pnl1_BackGround, Qt::RightButton, {}, onBackground);
    EXPECT_EQ(desktop->windowMoves, 0);

    QTest::mousePress(form.pnl1_BackGround, Qt::LeftButton, {}, onBackground);
    QTest::mouseRelease(form.pnl1_BackGround, Qt::LeftButton, {}, onBackground);
    EXPECT_EQ(desktop->windowMoves, 1);

    // Called directly with both buttons held, the handler still counts as a left press and moves
    // the window.
    form.pnl1_BackGroundMouseDown(Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(desktop->windowMoves, 2);
}

TEST_F(MainWindow, HelpOpensTheDocumentOfTheApplicationFolderFromAnyWorkingFolder)
{
    const QString before = QDir::currentPath();
    const TTempFolder elsewhere;
    // The working folder is changed only for the click and restored before any assertion can
    // return early.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(elsewhere.Path())));
    QTest::mouseClick(form.MouseEffectImage4, Qt::LeftButton);
    QDir::setCurrent(before);
    ASSERT_EQ(desktop->openedDocuments.size(), 1u);
    // The document path is built from the application folder, not from the working folder in
    // effect at the click.
    EXPECT_EQ(desktop->openedDocuments.front(), ApplicationFolder() + "help.html");
}

TEST_F(MainWindow, CloseAndMinimiseActOnTheWindow)
{
    QTest::mouseClick(form.MouseEffectImage5, Qt::LeftButton);
    EXPECT_TRUE(form.isMinimized());
    // The window is restored after minimising, so the close button is clicked on a normal window.
    form.showNormal();
    QTest::mouseClick(form.MouseEffectImage6, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainWindow, TheAboutBoxShowsTheHomePageAndClosesWithContinue)
{
    applicationInfo.Homepage = "https://example.net/pictavo";
    ASSERT_TRUE(QDir().mkpath(PagesFolder));
    bool seen = false;
    // The About box is modal; the zero-delay timer queued before the click runs inside its event
    // loop, checks it, saves a picture of it and closes it with FlatButton2.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_EQ(about->windowTitle(), "About");
        EXPECT_EQ(about->size(), QSize(280, 182));
        EXPECT_EQ(about->Label1->text(), "Pictavo Vovevar");
        EXPECT_EQ(about->Label2->text(), "(Version 1.20)");
        EXPECT_EQ(about->lblUrl->text(), "https://example.net/pictavo");
        EXPECT_EQ(about->lblUrl->pos(), QPoint(36, 125));
        EXPECT_EQ(about->Label4->text(), SupportAddress);
        EXPECT_EQ(about->FlatButton2->geometry(), QRect(184, 147, 71, 19));
        EXPECT_TRUE(about->grab().save(PagesFolder + "about.png"));
        QTest::mouseClick(about->FlatButton2, Qt::LeftButton);
    });
    QTest::mouseClick(form.MouseEffectImage1, Qt::LeftButton);
    EXPECT_TRUE(seen);
    // No modal window may be left once the click returns.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindow, EachPageIsRenderedForALook)
{
    ASSERT_TRUE(QDir().mkpath(PagesFolder));
    const auto save = [&](const QString& name) {
        // Pending events are processed first, so the snapshot shows the page as last updated.
        QApplication::processEvents();
        const QImage page = Snapshot(form);
        EXPECT_TRUE(page.save(PagesFolder + name + ".png")) << name.toStdString();
        return page;
    };
    const QImage themes = save("1-themes");
    QTest::mouseClick(form.pnl2_btnEditAlbums, Qt::LeftButton);
    const QImage albumInformation = save("2-albums-album-information");
    form.AlbumsPage->ShowPhotoInfo = true;
    form.UpdatePage();
    const QImage photoInformation = save("2-albums-photo-information");
    // Reset without an update of its own; the build tab's click updates the page.
    form.AlbumsPage->ShowPhotoInfo = false;
    QTest::mouseClick(form.pnl3_btnBuild, Qt::LeftButton);
    const QImage build = save("3-build");

    // In each snapshot the current tab must show its down picture, the others their up pictures,
    // and each page must show its own icon or panel picture.
    EXPECT_TRUE(ShowsSkinPicture(themes, form.pnl1_btnSelectTemplates, "tab_templates_down"));
    EXPECT_TRUE(ShowsSkinPicture(themes, form.pnl2_btnEditAlbums, "tab_albums_up"));
    EXPECT_TRUE(ShowsSkinPicture(themes, form.pnl3_btnBuild, "tab_build_up"));
    EXPECT_TRUE(ShowsSkinPicture(albumInformation, form.pnl1_btnSelectTemplates, "tab_templates_up"));
    EXPECT_TRUE(ShowsSkinPicture(albumInformation, form.pnl2_btnEditAlbums, "tab_albums_down"));
    EXPECT_TRUE(ShowsSkinPicture(albumInformation, form.AlbumsPage->pnl2_icon_album, "icon_album"));
    EXPECT_TRUE(ShowsSkinPicture(photoInformation, form.pnl2_btnEditAlbums, "tab_albums_down"));
    EXPECT_TRUE(ShowsSkinPicture(photoInformation, form.AlbumsPage->pnl2_icon_photo, "icon_photo"));
    EXPECT_TRUE(ShowsSkinPicture(build, form.pnl2_btnEditAlbums, "tab_albums_up"));
    EXPECT_TRUE(ShowsSkinPicture(build, form.pnl3_btnBuild, "tab_build_down"));
    EXPECT_TRUE(ShowsSkinPicture(build, form.BuildPage->pnl3_extra_info, "extra_info"));
}

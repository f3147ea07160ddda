/*
 * Themes page: a preview picture, a two-level tree of catalogue categories and their themes, and a
 * caption. Choosing a theme in the tree sets CurrentThemeName and calls LoadTheme, which resets
 * CurrentTheme to defaults, shows the theme's preview file if it exists and reads its colour file.
 * LoadStartupTheme does the same for the start-up theme, but it catches any failure and returns
 * its message instead of throwing.
 */
#include "ThemesPage.h"

#include "Image.h"
#include "PictureLoader.h"
#include "SkinnedWidgets.h"
#include "ThemeCatalogue.h"

#include <QLabel>
#include <QTreeWidget>

#include <exception>
#include <filesystem>

namespace {

// The error_code overload does not throw. An unreadable path simply reports false.
bool FileExists(const std::string& fileName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}

} // namespace

TThemesPage::TThemesPage(QWidget* window) : TWindowPage(window)
{
    using namespace WindowDesign;
    pnl1_template1Preview = MakePicture(window, ThemePreview.Rect);
    // The control takes on the size of each picture it is given.
    pnl1_template1Preview->setAutoSize(true);

    pnl1_treeThemes = new QTreeWidget(window);
    pnl1_treeThemes->setGeometry(ThemeTree);
    pnl1_treeThemes->setHeaderHidden(true);
    pnl1_treeThemes->setIndentation(ThemeTreeIndent);
    pnl1_treeThemes->setIconSize(ThemeTreeIconSize);
    pnl1_treeThemes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pnl1_treeThemes->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Base fills the tree, Text colours the entries, and WindowText draws the plain box frame.
    SetColour(pnl1_treeThemes, QPalette::Base, QColor(ThemeTreeBack));
    SetColour(pnl1_treeThemes, QPalette::Text, QColor(ThemeTreeText));
    SetColour(pnl1_treeThemes, QPalette::WindowText, QColor(ThemeTreeFrame));
    // The tree is filled before the signal is connected, so any change of the current item while
    // filling reaches no handler.
    FillThemeTree();
    connect(pnl1_treeThemes, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { pnl1_treeThemesChange(current); });

    pnl1_lbl_Title = MakeLabel(window, QStringLiteral("THEMES "), PanelCaption, CaptionFont(), QColor(CaptionText));

    // Only these three controls are shown and hidden with the page.
    AddToPage({pnl1_template1Preview, pnl1_treeThemes, pnl1_lbl_Title});
}

std::vector<QWidget*> TThemesPage::TabOrder() const
{
    // The tree is the only control Tab reaches on this page.
    return {pnl1_treeThemes};
}

// New entries start collapsed, so every category is closed.
void TThemesPage::FillThemeTree()
{
    const QIcon categoryIcon(SkinPicture(WindowDesign::ThemeCategoryIcon));
    const QIcon entryIcon(SkinPicture(WindowDesign::ThemeEntryIcon));
    for (const TThemeCategory& category : ThemeCatalogue()) {
        auto* node = new QTreeWidgetItem(pnl1_treeThemes, {QString::fromStdString(category.Name)});
        node->setIcon(0, categoryIcon);
        for (const std::string& theme : category.Themes) {
            auto* entry = new QTreeWidgetItem(node, {QString::fromStdString(theme)});
            entry->setIcon(0, entryIcon);
        }
    }
}

// The preview's own empty picture is decoded only when the start-up theme shows none.
std::string TThemesPage::LoadStartupTheme()
{
    std::string error;
    // The name is set before loading, so it stays current even when loading throws.
    CurrentThemeName = StartupThemeName;
    try {
        LoadTheme();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    // The check comes after the catch, so it also covers a load that failed before any preview was
    // set.
    if (pnl1_template1Preview->picture().isNull())
        pnl1_template1Preview->setPicture(SkinPicture(WindowDesign::ThemePreview.Skin));
    return error;
}

void TThemesPage::LoadTheme()
{
    // The reset comes first, so a failed or partial colour read never mixes in the previous
    // theme's colours.
    CurrentTheme = DefaultThemeInfo();
    const std::string preview = ThemePreviewPath(CurrentThemeName);
    // With no preview file the picture already shown stays, which may belong to an earlier theme.
    if (FileExists(preview))
        pnl1_template1Preview->setPicture(LoadPicture(preview));
    LoadThemeColours(ThemeColourPath(CurrentThemeName), CurrentTheme);
}

void TThemesPage::pnl1_treeThemesChange(QTreeWidgetItem* node)
{
    // A null item arrives when the tree loses its current item. Items with no parent are top-level
    // categories.
    if (!node || !node->parent())
        return;
    // The shown text is the theme name. Entries are filled from category.Themes, so the two match.
    CurrentThemeName = node->text(0).toStdString();
    LoadTheme();
}

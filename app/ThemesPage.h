#pragma once

#include "ThemeInfo.h"
#include "WindowPage.h"

#include <string>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TImage;

// The themes page: the preview of the current theme and the tree of the theme
// catalogue. The current theme (its name and colours) is what a build uses.
class TThemesPage : public TWindowPage {
    Q_OBJECT
public:
    explicit TThemesPage(QWidget* window);

    std::vector<QWidget*> TabOrder() const override;

    // Makes "Standard" the current theme. A failure to load it does not stop
    // start-up: its message is returned (empty when none), and the preview
    // shows its own empty picture when the theme gave none.
    std::string LoadStartupTheme();
    // Makes CurrentThemeName's preview and colours current. Every colour is
    // "0xFFFFFF" first; a missing preview keeps the picture shown; a missing
    // colour file keeps the defaults. Throws the picture loader's or the XML
    // reader's EAppError, with the colours still at "0xFFFFFF".
    void LoadTheme();
    // A theme chosen in the tree becomes current; categories choose nothing.
    void pnl1_treeThemesChange(QTreeWidgetItem* node);

    std::string CurrentThemeName;
    TThemeInfo CurrentTheme;

    TImage* pnl1_template1Preview = nullptr;
    QTreeWidget* pnl1_treeThemes = nullptr;
    QLabel* pnl1_lbl_Title = nullptr;

private:
    void FillThemeTree();
};

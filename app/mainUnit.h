#pragma once

#include "AlbumManager.h"
#include "DesktopServices.h"
#include "appDefine.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class TAlbumsPage;
class TBuildPage;
class TImage;
class TMouseEffectImage;
class TThemesPage;
class TTwoStatesPicButton;

// The program's only working window: frameless, 800 x 498, one skin picture
// with the controls laid on it. The window is the frame: the background, the
// three page tabs, the caption buttons, the status line, Save and Load. The
// three pages (TThemesPage, TAlbumsPage, TBuildPage) lay their own controls
// on it; a tab shows its page and hides the others.
//
//  0,0 pnl1_BackGround (800 x 498, drag the window by it)
//  +------------------------------------------------------------------------------+
//  | logo, title              MouseEffectImage1 (about) 4 (help) 5 (min) 6 (close)|
//  |                 pnl1_btnSelectTemplates | pnl2_btnEditAlbums | pnl3_btnBuild  |
//  |------------------------------------------------------------------------------|
//  |  ThemesPage / AlbumsPage / BuildPage                                         |
//  |  (pnl2_ProgAddPhotos, the window's progress bar, lies under the album grid)  |
//  |------------------------------------------------------------------------------|
//  | lblStatusBar (22,475)                    MouseEffectImage8 (load) 7 (save)    |
//  +------------------------------------------------------------------------------+
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // Builds the frame and the pages, makes "Standard" the current theme (its
    // preview and colours), shows the themes page and reads config.ini. A
    // theme that fails to load does not stop start-up: its message is kept in
    // StartupError().
    TMainForm(TAlbumManager& albums, TApplicationInfo& applicationInfo, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Reads config.ini of the application folder into the settings record.
    void LoadSettings();
    // Places the window in the middle of the screen it is on.
    void CenterOnScreen();
    // The message of a failure while loading the start-up theme; empty when none.
    const std::string& StartupError() const { return startupError_; }
    // Replaces the desktop services (folder chooser, documents, window move); never null.
    void SetDesktopServices(std::unique_ptr<TDesktopServices> services);

    // Shows the page of CurrentPage and hides the others; sets the three tabs
    // so that exactly the current one is down.
    void UpdatePage();

    // Handlers, named after their control or action.
    void pnl1_btnSelectTemplatesClick();
    void pnl2_btnEditAlbumsClick();
    void pnl3_btnBuildClick();
    void pnl1_BackGroundMouseDown(Qt::MouseButtons buttons);
    void MouseEffectImage1Click();
    void MouseEffectImage4Click();
    void MouseEffectImage5Click();
    void MouseEffectImage6Click();
    // Project commands. Save: stores the album fields, then writes the project
    // chosen in the save dialog. Load: reads the project chosen in the open
    // dialog and shows it; a load that fails changes neither the model, the
    // build page nor the grids. Both throw the project file's errors.
    void MouseEffectImage7Click();
    void MouseEffectImage8Click();
    // Saves the project into the file chosen in the save dialog; false when
    // the person cancelled the dialog. Throws the project file's errors.
    bool SaveProject();
    // Whether the project differs from what was last saved or loaded.
    bool IsProjectModified();
    // Before the open project is replaced or closed: asks whether to save
    // changes made since the last save or load. True when the work may go on
    // (saved, discarded, or nothing to save); false when the person cancelled,
    // cancelled the save dialog, or the save failed (its error shown).
    bool ConfirmDiscardingChanges();
    // Shows the model's project on the pages: the albums and photos in the
    // grids, the first album selected.
    void ShowLoadedProject();

    // The current page: 0 themes, 1 albums, 2 build.
    int CurrentPage = 0;

    TThemesPage* ThemesPage = nullptr;
    TAlbumsPage* AlbumsPage = nullptr;
    TBuildPage* BuildPage = nullptr;

    TImage* pnl1_BackGround = nullptr;
    TTwoStatesPicButton* pnl1_btnSelectTemplates = nullptr;
    TTwoStatesPicButton* pnl2_btnEditAlbums = nullptr;
    TTwoStatesPicButton* pnl3_btnBuild = nullptr;
    TMouseEffectImage* MouseEffectImage1 = nullptr; // about
    TMouseEffectImage* MouseEffectImage4 = nullptr; // help
    TMouseEffectImage* MouseEffectImage5 = nullptr; // minimise
    TMouseEffectImage* MouseEffectImage6 = nullptr; // close
    TMouseEffectImage* MouseEffectImage8 = nullptr; // load project
    TMouseEffectImage* MouseEffectImage7 = nullptr; // save project
    QLabel* lblStatusBar = nullptr;
    // The window's progress bar, of no page: adding photos and the build show
    // it, and page changes leave it alone.
    QProgressBar* pnl2_ProgAddPhotos = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetupFrame();
    void SetupPages();
    void SetupKeyboard();
    TTwoStatesPicButton* CurrentTab() const;
    std::string ProjectText();
    void MarkProjectSaved();
    std::string ProjectsFolder() const;

    TAlbumManager& albums_;
    TApplicationInfo& applicationInfo_;
    std::unique_ptr<TDesktopServices> desktop_;
    std::string startupError_;
    // The project as last saved or loaded, in its file's bytes.
    std::string savedProject_;
};

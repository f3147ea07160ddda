#pragma once

#include "ProjectFile.h"
#include "WindowPage.h"

#include <string>
#include <vector>

class QAction;
class QLabel;
class QProgressBar;
class TAlbumManager;
class TAlbumsPage;
class TBuildInteraction;
class TDesktopServices;
class TFlatButton;
class TFlatCheckBox;
class TFlatEdit;
class TGlass;
class TImage;
class TMouseEffectImage;
class TThemesPage;

// The build page: the gallery title, the output folder, the preview choice
// and GENERATE, which builds the gallery of the whole project in the themes
// page's current theme.
class TBuildPage : public TWindowPage {
    Q_OBJECT
public:
    // progress is the window's progress bar, shown while the photos are exported.
    TBuildPage(QWidget* window, const TAlbumManager& albums, const TThemesPage& themes, const TAlbumsPage& albumsPage,
               QProgressBar* progress);

    std::vector<QWidget*> TabOrder() const override;
    void SetDesktopServices(TDesktopServices* desktop) { desktop_ = desktop; }
    // The build's questions and messages go to interaction instead of message
    // boxes (null restores them); the page does not own it.
    void SetBuildInteraction(TBuildInteraction* interaction) { buildInteraction_ = interaction; }

    // The build from the page's fields, the whole model and the current theme,
    // with the window's message boxes and progress bar.
    void actBuildExecute();
    // The "..." button: the folder chooser; a chosen folder becomes the output path.
    void pnl3_btnSetOutputPathClick();
    // The project's gallery title, output path and preview choice, as saved
    // with it and shown on the page.
    TBuildSettings BuildSettings() const;
    void ShowBuildSettings(const TBuildSettings& settings);

    // Set by the last build.
    std::string BuildFolder;
    std::string BuildTitle;

    TGlass* pnl3_pnlContainer = nullptr;
    QLabel* Label2 = nullptr; // "Gallery Title:"
    QLabel* Label1 = nullptr; // "Output Path:"
    TFlatEdit* pnl3_edtAlbumTitle = nullptr;
    TFlatEdit* pnl3_edtOutputPath = nullptr;
    TFlatButton* pnl3_btnSetOutputPath = nullptr;
    TFlatCheckBox* pnl3_chkPreview = nullptr;
    TMouseEffectImage* pnl3_btnBuildNow = nullptr;
    TImage* pnl3_extra_info = nullptr;
    QAction* actBuild = nullptr;

private:
    void SetupFields();

    const TAlbumManager& albums_;
    const TThemesPage& themes_;
    const TAlbumsPage& albumsPage_;
    QProgressBar* progress_;
    TDesktopServices* desktop_ = nullptr;
    TBuildInteraction* buildInteraction_ = nullptr;
};

#pragma once

#include "AlbumManager.h"
#include "DesktopServices.h"
#include "ProjectFile.h"
#include "ThemeInfo.h"
#include "appDefine.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QCalendarWidget;
class QDate;
class QLabel;
class QProgressBar;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class TFlatButton;
class TFlatCheckBox;
class TFlatEdit;
class TFlatMemo;
class TGlass;
class TImage;
class TMouseEffectImage;
class TPhotoThumbPanel;
class TTwoStatesPicButton;
class TBuildInteraction;

// The program's only working window: frameless, 800 x 498, one skin picture
// with the controls laid on it. Three tabs switch between three pages that
// share the window; the caption buttons, the status line and the project
// buttons are always shown.
//
//  0,0 pnl1_BackGround (800 x 498, drag the window by it)
//  +------------------------------------------------------------------------------+
//  | logo, title              MouseEffectImage1 (about) 4 (help) 5 (min) 6 (close)|
//  |                 pnl1_btnSelectTemplates | pnl2_btnEditAlbums | pnl3_btnBuild  |
//  |------------------------------------------------------------------------------|
//  | page 0: pnl1_template1Preview (54,122)   | pnl1_lbl_Title "THEMES " (548,89)  |
//  |         400 x 300                        | pnl1_treeThemes (507,108)          |
//  | page 1: pnl2_btnAddAlbum .. DeletePhotos | pnl2_lbl_title, pnl2_icon_*        |
//  |         pnl2_ScrollBoxAlbum (thumbAlbum) | album group: pnl2_albumInfo,       |
//  |         pnl2_ProgAddPhotos               |   pnl2_album_*, MonthCalendar1()   |
//  |         pnl2_ScrollBoxPhotos             | photo group: pnl2_photoInfo,       |
//  |           (thumbImages, hint picture)    |   pnl2_photo_*, pnl2_img_preview   |
//  | page 2: pnl3_pnlContainer (glass) with   | pnl3_extra_info (498,82)           |
//  |         Label2/Label1, pnl3_edt*, "...", |                                    |
//  |         pnl3_chkPreview, pnl3_btnBuildNow|                                    |
//  |------------------------------------------------------------------------------|
//  | lblStatusBar (22,475)                    MouseEffectImage8 (load) 7 (save)    |
//  +------------------------------------------------------------------------------+
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // Builds every control from its design values, makes "Standard" the
    // current theme (its preview and colours), shows the themes page and
    // reads config.ini. A theme that fails to load does not stop start-up:
    // its message is kept in StartupError().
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

    // Shows the controls of CurrentPage and, on the albums page, of the
    // information group that ShowPhotoInfo selects; sets the three tabs so
    // that exactly the current one is down.
    void UpdatePage();
    // Makes CurrentThemeName's preview and colours current. Every colour is
    // "0xFFFFFF" first; a missing preview keeps the picture shown; a missing
    // colour file keeps the defaults. Throws the picture loader's or the XML
    // reader's EAppError, with the colours still at "0xFFFFFF".
    void LoadTheme();

    // Handlers, named after their control or action.
    void pnl1_btnSelectTemplatesClick();
    void pnl2_btnEditAlbumsClick();
    void pnl3_btnBuildClick();
    void pnl1_treeThemesChange(QTreeWidgetItem* node);
    void pnl1_BackGroundMouseDown(Qt::MouseButtons buttons);
    void MouseEffectImage1Click();
    void MouseEffectImage4Click();
    void MouseEffectImage5Click();
    void MouseEffectImage6Click();
    void pnl3_btnSetOutputPathClick();
    // The build from the build page's fields, the whole model and the
    // current theme, with the window's message boxes and progress bar.
    void actBuildExecute();

    // Albums page. Every thumbnail carries the id of its model record in
    // RecordId; the fields are filled from the model on a selection change and
    // written back by StoreAlbumInfo and StorePhotoInfo.
    //
    // Appends an album thumbnail and its record; the selection and the fields
    // stay. Throws the picture loader's error with nothing added.
    void actAddAlbumExecute();
    // Deletes the selected album with its photos, without asking; then shows
    // the album before it, or the new first one, or no album. Nothing when none is selected.
    void actDeleteAlbumExecute();
    // Adds the pictures chosen in the open-picture dialog to the selected album
    // (creating and selecting one first when none is selected) and selects the
    // last one added. A picture that fails to load ends the adding with its
    // error; the ones before it stay, added and shown.
    void actAddPhotosExecute();
    // Deletes the selected photo, without asking; then shows the photo before
    // it, or the new first one, or the album's fields when none is left.
    void actDeletePhotoExecute();
    // A double-click on the photo box outside its thumbnails: adds photos.
    void pnl2_ScrollBoxPhotosDblClick();
    // The album grid's selection moved: stores the fields of the old album and
    // photo, then shows the new album's fields and photos, the first one selected.
    void thumbAlbumIndexChanged(int oldIndex, int newIndex);
    // The photo grid's selection moved: stores the album's fields and the old
    // photo's title, then shows the new photo's fields and preview. Throws
    // FileSizeOf's or the picture loader's error with the group unchanged.
    void thumbImagesIndexChanged(int oldIndex, int newIndex);
    // Writes the album fields into the album of the album thumbnail at position
    // (the selected one when negative); nothing without such an album.
    void StoreAlbumInfo(int position = -1);
    // Writes the photo title field into the photo of the photo thumbnail at
    // position (the selected one when negative); nothing without such a photo.
    void StorePhotoInfo(int position = -1);
    // The "..." button beside the date: shows the calendar over the album fields.
    void pnl2_album_calenderClick();
    // A date clicked in the calendar: hides it and shows the date in the date field.
    void MonthCalendar1Click(const QDate& date);

    // Project commands. Save: stores the album fields, then writes the project
    // chosen in the save dialog. Load: reads the project chosen in the open
    // dialog and shows it; a load that fails changes neither the model, the
    // build page nor the grids. Both throw the project file's errors.
    void MouseEffectImage7Click();
    void MouseEffectImage8Click();
    // Rebuilds both grids from the model and selects the first album.
    void ShowLoadedProject();
    // Puts a project's gallery title, output path and preview choice on the build page.
    void ShowBuildSettings(const TBuildSettings& settings);

    // The build's questions and messages go to interaction instead of message
    // boxes (null restores them); the window does not own it.
    void SetBuildInteraction(TBuildInteraction* interaction) { buildInteraction_ = interaction; }

    // Window state shared by the pages.
    int CurrentPage = 0;
    bool ShowPhotoInfo = false;
    std::string CurrentThemeName;
    TThemeInfo CurrentTheme;
    // Set by the last build.
    std::string BuildFolder;
    std::string BuildTitle;

    // Always shown.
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

    // Themes page.
    TImage* pnl1_template1Preview = nullptr;
    QTreeWidget* pnl1_treeThemes = nullptr;
    QLabel* pnl1_lbl_Title = nullptr;

    // Albums page: always shown on it.
    TMouseEffectImage* pnl2_btnAddAlbum = nullptr;
    TMouseEffectImage* pnl2_btnDeleteAlbum = nullptr;
    TMouseEffectImage* pnl2_btnAddPhotos = nullptr;
    TMouseEffectImage* pnl2_btnDeletePhotos = nullptr;
    QScrollArea* pnl2_ScrollBoxAlbum = nullptr;
    TPhotoThumbPanel* thumbAlbum = nullptr;
    QScrollArea* pnl2_ScrollBoxPhotos = nullptr;
    TPhotoThumbPanel* thumbImages = nullptr;
    TImage* pnl2_hint_addImage = nullptr;
    QLabel* pnl2_lbl_title = nullptr;
    // Albums page: the album information group.
    TImage* pnl2_albumInfo = nullptr;
    TImage* pnl2_icon_album = nullptr;
    TFlatEdit* pnl2_album_title = nullptr;
    TFlatEdit* pnl2_album_date = nullptr;
    TFlatButton* pnl2_album_calender = nullptr;
    TFlatEdit* pnl2_album_amount = nullptr;
    TFlatMemo* pnl2_album_desc = nullptr;
    // Albums page: the photo information group.
    TImage* pnl2_photoInfo = nullptr;
    TImage* pnl2_icon_photo = nullptr;
    TFlatEdit* pnl2_photo_title = nullptr;
    TFlatEdit* pnl2_photo_album = nullptr;
    TFlatEdit* pnl2_photo_filesize = nullptr;
    TFlatEdit* pnl2_photo_imagesize = nullptr;
    TImage* pnl2_img_preview = nullptr;
    // Of no page: page changes hide the calendar and leave the progress bar alone.
    QProgressBar* pnl2_ProgAddPhotos = nullptr;
    // The date picker over the album fields, hidden until asked for. Built on
    // first use: it is the costliest control, and start-up does not need it.
    QCalendarWidget* MonthCalendar1();

    // Build page.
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
    QAction* actAddPhotos = nullptr;
    QAction* actDeletePhoto = nullptr;
    QAction* actAddAlbum = nullptr;
    QAction* actDeleteAlbum = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupFrame();
    void SetupThemesPage();
    void SetupAlbumsPage();
    void SetupAlbumInfoGroup();
    void SetupPhotoInfoGroup();
    void SetupBuildPage();
    void FillThemeTree();
    void LoadStartupTheme();
    TMouseEffectImage* MakePictureButton(QWidget* parent, const QString& skinName, const QRect& geometry,
                                         const QString& hint = {});
    void LoadHoverPictures(TMouseEffectImage* button);
    TImage* MakePagePicture(QWidget* parent, const QString& skinName, const QRect& geometry, int page);
    void LoadPagePictures(int page);
    void SetupAlbumActions();
    void ShowSelectedAlbum();
    void ShowNoAlbum();
    void ShowPhoto(int index);
    void ShowNoPhoto();
    void SetAlbumPictures();
    void FinishAddingPhotos(int added);

    TAlbumManager& albums_;
    TApplicationInfo& applicationInfo_;
    std::unique_ptr<TDesktopServices> desktop_;
    QCalendarWidget* monthCalendar_ = nullptr;
    std::string startupError_;
    TBuildInteraction* buildInteraction_ = nullptr;

    std::vector<QWidget*> themesPage_;
    std::vector<QWidget*> albumsPage_;
    std::vector<QWidget*> albumInfoGroup_;
    std::vector<QWidget*> photoInfoGroup_;
    std::vector<QWidget*> buildPage_;
    // Skin pictures waiting for the first showing of their page, by page.
    std::vector<std::pair<TImage*, QString>> pendingPagePictures_[3];
};

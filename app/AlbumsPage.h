#pragma once

#include "WindowPage.h"

#include <cstddef>
#include <string>
#include <vector>

class QAction;
class QCalendarWidget;
class QDate;
class QLabel;
class QProgressBar;
class QSize;
class QScrollArea;
class TAlbumManager;
class TDesktopServices;
class TFlatButton;
class TFlatEdit;
class TFlatMemo;
class TImage;
class TMouseEffectImage;
class TPhotoThumbPanel;

// The albums page: the album grid, the photo grid of the selected album and,
// beside them, the information group of the selected album or photo. Every
// thumbnail carries the id of its model record in RecordId; the fields are
// filled from the model on a selection change and written back by
// StoreAlbumInfo and StorePhotoInfo.
class TAlbumsPage : public TWindowPage {
    Q_OBJECT
public:
    // progress is the window's progress bar, shown while photos are added.
    TAlbumsPage(QWidget* window, TAlbumManager& albums, QProgressBar* progress);

    std::vector<QWidget*> TabOrder() const override;
    void SetDesktopServices(TDesktopServices* desktop) { desktop_ = desktop; }
    // Shows or hides the page; on it, the information group that ShowPhotoInfo selects.
    void SetShown(bool shown) override;
    // Shows the group ShowPhotoInfo selects (when the page is shown) and its
    // caption, hides the calendar, and stores the album fields.
    void UpdatePage();
    bool HasAlbums() const;
    // The page was opened: a project without albums gets its first one, selected.
    void EnsureAnAlbum();
    // The number of photos in the selected album's grid.
    size_t SelectedAlbumPhotoCount() const;

    // Appends an album thumbnail and its record; the selection and the fields
    // stay. Throws the picture loader's error with nothing added.
    void actAddAlbumExecute();
    // Deletes the selected album with its photos, without asking; then shows
    // the album before it, or the new first one, or no album. Nothing when none is selected.
    void actDeleteAlbumExecute();
    // Adds the pictures chosen in the open-picture dialog to the selected album
    // (creating and selecting one first when none is selected) and selects the
    // last one added. Pictures that fail to load are left out, and one
    // message names each of them once the others are added.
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
    // FileSizeOf's or the picture loader's error, naming the file, with the
    // group unchanged; a photo whose cell shows it unreadable shows the
    // placeholder instead, the error in the status line.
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
    // Rebuilds both grids from the model and selects the first album.
    void ShowLoadedProject();

    bool ShowPhotoInfo = false;

    // Always shown on the page.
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
    // The album information group.
    TImage* pnl2_albumInfo = nullptr;
    TImage* pnl2_icon_album = nullptr;
    TFlatEdit* pnl2_album_title = nullptr;
    TFlatEdit* pnl2_album_date = nullptr;
    TFlatButton* pnl2_album_calender = nullptr;
    TFlatEdit* pnl2_album_amount = nullptr;
    TFlatMemo* pnl2_album_desc = nullptr;
    // The photo information group.
    TImage* pnl2_photoInfo = nullptr;
    TImage* pnl2_icon_photo = nullptr;
    TFlatEdit* pnl2_photo_title = nullptr;
    TFlatEdit* pnl2_photo_album = nullptr;
    TFlatEdit* pnl2_photo_filesize = nullptr;
    TFlatEdit* pnl2_photo_imagesize = nullptr;
    TImage* pnl2_img_preview = nullptr;
    // The date picker over the album fields, hidden until asked for. Built on
    // first use: it is the costliest control, and start-up does not need it.
    QCalendarWidget* MonthCalendar1();

    QAction* actAddPhotos = nullptr;
    QAction* actDeletePhoto = nullptr;
    QAction* actAddAlbum = nullptr;
    QAction* actDeleteAlbum = nullptr;

signals:
    // A line for the window's status line.
    void StatusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupGrids();
    void SetupAlbumInfoGroup();
    void SetupPhotoInfoGroup();
    void SetupAlbumActions();
    void SetupKeyboard();
    bool DeleteKeyOnGrid(QObject* watched, QEvent* event);
    void ShowSelectedAlbum();
    void ShowNoAlbum();
    void ShowPhoto(int index);
    void ShowNoPhoto();
    void SetAlbumPictures();
    void FinishAddingPhotos(int added);
    void ShowPhotoCount();
    void ShowPhotoFile(const std::string& fileName);
    void ShowUnreadablePhoto(const std::string& reason);
    QSize PreviewSize() const;

    TAlbumManager& albums_;
    QProgressBar* progress_;
    TDesktopServices* desktop_ = nullptr;
    QCalendarWidget* monthCalendar_ = nullptr;
    std::vector<QWidget*> albumInfoGroup_;
    std::vector<QWidget*> photoInfoGroup_;
};

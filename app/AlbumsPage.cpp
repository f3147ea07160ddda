#include "AlbumsPage.h"

#include "AlbumManager.h"
#include "AppError.h"
#include "AppFolder.h"
#include "CommonFunc.h"
#include "Convert.h"
#include "DesktopServices.h"
#include "Image.h"
#include "MouseEffectImage.h"
#include "PhotoCaption.h"
#include "PhotoThumbPanel.h"
#include "PictureLoader.h"
#include "SkinnedWidgets.h"
#include "TFlatButtonUnit.h"
#include "TFlatEditUnit.h"
#include "TFlatMemoUnit.h"
#include "appDefine.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollArea>

#include <cmath>
#include <exception>

namespace {

// Decodes the picture at the grid's cell size first, so that a picture that
// fails to load leaves no item behind; then appends its item.
TThumbItem& AppendThumb(TPhotoThumbPanel& grid, const std::string& fileName)
{
    const QImage picture = LoadPicture(fileName, grid.ThumbItems().PictureSize());
    TThumbItem& item = grid.ThumbItems().Add();
    item.SetFileName(fileName, picture);
    return item;
}

// A photo of the project whose picture cannot be read keeps its cell, with a
// placeholder picture, so that it can still be seen, selected and deleted.
TThumbItem& AppendThumbOrPlaceholder(TPhotoThumbPanel& grid, const std::string& fileName)
{
    try {
        return AppendThumb(grid, fileName);
    } catch (const EAppError&) {
        TThumbItem& item = grid.ThumbItems().Add();
        item.SetMissingPicture(fileName);
        return item;
    }
}

// The item at the grid's selection, or null when nothing (or nothing valid) is selected.
TThumbItem* SelectedThumb(TPhotoThumbPanel& grid)
{
    const int selected = grid.SelectedIndex();
    return selected >= 0 && selected < grid.ThumbItems().Count() ? &grid.ThumbItems().Items(selected) : nullptr;
}

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// One message for every file a command could not take: heading, then each
// file's own message on a line of its own. Nothing when none failed.
void ThrowIfAnyFailed(const std::string& heading, const std::vector<std::string>& failures)
{
    if (failures.empty())
        return;
    std::string message = heading;
    for (const std::string& failure : failures)
        message += "\n" + failure;
    throw EAppError(message);
}

} // namespace

TAlbumsPage::TAlbumsPage(QWidget* window, TAlbumManager& albums, QProgressBar* progress)
    : TWindowPage(window), albums_(albums), progress_(progress)
{
    using namespace WindowDesign;
    pnl2_btnAddAlbum = MakePictureButton(window, AddAlbumButton, QStringLiteral("Add a new album"));
    pnl2_btnDeleteAlbum = MakePictureButton(window, DeleteAlbumButton, QStringLiteral("Delete this album"));
    pnl2_btnAddPhotos = MakePictureButton(window, AddPhotosButton, QStringLiteral("Add photo(s)"));
    pnl2_btnDeletePhotos = MakePictureButton(window, DeletePhotoButton, QStringLiteral("Delete this photo"));
    SetupGrids();
    pnl2_lbl_title =
        MakeLabel(window, QStringLiteral("ALBUM INFORMATION"), PanelCaption, CaptionFont(), QColor(CaptionText));

    AddToPage({pnl2_ScrollBoxPhotos, pnl2_ScrollBoxAlbum, pnl2_btnAddAlbum, pnl2_btnDeleteAlbum, pnl2_btnAddPhotos,
               pnl2_btnDeletePhotos, pnl2_lbl_title});
    SetupAlbumInfoGroup();
    SetupPhotoInfoGroup();
    SetupAlbumActions();
    SetupKeyboard();
}

// The buttons and the grids take the focus by Tab; the scrolling boxes
// around the grids do not, so a grid is one stop.
void TAlbumsPage::SetupKeyboard()
{
    for (TMouseEffectImage* button : {pnl2_btnAddAlbum, pnl2_btnDeleteAlbum, pnl2_btnAddPhotos, pnl2_btnDeletePhotos})
        button->setTabStop(true);
    pnl2_album_calender->setTabStop(true);
    for (QScrollArea* box : {pnl2_ScrollBoxAlbum, pnl2_ScrollBoxPhotos})
        box->setFocusPolicy(Qt::NoFocus);
    for (TPhotoThumbPanel* grid : {thumbAlbum, thumbImages}) {
        grid->setFocusPolicy(Qt::StrongFocus);
        grid->installEventFilter(this);
    }
}

std::vector<QWidget*> TAlbumsPage::TabOrder() const
{
    return {pnl2_btnAddAlbum, pnl2_btnDeleteAlbum, thumbAlbum,       pnl2_btnAddPhotos,
            pnl2_btnDeletePhotos, thumbImages,     pnl2_album_title, pnl2_album_date,
            pnl2_album_calender,  pnl2_album_desc, pnl2_photo_title};
}

void TAlbumsPage::SetupGrids()
{
    using namespace WindowDesign;
    pnl2_ScrollBoxAlbum = MakeScrollBox(Window(), AlbumBox, AlbumGrid.BackColor);
    thumbAlbum = MakeThumbGrid(pnl2_ScrollBoxAlbum, AlbumGridRect, AlbumGrid);
    pnl2_ScrollBoxPhotos = MakeScrollBox(Window(), PhotoBox, PhotoGrid.BackColor);
    thumbImages = MakeThumbGrid(pnl2_ScrollBoxPhotos, PhotoGridRect, PhotoGrid);
    thumbImages->hide();
    pnl2_hint_addImage = MakePagePicture(pnl2_ScrollBoxPhotos->viewport(), AddPhotosHint);
}

void TAlbumsPage::SetupAlbumActions()
{
    actAddPhotos = new QAction(QStringLiteral("Add Photos"), this);
    actDeletePhoto = new QAction(this);
    actAddAlbum = new QAction(this);
    actDeleteAlbum = new QAction(this);
    connect(actAddPhotos, &QAction::triggered, this, &TAlbumsPage::actAddPhotosExecute);
    connect(actDeletePhoto, &QAction::triggered, this, &TAlbumsPage::actDeletePhotoExecute);
    connect(actAddAlbum, &QAction::triggered, this, &TAlbumsPage::actAddAlbumExecute);
    connect(actDeleteAlbum, &QAction::triggered, this, &TAlbumsPage::actDeleteAlbumExecute);
    connect(pnl2_btnAddAlbum, &TImage::clicked, actAddAlbum, &QAction::trigger);
    connect(pnl2_btnDeleteAlbum, &TImage::clicked, actDeleteAlbum, &QAction::trigger);
    connect(pnl2_btnAddPhotos, &TImage::clicked, actAddPhotos, &QAction::trigger);
    connect(pnl2_btnDeletePhotos, &TImage::clicked, actDeletePhoto, &QAction::trigger);

    connect(thumbAlbum, &TPhotoThumbPanel::IndexChanged, this, &TAlbumsPage::thumbAlbumIndexChanged);
    connect(thumbImages, &TPhotoThumbPanel::IndexChanged, this, &TAlbumsPage::thumbImagesIndexChanged);
    connect(thumbAlbum, &TPhotoThumbPanel::DblClick, actAddPhotos, &QAction::trigger);
    connect(thumbImages, &TPhotoThumbPanel::DblClick, actAddPhotos, &QAction::trigger);
    // The hint picture asks for a double-click on it; the box's other free space takes one too.
    connect(pnl2_hint_addImage, &TImage::doubleClicked, this, &TAlbumsPage::pnl2_ScrollBoxPhotosDblClick);
    pnl2_ScrollBoxPhotos->viewport()->installEventFilter(this);

    connect(pnl2_album_calender, &TFlatButton::clicked, this, &TAlbumsPage::pnl2_album_calenderClick);
}

void TAlbumsPage::SetupAlbumInfoGroup()
{
    using namespace WindowDesign;
    QWidget* window = Window();
    pnl2_albumInfo = MakePagePicture(window, AlbumInfo);
    pnl2_icon_album = MakePagePicture(window, AlbumIcon);
    pnl2_album_title = MakeFlatEdit(window, AlbumTitleField, QStringLiteral("Untitled"), AlbumFieldColours);
    pnl2_album_date = MakeFlatEdit(window, AlbumDateField, QStringLiteral("2006-09-21"), AlbumFieldColours);
    const TColor calendarFace = ToTColor(CalendarButtonFace);
    pnl2_album_calender = MakeFlatButton(window, CalendarButton, QStringLiteral("..."), calendarFace, calendarFace,
                                         ToTColor(AlbumFieldColours.Border), calendarFace);
    pnl2_album_amount = MakeFlatEdit(window, AlbumAmountField, QStringLiteral("5"), AlbumReadOnlyColours);
    pnl2_album_amount->setEnabled(false);

    pnl2_album_desc = new TFlatMemo(window);
    pnl2_album_desc->setGeometry(AlbumDescriptionField);
    pnl2_album_desc->setColorFlat(ToTColor(AlbumFieldColours.Flat));
    pnl2_album_desc->setColorFocused(ToTColor(AlbumFieldColours.Focused));
    pnl2_album_desc->setColorBorder(ToTColor(AlbumFieldColours.Border));
    SetColour(pnl2_album_desc, QPalette::Text, QColor(AlbumFieldColours.Text));

    albumInfoGroup_ = {pnl2_album_title,    pnl2_album_date, pnl2_album_amount, pnl2_album_desc,
                       pnl2_album_calender, pnl2_albumInfo,  pnl2_icon_album};
    // The fields lie over the group's picture, the picture over the window's background.
    pnl2_albumInfo->lower();
}

void TAlbumsPage::SetupPhotoInfoGroup()
{
    using namespace WindowDesign;
    QWidget* window = Window();
    pnl2_photoInfo = MakePagePicture(window, PhotoInfo);
    pnl2_icon_photo = MakePagePicture(window, PhotoIcon);
    pnl2_photo_title = MakeFlatEdit(window, PhotoTitleField, QStringLiteral("Untitled"), AlbumFieldColours);
    pnl2_photo_album = MakeFlatEdit(window, PhotoAlbumField, QStringLiteral("Untitled"), AlbumReadOnlyColours);
    pnl2_photo_filesize = MakeFlatEdit(window, PhotoFileSizeField, QStringLiteral("0 KB"), AlbumReadOnlyColours);
    pnl2_photo_imagesize =
        MakeFlatEdit(window, PhotoImageSizeField, QStringLiteral(" 800 x 600"), AlbumReadOnlyColours);
    for (TFlatEdit* field : {pnl2_photo_album, pnl2_photo_filesize, pnl2_photo_imagesize})
        field->setEnabled(false);
    pnl2_img_preview = MakePicture(window, PhotoPreview);
    pnl2_img_preview->setStretch(true);

    photoInfoGroup_ = {pnl2_photo_title, pnl2_photo_album, pnl2_photo_filesize, pnl2_photo_imagesize,
                       pnl2_photoInfo,   pnl2_img_preview, pnl2_icon_photo};
    pnl2_photoInfo->lower();
}

QCalendarWidget* TAlbumsPage::MonthCalendar1()
{
    if (!monthCalendar_) {
        monthCalendar_ = new QCalendarWidget(Window());
        monthCalendar_->setGeometry(WindowDesign::Calendar);
        monthCalendar_->setSelectedDate(QDate(2006, 9, 20));
        monthCalendar_->hide();
        connect(monthCalendar_, &QCalendarWidget::clicked, this, &TAlbumsPage::MonthCalendar1Click);
    }
    return monthCalendar_;
}

void TAlbumsPage::SetShown(bool shown)
{
    TWindowPage::SetShown(shown);
    UpdatePage();
}

void TAlbumsPage::UpdatePage()
{
    SetVisible(albumInfoGroup_, IsShown() && !ShowPhotoInfo);
    if (monthCalendar_)
        monthCalendar_->hide();
    SetVisible(photoInfoGroup_, IsShown() && ShowPhotoInfo);
    pnl2_lbl_title->setText(ShowPhotoInfo ? QStringLiteral("PHOTO INFORMATION") : QStringLiteral("ALBUM INFORMATION"));
    pnl2_lbl_title->adjustSize();
    StoreAlbumInfo();
}

bool TAlbumsPage::HasAlbums() const
{
    return thumbAlbum->ThumbItems().Count() > 0;
}

void TAlbumsPage::EnsureAnAlbum()
{
    if (HasAlbums())
        return;
    actAddAlbumExecute();
    thumbAlbum->SetSelectedIndex(0);
}

size_t TAlbumsPage::SelectedAlbumPhotoCount() const
{
    return static_cast<size_t>(thumbImages->ThumbItems().Count());
}

void TAlbumsPage::actAddAlbumExecute()
{
    TThumbItem& item = AppendThumb(*thumbAlbum, ApplicationFolder() + ResourcePath::AlbumPicture);
    item.RecordId = albums_.AddAlbum();
    item.SetComment(QStringLiteral("Album ") + QString::number(item.RecordId));
    thumbAlbum->ArrangeThumbs();
}

// Deleting a later album first selects the one before it, which stores the
// fields into the album about to go and shows the one before. Deleting the
// first leaves the selection on the album that moves up without a selection
// change, so that album is shown here, without storing the deleted one's fields into it.
void TAlbumsPage::actDeleteAlbumExecute()
{
    const TThumbItem* selected = SelectedThumb(*thumbAlbum);
    if (!selected)
        return;
    const bool wasFirst = thumbAlbum->SelectedIndex() == 0;
    const int32_t id = selected->RecordId;
    thumbAlbum->ThumbItems().Delete(thumbAlbum->SelectedIndex());
    albums_.DeleteAlbum(id);
    thumbAlbum->ArrangeThumbs();
    if (!wasFirst)
        return;
    if (thumbAlbum->ThumbItems().Count() > 0)
        ShowSelectedAlbum();
    else
        ShowNoAlbum();
}

void TAlbumsPage::actAddPhotosExecute()
{
    if (thumbAlbum->SelectedIndex() < 0) {
        if (thumbAlbum->ThumbItems().Count() == 0)
            actAddAlbumExecute();
        thumbAlbum->SetSelectedIndex(0);
    }
    const std::vector<std::string> files = desktop_->ChoosePictures(Window());
    const TThumbItem* album = SelectedThumb(*thumbAlbum);
    if (files.empty() || !album)
        return;
    const int32_t albumId = album->RecordId;

    progress_->setMaximum(static_cast<int>(files.size()));
    progress_->show();
    int added = 0;
    std::vector<std::string> failures;
    for (size_t i = 0; i < files.size(); ++i) {
        progress_->setValue(static_cast<int>(i) + 1);
        progress_->repaint();
        try {
            // The picture first: a file that fails to load gets no record.
            TThumbItem& item = AppendThumb(*thumbImages, files[i]);
            item.RecordId = albums_.AddPhoto(albumId, files[i]);
            albums_.FindPhotoById(item.RecordId)->Title = ReadPhotoCaption(files[i]);
            ++added;
        } catch (const EAppError& error) {
            failures.push_back(error.what());
        }
    }
    FinishAddingPhotos(added);
    ThrowIfAnyFailed("These files were not added:", failures);
}

// Also after pictures failed: the photos added are shown, the last one selected.
void TAlbumsPage::FinishAddingPhotos(int added)
{
    progress_->hide();
    thumbImages->ArrangeThumbs();
    StoreAlbumInfo();
    ShowPhotoCount();
    if (added > 0)
        thumbImages->SetSelectedIndex(thumbImages->ThumbItems().Count() - 1);
    thumbImages->ScrollToSelected();
}

// The status line counts the photos of the album on screen, and the ones
// whose picture cannot be read; the hint to add photos shows in place of an
// empty grid.
void TAlbumsPage::ShowPhotoCount()
{
    const TThumbItems& items = thumbImages->ThumbItems();
    const int count = items.Count();
    int unreadable = 0;
    for (int i = 0; i < count; ++i)
        unreadable += items.Items(i).PictureMissing() ? 1 : 0;
    std::string status = FormatMessage("%d photo(s) total.", count);
    if (unreadable > 0)
        status += FormatMessage(" %d cannot be read.", unreadable);
    emit StatusMessage(ToQString(status));
    pnl2_hint_addImage->setVisible(count == 0);
    thumbImages->setVisible(count > 0);
}

// As with albums: deleting the first photo moves no selection, so the photo
// that moves up is shown here, and deleting the last one left shows the album.
void TAlbumsPage::actDeletePhotoExecute()
{
    const TThumbItem* selected = SelectedThumb(*thumbImages);
    const bool wasFirst = selected && thumbImages->SelectedIndex() == 0;
    if (selected) {
        const int32_t id = selected->RecordId;
        thumbImages->ThumbItems().Delete(thumbImages->SelectedIndex());
        albums_.DeletePhoto(id);
    }
    thumbImages->ArrangeThumbs();
    ShowPhotoCount();
    if (!wasFirst)
        return;
    if (thumbImages->ThumbItems().Count() > 0)
        ShowPhoto(0);
    else
        ShowNoPhoto();
}

void TAlbumsPage::pnl2_ScrollBoxPhotosDblClick()
{
    actAddPhotosExecute();
}

void TAlbumsPage::thumbAlbumIndexChanged(int oldIndex, int)
{
    StorePhotoInfo();
    if (oldIndex >= 0)
        StoreAlbumInfo(oldIndex);
    if (!SelectedThumb(*thumbAlbum))
        return;
    ShowSelectedAlbum();
}

// The selected album's pictures, fields and photos, the first photo selected.
// The photo grid is emptied first, so selecting its first photo stores nothing.
void TAlbumsPage::ShowSelectedAlbum()
{
    SetAlbumPictures();
    thumbImages->ThumbItems().Clear();
    thumbImages->ArrangeThumbs();

    const int32_t albumId = SelectedThumb(*thumbAlbum)->RecordId;
    const TStringList files = albums_.GetAlbumPhotoFiles(albumId);
    const TStringList ids = albums_.GetAlbumPhotoIds(albumId);
    const TAlbumInfo* album = albums_.FindAlbumById(albumId);
    if (!album)
        return;
    pnl2_album_amount->setText(QString::number(files.size()));
    pnl2_album_title->setText(ToQString(album->Title));
    pnl2_album_desc->setPlainText(ToQString(album->Description));

    for (size_t i = 0; i < files.size(); ++i) {
        TThumbItem& item = AppendThumbOrPlaceholder(*thumbImages, files[i]);
        item.RecordId = StrToInt(ids[i]);
    }
    if (thumbImages->ThumbItems().Count() > 0)
        thumbImages->SetSelectedIndex(0);
    ShowPhotoCount();
    thumbImages->ScrollToSelected();
    ShowPhotoInfo = false;
    UpdatePage();
}

// Each picture is decoded once for all the thumbnails that show it.
void TAlbumsPage::SetAlbumPictures()
{
    const QSize size = thumbAlbum->ThumbItems().PictureSize();
    const std::string selectedFile = ApplicationFolder() + ResourcePath::SelectedAlbumPicture;
    const std::string otherFile = ApplicationFolder() + ResourcePath::AlbumPicture;
    const QImage selectedPicture = LoadPicture(selectedFile, size);
    const QImage otherPicture = LoadPicture(otherFile, size);
    TThumbItems& items = thumbAlbum->ThumbItems();
    for (int i = 0; i < items.Count(); ++i) {
        const bool selected = i == thumbAlbum->SelectedIndex();
        items.Items(i).SetFileName(selected ? selectedFile : otherFile, selected ? selectedPicture : otherPicture);
    }
}

// No album is left or loaded: the fields of the records that went are cleared.
void TAlbumsPage::ShowNoAlbum()
{
    thumbImages->ThumbItems().Clear();
    thumbImages->ArrangeThumbs();
    ShowPhotoCount();
    pnl2_album_title->clear();
    pnl2_album_amount->setText(QStringLiteral("0"));
    pnl2_album_desc->clear();
    ShowNoPhoto();
}

void TAlbumsPage::ShowNoPhoto()
{
    pnl2_photo_title->clear();
    pnl2_img_preview->setPicture(QImage());
    ShowPhotoInfo = false;
    UpdatePage();
}

void TAlbumsPage::thumbImagesIndexChanged(int oldIndex, int newIndex)
{
    StoreAlbumInfo();
    if (oldIndex > thumbImages->ThumbItems().Count() - 1)
        return;
    if (oldIndex >= 0)
        StorePhotoInfo(oldIndex);
    if (newIndex >= 0)
        ShowPhoto(newIndex);
}

// A file that cannot be read leaves the size, the preview and the group as
// they were, unless its cell already shows it as unreadable.
void TAlbumsPage::ShowPhoto(int index)
{
    if (index >= thumbImages->ThumbItems().Count())
        return;
    const TThumbItem& item = thumbImages->ThumbItems().Items(index);
    const TPhotoInfo* photo = albums_.FindPhotoById(item.RecordId);
    if (!photo)
        return;
    pnl2_photo_title->setText(ToQString(photo->Title));
    if (const TThumbItem* albumThumb = SelectedThumb(*thumbAlbum))
        if (const TAlbumInfo* album = albums_.FindAlbumById(albumThumb->RecordId))
            pnl2_photo_album->setText(ToQString(album->Title));

    try {
        ShowPhotoFile(item.FileName());
    } catch (const EAppError& error) {
        if (!item.PictureMissing())
            throw;
        ShowUnreadablePhoto(error.what());
        return;
    }
    ShowPhotoInfo = true;
    UpdatePage();
}

// The size and the preview are read before any of them is shown, so a file
// that cannot be read leaves them as they were.
void TAlbumsPage::ShowPhotoFile(const std::string& fileName)
{
    const uintmax_t fileSize = NamingFile(fileName, [&] { return FileSizeOf(fileName); });
    const QImage preview = LoadPicture(fileName, PreviewSize());
    const QSize pictureSize = PictureSize(fileName);
    pnl2_photo_filesize->setText(QString::number(fileSize / 1024) + QStringLiteral(" KB"));
    pnl2_img_preview->setPicture(preview);
    pnl2_photo_imagesize->setText(pictureSize.isValid()
                                      ? QStringLiteral("%1 x %2").arg(pictureSize.width()).arg(pictureSize.height())
                                      : QString());
}

// The pixels of the preview box on this screen.
QSize TAlbumsPage::PreviewSize() const
{
    const qreal ratio = pnl2_img_preview->devicePixelRatioF();
    return {static_cast<int>(std::ceil(pnl2_img_preview->width() * ratio)),
            static_cast<int>(std::ceil(pnl2_img_preview->height() * ratio))};
}

// A photo whose picture cannot be read shows the placeholder, and the status
// line says why, naming the file; the photo can still be retitled or deleted.
void TAlbumsPage::ShowUnreadablePhoto(const std::string& reason)
{
    pnl2_photo_filesize->clear();
    pnl2_photo_imagesize->clear();
    pnl2_img_preview->setPicture(MissingPicturePlaceholder(PreviewSize()));
    ShowPhotoInfo = true;
    UpdatePage();
    emit StatusMessage(ToQString(reason));
}

void TAlbumsPage::StoreAlbumInfo(int position)
{
    if (position < 0)
        position = thumbAlbum->SelectedIndex();
    if (position < 0 || position >= thumbAlbum->ThumbItems().Count())
        return;
    TAlbumInfo* album = albums_.FindAlbumById(thumbAlbum->ThumbItems().Items(position).RecordId);
    if (!album)
        return;
    album->Title = pnl2_album_title->text().toStdString();
    album->PhotoCount = StrToInt(pnl2_album_amount->text().toStdString());
    album->Description = pnl2_album_desc->toPlainText().toStdString();
}

void TAlbumsPage::StorePhotoInfo(int position)
{
    if (position < 0)
        position = thumbImages->SelectedIndex();
    if (position < 0 || position >= thumbImages->ThumbItems().Count())
        return;
    if (TPhotoInfo* photo = albums_.FindPhotoById(thumbImages->ThumbItems().Items(position).RecordId))
        photo->Title = pnl2_photo_title->text().toStdString();
}

void TAlbumsPage::pnl2_album_calenderClick()
{
    MonthCalendar1()->show();
    MonthCalendar1()->raise();
}

void TAlbumsPage::MonthCalendar1Click(const QDate& date)
{
    MonthCalendar1()->hide();
    pnl2_album_date->setText(QLocale::system().toString(date, QLocale::ShortFormat));
}

// Both grids are emptied first, so selecting the first album writes none of
// the replaced project's fields into the loaded records.
void TAlbumsPage::ShowLoadedProject()
{
    thumbAlbum->ThumbItems().Clear();
    thumbImages->ThumbItems().Clear();
    thumbAlbum->ArrangeThumbs();
    thumbImages->ArrangeThumbs();
    if (albums_.GetAlbumIds().empty()) {
        ShowNoAlbum();
        return;
    }
    albums_.ForEachAlbum([this](const TAlbumInfo& album) {
        TThumbItem& item = thumbAlbum->ThumbItems().Add();
        item.RecordId = album.Id;
        item.SetComment(ToQString(album.Title));
        if (thumbAlbum->ThumbItems().Count() == 1) {
            pnl2_album_title->setText(ToQString(album.Title));
            pnl2_album_amount->setText(QString::number(album.PhotoCount));
            pnl2_album_desc->setPlainText(ToQString(album.Description));
        }
    });
    thumbAlbum->SetSelectedIndex(0);
    thumbAlbum->ScrollToSelected();
}

// A double-click on a thumbnail reaches the box too once the grid has handled
// it; only one on the box's free space adds photos.
bool TAlbumsPage::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* photoBox = pnl2_ScrollBoxPhotos->viewport();
    if (watched == photoBox && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !photoBox->childAt(mouse->position().toPoint()))
            pnl2_ScrollBoxPhotosDblClick();
    }
    if (DeleteKeyOnGrid(watched, event))
        return true;
    return TWindowPage::eventFilter(watched, event);
}

// Delete in a grid deletes its selected album or photo through the page's
// commands, record and all; the grid alone would drop only the thumbnail.
bool TAlbumsPage::DeleteKeyOnGrid(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || (watched != thumbAlbum && watched != thumbImages))
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() != Qt::Key_Delete)
        return false;
    if (event->type() == QEvent::KeyPress && !keyEvent->isAutoRepeat())
        (watched == thumbAlbum ? actDeleteAlbum : actDeletePhoto)->trigger();
    return true;
}

#include "mainUnit.h"

#include "AppError.h"
#include "AppFolder.h"
#include "CommonFunc.h"
#include "Convert.h"
#include "GalleryBuilder.h"
#include "Glass.h"
#include "Image.h"
#include "MouseEffectImage.h"
#include "PhotoThumbPanel.h"
#include "PictureLoader.h"
#include "ProjectFile.h"
#include "Settings.h"
#include "TFlatButtonUnit.h"
#include "TFlatCheckBoxUnit.h"
#include "TFlatEditUnit.h"
#include "TFlatMemoUnit.h"
#include "ThemeCatalogue.h"
#include "TwoStatesPicButton.h"
#include "WindowBuildInteraction.h"
#include "aboutUnit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusTipEvent>
#include <QTreeWidget>

#include <cmath>
#include <exception>
#include <filesystem>

namespace {

// The colours of a flat edit: face at rest, face while focused, border, text.
struct TFieldColours {
    TColor Flat;
    TColor Focused;
    TColor Border;
    QColor Text;
};

const TFieldColours AlbumFieldColours{RGB(0x5C, 0x7B, 0x9A), RGB(0x65, 0x85, 0xA5), RGB(0x57, 0x75, 0x93),
                                      QColor(0xB8, 0xB9, 0xBB)};
const TFieldColours AlbumReadOnlyColours{RGB(0x43, 0x59, 0x70), RGB(0x43, 0x59, 0x70), RGB(0x57, 0x75, 0x93),
                                         QColor(0xB8, 0xB9, 0xBB)};
const TFieldColours BuildFieldColours{RGB(0x1E, 0x28, 0x33), RGB(0x30, 0x41, 0x52), RGB(0x33, 0x45, 0x57),
                                      Qt::white};

const QColor ThemeTreeBackground(0x16, 0x20, 0x29);
const QColor AlbumBoxColour(0x11, 0x17, 0x1C);
const QColor PhotoBoxColour(0x60, 0x80, 0x9F);

constexpr int ThemeCategoryIcon = 0;
constexpr int ThemeEntryIcon = 1;

// Values of CurrentPage.
constexpr int AlbumsPageIndex = 1;
constexpr int BuildPageIndex = 2;

QPixmap SkinPicture(const QString& name)
{
    return QPixmap(QStringLiteral(":/skin/") + name + QStringLiteral(".png"));
}

QFont WindowFont()
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont CaptionFont()
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The hint shows as a tooltip and, through the status tip, in the status line.
void SetHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

TImage* MakePicture(QWidget* parent, const QString& skinName, const QRect& geometry)
{
    auto* image = new TImage(parent);
    image->setGeometry(geometry);
    if (!skinName.isEmpty())
        image->setPicture(SkinPicture(skinName));
    return image;
}

// Names the skin pictures of a hover button until its hover and pressed pictures are loaded.
const char* const PendingSkinProperty = "pendingSkinName";

TTwoStatesPicButton* MakeTab(QWidget* parent, const QString& skinName, const QRect& geometry)
{
    auto* tab = new TTwoStatesPicButton(parent);
    tab->setGeometry(geometry);
    tab->setUpPicture(SkinPicture(skinName + QStringLiteral("_up")));
    tab->setDownPicture(SkinPicture(skinName + QStringLiteral("_down")));
    return tab;
}

TFlatEdit* MakeFlatEdit(QWidget* parent, const QRect& geometry, const QString& text, const TFieldColours& colours)
{
    auto* edit = new TFlatEdit(parent);
    edit->setColorFlat(colours.Flat);
    edit->setColorFocused(colours.Focused);
    edit->setColorBorder(colours.Border);
    SetColour(edit, QPalette::Text, colours.Text);
    edit->setText(text);
    edit->setGeometry(geometry);
    return edit;
}

TFlatButton* MakeFlatButton(QWidget* parent, const QRect& geometry, const QString& caption, TColor face,
                            TColor lit, TColor border, TColor highlight)
{
    auto* button = new TFlatButton(parent);
    button->setGeometry(geometry);
    button->setCaption(caption);
    button->setColor(face);
    button->setColorFocused(lit);
    button->setColorDown(lit);
    button->setColorBorder(border);
    button->setColorHighLight(highlight);
    SetColour(button, QPalette::WindowText, Qt::white);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint position, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetColour(label, QPalette::WindowText, colour);
    label->move(position);
    label->adjustSize();
    return label;
}

QScrollArea* MakeScrollBox(QWidget* parent, const QRect& geometry, const QColor& colour)
{
    auto* box = new QScrollArea(parent);
    box->setGeometry(geometry);
    box->setFrameShape(QFrame::NoFrame);
    box->viewport()->setAutoFillBackground(true);
    SetColour(box->viewport(), QPalette::Window, colour);
    return box;
}

// The design values of a thumbnail grid.
struct TGridDesign {
    int HorizontalGap;
    int VerticalGap;
    TColor BackColor;
    QSize Cell;
    QSize Thumb;
};

const TGridDesign AlbumGrid{7, 20, RGB(0x11, 0x17, 0x1C), {70, 73}, {80, 90}};
const TGridDesign PhotoGrid{15, 20, RGB(0x60, 0x80, 0x9F), {70, 70}, {70, 70}};

// A wrapping grid placed in its scrolling box, which scrolls what it grows beyond.
TPhotoThumbPanel* MakeThumbGrid(QScrollArea* box, const QRect& geometry, const TGridDesign& design)
{
    auto* grid = new TPhotoThumbPanel;
    grid->SetHorizontalGap(design.HorizontalGap);
    grid->SetVerticalGap(design.VerticalGap);
    grid->SetBackColor(design.BackColor);
    grid->SetCellWidth(design.Cell.width());
    grid->SetCellHeight(design.Cell.height());
    grid->SetThumbWidth(design.Thumb.width());
    grid->SetThumbHeight(design.Thumb.height());
    grid->SetWrap(true);
    grid->resize(geometry.size());
    box->setWidget(grid);
    grid->move(geometry.topLeft());
    return grid;
}

void SetVisible(const std::vector<QWidget*>& group, bool visible)
{
    for (QWidget* widget : group)
        widget->setVisible(visible);
}

// Decodes the picture at the grid's cell size first, so that a picture that
// fails to load leaves no item behind; then appends its item.
TThumbItem& AppendThumb(TPhotoThumbPanel& grid, const std::string& fileName)
{
    const QImage picture = LoadPicture(fileName, grid.ThumbItems().PictureSize());
    TThumbItem& item = grid.ThumbItems().Add();
    item.SetFileName(fileName, picture);
    return item;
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

bool FileExists(const std::string& fileName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}

} // namespace

TMainForm::TMainForm(TAlbumManager& albums, TApplicationInfo& applicationInfo, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), albums_(albums), applicationInfo_(applicationInfo),
      desktop_(std::make_unique<TDesktopServices>())
{
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFixedSize(800, 498);
    setFont(WindowFont());

    SetupFrame();
    SetupThemesPage();
    SetupAlbumsPage();
    SetupBuildPage();

    LoadStartupTheme();
    CurrentPage = 0;
    ShowPhotoInfo = false;
    UpdatePage();
    LoadSettings();
}

TMainForm::~TMainForm() = default;

// A hover picture button from the skin's name_normal, name_over and
// name_down pictures. Only the resting picture is decoded now; the two others
// wait for the pointer (LoadHoverPictures), which keeps them off the start-up path.
TMouseEffectImage* TMainForm::MakePictureButton(QWidget* parent, const QString& skinName, const QRect& geometry,
                                                const QString& hint)
{
    auto* button = new TMouseEffectImage(parent);
    button->setGeometry(geometry);
    button->setOriginPicture(SkinPicture(skinName + QStringLiteral("_normal")));
    button->setProperty(PendingSkinProperty, skinName);
    button->installEventFilter(this);
    if (!hint.isEmpty())
        SetHint(button, hint);
    return button;
}

// The pictures of the albums and build pages are decoded when their page is
// first shown, which keeps them off the start-up path.
TImage* TMainForm::MakePagePicture(QWidget* parent, const QString& skinName, const QRect& geometry, int page)
{
    TImage* image = MakePicture(parent, {}, geometry);
    pendingPagePictures_[page].push_back({image, skinName});
    return image;
}

void TMainForm::LoadPagePictures(int page)
{
    for (const auto& [image, skinName] : pendingPagePictures_[page])
        image->setPicture(SkinPicture(skinName));
    pendingPagePictures_[page].clear();
}

void TMainForm::LoadHoverPictures(TMouseEffectImage* button)
{
    const QString skinName = button->property(PendingSkinProperty).toString();
    button->setProperty(PendingSkinProperty, QVariant());
    button->removeEventFilter(this);
    button->setOverPicture(SkinPicture(skinName + QStringLiteral("_over")));
    button->setDownPicture(SkinPicture(skinName + QStringLiteral("_down")));
}

void TMainForm::SetupFrame()
{
    pnl1_BackGround = MakePicture(this, QStringLiteral("background"), {0, 0, 800, 498});
    pnl1_BackGround->installEventFilter(this);

    pnl1_btnSelectTemplates = MakeTab(this, QStringLiteral("tab_templates"), {346, 44, 157, 33});
    pnl2_btnEditAlbums = MakeTab(this, QStringLiteral("tab_albums"), {502, 44, 158, 33});
    pnl3_btnBuild = MakeTab(this, QStringLiteral("tab_build"), {659, 44, 130, 33});
    connect(pnl1_btnSelectTemplates, &TImage::clicked, this, &TMainForm::pnl1_btnSelectTemplatesClick);
    connect(pnl2_btnEditAlbums, &TImage::clicked, this, &TMainForm::pnl2_btnEditAlbumsClick);
    connect(pnl3_btnBuild, &TImage::clicked, this, &TMainForm::pnl3_btnBuildClick);

    MouseEffectImage1 = MakePictureButton(this, QStringLiteral("btn_about"), {637, 7, 26, 17}, QStringLiteral("About"));
    MouseEffectImage4 = MakePictureButton(this, QStringLiteral("btn_help"), {719, 7, 17, 17});
    MouseEffectImage5 =
        MakePictureButton(this, QStringLiteral("btn_minimize"), {748, 7, 14, 17}, QStringLiteral("Minimize"));
    MouseEffectImage6 = MakePictureButton(this, QStringLiteral("btn_close"), {763, 7, 12, 17}, QStringLiteral("Close"));
    MouseEffectImage8 =
        MakePictureButton(this, QStringLiteral("btn_load"), {664, 466, 64, 27}, QStringLiteral("Load project"));
    MouseEffectImage7 =
        MakePictureButton(this, QStringLiteral("btn_save"), {727, 466, 65, 27}, QStringLiteral("Save project"));
    connect(MouseEffectImage1, &TImage::clicked, this, &TMainForm::MouseEffectImage1Click);
    connect(MouseEffectImage4, &TImage::clicked, this, &TMainForm::MouseEffectImage4Click);
    connect(MouseEffectImage5, &TImage::clicked, this, &TMainForm::MouseEffectImage5Click);
    connect(MouseEffectImage6, &TImage::clicked, this, &TMainForm::MouseEffectImage6Click);

    lblStatusBar = new QLabel(this);
    lblStatusBar->setGeometry(22, 475, 501, 13);
    SetColour(lblStatusBar, QPalette::WindowText, Qt::white);
}

void TMainForm::SetupThemesPage()
{
    pnl1_template1Preview = MakePicture(this, {}, {54, 122, 400, 300});
    pnl1_template1Preview->setAutoSize(true);

    pnl1_treeThemes = new QTreeWidget(this);
    pnl1_treeThemes->setGeometry(507, 108, 276, 348);
    pnl1_treeThemes->setHeaderHidden(true);
    pnl1_treeThemes->setIndentation(35);
    pnl1_treeThemes->setIconSize({32, 32});
    pnl1_treeThemes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pnl1_treeThemes->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColour(pnl1_treeThemes, QPalette::Base, ThemeTreeBackground);
    SetColour(pnl1_treeThemes, QPalette::Text, Qt::white);
    SetColour(pnl1_treeThemes, QPalette::WindowText, QColor(0x33, 0x45, 0x57));
    FillThemeTree();
    connect(pnl1_treeThemes, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { pnl1_treeThemesChange(current); });

    pnl1_lbl_Title = MakeLabel(this, QStringLiteral("THEMES "), {548, 89}, CaptionFont(), Qt::white);

    themesPage_ = {pnl1_template1Preview, pnl1_treeThemes, pnl1_lbl_Title};
}

// New entries start collapsed, so every category is closed.
void TMainForm::FillThemeTree()
{
    const QIcon icons[] = {QIcon(SkinPicture(QStringLiteral("tree_category"))),
                           QIcon(SkinPicture(QStringLiteral("tree_theme")))};
    for (const TThemeCategory& category : ThemeCatalogue()) {
        auto* node = new QTreeWidgetItem(pnl1_treeThemes, {QString::fromStdString(category.Name)});
        node->setIcon(0, icons[ThemeCategoryIcon]);
        for (const std::string& theme : category.Themes) {
            auto* entry = new QTreeWidgetItem(node, {QString::fromStdString(theme)});
            entry->setIcon(0, icons[ThemeEntryIcon]);
        }
    }
}

void TMainForm::SetupAlbumsPage()
{
    pnl2_btnAddAlbum =
        MakePictureButton(this, QStringLiteral("btn_add_album"), {22, 79, 101, 27}, QStringLiteral("Add a new album"));
    pnl2_btnDeleteAlbum = MakePictureButton(this, QStringLiteral("btn_delete_album"), {125, 79, 126, 27},
                                            QStringLiteral("Delete this album"));
    pnl2_btnAddPhotos =
        MakePictureButton(this, QStringLiteral("btn_add_photos"), {252, 79, 101, 27}, QStringLiteral("Add photo(s)"));
    pnl2_btnDeletePhotos = MakePictureButton(this, QStringLiteral("btn_delete_photo"), {355, 79, 126, 27},
                                             QStringLiteral("Delete this photo"));

    pnl2_ScrollBoxAlbum = MakeScrollBox(this, {22, 116, 449, 109}, AlbumBoxColour);
    thumbAlbum = MakeThumbGrid(pnl2_ScrollBoxAlbum, {0, 0, 441, 98}, AlbumGrid);
    pnl2_ScrollBoxPhotos = MakeScrollBox(this, {21, 228, 448, 234}, PhotoBoxColour);
    thumbImages = MakeThumbGrid(pnl2_ScrollBoxPhotos, {0, 1, 426, 208}, PhotoGrid);
    thumbImages->hide();
    pnl2_hint_addImage = MakePagePicture(pnl2_ScrollBoxPhotos->viewport(), QStringLiteral("hint_add_image"),
                                         {21, 187, 392, 32}, AlbumsPageIndex);

    pnl2_ProgAddPhotos = new QProgressBar(this);
    pnl2_ProgAddPhotos->setGeometry(20, 221, 452, 10);
    pnl2_ProgAddPhotos->setTextVisible(false);
    pnl2_ProgAddPhotos->hide();

    pnl2_lbl_title = MakeLabel(this, QStringLiteral("ALBUM INFORMATION"), {548, 89}, CaptionFont(), Qt::white);

    albumsPage_ = {pnl2_ScrollBoxPhotos, pnl2_ScrollBoxAlbum, pnl2_btnAddAlbum, pnl2_btnDeleteAlbum,
                   pnl2_btnAddPhotos,    pnl2_btnDeletePhotos, pnl2_lbl_title};
    SetupAlbumInfoGroup();
    SetupPhotoInfoGroup();
    SetupAlbumActions();
}

void TMainForm::SetupAlbumActions()
{
    actAddPhotos = new QAction(QStringLiteral("Add Photos"), this);
    actDeletePhoto = new QAction(this);
    actAddAlbum = new QAction(this);
    actDeleteAlbum = new QAction(this);
    connect(actAddPhotos, &QAction::triggered, this, &TMainForm::actAddPhotosExecute);
    connect(actDeletePhoto, &QAction::triggered, this, &TMainForm::actDeletePhotoExecute);
    connect(actAddAlbum, &QAction::triggered, this, &TMainForm::actAddAlbumExecute);
    connect(actDeleteAlbum, &QAction::triggered, this, &TMainForm::actDeleteAlbumExecute);
    connect(pnl2_btnAddAlbum, &TImage::clicked, actAddAlbum, &QAction::trigger);
    connect(pnl2_btnDeleteAlbum, &TImage::clicked, actDeleteAlbum, &QAction::trigger);
    connect(pnl2_btnAddPhotos, &TImage::clicked, actAddPhotos, &QAction::trigger);
    connect(pnl2_btnDeletePhotos, &TImage::clicked, actDeletePhoto, &QAction::trigger);

    connect(thumbAlbum, &TPhotoThumbPanel::IndexChanged, this, &TMainForm::thumbAlbumIndexChanged);
    connect(thumbImages, &TPhotoThumbPanel::IndexChanged, this, &TMainForm::thumbImagesIndexChanged);
    connect(thumbAlbum, &TPhotoThumbPanel::DblClick, actAddPhotos, &QAction::trigger);
    connect(thumbImages, &TPhotoThumbPanel::DblClick, actAddPhotos, &QAction::trigger);
    // The hint picture asks for a double-click on it; the box's other free space takes one too.
    connect(pnl2_hint_addImage, &TImage::doubleClicked, this, &TMainForm::pnl2_ScrollBoxPhotosDblClick);
    pnl2_ScrollBoxPhotos->viewport()->installEventFilter(this);

    connect(pnl2_album_calender, &TFlatButton::clicked, this, &TMainForm::pnl2_album_calenderClick);
    connect(MouseEffectImage7, &TImage::clicked, this, &TMainForm::MouseEffectImage7Click);
    connect(MouseEffectImage8, &TImage::clicked, this, &TMainForm::MouseEffectImage8Click);
}

void TMainForm::SetupAlbumInfoGroup()
{
    pnl2_albumInfo = MakePagePicture(this, QStringLiteral("album_info"), {508, 110, 276, 119}, AlbumsPageIndex);
    pnl2_icon_album = MakePagePicture(this, QStringLiteral("icon_album"), {512, 82, 27, 24}, AlbumsPageIndex);
    pnl2_album_title = MakeFlatEdit(this, {592, 110, 191, 19}, QStringLiteral("Untitled"), AlbumFieldColours);
    pnl2_album_date = MakeFlatEdit(this, {592, 131, 170, 19}, QStringLiteral("2006-09-21"), AlbumFieldColours);
    const TColor calendarFace = RGB(0x43, 0x59, 0x70);
    pnl2_album_calender = MakeFlatButton(this, {763, 131, 20, 19}, QStringLiteral("..."), calendarFace, calendarFace,
                                         RGB(0x57, 0x75, 0x93), calendarFace);
    pnl2_album_amount = MakeFlatEdit(this, {592, 153, 191, 19}, QStringLiteral("5"), AlbumReadOnlyColours);
    pnl2_album_amount->setEnabled(false);

    pnl2_album_desc = new TFlatMemo(this);
    pnl2_album_desc->setGeometry(592, 174, 191, 54);
    pnl2_album_desc->setColorFlat(AlbumFieldColours.Flat);
    pnl2_album_desc->setColorFocused(AlbumFieldColours.Focused);
    pnl2_album_desc->setColorBorder(AlbumFieldColours.Border);
    SetColour(pnl2_album_desc, QPalette::Text, AlbumFieldColours.Text);

    albumInfoGroup_ = {pnl2_album_title, pnl2_album_date,   pnl2_album_amount, pnl2_album_desc,
                       pnl2_album_calender, pnl2_albumInfo, pnl2_icon_album};
    // The fields lie over the group's picture.
    pnl2_albumInfo->lower();
    pnl1_BackGround->lower();
}

void TMainForm::SetupPhotoInfoGroup()
{
    pnl2_photoInfo = MakePagePicture(this, QStringLiteral("photo_info"), {508, 110, 276, 62}, AlbumsPageIndex);
    pnl2_icon_photo = MakePagePicture(this, QStringLiteral("icon_photo"), {512, 82, 27, 24}, AlbumsPageIndex);
    pnl2_photo_title = MakeFlatEdit(this, {601, 111, 182, 19}, QStringLiteral("Untitled"), AlbumFieldColours);
    pnl2_photo_album = MakeFlatEdit(this, {601, 131, 182, 19}, QStringLiteral("Untitled"), AlbumReadOnlyColours);
    pnl2_photo_filesize = MakeFlatEdit(this, {601, 153, 85, 19}, QStringLiteral("0 KB"), AlbumReadOnlyColours);
    pnl2_photo_imagesize = MakeFlatEdit(this, {689, 152, 94, 19}, QStringLiteral(" 800 x 600"), AlbumReadOnlyColours);
    for (TFlatEdit* field : {pnl2_photo_album, pnl2_photo_filesize, pnl2_photo_imagesize})
        field->setEnabled(false);
    pnl2_img_preview = MakePicture(this, {}, {508, 230, 276, 223});
    pnl2_img_preview->setStretch(true);

    photoInfoGroup_ = {pnl2_photo_title,    pnl2_photo_album, pnl2_photo_filesize, pnl2_photo_imagesize,
                       pnl2_photoInfo,      pnl2_img_preview, pnl2_icon_photo};
    pnl2_photoInfo->lower();
    pnl1_BackGround->lower();
}

void TMainForm::SetupBuildPage()
{
    pnl3_pnlContainer = new TGlass(this);
    pnl3_pnlContainer->setGeometry(24, 125, 457, 321);
    pnl3_pnlContainer->setColor(clWhite);
    pnl3_pnlContainer->setGlassStyle(gsSrcAnd);
    pnl3_pnlContainer->setCtl3D(false);

    // The labels and the build button lie inside the panel: window positions
    // less the panel's corner.
    const QPoint panel = pnl3_pnlContainer->pos();
    const QColor labelGrey(0x99, 0x99, 0x99);
    Label2 = MakeLabel(pnl3_pnlContainer, QStringLiteral("Gallery Title:"), QPoint(40, 154) - panel, WindowFont(),
                       labelGrey);
    Label1 = MakeLabel(pnl3_pnlContainer, QStringLiteral("Output Path:"), QPoint(38, 179) - panel, WindowFont(),
                       labelGrey);
    pnl3_btnBuildNow = MakePictureButton(pnl3_pnlContainer, QStringLiteral("btn_generate"),
                                         QRect(QPoint(358, 397) - panel, QSize(102, 29)));

    pnl3_edtAlbumTitle = MakeFlatEdit(this, {111, 151, 333, 19}, QStringLiteral("Pictavo"), BuildFieldColours);
    pnl3_edtOutputPath = MakeFlatEdit(this, {111, 176, 333, 19},
                                      QDir::homePath() + QStringLiteral("/My Pictavo Galleries/"), BuildFieldColours);
    pnl3_btnSetOutputPath =
        MakeFlatButton(this, {447, 176, 25, 19}, QStringLiteral("..."), BuildFieldColours.Flat,
                       BuildFieldColours.Focused, BuildFieldColours.Border, BuildFieldColours.Border);
    connect(pnl3_btnSetOutputPath, &TFlatButton::clicked, this, &TMainForm::pnl3_btnSetOutputPathClick);

    pnl3_chkPreview = new TFlatCheckBox(this);
    pnl3_chkPreview->setGeometry(111, 202, 212, 17);
    pnl3_chkPreview->setCaption(QStringLiteral("Preview this gallery after building"));
    pnl3_chkPreview->setTransparent(true);
    SetColour(pnl3_chkPreview, QPalette::WindowText, QColor(0x80, 0x80, 0x80));

    pnl3_extra_info = MakePagePicture(this, QStringLiteral("extra_info"), {498, 82, 291, 380}, BuildPageIndex);

    actBuild = new QAction(QStringLiteral("Build"), this);
    connect(actBuild, &QAction::triggered, this, &TMainForm::actBuildExecute);
    connect(pnl3_btnBuildNow, &TImage::clicked, actBuild, &QAction::trigger);

    buildPage_ = {pnl3_pnlContainer,  pnl3_btnBuildNow,      pnl3_extra_info, pnl3_edtAlbumTitle,
                  pnl3_edtOutputPath, pnl3_btnSetOutputPath, pnl3_chkPreview};
}

QCalendarWidget* TMainForm::MonthCalendar1()
{
    if (!monthCalendar_) {
        monthCalendar_ = new QCalendarWidget(this);
        monthCalendar_->setGeometry(517, 153, 267, 154);
        monthCalendar_->setSelectedDate(QDate(2006, 9, 20));
        monthCalendar_->hide();
        connect(monthCalendar_, &QCalendarWidget::clicked, this, &TMainForm::MonthCalendar1Click);
    }
    return monthCalendar_;
}

// The preview's own empty picture is decoded only when the start-up theme shows none.
void TMainForm::LoadStartupTheme()
{
    CurrentThemeName = StartupThemeName;
    try {
        LoadTheme();
    } catch (const std::exception& error) {
        startupError_ = error.what();
    }
    if (pnl1_template1Preview->picture().isNull())
        pnl1_template1Preview->setPicture(SkinPicture(QStringLiteral("preview_empty")));
}

void TMainForm::SetDesktopServices(std::unique_ptr<TDesktopServices> services)
{
    if (services)
        desktop_ = std::move(services);
}

void TMainForm::LoadSettings()
{
    applicationInfo_ = ReadApplicationInfo(ApplicationFolder() + ResourcePath::ConfigIni);
}

void TMainForm::CenterOnScreen()
{
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMainForm::UpdatePage()
{
    LoadPagePictures(CurrentPage);
    pnl1_btnSelectTemplates->setDownState(CurrentPage == 0);
    pnl2_btnEditAlbums->setDownState(CurrentPage == 1);
    pnl3_btnBuild->setDownState(CurrentPage == 2);
    SetVisible(themesPage_, CurrentPage == 0);
    SetVisible(albumsPage_, CurrentPage == 1);
    SetVisible(albumInfoGroup_, CurrentPage == 1 && !ShowPhotoInfo);
    if (monthCalendar_)
        monthCalendar_->hide();
    SetVisible(photoInfoGroup_, CurrentPage == 1 && ShowPhotoInfo);
    pnl2_lbl_title->setText(ShowPhotoInfo ? QStringLiteral("PHOTO INFORMATION") : QStringLiteral("ALBUM INFORMATION"));
    pnl2_lbl_title->adjustSize();
    SetVisible(buildPage_, CurrentPage == 2);
    StoreAlbumInfo();
}

void TMainForm::LoadTheme()
{
    CurrentTheme = DefaultThemeInfo();
    const std::string preview = ThemePreviewPath(CurrentThemeName);
    if (FileExists(preview))
        pnl1_template1Preview->setPicture(LoadPicture(preview));
    LoadThemeColours(ThemeColourPath(CurrentThemeName), CurrentTheme);
}

void TMainForm::pnl1_btnSelectTemplatesClick()
{
    CurrentPage = 0;
    UpdatePage();
}

void TMainForm::pnl2_btnEditAlbumsClick()
{
    CurrentPage = 1;
    UpdatePage();
    if (thumbAlbum->ThumbItems().Count() == 0) {
        actAddAlbumExecute();
        thumbAlbum->SetSelectedIndex(0);
    }
}

void TMainForm::pnl3_btnBuildClick()
{
    CurrentPage = 2;
    UpdatePage();
}

void TMainForm::pnl1_treeThemesChange(QTreeWidgetItem* node)
{
    if (!node || !node->parent())
        return;
    CurrentThemeName = node->text(0).toStdString();
    LoadTheme();
}

void TMainForm::pnl1_BackGroundMouseDown(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton)
        desktop_->StartWindowMove(this);
}

void TMainForm::MouseEffectImage1Click()
{
    TAboutForm about(applicationInfo_, this);
    about.exec();
}

void TMainForm::MouseEffectImage4Click()
{
    const std::string& helpFile = applicationInfo_.HelpFile;
    if (helpFile.empty())
        return;
    desktop_->OpenDocument(LocateDocument(helpFile, ApplicationFolder(), QDir::currentPath().toStdString() + "/"));
}

void TMainForm::MouseEffectImage5Click()
{
    showMinimized();
}

void TMainForm::MouseEffectImage6Click()
{
    close();
}

void TMainForm::actBuildExecute()
{
    const TBuildSettings settings{pnl3_edtAlbumTitle->text().toStdString(), pnl3_edtOutputPath->text().toStdString(),
                                  pnl3_chkPreview->isChecked()};
    const TBuildRequest request = MakeBuildRequest(settings, CurrentThemeName, CurrentTheme,
                                                   static_cast<size_t>(thumbImages->ThumbItems().Count()));

    TWindowBuildInteraction windowInteraction(this, pnl2_ProgAddPhotos);
    TBuildInteraction& interaction = buildInteraction_ ? *buildInteraction_ : windowInteraction;
    const TBuildResult result = BuildGallery(albums_, request, interaction);
    if (result.Outcome == TBuildOutcome::Built) {
        BuildFolder = result.BuildFolder;
        BuildTitle = result.BuildTitle;
    }
}

void TMainForm::pnl3_btnSetOutputPathClick()
{
    const std::string folder = desktop_->ChooseFolder(this, "Select a directory as output directory");
    if (!folder.empty())
        pnl3_edtOutputPath->setText(QString::fromStdString(WithTrailingSeparator(folder)));
}

// ---- Albums page -----------------------------------------------------------

void TMainForm::actAddAlbumExecute()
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
void TMainForm::actDeleteAlbumExecute()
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

void TMainForm::actAddPhotosExecute()
{
    if (thumbAlbum->SelectedIndex() < 0) {
        if (thumbAlbum->ThumbItems().Count() == 0)
            actAddAlbumExecute();
        thumbAlbum->SetSelectedIndex(0);
    }
    const std::vector<std::string> files = desktop_->ChoosePictures(this);
    const TThumbItem* album = SelectedThumb(*thumbAlbum);
    if (files.empty() || !album)
        return;
    const int32_t albumId = album->RecordId;

    pnl2_ProgAddPhotos->setMaximum(static_cast<int>(files.size()));
    pnl2_ProgAddPhotos->show();
    int added = 0;
    std::exception_ptr failure;
    for (const std::string& file : files) {
        pnl2_ProgAddPhotos->setValue(added + 1);
        pnl2_ProgAddPhotos->repaint();
        try {
            // The picture first: a file that fails to load gets no record.
            TThumbItem& item = AppendThumb(*thumbImages, file);
            item.RecordId = albums_.AddPhoto(albumId, file);
        } catch (...) {
            failure = std::current_exception();
            break;
        }
        ++added;
    }
    FinishAddingPhotos(added);
    if (failure)
        std::rethrow_exception(failure);
}

// Also after a picture failed: the photos added before it are shown and selected.
void TMainForm::FinishAddingPhotos(int added)
{
    pnl2_ProgAddPhotos->hide();
    thumbImages->ArrangeThumbs();
    StoreAlbumInfo();
    const int count = thumbImages->ThumbItems().Count();
    lblStatusBar->setText(ToQString(FormatMessage("%d photo(s) total.", count)));
    if (added > 0)
        thumbImages->SetSelectedIndex(count - 1);
}

// As with albums: deleting the first photo moves no selection, so the photo
// that moves up is shown here, and deleting the last one left shows the album.
void TMainForm::actDeletePhotoExecute()
{
    const TThumbItem* selected = SelectedThumb(*thumbImages);
    const bool wasFirst = selected && thumbImages->SelectedIndex() == 0;
    if (selected) {
        const int32_t id = selected->RecordId;
        thumbImages->ThumbItems().Delete(thumbImages->SelectedIndex());
        albums_.DeletePhoto(id);
    }
    thumbImages->ArrangeThumbs();
    if (!wasFirst)
        return;
    if (thumbImages->ThumbItems().Count() > 0)
        ShowPhoto(0);
    else
        ShowNoPhoto();
}

void TMainForm::pnl2_ScrollBoxPhotosDblClick()
{
    actAddPhotosExecute();
}

void TMainForm::thumbAlbumIndexChanged(int oldIndex, int)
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
void TMainForm::ShowSelectedAlbum()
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
        TThumbItem& item = AppendThumb(*thumbImages, files[i]);
        item.RecordId = StrToInt(ids[i]);
    }
    if (thumbImages->ThumbItems().Count() > 0)
        thumbImages->SetSelectedIndex(0);
    ShowPhotoInfo = false;
    UpdatePage();
}

// Each picture is decoded once for all the thumbnails that show it.
void TMainForm::SetAlbumPictures()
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
void TMainForm::ShowNoAlbum()
{
    thumbImages->ThumbItems().Clear();
    thumbImages->ArrangeThumbs();
    pnl2_album_title->clear();
    pnl2_album_amount->setText(QStringLiteral("0"));
    pnl2_album_desc->clear();
    ShowNoPhoto();
}

void TMainForm::ShowNoPhoto()
{
    pnl2_photo_title->clear();
    pnl2_img_preview->setPicture(QImage());
    ShowPhotoInfo = false;
    UpdatePage();
}

void TMainForm::thumbImagesIndexChanged(int oldIndex, int newIndex)
{
    StoreAlbumInfo();
    if (oldIndex > thumbImages->ThumbItems().Count() - 1)
        return;
    if (oldIndex >= 0)
        StorePhotoInfo(oldIndex);
    if (newIndex >= 0)
        ShowPhoto(newIndex);
}

// The size and the preview are read before any of them is shown, so a file
// that cannot be read leaves the size, the preview and the group as they were.
void TMainForm::ShowPhoto(int index)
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

    const uintmax_t fileSize = FileSizeOf(item.FileName());
    const qreal ratio = pnl2_img_preview->devicePixelRatioF();
    const QSize previewSize(static_cast<int>(std::ceil(pnl2_img_preview->width() * ratio)),
                            static_cast<int>(std::ceil(pnl2_img_preview->height() * ratio)));
    const QImage preview = LoadPicture(item.FileName(), previewSize);
    const QSize pictureSize = PictureSize(item.FileName());
    pnl2_photo_filesize->setText(QString::number(fileSize / 1024) + QStringLiteral(" KB"));
    pnl2_img_preview->setPicture(preview);
    pnl2_photo_imagesize->setText(pictureSize.isValid()
                                      ? QStringLiteral("%1 x %2").arg(pictureSize.width()).arg(pictureSize.height())
                                      : QString());
    ShowPhotoInfo = true;
    UpdatePage();
    if (thumbImages->ThumbItems().Count() > 0) {
        pnl2_hint_addImage->hide();
        thumbImages->show();
    }
}

void TMainForm::StoreAlbumInfo(int position)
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

void TMainForm::StorePhotoInfo(int position)
{
    if (position < 0)
        position = thumbImages->SelectedIndex();
    if (position < 0 || position >= thumbImages->ThumbItems().Count())
        return;
    if (TPhotoInfo* photo = albums_.FindPhotoById(thumbImages->ThumbItems().Items(position).RecordId))
        photo->Title = pnl2_photo_title->text().toStdString();
}

void TMainForm::pnl2_album_calenderClick()
{
    MonthCalendar1()->show();
    MonthCalendar1()->raise();
}

void TMainForm::MonthCalendar1Click(const QDate& date)
{
    MonthCalendar1()->hide();
    pnl2_album_date->setText(QLocale::system().toString(date, QLocale::ShortFormat));
}

// ---- Project commands --------------------------------------------------------

void TMainForm::MouseEffectImage7Click()
{
    StoreAlbumInfo();
    const std::string fileName = desktop_->ChooseProjectToSave(this, ApplicationFolder() + ResourcePath::ProjectsFolder);
    if (fileName.empty())
        return;
    const TBuildSettings settings{pnl3_edtAlbumTitle->text().toStdString(), pnl3_edtOutputPath->text().toStdString(),
                                  pnl3_chkPreview->isChecked()};
    SaveProjectFile(fileName, albums_, settings);
}

// The build page takes the project's settings only once the whole file was
// read, as the model does, so a failed load leaves the open project whole.
void TMainForm::MouseEffectImage8Click()
{
    const std::string fileName = desktop_->ChooseProjectToOpen(this, ApplicationFolder() + ResourcePath::ProjectsFolder);
    if (fileName.empty())
        return;
    // The build settings take what was read also when the load stops later in
    // the file; the model and the grids keep the open project until the whole
    // file has been read.
    TBuildSettings settings{pnl3_edtAlbumTitle->text().toStdString(), pnl3_edtOutputPath->text().toStdString(),
                            pnl3_chkPreview->isChecked()};
    try {
        LoadProjectFile(fileName, albums_, settings);
    } catch (...) {
        ShowBuildSettings(settings);
        throw;
    }
    ShowBuildSettings(settings);
    ShowLoadedProject();
}

void TMainForm::ShowBuildSettings(const TBuildSettings& settings)
{
    pnl3_edtAlbumTitle->setText(ToQString(settings.GalleryTitle));
    pnl3_edtOutputPath->setText(ToQString(settings.OutputPath));
    pnl3_chkPreview->setChecked(settings.PreviewAfterBuild);
}

// Both grids are emptied first, so selecting the first album writes none of
// the replaced project's fields into the loaded records.
void TMainForm::ShowLoadedProject()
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
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        lblStatusBar->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

// The window paints the skin beneath its controls as well, so that controls
// that let their parent paint beneath them (the see-through check box) show it.
void TMainForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pnl1_BackGround->picture());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pnl1_BackGround && event->type() == QEvent::MouseButtonPress)
        pnl1_BackGroundMouseDown(static_cast<QMouseEvent*>(event)->buttons());
    QWidget* photoBox = pnl2_ScrollBoxPhotos ? pnl2_ScrollBoxPhotos->viewport() : nullptr;
    if (watched == photoBox && event->type() == QEvent::MouseButtonDblClick) {
        // A double-click on a thumbnail reaches the box too once the grid has handled it.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !photoBox->childAt(mouse->position().toPoint()))
            pnl2_ScrollBoxPhotosDblClick();
    }
    const bool pointerArrives = event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress;
    if (pointerArrives && watched->property(PendingSkinProperty).isValid())
        LoadHoverPictures(static_cast<TMouseEffectImage*>(watched));
    return QWidget::eventFilter(watched, event);
}

/*
 * The main window: a frameless fixed-size window whose skin background, three tab buttons, caption
 * and project buttons, and status line are built here, with three pages laying their controls over
 * it. CurrentPage picks the page, and UpdatePage presses its tab, shows that page and hides the
 * others. Projects load and save through desktop_. Unsaved work is found by comparing the current
 * project text with savedProject_, the text taken at start, at the last save and at the last load.
 * Closing and loading ask through ConfirmDiscardingChanges first.
 */
#include "mainUnit.h"

#include "AlbumsPage.h"
#include "AppError.h"
#include "AppFolder.h"
#include "BuildPage.h"
#include "CommonFunc.h"
#include "ErrorHandler.h"
#include "Image.h"
#include "MouseEffectImage.h"
#include "ProjectFile.h"
#include "Settings.h"
#include "SkinnedWidgets.h"
#include "ThemesPage.h"
#include "TwoStatesPicButton.h"
#include "aboutUnit.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusTipEvent>

namespace {

// Values of CurrentPage.
constexpr int ThemesPageIndex = 0;
// These also index the tabs array in CurrentTab, so their order must match that array.
constexpr int AlbumsPageIndex = 1;
constexpr int BuildPageIndex = 2;

} // namespace

// A default TDesktopServices is made here. SetDesktopServices can replace it later.
TMainForm::TMainForm(TAlbumManager& albums, TApplicationInfo& applicationInfo, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), albums_(albums), applicationInfo_(applicationInfo),
      desktop_(std::make_unique<TDesktopServices>())
{
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFixedSize(WindowDesign::WindowSize);
    setFont(WindowFont());

    // Order matters: the pages need lblStatusBar and pnl1_BackGround from the frame, and the
    // keyboard setup needs every page's controls.
    SetupFrame();
    SetupPages();
    SetupKeyboard();

    // The error is kept for main to show once the window is visible, instead of interrupting
    // construction.
    startupError_ = ThemesPage->LoadStartupTheme();
    CurrentPage = ThemesPageIndex;
    UpdatePage();
    // Settings are read before the baseline is taken, but only after the theme and pages exist.
    LoadSettings();
    // Taken last, so the freshly built state counts as unmodified.
    MarkProjectSaved();
}

TMainForm::~TMainForm() = default;

void TMainForm::SetupFrame()
{
    using namespace WindowDesign;
    pnl1_BackGround = MakePicture(this, Background.Rect, Background.Skin);
    // The window filters the background's presses so that dragging it moves the window.
    pnl1_BackGround->installEventFilter(this);

    pnl1_btnSelectTemplates = MakeTab(this, ThemesTab);
    pnl2_btnEditAlbums = MakeTab(this, AlbumsTab);
    pnl3_btnBuild = MakeTab(this, BuildTab);
    connect(pnl1_btnSelectTemplates, &TImage::clicked, this, &TMainForm::pnl1_btnSelectTemplatesClick);
    connect(pnl2_btnEditAlbums, &TImage::clicked, this, &TMainForm::pnl2_btnEditAlbumsClick);
    connect(pnl3_btnBuild, &TImage::clicked, this, &TMainForm::pnl3_btnBuildClick);

    MouseEffectImage1 = MakePictureButton(this, AboutButton, QStringLiteral("About"));
    MouseEffectImage4 = MakePictureButton(this, HelpButton);
    MouseEffectImage5 = MakePictureButton(this, MinimizeButton, QStringLiteral("Minimize"));
    MouseEffectImage6 = MakePictureButton(this, CloseButton, QStringLiteral("Close"));
    MouseEffectImage8 = MakePictureButton(this, LoadButton, QStringLiteral("Load project"));
    MouseEffectImage7 = MakePictureButton(this, SaveButton, QStringLiteral("Save project"));
    connect(MouseEffectImage1, &TImage::clicked, this, &TMainForm::MouseEffectImage1Click);
    connect(MouseEffectImage4, &TImage::clicked, this, &TMainForm::MouseEffectImage4Click);
    connect(MouseEffectImage5, &TImage::clicked, this, &TMainForm::MouseEffectImage5Click);
    connect(MouseEffectImage6, &TImage::clicked, this, &TMainForm::MouseEffectImage6Click);
    connect(MouseEffectImage7, &TImage::clicked, this, &TMainForm::MouseEffectImage7Click);
    connect(MouseEffectImage8, &TImage::clicked, this, &TMainForm::MouseEffectImage8Click);

    lblStatusBar = new QLabel(this);
    lblStatusBar->setGeometry(StatusLine);
    SetColour(lblStatusBar, QPalette::WindowText, QColor(StatusText));
}

// The pages lay their controls over the frame's background, which stays the lowest.
void TMainForm::SetupPages()
{
    // One bar is shared by the albums and build pages. It stays hidden until progress is shown.
    pnl2_ProgAddPhotos = new QProgressBar(this);
    pnl2_ProgAddPhotos->setGeometry(WindowDesign::AddPhotosProgress);
    pnl2_ProgAddPhotos->setTextVisible(false);
    pnl2_ProgAddPhotos->hide();

    ThemesPage = new TThemesPage(this);
    AlbumsPage = new TAlbumsPage(this, albums_, pnl2_ProgAddPhotos);
    BuildPage = new TBuildPage(this, albums_, *ThemesPage, *AlbumsPage, pnl2_ProgAddPhotos);
    // The bar lies over the lower edge of the album box.
    pnl2_ProgAddPhotos->raise();
    // Lowered after all pages have added their controls, so none of them end up beneath it.
    pnl1_BackGround->lower();

    AlbumsPage->SetDesktopServices(desktop_.get());
    BuildPage->SetDesktopServices(desktop_.get());
    // Status messages from the albums page share the status line with the hover hints.
    connect(AlbumsPage, &TAlbumsPage::StatusMessage, lblStatusBar, &QLabel::setText);
}

// Every command has a key: Tab reaches the tabs, the page's controls, the
// project buttons and the caption buttons in that order, Return or Space
// presses a focused button, and the shortcuts a desktop program has.
void TMainForm::SetupKeyboard()
{
    // Tabs come first, then each page's controls in page order, then the project and caption
    // buttons.
    std::vector<QWidget*> order = {pnl1_btnSelectTemplates, pnl2_btnEditAlbums, pnl3_btnBuild};
    for (const TWindowPage* page : std::initializer_list<const TWindowPage*>{ThemesPage, AlbumsPage, BuildPage}) {
        const std::vector<QWidget*> controls = page->TabOrder();
        order.insert(order.end(), controls.begin(), controls.end());
    }
    order.insert(order.end(), {MouseEffectImage8, MouseEffectImage7, MouseEffectImage1, MouseEffectImage4,
                               MouseEffectImage5, MouseEffectImage6});
    // The picture buttons only take part in Tab once they are made tab stops.
    for (TTwoStatesPicButton* tab : {pnl1_btnSelectTemplates, pnl2_btnEditAlbums, pnl3_btnBuild})
        tab->setTabStop(true);
    for (TMouseEffectImage* button : {MouseEffectImage8, MouseEffectImage7, MouseEffectImage1, MouseEffectImage4,
                                      MouseEffectImage5, MouseEffectImage6})
        button->setTabStop(true);
    // Chains neighbours pairwise. For example, [a, b, c] sets a→b and then b→c.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The shortcuts are children of the window and are destroyed with it.
    const auto addShortcut = [this](const QKeySequence& keys, void (TMainForm::*command)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, command);
    };
    addShortcut(QKeySequence::Save, &TMainForm::MouseEffectImage7Click);
    addShortcut(QKeySequence::Open, &TMainForm::MouseEffectImage8Click);
    addShortcut(QKeySequence::HelpContents, &TMainForm::MouseEffectImage4Click);
    // Ctrl+1 to Ctrl+3 switch pages just as clicking the tabs does.
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_1), &TMainForm::pnl1_btnSelectTemplatesClick);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_2), &TMainForm::pnl2_btnEditAlbumsClick);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_3), &TMainForm::pnl3_btnBuildClick);
}

void TMainForm::SetDesktopServices(std::unique_ptr<TDesktopServices> services)
{
    // A null argument keeps the current services.
    if (!services)
        return;
    desktop_ = std::move(services);
    // Assigning destroyed the old services, so both pages must be repointed to the new object.
    AlbumsPage->SetDesktopServices(desktop_.get());
    BuildPage->SetDesktopServices(desktop_.get());
}

void TMainForm::LoadSettings()
{
    // Replaces the whole application info. A missing file yields the defaults.
    applicationInfo_ = ReadApplicationInfo(ApplicationFolder() + ResourcePath::ConfigIni);
}

void TMainForm::CenterOnScreen()
{
    // The window may not yet be on a screen, and then it stays where it is.
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMainForm::UpdatePage()
{
    // Exactly one tab is down and one page shown, as long as CurrentPage is 0, 1 or 2.
    pnl1_btnSelectTemplates->setDownState(CurrentPage == ThemesPageIndex);
    pnl2_btnEditAlbums->setDownState(CurrentPage == AlbumsPageIndex);
    pnl3_btnBuild->setDownState(CurrentPage == BuildPageIndex);
    ThemesPage->SetShown(CurrentPage == ThemesPageIndex);
    AlbumsPage->SetShown(CurrentPage == AlbumsPageIndex);
    BuildPage->SetShown(CurrentPage == BuildPageIndex);
    // Focus on a control the page change hid goes to the current tab.
    if (QWidget* focused = focusWidget(); focused && !focused->isVisible())
        CurrentTab()->setFocus(Qt::OtherFocusReason);
}

TTwoStatesPicButton* TMainForm::CurrentTab() const
{
    TTwoStatesPicButton* const tabs[] = {pnl1_btnSelectTemplates, pnl2_btnEditAlbums, pnl3_btnBuild};
    // CurrentPage must be 0, 1 or 2, or this reads outside the array.
    return tabs[CurrentPage];
}

void TMainForm::pnl1_btnSelectTemplatesClick()
{
    CurrentPage = ThemesPageIndex;
    UpdatePage();
}

void TMainForm::pnl2_btnEditAlbumsClick()
{
    CurrentPage = AlbumsPageIndex;
    UpdatePage();
    // With albums already present, nothing more happens.
    if (AlbumsPage->HasAlbums())
        return;
    // The album the page makes for an empty project is not a change of the person's.
    const bool unchanged = !IsProjectModified();
    // If the project was unmodified before, the baseline is retaken, so the added album does not
    // count as a change.
    AlbumsPage->EnsureAnAlbum();
    if (unchanged)
        MarkProjectSaved();
}

void TMainForm::pnl3_btnBuildClick()
{
    CurrentPage = BuildPageIndex;
    UpdatePage();
}

void TMainForm::pnl1_BackGroundMouseDown(Qt::MouseButtons buttons)
{
    // Only the left button starts a window drag.
    if (buttons & Qt::LeftButton)
        desktop_->StartWindowMove(this);
}

void TMainForm::MouseEffectImage1Click()
{
    // Modal, and destroyed when exec returns.
    TAboutForm about(applicationInfo_, this);
    about.exec();
}

void TMainForm::MouseEffectImage4Click()
{
    const std::string& helpFile = applicationInfo_.HelpFile;
    // An empty help file name makes the Help button do nothing.
    if (helpFile.empty())
        return;
    // The help file is looked up against the application folder and the current working folder,
    // with a slash appended to the working folder.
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

void TMainForm::MouseEffectImage7Click()
{
    SaveProject();
}

bool TMainForm::SaveProject()
{
    // The album fields are stored before the dialog opens, so the saved text matches what the page
    // shows.
    AlbumsPage->StoreAlbumInfo();
    const std::string fileName = desktop_->ChooseProjectToSave(this, ProjectsFolder());
    // An empty name means the dialog was cancelled, and the project stays modified.
    if (fileName.empty())
        return false;
    // If writing throws, the baseline is not retaken, so the project still counts as changed.
    SaveProjectFile(fileName, albums_, BuildPage->BuildSettings());
    MarkProjectSaved();
    return true;
}

// The build settings take what was read also when the load stops later in
// the file; the model and the grids keep the open project until the whole
// file has been read.
void TMainForm::MouseEffectImage8Click()
{
    if (!ConfirmDiscardingChanges())
        return;
    const std::string fileName = desktop_->ChooseProjectToOpen(this, ProjectsFolder());
    if (fileName.empty())
        return;
    // This copy receives the values read from the file. If loading throws, it still holds whatever
    // was read before the failure.
    TBuildSettings settings = BuildPage->BuildSettings();
    try {
        LoadProjectFile(fileName, albums_, settings);
    } catch (...) {
        // The partly read settings are shown, and then the error goes on to the caller.
        BuildPage->ShowBuildSettings(settings);
        throw;
    }
    BuildPage->ShowBuildSettings(settings);
    // Only a complete load refreshes the album page and the baseline.
    ShowLoadedProject();
    MarkProjectSaved();
}

// The album fields are stored first, as a save would store them.
std::string TMainForm::ProjectText()
{
    // This changes album state, so even a comparison commits the fields being edited.
    AlbumsPage->StoreAlbumInfo();
    return ProjectFileText(albums_, BuildPage->BuildSettings());
}

// A project whose text cannot be formed counts as changed, so the person is
// asked rather than the work dropped.
void TMainForm::MarkProjectSaved()
{
    try {
        savedProject_ = ProjectText();
    } catch (const EAppError&) {
        // With no baseline, later comparisons are against an empty text.
        savedProject_.clear();
    }
}

bool TMainForm::IsProjectModified()
{
    try {
        return ProjectText() != savedProject_;
    } catch (const EAppError&) {
        // An unformable project counts as modified.
        return true;
    }
}

bool TMainForm::ConfirmDiscardingChanges()
{
    if (!IsProjectModified())
        return true;
    // Only the Save answer falls through to the save below.
    switch (desktop_->AskToSaveChanges(this)) {
    case TSaveChangesAnswer::Discard:
        return true;
    case TSaveChangesAnswer::Cancel:
        return false;
    case TSaveChangesAnswer::Save:
        break;
    }
    try {
        // A cancelled save dialog returns false, which cancels the close or load.
        return SaveProject();
    } catch (const std::exception& error) {
        // A failed save is reported and also stops the pending action.
        ShowErrorMessage(error.what());
        return false;
    }
}

// The application's projects folder unless the person cannot write there, as
// when the program is installed into a system folder.
std::string TMainForm::ProjectsFolder() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is passed as the other choice for when the projects folder is not
    // writable.
    return ProjectDialogFolder(ApplicationFolder() + ResourcePath::ProjectsFolder, documents.toStdString());
}

void TMainForm::ShowLoadedProject()
{
    AlbumsPage->ShowLoadedProject();
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // Status tips come from hints set by SetHint. They are consumed here so the text lands in
        // the skin's status line.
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
    // Drawn at the origin under every child. With no picture, nothing is drawn.
    painter.drawPixmap(0, 0, pnl1_BackGround->picture());
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Accepting lets the window close. Ignoring it keeps the window open.
    if (ConfirmDiscardingChanges())
        event->accept();
    else
        event->ignore();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The result of the base class is returned, so the press still reaches the background as well.
    if (watched == pnl1_BackGround && event->type() == QEvent::MouseButtonPress)
        pnl1_BackGroundMouseDown(static_cast<QMouseEvent*>(event)->buttons());
    return QWidget::eventFilter(watched, event);
}

/*
 * The build page lays out a panel holding two labels and the picture button, and puts the edit
 * fields, the "..." button and the preview check box directly on the window. Clicking the picture
 * button triggers actBuild, whose slot builds a request from three things: the fields read by
 * BuildSettings, the themes page's current theme, and the albums page's photo count for the
 * selected album. That request goes to BuildGallery. Questions and progress go to the interaction
 * set on the page, or, when none is set, to a window interaction made for that one build. A
 * successful build records its folder and title, and ShowBuildSettings and BuildSettings move the
 * same three field values in and out.
 */
#include "BuildPage.h"

#include "AlbumsPage.h"
#include "CommonFunc.h"
#include "DesktopServices.h"
#include "GalleryBuilder.h"
#include "Glass.h"
#include "Image.h"
#include "MouseEffectImage.h"
#include "SkinnedWidgets.h"
#include "TFlatButtonUnit.h"
#include "TFlatCheckBoxUnit.h"
#include "TFlatEditUnit.h"
#include "ThemesPage.h"
#include "WindowBuildInteraction.h"

#include <QAction>
#include <QDir>
#include <QLabel>

TBuildPage::TBuildPage(QWidget* window, const TAlbumManager& albums, const TThemesPage& themes,
                       const TAlbumsPage& albumsPage, QProgressBar* progress)
    : TWindowPage(window), albums_(albums), themes_(themes), albumsPage_(albumsPage), progress_(progress)
{
    using namespace WindowDesign;
    pnl3_pnlContainer = new TGlass(window);
    pnl3_pnlContainer->setGeometry(BuildPanel);
    pnl3_pnlContainer->setColor(clWhite);
    pnl3_pnlContainer->setGlassStyle(gsSrcAnd);
    pnl3_pnlContainer->setCtl3D(false);

    // The labels and the build button lie inside the panel: window positions
    // less the panel's corner.
    const QPoint panel = BuildPanel.topLeft();
    const QColor labelGrey(BuildLabelText);
    Label2 = MakeLabel(pnl3_pnlContainer, QStringLiteral("Gallery Title:"), GalleryTitleLabel - panel, WindowFont(),
                       labelGrey);
    Label1 = MakeLabel(pnl3_pnlContainer, QStringLiteral("Output Path:"), OutputPathLabel - panel, WindowFont(),
                       labelGrey);
    pnl3_btnBuildNow = MakePictureButton(pnl3_pnlContainer, GenerateButton, {}, panel);
    pnl3_btnBuildNow->setTabStop(true);

    // The fields must exist before AddToPage below lists them; calling SetupFields after it would
    // hand null pointers to the page.
    SetupFields();
    pnl3_extra_info = MakePagePicture(window, BuildInstructions);

    // The button only triggers the action, so any other trigger of actBuild runs the same build
    // through actBuildExecute.
    actBuild = new QAction(QStringLiteral("Build"), this);
    connect(actBuild, &QAction::triggered, this, &TBuildPage::actBuildExecute);
    connect(pnl3_btnBuildNow, &TImage::clicked, actBuild, &QAction::trigger);

    // The edit fields, the "..." button and the check box are children of the window, not of the
    // panel, yet they belong to this page as well.
    AddToPage({pnl3_pnlContainer, pnl3_btnBuildNow, pnl3_extra_info, pnl3_edtAlbumTitle, pnl3_edtOutputPath,
               pnl3_btnSetOutputPath, pnl3_chkPreview});
}

void TBuildPage::SetupFields()
{
    using namespace WindowDesign;
    QWidget* window = Window();
    // These defaults stay until ShowBuildSettings replaces them. The output path ends in "/" like
    // a path chosen through the "..." button.
    pnl3_edtAlbumTitle = MakeFlatEdit(window, GalleryTitleField, QStringLiteral("Pictavo"), BuildFieldColours);
    pnl3_edtOutputPath = MakeFlatEdit(window, OutputPathField,
                                      QDir::homePath() + QStringLiteral("/My Pictavo Galleries/"), BuildFieldColours);
    // TFlatButton takes TColor values, so the Qt colours of BuildFieldColours are converted with
    // ToTColor first; the border colour is passed twice.
    const TColor face = ToTColor(BuildFieldColours.Flat);
    const TColor border = ToTColor(BuildFieldColours.Border);
    pnl3_btnSetOutputPath = MakeFlatButton(window, OutputPathButton, QStringLiteral("..."), face,
                                           ToTColor(BuildFieldColours.Focused), border, border);
    pnl3_btnSetOutputPath->setTabStop(true);
    connect(pnl3_btnSetOutputPath, &TFlatButton::clicked, this, &TBuildPage::pnl3_btnSetOutputPathClick);

    pnl3_chkPreview = new TFlatCheckBox(window);
    pnl3_chkPreview->setGeometry(PreviewCheckBox);
    pnl3_chkPreview->setCaption(QStringLiteral("Preview this gallery after building"));
    pnl3_chkPreview->setTransparent(true);
    SetColour(pnl3_chkPreview, QPalette::WindowText, QColor(PreviewCheckBoxText));
}

std::vector<QWidget*> TBuildPage::TabOrder() const
{
    // Keyboard focus moves title, output path, "...", preview, then the build button, which is the
    // visual order top to bottom.
    return {pnl3_edtAlbumTitle, pnl3_edtOutputPath, pnl3_btnSetOutputPath, pnl3_chkPreview, pnl3_btnBuildNow};
}

void TBuildPage::actBuildExecute()
{
    // The request is made from the fields as they are at the moment of the click, so an edit made
    // during the build does not affect it.
    const TBuildRequest request = MakeBuildRequest(BuildSettings(), themes_.CurrentThemeName, themes_.CurrentTheme,
                                                   albumsPage_.SelectedAlbumPhotoCount());

    // The window interaction lives only for this call and is used only when no interaction was
    // set. The set one is not owned and must outlive the build.
    TWindowBuildInteraction windowInteraction(Window(), progress_);
    TBuildInteraction& interaction = buildInteraction_ ? *buildInteraction_ : windowInteraction;
    const TBuildResult result = BuildGallery(albums_, request, interaction);
    // Only a Built outcome updates BuildFolder and BuildTitle; a refused or failed build leaves
    // the previous build's values in place.
    if (result.Outcome == TBuildOutcome::Built) {
        BuildFolder = result.BuildFolder;
        BuildTitle = result.BuildTitle;
    }
}

void TBuildPage::pnl3_btnSetOutputPathClick()
{
    // desktop_ must have been set with SetDesktopServices before the button can be clicked, since
    // it is used here without a check.
    const std::string folder = desktop_->ChooseFolder(Window(), "Select a directory as output directory");
    // An empty result means cancelled and the field keeps its text. Otherwise "/home/a/out"
    // becomes "/home/a/out/".
    if (!folder.empty())
        pnl3_edtOutputPath->setText(QString::fromStdString(WithTrailingSeparator(folder)));
}

TBuildSettings TBuildPage::BuildSettings() const
{
    // Braced initialisation is positional: title, output path, preview, the same order
    // ShowBuildSettings reads them back.
    return {pnl3_edtAlbumTitle->text().toStdString(), pnl3_edtOutputPath->text().toStdString(),
            pnl3_chkPreview->isChecked()};
}

void TBuildPage::ShowBuildSettings(const TBuildSettings& settings)
{
    pnl3_edtAlbumTitle->setText(QString::fromStdString(settings.GalleryTitle));
    pnl3_edtOutputPath->setText(QString::fromStdString(settings.OutputPath));
    pnl3_chkPreview->setChecked(settings.PreviewAfterBuild);
}

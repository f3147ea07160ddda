#include "Mockup.h"

#include "PaintUtils.h"
#include "SkinGlyphs.h"

#include <QPainter>

namespace {

const QColor White(Qt::white);

// The text goes into a 400 x 20 box aligned top-left, so `at` is the text's top-left corner, not
// its baseline.
void Label(QPainter& painter, QPoint at, const QString& text, const QFont& font, const QColor& colour)
{
    // The font and pen stay set on the painter afterwards; every caller that draws text again sets
    // its own through this function.
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(at, QSize(400, 20)), Qt::AlignLeft | Qt::AlignTop, text);
}

// A flat control as the window draws it: border, face, text.
void FlatBox(QPainter& painter, const QRect& rect, const QColor& face, const QColor& border, const QColor& text,
             const QString& value)
{
    // The whole rectangle is filled in the border colour first, and the face then covers all but
    // its outer ring. A 100 x 20 box therefore keeps a 98 x 18 face inside a one-pixel border.
    painter.fillRect(rect, border);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), face);
    // The value starts 4 pixels in and 2 down from the box corner, in the 11-pixel skin font.
    Label(painter, rect.topLeft() + QPoint(4, 2), value, SkinFont(11), text);
}

// A flat edit at rest in its colours.
void Field(QPainter& painter, const QRect& rect, const WindowDesign::TFieldColours& colours, const QString& value)
{
    // The face uses the struct's Flat colour, and the border and text use its Border and Text
    // colours.
    FlatBox(painter, rect, QColor(colours.Flat), QColor(colours.Border), QColor(colours.Text), value);
}

void PanelCaption(QPainter& painter, const QString& caption)
{
    // Every page's caption goes to the same WindowDesign::PanelCaption point in the 13-pixel font,
    // so a page shows one caption at a time in one place.
    Label(painter, WindowDesign::PanelCaption, caption, SkinFont(13), QColor(WindowDesign::CaptionText));
}

} // namespace

// Only a reference to the vector is kept, so the vector passed in must outlive this object.
TMockup::TMockup(const std::vector<TSkinPicture>& pictures) : fPictures(pictures) {}

// Linear search on the exact file name. With duplicate names the first entry wins, and with no
// match the result is a null image.
QImage TMockup::Picture(const QString& fileName) const
{
    for (const TSkinPicture& picture : fPictures)
        if (picture.fileName == fileName)
            return picture.image;
    return {};
}

void TMockup::DrawSkin(QPainter& painter, const WindowDesign::TSkinPlace& place, const QString& ending) const
{
    // The name is the place's skin plus the state ending, or ".png" straight after the skin when
    // the ending is empty. The picture is drawn unscaled at the place's top-left corner, so the
    // size of place.Rect plays no part.
    painter.drawImage(place.Rect.topLeft(), Picture(SkinFileName(place.Skin, ending)));
}

QImage TMockup::Page(int page, bool photoInfo) const
{
    // Picture returns the image by value. QImage's implicit sharing detaches it once the painter
    // writes, so the stored background stays unpainted for later pages.
    QImage window = Picture(SkinFileName(WindowDesign::Background.Skin));
    QPainter painter(&window);
    // For page 1, the Themes and Build tabs get "_up" and the Albums tab gets "_down".
    DrawSkin(painter, WindowDesign::ThemesTab, TabEnding(page == 0));
    DrawSkin(painter, WindowDesign::AlbumsTab, TabEnding(page == 1));
    DrawSkin(painter, WindowDesign::BuildTab, TabEnding(page == 2));
    // The button states are fixed. Help and Save show their "_over" picture and the others
    // "_normal", so both looks appear in one mockup.
    DrawSkin(painter, WindowDesign::AboutButton, ButtonEnding(TButtonState::Normal));
    DrawSkin(painter, WindowDesign::HelpButton, ButtonEnding(TButtonState::Over));
    DrawSkin(painter, WindowDesign::MinimizeButton, ButtonEnding(TButtonState::Normal));
    DrawSkin(painter, WindowDesign::CloseButton, ButtonEnding(TButtonState::Normal));
    DrawSkin(painter, WindowDesign::LoadButton, ButtonEnding(TButtonState::Normal));
    DrawSkin(painter, WindowDesign::SaveButton, ButtonEnding(TButtonState::Over));
    // The status line text is placed at the top-left of WindowDesign::StatusLine, in the status
    // text colour.
    Label(painter, WindowDesign::StatusLine.topLeft(), QStringLiteral("Save project"), SkinFont(11),
          QColor(WindowDesign::StatusText));
    // Page 0 shows themes and page 1 shows albums; any other value, including negatives, shows the
    // build page with all three tabs up.
    if (page == 0)
        PaintThemes(painter);
    else if (page == 1)
        PaintAlbums(painter, photoInfo);
    else
        PaintBuild(painter);
    return window;
}

void TMockup::PaintThemes(QPainter& painter) const
{
    // The preview picture goes first, with no ending, so the tree is painted beside it.
    DrawSkin(painter, WindowDesign::ThemePreview);
    // The tree background is a flat fill here; the window paints this area itself.
    const QRect& tree = WindowDesign::ThemeTree;
    painter.fillRect(tree, QColor(WindowDesign::ThemeTreeBack));
    const QColor text(WindowDesign::ThemeTreeText);
    const QImage category = Picture(SkinFileName(WindowDesign::ThemeCategoryIcon));
    const QImage theme = Picture(SkinFileName(WindowDesign::ThemeEntryIcon));
    // Rows of the tree: an icon, its text beside it.
    constexpr int RowHeight = 34;
    // Row text sits one icon width plus 4 pixels right of its icon and 9 pixels down.
    const QPoint textOffset(WindowDesign::ThemeTreeIconSize.width() + 4, 9);
    const QString entries[] = {"Standard", "Holiday", "Seasons", "Family", "Nature"};
    // The first icon sits 3 pixels in and 4 down from the tree's corner.
    QPoint icon = tree.topLeft() + QPoint(3, 4);
    for (const QString& entry : entries) {
        painter.drawImage(icon, category);
        Label(painter, icon + textOffset, entry, SkinFont(11), text);
        // After the five categories the point is already 5 * 34 = 170 pixels lower, so the theme
        // row below lands under the last category.
        icon.ry() += RowHeight;
    }
    // The indent moves only x, which shows the theme entry as a child of the fifth category.
    icon.rx() += WindowDesign::ThemeTreeIndent;
    painter.drawImage(icon, theme);
    Label(painter, icon + textOffset, QStringLiteral("Thanks giving"), SkinFont(11), text);
    PanelCaption(painter, QStringLiteral("THEMES "));
}

void TMockup::PaintAlbums(QPainter& painter, bool photoInfo) const
{
    // The four buttons show three different states, so Normal, Over and Down can all be judged on
    // this page.
    DrawSkin(painter, WindowDesign::AddAlbumButton, ButtonEnding(TButtonState::Normal));
    DrawSkin(painter, WindowDesign::DeleteAlbumButton, ButtonEnding(TButtonState::Over));
    DrawSkin(painter, WindowDesign::AddPhotosButton, ButtonEnding(TButtonState::Down));
    DrawSkin(painter, WindowDesign::DeletePhotoButton, ButtonEnding(TButtonState::Normal));
    // Both boxes take their grids' background colours, the same colour HintAddImage fills its
    // picture with.
    painter.fillRect(WindowDesign::AlbumBox, QColor(WindowDesign::AlbumGrid.BackColor));
    painter.fillRect(WindowDesign::PhotoBox, QColor(WindowDesign::PhotoGrid.BackColor));
    // The hint lies in the photo box.
    painter.drawImage(WindowDesign::PhotoBox.topLeft() + WindowDesign::AddPhotosHint.Rect.topLeft(),
                      Picture(SkinFileName(WindowDesign::AddPhotosHint.Skin)));
    // Thumbnails step by one cell width plus the gap: with a cell 100 wide and a gap of 10 they
    // start at x 10, 120 and 230 within the box.
    const int step = WindowDesign::AlbumGrid.Cell.width() + WindowDesign::AlbumGrid.HorizontalGap;
    for (int i = 0; i < 3; ++i) {
        // Each thumbnail is as wide as a grid cell but a fixed 60 pixels tall, 6 pixels below the
        // box top.
        const QRect thumb(WindowDesign::AlbumBox.topLeft() + QPoint(10 + i * step, 6),
                          QSize(WindowDesign::AlbumGrid.Cell.width(), 60));
        painter.fillRect(thumb, QColor(0x3A, 0x4F, 0x64));
        // bottomLeft is the thumbnail's last row, so the caption starts 5 pixels under it and 8
        // pixels in.
        Label(painter, thumb.bottomLeft() + QPoint(8, 5), QStringLiteral("Album %1").arg(i + 1), SkinFont(11), White);
    }
    const WindowDesign::TFieldColours& editable = WindowDesign::AlbumFieldColours;
    const WindowDesign::TFieldColours& readOnly = WindowDesign::AlbumReadOnlyColours;
    // photoInfo switches the whole right panel between the photo group and the album group. Both
    // share the caption place and the header icon position.
    if (photoInfo) {
        PanelCaption(painter, QStringLiteral("PHOTO INFORMATION"));
        DrawSkin(painter, WindowDesign::PhotoIcon);
        DrawSkin(painter, WindowDesign::PhotoInfo);
        Field(painter, WindowDesign::PhotoTitleField, editable, "Untitled");
        // The album, file size and image size fields use the read-only colours, and the title uses
        // the editable ones.
        Field(painter, WindowDesign::PhotoAlbumField, readOnly, "Album 1");
        Field(painter, WindowDesign::PhotoFileSizeField, readOnly, "312 KB");
        Field(painter, WindowDesign::PhotoImageSizeField, readOnly, " 800 x 600");
        // The preview is a drawn landscape rather than a picture, filling
        // WindowDesign::PhotoPreview.
        DrawLandscape(painter, QRectF(WindowDesign::PhotoPreview), QColor(0x7F, 0xB8, 0xE8), QColor(0x3C, 0x7A, 0x4A),
                      QColor(0xFF, 0xE0, 0x80));
    } else {
        PanelCaption(painter, QStringLiteral("ALBUM INFORMATION"));
        DrawSkin(painter, WindowDesign::AlbumIcon);
        DrawSkin(painter, WindowDesign::AlbumInfo);
        Field(painter, WindowDesign::AlbumTitleField, editable, "Untitled");
        Field(painter, WindowDesign::AlbumDateField, editable, "2006-09-21");
        // The calendar button is a flat box with its own face but the editable field's border, so
        // it matches the date field beside it.
        FlatBox(painter, WindowDesign::CalendarButton, QColor(WindowDesign::CalendarButtonFace),
                QColor(editable.Border), White, "...");
        Field(painter, WindowDesign::AlbumAmountField, readOnly, "5");
        // The empty value still draws the field's border and face; only the text is blank.
        Field(painter, WindowDesign::AlbumDescriptionField, editable, "");
    }
}

void TMockup::PaintBuild(QPainter& painter) const
{
    // Both labels share one colour and sit at points taken straight from WindowDesign.
    const QColor label(WindowDesign::BuildLabelText);
    Label(painter, WindowDesign::GalleryTitleLabel, QStringLiteral("Gallery Title:"), SkinFont(11), label);
    Label(painter, WindowDesign::OutputPathLabel, QStringLiteral("Output Path:"), SkinFont(11), label);
    const WindowDesign::TFieldColours& colours = WindowDesign::BuildFieldColours;
    Field(painter, WindowDesign::GalleryTitleField, colours, "Pictavo");
    Field(painter, WindowDesign::OutputPathField, colours, "/home/user/My Pictavo Galleries/");
    // The output path button is drawn as a field in the build colours, showing "...".
    Field(painter, WindowDesign::OutputPathButton, colours, "...");
    // The check box: a 13-pixel box in the field colours, its caption beside it.
    const QRect box(WindowDesign::PreviewCheckBox.topLeft() + QPoint(0, 1), QSize(13, 13));
    // This uses the same border-then-face layering as FlatBox: the 13-pixel box keeps an 11-pixel
    // face.
    painter.fillRect(box, QColor(colours.Border));
    painter.fillRect(box.adjusted(1, 1, -1, -1), QColor(colours.Flat));
    // topRight is the box's last column, so the caption starts 7 pixels past it.
    Label(painter, box.topRight() + QPoint(7, 0), QStringLiteral("Preview this gallery after building"), SkinFont(11),
          QColor(WindowDesign::PreviewCheckBoxText));
    // The generate button and the instructions picture go last, drawn over anything painted
    // beneath their places.
    DrawSkin(painter, WindowDesign::GenerateButton, ButtonEnding(TButtonState::Normal));
    DrawSkin(painter, WindowDesign::BuildInstructions);
}

QImage TMockup::About() const
{
    // The about picture is named by literal; SkinPictures::All stores it under the same literal.
    QImage about = Picture(SkinFileName("about_background"));
    QPainter painter(&about);
    // These positions are absolute in the 280 x 182 picture from AboutBackground. Left edges near
    // 38 line up with the rule and tagline that picture draws at x 38.
    Label(painter, {38, 25}, QStringLiteral("Pictavo Vovevar"), SkinFont(21, true), White);
    Label(painter, {98, 57}, QStringLiteral("(Version 1.20)"), SkinFont(11), White);
    Label(painter, {36, 125}, QStringLiteral("https://www.example.com/"), SkinFont(11), QColor(0xAA, 0xAA, 0xAA));
    Label(painter, {35, 150}, QStringLiteral("support@example.com"), SkinFont(11), QColor(0xAA, 0xAA, 0xAA));
    // The box spans 184..254 x 147..165, inside the darker footer that AboutBackground starts at
    // row 114.
    FlatBox(painter, {184, 147, 71, 19}, QColor(0x1E, 0x28, 0x33), QColor(0x33, 0x45, 0x57), White, "Continue");
    return about;
}

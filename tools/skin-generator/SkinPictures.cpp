/*
 * Paints every picture of the window's skin and returns them as named PNG entries. The constructor
 * paints one window-sized base image of the background bands once. Many pictures are then cut from
 * that base at their window place and painted over, so their edges match the background exactly.
 * All gathers the pictures in a fixed order, each named from its place's skin plus a state ending.
 * AddButtonStates produces the three pictures of each button by calling one drawing function per
 * state. SkinFileName, ButtonEnding and TabEnding are the naming rules TMockup also uses to find
 * pictures again.
 */
#include "SkinPictures.h"

#include "SkinGlyphs.h"
#include "SkinPalette.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <map>

namespace {

// The window and the bands of its background.
constexpr int WindowWidth = WindowDesign::WindowSize.width();
// The status strip's gradient runs down to this last row.
constexpr int WindowHeight = WindowDesign::WindowSize.height();
constexpr int TitleHeight = 39;    // rows 0..38, then a dark and a lit line
constexpr int StripBaseline = 76;  // the line under the tabs
constexpr int StatusTop = 464;     // first row of the status strip
const QRect PanelFrame(497, 81, 293, 382); // 1-pixel frame around 498..788 x 82..461
constexpr int PanelHeaderBottom = 106;      // header rows 82..106, divider on 107

// Transparent pictures start fully clear. Opaque ones start black, so any area left unpainted
// shows black.
QImage NewPicture(QSize size, bool transparent)
{
    QImage image(size, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::black);
    return image;
}

// Lines are one-pixel fills rather than pen strokes, so no pen width or antialiasing can blur
// them.
void HorizontalLine(QPainter& painter, int x, int y, int width, const QColor& colour)
{
    painter.fillRect(QRect(x, y, width, 1), colour);
}

void VerticalLine(QPainter& painter, int x, int y, int height, const QColor& colour)
{
    painter.fillRect(QRect(x, y, 1, height), colour);
}

// The header band of the right panel, as the window shows it at window row 82.
void PaintPanelHeader(QPainter& painter, const QRect& band)
{
    // The divider goes on bottom() + 1, the row just below the band, so it lies outside the band
    // it closes.
    FillVertical(painter, band, SkinPalette::PanelHeaderTop, SkinPalette::PanelHeaderBottom);
    HorizontalLine(painter, band.left(), band.top(), band.width(), SkinPalette::Highlight);
    HorizontalLine(painter, band.left(), band.bottom() + 1, band.width(), SkinPalette::Edge);
}

void PaintTitleStrip(QPainter& painter)
{
    // Rows 0..38 get the gradient, and the two lines drawn next fill rows 39 and 40.
    FillVertical(painter, QRect(0, 0, WindowWidth, TitleHeight), SkinPalette::TitleTop, SkinPalette::TitleBottom);
    HorizontalLine(painter, 0, TitleHeight, WindowWidth, SkinPalette::Shadow);
    HorizontalLine(painter, 0, TitleHeight + 1, WindowWidth, QColor(0x1C, 0x26, 0x30));
    // The 24-pixel logo is below DrawLogo's 48-pixel limit, so it has no rim.
    DrawLogo(painter, QRectF(14, 8, 24, 24));
    const QFont bold = SkinFont(16, true);
    const QFont light = SkinFont(16);
    // The text box covers the title rows plus the first line under them, and DrawLeftText centres
    // the capitals in that height.
    const QRect line(48, 0, 400, TitleHeight + 1);
    const QString first = QStringLiteral("Pictavo ");
    DrawLeftText(painter, line, first, bold, SkinPalette::Text, QColor(0, 0, 0, 160));
    // The second word starts after the first word's width, measured in the bold font with its
    // trailing space, so the two fonts join with one space.
    DrawLeftText(painter, line.adjusted(TextWidth(bold, first), 0, 0, 0), QStringLiteral("Vovevar"), light,
                 QColor(0x9F, 0xC6, 0xEA), QColor(0, 0, 0, 160));
    // A quiet rule parts the program's own buttons from the window's.
    VerticalLine(painter, 742, 10, 11, SkinPalette::Edge);
}

void PaintTabStrip(QPainter& painter)
{
    // Rows 41..75: 76 - 39 - 2 = 35 rows, between the title's two lines and the baseline on row
    // 76.
    FillVertical(painter, QRect(0, TitleHeight + 2, WindowWidth, StripBaseline - TitleHeight - 2),
                 SkinPalette::StripTop, SkinPalette::StripBottom);
    HorizontalLine(painter, 0, StripBaseline, WindowWidth, SkinPalette::Edge);
}

void PaintWorkArea(QPainter& painter)
{
    // Rows 77..463, that is 464 - 76 - 1 = 387 rows. Painted after the tab strip and before the
    // panel, which is drawn over it.
    FillVertical(painter, QRect(0, StripBaseline + 1, WindowWidth, StatusTop - StripBaseline - 1),
                 SkinPalette::WorkTop, SkinPalette::WorkBottom);
}

void PaintRightPanel(QPainter& painter)
{
    const QRect frame = PanelFrame;
    // The three layered fills leave a dark ring outside, a one-pixel frame in the edge colour,
    // then the panel fill.
    painter.fillRect(frame.adjusted(-1, -1, 1, 1), SkinPalette::Shadow);
    painter.fillRect(frame, SkinPalette::Edge);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, SkinPalette::PanelFill);
    // The header band runs from the inside's top row to PanelHeaderBottom inclusive: 106 - 82 + 1
    // = 25 rows.
    PaintPanelHeader(painter, QRect(inside.left(), inside.top(), inside.width(), PanelHeaderBottom - inside.top() + 1));
    // The lit outer edge below the panel lifts it off the work area.
    HorizontalLine(painter, frame.left(), frame.bottom() + 2, frame.width(), SkinPalette::Highlight);
}

void PaintStatusStrip(QPainter& painter)
{
    // Row 464 is dark, row 465 is the edge colour, and the gradient fills the rest down to the
    // window's last row.
    HorizontalLine(painter, 0, StatusTop, WindowWidth, SkinPalette::Shadow);
    HorizontalLine(painter, 0, StatusTop + 1, WindowWidth, SkinPalette::Edge);
    FillVertical(painter, QRect(0, StatusTop + 2, WindowWidth, WindowHeight - StatusTop - 2),
                 SkinPalette::StatusTop, SkinPalette::StatusBottom);
}

void GlyphMinimize(QPainter& painter, const QRect& box, const QColor& colour)
{
    // An 8 x 2 bar centred across the box, 10 rows from its top.
    painter.fillRect(QRect(box.left() + (box.width() - 8) / 2, box.top() + 10, 8, 2), colour);
}

void GlyphClose(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
    // The centre sits on a half pixel and each arm reaches 3.5 pixels. Flat caps keep the
    // 1.6-pixel strokes from running past the 7-pixel cross.
    const QPointF centre(box.left() + box.width() / 2.0, box.top() + 8.5);
    constexpr qreal Arm = 3.5;
    painter.drawLine(centre + QPointF(-Arm, -Arm), centre + QPointF(Arm, Arm));
    painter.drawLine(centre + QPointF(-Arm, Arm), centre + QPointF(Arm, -Arm));
    painter.restore();
}

// Capitals of a 3 x 5 pixel font: at the size of the caption buttons a drawn
// font blurs, pixels stay crisp.
void DrawPixelCaps(QPainter& painter, const QRect& box, const QString& text, const QColor& colour)
{
    // Only these five letters exist; std::map::at throws std::out_of_range for any other
    // character, so callers must spell their text from them.
    static const std::map<QChar, std::array<const char*, 5>> Glyphs = {
        {QLatin1Char('A'), {".#.", "#.#", "###", "#.#", "#.#"}},
        {QLatin1Char('B'), {"##.", "#.#", "##.", "#.#", "##."}},
        {QLatin1Char('O'), {"###", "#.#", "#.#", "#.#", "###"}},
        {QLatin1Char('U'), {"#.#", "#.#", "#.#", "#.#", "###"}},
        {QLatin1Char('T'), {"###", ".#.", ".#.", ".#.", ".#."}},
    };
    constexpr int GlyphWidth = 3;
    constexpr int GlyphHeight = 5;
    // Each letter takes 3 columns plus a 1-column gap, minus the last gap: "ABOUT" is 5 * 4 - 1 =
    // 19 pixels wide.
    const int width = static_cast<int>(text.size()) * (GlyphWidth + 1) - 1;
    // The + 1 gives an odd spare column to the left side.
    int left = box.left() + (box.width() - width + 1) / 2;
    const int top = box.top() + (box.height() - GlyphHeight) / 2;
    for (const QChar letter : text) {
        const auto& rows = Glyphs.at(letter);
        for (int y = 0; y < GlyphHeight; ++y)
            for (int x = 0; x < GlyphWidth; ++x)
                if (rows[y][x] == '#')
                    painter.fillRect(QRect(left + x, top + y, 1, 1), colour);
        left += GlyphWidth + 1;
    }
}

// The same three-way choice as the plate colours: white on Over, darker when pressed, and a muted
// blue for Normal or any other value.
QColor CaptionGlyphColour(TButtonState state)
{
    switch (state) {
    case TButtonState::Over:
        return Qt::white;
    case TButtonState::Down:
        return QColor(0xB0, 0xBF, 0xCE);
    case TButtonState::Normal:
        break;
    }
    return QColor(0x9A, 0xAD, 0xC0);
}

// A numbered badge: a circle holding the step's or the page's number.
void DrawBadge(QPainter& painter, const QRectF& circle, int number, const QColor& fill, const QColor& ring,
               const QColor& digit, const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Alpha 0 in the ring colour means no outline. The ellipse is inset half a pixel so a
    // one-pixel ring lies on pixel centres.
    painter.setPen(ring.alpha() > 0 ? QPen(ring, 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
    // The digit is drawn after the restore, centred in the circle rounded to whole pixels.
    DrawCentredText(painter, circle.toRect(), QString::number(number), font, digit);
}

// Draws wrapped text into the rectangle; returns the height it took.
int DrawParagraph(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                  const QColor& colour, int lineSpacing)
{
    // The words are wrapped greedily on single spaces. A word wider than the rectangle still gets
    // a line of its own and runs past the right edge.
    const QFontMetrics metrics(font);
    const QStringList words = text.split(QLatin1Char(' '));
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A line is broken only when it already holds a word, so the first word of each line is
        // always kept.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > rect.width()) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    // Empty text splits into one empty word, which never reaches the list, so nothing is drawn and
    // 0 is returned.
    if (!line.isEmpty())
        lines << line;
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    // The first baseline is one ascent below the top. Every further line adds lineSpacing,
    // whatever the font height.
    int baseline = rect.top() + metrics.ascent();
    for (const QString& each : lines) {
        painter.drawText(QPoint(rect.left(), baseline), each);
        baseline += lineSpacing;
    }
    painter.restore();
    // The height comes from the line count alone; the rectangle's height is never used, so text
    // can run below it. Two lines at a spacing of 15 return 30.
    return static_cast<int>(lines.size()) * lineSpacing;
}

} // namespace

QString SkinFileName(const char* skin, const QString& ending)
{
    // The skin name is read as Latin-1, followed by the ending and ".png". "about_background" with
    // no ending becomes "about_background.png", and a button skin with "_over" gets that suffix
    // before ".png".
    return QLatin1String(skin) + ending + QStringLiteral(".png");
}

QString ButtonEnding(TButtonState state)
{
    // Normal, and any value outside the switch, maps to "_normal".
    switch (state) {
    case TButtonState::Over:
        return QStringLiteral("_over");
    case TButtonState::Down:
        return QStringLiteral("_down");
    case TButtonState::Normal:
        break;
    }
    return QStringLiteral("_normal");
}

QString TabEnding(bool down)
{
    return down ? QStringLiteral("_down") : QStringLiteral("_up");
}

TSkinPictures::TSkinPictures() : fBase(NewPicture(WindowDesign::WindowSize, false))
{
    // The order matters: the right panel is painted over the work-area gradient, so PaintWorkArea
    // must run first.
    QPainter painter(&fBase);
    PaintTitleStrip(painter);
    PaintTabStrip(painter);
    PaintWorkArea(painter);
    PaintRightPanel(painter);
    PaintStatusStrip(painter);
}

QImage TSkinPictures::Background() const
{
    // The copy leaves fBase unchanged; implicit sharing detaches it on the first write, so other
    // pictures still cut clean pieces from the base.
    QImage background = fBase;
    QPainter painter(&background);
    // The themes page has no icon picture of its own in the panel header: the
    // background carries one, which the album and photo icons cover on their page.
    DrawSwatches(painter, QRectF(WindowDesign::AlbumIcon.Rect).adjusted(2, 2, -2, -2));
    return background;
}

QImage TSkinPictures::Tab(const QRect& place, int number, const QString& caption, bool down) const
{
    // The copy puts the tab in its own coordinates, with (0, 0) at the place's top-left corner.
    QImage tab = fBase.copy(place);
    QPainter painter(&tab);
    painter.setRenderHint(QPainter::Antialiasing);
    const int bottom = place.height() - 1;
    // One column of the strip stays free on each side, so neighbouring tabs part.
    const QRectF body(1, 0, place.width() - 2, place.height() + 4);
    QPainterPath shape;
    shape.addRoundedRect(body, 5, 5);
    // A down tab gets a lighter ring and a face fading into the work-area colour. Its inner shape
    // is inset at the top and sides only.
    if (down) {
        painter.fillPath(shape, QColor(0x38, 0x4C, 0x60));
        QLinearGradient face(0, 1, 0, bottom + 1);
        face.setColorAt(0, QColor(0x25, 0x34, 0x42));
        face.setColorAt(1, SkinPalette::WorkTop);
        QPainterPath inner;
        inner.addRoundedRect(body.adjusted(1, 1, -1, 0), 4, 4);
        painter.fillPath(inner, face);
        // The accent on top marks the page shown; the open bottom joins the work area.
        QPainterPath accent;
        // A 6-row rounded rectangle clipped to the top 2 rows leaves a thin accent bar whose ends
        // follow the tab's rounding.
        accent.addRoundedRect(QRectF(1, 0, place.width() - 2, 6), 3, 3);
        painter.save();
        painter.setClipRect(QRect(0, 0, place.width(), 2));
        painter.fillPath(accent, SkinPalette::Accent);
        painter.restore();
        // The bottom row gets the work-area colour except for 2 pixels at each end, which opens
        // the tab into the area below.
        painter.fillRect(QRect(2, bottom, place.width() - 4, 1), SkinPalette::WorkTop);
    } else {
        painter.fillPath(shape, SkinPalette::Edge);
        QLinearGradient face(0, 1, 0, bottom);
        face.setColorAt(0, QColor(0x1B, 0x25, 0x2F));
        face.setColorAt(1, QColor(0x13, 0x1A, 0x21));
        QPainterPath inner;
        inner.addRoundedRect(body.adjusted(1, 1, -1, 0), 4, 4);
        painter.fillPath(inner, face);
        // An up tab is closed by an edge-coloured line across its full bottom row.
        HorizontalLine(painter, 0, bottom, place.width(), SkinPalette::Edge);
    }
    // The text and badges below are drawn without antialiasing, except where DrawBadge turns it on
    // inside its own save.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The caption is bold only when the tab is down. It is measured with this same font, so the
    // centring matches the text actually drawn.
    const QFont captionFont = SkinFont(12, down);
    const QFont digitFont = SkinFont(10, true);
    constexpr int BadgeSize = 17;
    constexpr int Gap = 6;
    const int contentWidth = BadgeSize + Gap + TextWidth(captionFont, caption);
    // The badge, gap and caption are centred as one block: a 180-pixel tab with an 80-pixel
    // caption gives 17 + 6 + 80 = 103, and left is 38.
    const int left = (place.width() - contentWidth) / 2;
    // The content row starts at row 2 and stops above the last row, so the badge centres below the
    // accent bar.
    const QRect row(0, 2, place.width(), place.height() - 3);
    const int badgeTop = row.top() + (row.height() - BadgeSize) / 2;
    if (down)
        DrawBadge(painter, QRectF(left, badgeTop, BadgeSize, BadgeSize), number, SkinPalette::Accent, Qt::transparent,
                  Qt::white, digitFont);
    else
        DrawBadge(painter, QRectF(left, badgeTop, BadgeSize, BadgeSize), number, QColor(0x1F, 0x2B, 0x37),
                  QColor(0x45, 0x5B, 0x71), SkinPalette::TextDim, digitFont);
    DrawLeftText(painter, QRect(left + BadgeSize + Gap, row.top(), place.width(), row.height()), caption, captionFont,
                 down ? SkinPalette::Text : SkinPalette::TextDim, QColor(0, 0, 0, down ? 140 : 90));
    return tab;
}

QImage TSkinPictures::CaptionButton(const QRect& place, const TGlyph& glyph, TButtonState state, bool warning) const
{
    // The plate is cut from the base, so a Normal button, which gets no plate, shows the
    // background unchanged.
    QImage button = fBase.copy(place);
    QPainter painter(&button);
    const QRectF plate(0, 0, place.width(), place.height());
    // Over and Down get a 3-pixel rounded plate; the warning flag turns it red.
    if (state == TButtonState::Over)
        FillRoundedVertical(painter, plate, 3, warning ? QColor(0xC2, 0x4A, 0x45) : QColor(0x2F, 0x40, 0x51),
                            warning ? QColor(0xA8, 0x3A, 0x36) : QColor(0x26, 0x34, 0x42));
    else if (state == TButtonState::Down)
        FillRoundedVertical(painter, plate, 3, warning ? QColor(0x7E, 0x2A, 0x27) : QColor(0x06, 0x0A, 0x0D),
                            warning ? QColor(0x8E, 0x31, 0x2D) : QColor(0x0C, 0x12, 0x17));
    // When pressed, the glyph box moves one pixel right and down while keeping its size.
    const QPoint shift = state == TButtonState::Down ? QPoint(1, 1) : QPoint(0, 0);
    glyph(painter, QRect(shift, place.size()), state);
    return button;
}

QImage TSkinPictures::PlateButton(const QRect& place, const QString& caption, TPlateKind kind, TButtonState state,
                                  const TGlyph& glyph) const
{
    // The plate fills the whole cut-out, which DrawPlate rounds and antialiases itself.
    QImage button = fBase.copy(place);
    QPainter painter(&button);
    DrawPlate(painter, QRect(QPoint(0, 0), place.size()), kind, state);
    const QPoint shift = state == TButtonState::Down ? QPoint(1, 1) : QPoint(0, 0);
    // Primary plates take a 12-pixel bold caption, and quiet ones 11 pixels regular.
    const QFont font = kind == TPlateKind::Primary ? SkinFont(12, true) : SkinFont(11);
    // The shadow alpha is 60 when pressed or on a primary plate, and 120 otherwise.
    const QColor shadow(0, 0, 0, state == TButtonState::Down || kind == TPlateKind::Primary ? 60 : 120);
    QRect content(shift, place.size());
    // The glyph is optional. Without it the caption is simply centred; with it the glyph and
    // caption are centred together.
    if (glyph) {
        constexpr int GlyphWidth = 12;
        constexpr int Gap = 5;
        // A 12-pixel glyph, a 5-pixel gap and the text are centred as one block. A 100-pixel
        // button with 40-pixel text puts the glyph at 21 and the text at 38.
        const int left = (place.width() - GlyphWidth - Gap - TextWidth(font, caption)) / 2;
        // The glyph is centred vertically and moved by the same pressed shift as the text.
        glyph(painter, QRect(shift.x() + left, shift.y() + (place.height() - GlyphWidth) / 2, GlyphWidth, GlyphWidth),
              state);
        content.setLeft(shift.x() + left + GlyphWidth + Gap);
        DrawLeftText(painter, content, caption, font, PlateTextColour(kind, state), shadow);
    } else {
        DrawCentredText(painter, content, caption, font, PlateTextColour(kind, state), shadow);
    }
    return button;
}

QImage TSkinPictures::HintAddImage() const
{
    const QSize size = WindowDesign::AddPhotosHint.Rect.size();
    // The picture is opaque and filled with the photo grid's background colour, so its corners
    // blend into the photo box.
    QImage hint = NewPicture(size, false);
    hint.fill(QColor(WindowDesign::PhotoGrid.BackColor));
    QPainter painter(&hint);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
    painter.setBrush(QColor(255, 255, 255, 18));
    // The half-pixel inset puts the one-pixel dashed border on pixel centres.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = SkinFont(12, true);
    const QString text = QStringLiteral("Double click here to add photos");
    constexpr int BulbSize = 26;
    // The 26-pixel bulb, a 6-pixel gap and the text are centred as one block.
    const int left = (size.width() - BulbSize - 6 - TextWidth(font, text)) / 2;
    DrawLightBulb(painter, QRectF(left, 3, BulbSize, BulbSize));
    // The text box spans the full height, so the capitals centre vertically beside the bulb.
    DrawLeftText(painter, QRect(QPoint(left + BulbSize + 6, 0), size), text, font, Qt::white,
                 QColor(0x2E, 0x45, 0x5C));
    return hint;
}

QImage TSkinPictures::InfoRows(const QRect& group, const std::vector<TInfoRow>& rows) const
{
    // The picture covers the whole group, field areas included, so the rows are placed by their
    // fields relative to the group's corner.
    QImage picture = fBase.copy(group);
    QPainter painter(&picture);
    const QFont font = SkinFont(9, true, true);
    const QColor border(WindowDesign::AlbumFieldColours.Border);
    // A label stands in the first line of its cell, however tall the field.
    constexpr int LabelLineHeight = 19;
    for (const TInfoRow& row : rows) {
        // The label cell and the field beside it read as one row: the cell fills the
        // group left of the field, as high as the field, has the field's border on
        // three sides and opens to the field on the fourth.
        const QRect cell(0, row.field.top() - group.top(), row.field.left() - group.left(), row.field.height());
        // The border fill reaches 3 pixels past the cell into the field's column. Its rounded
        // right corners fall there, and the cell's own right edge stays square.
        FillRoundedVertical(painter, QRectF(cell).adjusted(0, 0, 3, 0), 2, border, border);
        // The face is inset on the top, left and bottom only, so no border shows between the label
        // cell and its field.
        FillVertical(painter, cell.adjusted(1, 1, 0, -1), QColor(0x31, 0x44, 0x57), QColor(0x29, 0x3A, 0x4B));
        // A faint highlight runs along the face's top row, starting 2 pixels in.
        HorizontalLine(painter, 2, cell.top() + 1, cell.width() - 2, QColor(255, 255, 255, 20));
        // The label starts 7 pixels in, in the bold condensed 9-pixel font.
        DrawLeftText(painter, QRect(7, cell.top(), cell.width(), LabelLineHeight), row.label, font,
                     QColor(0xCF, 0xDB, 0xE6), QColor(0, 0, 0, 110));
    }
    return picture;
}

QImage TSkinPictures::HeaderIcon(const QRect& place, void (*draw)(QPainter&, const QRectF&)) const
{
    QImage icon = fBase.copy(place);
    QPainter painter(&icon);
    // Every header icon draws into the same 23 x 22 box at (2, 1), whatever the place's size.
    draw(painter, QRectF(2, 1, 23, 22));
    return icon;
}

QImage TSkinPictures::ExtraInfo() const
{
    const QRect place = WindowDesign::BuildInstructions.Rect;
    QImage info = fBase.copy(place);
    QPainter painter(&info);
    // The globe stands in the header where the other pages show their icon.
    DrawGlobe(painter, QRectF(WindowDesign::AlbumIcon.Rect.left() - place.left() + 3, 3, 20, 20));
    // The heading's box runs from the picture's top down to the header's last row. Its capitals
    // centre in the header band when the picture starts at the panel's top.
    DrawLeftText(painter, QRect(50, 0, 240, PanelHeaderBottom - place.top() + 1),
                 QStringLiteral("PUBLISHING"), SkinFont(13), Qt::white, QColor(0, 0, 0, 140));

    constexpr int Margin = 16;
    const int textWidth = place.width() - 2 * Margin;
    int y = 40;
    // Each DrawParagraph returns the height it used, so y flows down from paragraph to paragraph.
    y += DrawParagraph(painter, QRect(Margin, y, textWidth, 60),
                       QStringLiteral("How do I put my photos on the internet?"), SkinFont(14, true), SkinPalette::Text,
                       19);
    y += 6;
    y += DrawParagraph(painter, QRect(Margin, y, textWidth, 60),
                       QStringLiteral("Your gallery is a folder of ordinary web files. Three steps take it online:"),
                       SkinFont(11), SkinPalette::TextDim, 15);
    y += 14;

    struct TStep {
        QString title;
        QString text;
    };
    const TStep steps[] = {
        {QStringLiteral("Set up a web site"),
         QStringLiteral("Get web space from a hosting provider; many internet plans include some.")},
        {QStringLiteral("Upload the gallery folder"),
         QStringLiteral("Copy the folder named after your gallery title, with everything in it, to your "
                        "web space.")},
        {QStringLiteral("View your gallery"),
         QStringLiteral("Open it in a browser at your site's address, such as "
                        "www.example.com/Pictavo/Pictavo.html")},
    };
    constexpr int BadgeSize = 22;
    constexpr int TextLeft = Margin + BadgeSize + 10;
    // The step text runs from past the badge to 4 pixels beyond the right margin.
    const int stepWidth = place.width() - TextLeft - Margin + 4;
    int number = 1;
    for (const TStep& step : steps) {
        // The badge top sits 2 rows above its title's top.
        DrawBadge(painter, QRectF(Margin, y - 2, BadgeSize, BadgeSize), number, SkinPalette::Accent, Qt::transparent,
                  Qt::white, SkinFont(12, true));
        const int top = y;
        y += DrawParagraph(painter, QRect(TextLeft, y, stepWidth, 20), step.title, SkinFont(12, true),
                           SkinPalette::Text, 17);
        y += 2;
        // The step text follows its title after a 2-row gap, with tighter line spacing in the
        // regular font.
        y += DrawParagraph(painter, QRect(TextLeft, y, stepWidth, 80), step.text, SkinFont(11), SkinPalette::TextDim,
                           15);
        // A thin line leads from each step's badge down to the next one.
        if (number < 3)
            VerticalLine(painter, Margin + BadgeSize / 2, top + BadgeSize + 1, y - top - BadgeSize + 8,
                         QColor(0x2E, 0x4A, 0x66));
        // The connector ends 8 rows below the step text, and the next badge begins 10 rows below
        // it, after these 12 rows and the badge's - 2. That leaves a one-row gap. The third step
        // has no connector because number stops at 3.
        y += 12;
        ++number;
    }

    return info;
}

QImage TSkinPictures::AboutBackground() const
{
    // The about picture is 280 x 182. TMockup::About lays its labels and Continue box at fixed
    // positions on it.
    QImage about = NewPicture({280, 182}, false);
    QPainter painter(&about);
    // The top gradient covers rows 0..139, and the footer painted later covers rows 112..181 over
    // it.
    FillVertical(painter, QRect(0, 0, 280, 140), QColor(0x1D, 0x29, 0x35), QColor(0x15, 0x1E, 0x27));
    HorizontalLine(painter, 0, 0, 280, SkinPalette::Accent);
    HorizontalLine(painter, 0, 1, 280, SkinPalette::AccentDark);
    // The address lines and the button stand on a darker footer.
    HorizontalLine(painter, 0, 112, 280, SkinPalette::Shadow);
    HorizontalLine(painter, 0, 113, 280, SkinPalette::Edge);
    // The footer gradient runs from row 114 to the bottom, under the address lines and the button.
    FillVertical(painter, QRect(0, 114, 280, 68), QColor(0x12, 0x19, 0x20), QColor(0x0D, 0x12, 0x17));
    DrawLogo(painter, QRectF(232, 22, 32, 32));
    // The rule and the tagline under it both start at x 38.
    HorizontalLine(painter, 38, 84, 160, QColor(0x2E, 0x4A, 0x66));
    DrawLeftText(painter, QRect(38, 88, 220, 14), QStringLiteral("Photos to a web gallery in three steps"),
                 SkinFont(10), SkinPalette::TextFaint);
    return about;
}

QImage TSkinPictures::TreeIcon(void (*draw)(QPainter&, const QRectF&)) const
{
    // The icon is transparent, so the tree's background shows around the drawing. The drawing
    // takes 26 x 26 at (3, 3) whatever the icon size.
    QImage icon = NewPicture(WindowDesign::ThemeTreeIconSize, true);
    QPainter painter(&icon);
    draw(painter, QRectF(3, 3, 26, 26));
    return icon;
}

QImage TSkinPictures::PreviewEmpty() const
{
    QImage preview = NewPicture(WindowDesign::ThemePreview.Rect.size(), false);
    const int width = preview.width();
    QPainter painter(&preview);
    // The whole picture is filled in the edge colour, and the gradient inset one pixel leaves a
    // one-pixel frame.
    painter.fillRect(preview.rect(), SkinPalette::Edge);
    FillVertical(painter, preview.rect().adjusted(1, 1, -1, -1), QColor(0x1A, 0x24, 0x2E), QColor(0x11, 0x18, 0x1F));
    HorizontalLine(painter, 1, 1, width - 2, SkinPalette::Highlight);
    constexpr int FrameWidth = 80;
    // An 80 x 62 frame is centred across the width, its top at row 96.
    const QRectF frame((width - FrameWidth) / 2, 96, FrameWidth, 62);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x33, 0x45, 0x57), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 6, 6);
    // The landscape uses muted colours and a 7-pixel inset, showing an empty placeholder inside
    // the frame.
    DrawLandscape(painter, frame.adjusted(7, 7, -7, -7), QColor(0x22, 0x30, 0x3D), QColor(0x36, 0x4B, 0x60),
                  QColor(0x4A, 0x60, 0x75));
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawCentredText(painter, QRect(0, 176, width, 18), QStringLiteral("No preview yet"), SkinFont(13, true),
                    SkinPalette::TextDim);
    DrawCentredText(painter, QRect(0, 198, width, 16), QStringLiteral("Choose a theme on the right to see it here."),
                    SkinFont(11), SkinPalette::TextFaint);
    return preview;
}

QImage TSkinPictures::ProgramIcon() const
{
    QImage icon = NewPicture({256, 256}, true);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow: rounded squares of falling strength around the tile.
    const QRectF tile(16, 12, 224, 224);
    // Six passes with spreads of 12, 10 and so on down to 2, each at alpha 14. Near the tile all
    // six overlap, reaching about 73 of 255. Every pass extends more downward than upward, so the
    // shadow falls below the tile.
    for (int spread = 12; spread > 0; spread -= 2) {
        QPainterPath shadow;
        shadow.addRoundedRect(tile.adjusted(-spread / 2.0, 4 - spread / 2.0, spread / 2.0, 4 + spread), 50 + spread,
                              50 + spread);
        painter.fillPath(shadow, QColor(0, 0, 0, 14));
    }
    // The 224-pixel tile is well over 48, so DrawLogo adds its rim here.
    DrawLogo(painter, tile);
    return icon;
}

void TSkinPictures::AddButtonStates(std::vector<TSkinPicture>& pictures, const WindowDesign::TSkinPlace& button,
                                    const std::function<QImage(const QRect&, TButtonState)>& draw) const
{
    // Each button gets three pictures in Normal, Over, Down order, named through ButtonEnding.
    // Each is drawn in its place's window rectangle.
    for (const TButtonState state : {TButtonState::Normal, TButtonState::Over, TButtonState::Down})
        pictures.push_back({SkinFileName(button.Skin, ButtonEnding(state)), draw(button.Rect, state)});
}

std::vector<TSkinPicture> TSkinPictures::All() const
{
    std::vector<TSkinPicture> pictures;
    // The background comes first in the list. TMockup starts every page from it.
    pictures.push_back({SkinFileName(WindowDesign::Background.Skin), Background()});
    const struct {
        const WindowDesign::TSkinPlace& tab;
        int number;
        QString caption;
    } tabs[] = {
        {WindowDesign::ThemesTab, 1, QStringLiteral("Select Templates")},
        {WindowDesign::AlbumsTab, 2, QStringLiteral("Edit Albums")},
        {WindowDesign::BuildTab, 3, QStringLiteral("Build")},
    };
    // Every tab gets its "_up" picture, then its "_down" picture.
    for (const auto& [tab, number, caption] : tabs)
        for (const bool down : {false, true})
            pictures.push_back({SkinFileName(tab.Skin, TabEnding(down)), Tab(tab.Rect, number, caption, down)});

    AddButtonStates(pictures, WindowDesign::AboutButton, [&](const QRect& place, TButtonState state) {
        return CaptionButton(
            place,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                // The caption reads only letters that DrawPixelCaps knows.
                DrawPixelCaps(painter, box, QStringLiteral("ABOUT"), CaptionGlyphColour(glyphState));
            },
            state, false);
    });
    AddButtonStates(pictures, WindowDesign::HelpButton, [&](const QRect& place, TButtonState state) {
        return CaptionButton(
            place,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(CaptionGlyphColour(glyphState), 1.2));
                painter.drawEllipse(QRectF(box.left() + 2.5, box.top() + 2.5, 12, 12));
                painter.restore();
                // The question mark is centred one pixel right of the box's centre, inside the
                // 12-pixel ring.
                DrawCentredText(painter, box.adjusted(1, 0, 0, 0), QStringLiteral("?"), SkinFont(10, true),
                                CaptionGlyphColour(glyphState));
            },
            state, false);
    });
    AddButtonStates(pictures, WindowDesign::MinimizeButton, [&](const QRect& place, TButtonState state) {
        return CaptionButton(
            place,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                GlyphMinimize(painter, box, CaptionGlyphColour(glyphState));
            },
            state, false);
    });
    AddButtonStates(pictures, WindowDesign::CloseButton, [&](const QRect& place, TButtonState state) {
        return CaptionButton(
            place,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                GlyphClose(painter, box, CaptionGlyphColour(glyphState));
            },
            state, true);
    });

    // This wraps a plain rectangle drawing as a glyph that ignores the state. The Load and Save
    // icons therefore differ between states only by the pressed shift.
    const auto picture = [](void (*draw)(QPainter&, const QRectF&)) {
        return [draw](QPainter& painter, const QRect& box, TButtonState) { draw(painter, QRectF(box)); };
    };
    AddButtonStates(pictures, WindowDesign::LoadButton, [&](const QRect& place, TButtonState state) {
        return PlateButton(place, QStringLiteral("Load"), TPlateKind::Quiet, state, picture(DrawOpenFolder));
    });
    AddButtonStates(pictures, WindowDesign::SaveButton, [&](const QRect& place, TButtonState state) {
        return PlateButton(place, QStringLiteral("Save"), TPlateKind::Quiet, state, picture(DrawDisk));
    });
    AddButtonStates(pictures, WindowDesign::AddAlbumButton, [&](const QRect& place, TButtonState state) {
        // No glyph is passed, so the caption is centred on the plate.
        return PlateButton(place, QStringLiteral("Add album (s)"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, WindowDesign::DeleteAlbumButton, [&](const QRect& place, TButtonState state) {
        return PlateButton(place, QStringLiteral("Delete this album"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, WindowDesign::AddPhotosButton, [&](const QRect& place, TButtonState state) {
        return PlateButton(place, QStringLiteral("Add photo (s)"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, WindowDesign::DeletePhotoButton, [&](const QRect& place, TButtonState state) {
        return PlateButton(place, QStringLiteral("Delete this photo"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, WindowDesign::GenerateButton, [&](const QRect& place, TButtonState state) {
        // The only primary plate, with a bold caption and the accented colours.
        return PlateButton(place, QStringLiteral("GENERATE"), TPlateKind::Primary, state);
    });

    pictures.push_back({SkinFileName(WindowDesign::AddPhotosHint.Skin), HintAddImage()});
    // The row order follows the field list. Each label cell is sized from its field's rectangle.
    pictures.push_back({SkinFileName(WindowDesign::AlbumInfo.Skin),
                        InfoRows(WindowDesign::AlbumInfo.Rect,
                                 {{QStringLiteral("ALBUM TITLE"), WindowDesign::AlbumTitleField},
                                  {QStringLiteral("DATE"), WindowDesign::AlbumDateField},
                                  {QStringLiteral("AMOUNT"), WindowDesign::AlbumAmountField},
                                  {QStringLiteral("INTRODUCTION"), WindowDesign::AlbumDescriptionField}})});
    pictures.push_back({SkinFileName(WindowDesign::PhotoInfo.Skin),
                        InfoRows(WindowDesign::PhotoInfo.Rect,
                                 {{QStringLiteral("PHOTO TITLE"), WindowDesign::PhotoTitleField},
                                  {QStringLiteral("ALBUM"), WindowDesign::PhotoAlbumField},
                                  {QStringLiteral("SIZE"), WindowDesign::PhotoFileSizeField}})});
    pictures.push_back(
        {SkinFileName(WindowDesign::AlbumIcon.Skin), HeaderIcon(WindowDesign::AlbumIcon.Rect, DrawAlbum)});
    pictures.push_back(
        {SkinFileName(WindowDesign::PhotoIcon.Skin), HeaderIcon(WindowDesign::PhotoIcon.Rect, DrawPhoto)});
    pictures.push_back({SkinFileName(WindowDesign::BuildInstructions.Skin), ExtraInfo()});
    // Stored under the same literal name that TMockup::About looks up.
    pictures.push_back({SkinFileName("about_background"), AboutBackground()});
    // The category and entry icons are named from their own WindowDesign values rather than from a
    // place's skin.
    pictures.push_back({SkinFileName(WindowDesign::ThemeCategoryIcon), TreeIcon(DrawOpenFolder)});
    pictures.push_back({SkinFileName(WindowDesign::ThemeEntryIcon), TreeIcon(DrawPictureDocument)});
    pictures.push_back({SkinFileName(WindowDesign::ThemePreview.Skin), PreviewEmpty()});
    // The program icon goes last, as a 256 x 256 transparent picture.
    pictures.push_back({SkinFileName("pictavo"), ProgramIcon()});
    return pictures;
}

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

// Layout of the window: the bands of the background and where the pictures sit.
constexpr int WindowWidth = 800;
constexpr int WindowHeight = 498;
constexpr int TitleHeight = 39;    // rows 0..38, then a dark and a lit line
constexpr int StripBaseline = 76;  // the line under the tabs
constexpr int StatusTop = 464;     // first row of the status strip
const QRect PanelFrame(497, 81, 293, 382); // 1-pixel frame around 498..788 x 82..461
constexpr int PanelHeaderBottom = 106;      // header rows 82..106, divider on 107

const QRect TemplatesTab(346, 44, 157, 33);
const QRect AlbumsTab(502, 44, 158, 33);
const QRect BuildTab(659, 44, 130, 33);
const QRect AboutButton(637, 7, 26, 17);
const QRect HelpButton(719, 7, 17, 17);
const QRect MinimizeButton(748, 7, 14, 17);
const QRect CloseButton(763, 7, 12, 17);
const QRect LoadButton(664, 466, 64, 27);
const QRect SaveButton(727, 466, 65, 27);
const QRect AddAlbumButton(22, 79, 101, 27);
const QRect DeleteAlbumButton(125, 79, 126, 27);
const QRect AddPhotosButton(252, 79, 101, 27);
const QRect DeletePhotoButton(355, 79, 126, 27);
const QRect GenerateButton(358, 397, 102, 29);
const QRect InfoGroup(508, 110, 276, 119);
const QRect PhotoGroup(508, 110, 276, 62);
const QRect HeaderIconPlace(512, 82, 27, 24);
const QRect ExtraInfoPlace(498, 82, 291, 380);

QImage NewPicture(int width, int height, bool transparent)
{
    QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::black);
    return image;
}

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
    FillVertical(painter, band, SkinPalette::PanelHeaderTop, SkinPalette::PanelHeaderBottom);
    HorizontalLine(painter, band.left(), band.top(), band.width(), SkinPalette::Highlight);
    HorizontalLine(painter, band.left(), band.bottom() + 1, band.width(), SkinPalette::Edge);
}

void PaintTitleStrip(QPainter& painter)
{
    FillVertical(painter, QRect(0, 0, WindowWidth, TitleHeight), SkinPalette::TitleTop, SkinPalette::TitleBottom);
    HorizontalLine(painter, 0, TitleHeight, WindowWidth, SkinPalette::Shadow);
    HorizontalLine(painter, 0, TitleHeight + 1, WindowWidth, QColor(0x1C, 0x26, 0x30));
    DrawLogo(painter, QRectF(14, 8, 24, 24));
    const QFont bold = SkinFont(16, true);
    const QFont light = SkinFont(16);
    const QRect line(48, 0, 400, TitleHeight + 1);
    const QString first = QStringLiteral("Pictavo ");
    DrawLeftText(painter, line, first, bold, SkinPalette::Text, QColor(0, 0, 0, 160));
    DrawLeftText(painter, line.adjusted(TextWidth(bold, first), 0, 0, 0), QStringLiteral("Vovevar"), light,
                 QColor(0x9F, 0xC6, 0xEA), QColor(0, 0, 0, 160));
    // A quiet rule parts the program's own buttons from the window's.
    VerticalLine(painter, 742, 10, 11, SkinPalette::Edge);
}

void PaintTabStrip(QPainter& painter)
{
    FillVertical(painter, QRect(0, TitleHeight + 2, WindowWidth, StripBaseline - TitleHeight - 2),
                 SkinPalette::StripTop, SkinPalette::StripBottom);
    HorizontalLine(painter, 0, StripBaseline, WindowWidth, SkinPalette::Edge);
}

void PaintWorkArea(QPainter& painter)
{
    FillVertical(painter, QRect(0, StripBaseline + 1, WindowWidth, StatusTop - StripBaseline - 1),
                 SkinPalette::WorkTop, SkinPalette::WorkBottom);
}

void PaintRightPanel(QPainter& painter)
{
    const QRect frame = PanelFrame;
    painter.fillRect(frame.adjusted(-1, -1, 1, 1), SkinPalette::Shadow);
    painter.fillRect(frame, SkinPalette::Edge);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, SkinPalette::PanelFill);
    PaintPanelHeader(painter, QRect(inside.left(), inside.top(), inside.width(), PanelHeaderBottom - inside.top() + 1));
    // The lit outer edge below the panel lifts it off the work area.
    HorizontalLine(painter, frame.left(), frame.bottom() + 2, frame.width(), SkinPalette::Highlight);
}

void PaintStatusStrip(QPainter& painter)
{
    HorizontalLine(painter, 0, StatusTop, WindowWidth, SkinPalette::Shadow);
    HorizontalLine(painter, 0, StatusTop + 1, WindowWidth, SkinPalette::Edge);
    FillVertical(painter, QRect(0, StatusTop + 2, WindowWidth, WindowHeight - StatusTop - 2),
                 SkinPalette::StatusTop, SkinPalette::StatusBottom);
}

void GlyphMinimize(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.fillRect(QRect(box.left() + (box.width() - 8) / 2, box.top() + 10, 8, 2), colour);
}

void GlyphClose(QPainter& painter, const QRect& box, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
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
    static const std::map<QChar, std::array<const char*, 5>> Glyphs = {
        {QLatin1Char('A'), {".#.", "#.#", "###", "#.#", "#.#"}},
        {QLatin1Char('B'), {"##.", "#.#", "##.", "#.#", "##."}},
        {QLatin1Char('O'), {"###", "#.#", "#.#", "#.#", "###"}},
        {QLatin1Char('U'), {"#.#", "#.#", "#.#", "#.#", "###"}},
        {QLatin1Char('T'), {"###", ".#.", ".#.", ".#.", ".#."}},
    };
    constexpr int GlyphWidth = 3;
    constexpr int GlyphHeight = 5;
    const int width = static_cast<int>(text.size()) * (GlyphWidth + 1) - 1;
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
    painter.setPen(ring.alpha() > 0 ? QPen(ring, 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
    DrawCentredText(painter, circle.toRect(), QString::number(number), font, digit);
}

// Draws wrapped text into the rectangle; returns the height it took.
int DrawParagraph(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                  const QColor& colour, int lineSpacing)
{
    const QFontMetrics metrics(font);
    const QStringList words = text.split(QLatin1Char(' '));
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > rect.width()) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    int baseline = rect.top() + metrics.ascent();
    for (const QString& each : lines) {
        painter.drawText(QPoint(rect.left(), baseline), each);
        baseline += lineSpacing;
    }
    painter.restore();
    return static_cast<int>(lines.size()) * lineSpacing;
}

} // namespace

TSkinPictures::TSkinPictures() : fBase(NewPicture(WindowWidth, WindowHeight, false))
{
    QPainter painter(&fBase);
    PaintTitleStrip(painter);
    PaintTabStrip(painter);
    PaintWorkArea(painter);
    PaintRightPanel(painter);
    PaintStatusStrip(painter);
}

QImage TSkinPictures::Background() const
{
    QImage background = fBase;
    QPainter painter(&background);
    // The themes page has no icon picture of its own in the panel header: the
    // background carries one, which the album and photo icons cover on their page.
    DrawSwatches(painter, QRectF(HeaderIconPlace).adjusted(2, 2, -2, -2));
    return background;
}

QImage TSkinPictures::Tab(const QRect& place, int number, const QString& caption, bool down) const
{
    QImage tab = fBase.copy(place);
    QPainter painter(&tab);
    painter.setRenderHint(QPainter::Antialiasing);
    const int bottom = place.height() - 1;
    // One column of the strip stays free on each side, so neighbouring tabs part.
    const QRectF body(1, 0, place.width() - 2, place.height() + 4);
    QPainterPath shape;
    shape.addRoundedRect(body, 5, 5);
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
        accent.addRoundedRect(QRectF(1, 0, place.width() - 2, 6), 3, 3);
        painter.save();
        painter.setClipRect(QRect(0, 0, place.width(), 2));
        painter.fillPath(accent, SkinPalette::Accent);
        painter.restore();
        painter.fillRect(QRect(2, bottom, place.width() - 4, 1), SkinPalette::WorkTop);
    } else {
        painter.fillPath(shape, SkinPalette::Edge);
        QLinearGradient face(0, 1, 0, bottom);
        face.setColorAt(0, QColor(0x1B, 0x25, 0x2F));
        face.setColorAt(1, QColor(0x13, 0x1A, 0x21));
        QPainterPath inner;
        inner.addRoundedRect(body.adjusted(1, 1, -1, 0), 4, 4);
        painter.fillPath(inner, face);
        HorizontalLine(painter, 0, bottom, place.width(), SkinPalette::Edge);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QFont captionFont = SkinFont(12, down);
    const QFont digitFont = SkinFont(10, true);
    constexpr int BadgeSize = 17;
    constexpr int Gap = 6;
    const int contentWidth = BadgeSize + Gap + TextWidth(captionFont, caption);
    const int left = (place.width() - contentWidth) / 2;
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
    QImage button = fBase.copy(place);
    QPainter painter(&button);
    const QRectF plate(0, 0, place.width(), place.height());
    if (state == TButtonState::Over)
        FillRoundedVertical(painter, plate, 3, warning ? QColor(0xC2, 0x4A, 0x45) : QColor(0x2F, 0x40, 0x51),
                            warning ? QColor(0xA8, 0x3A, 0x36) : QColor(0x26, 0x34, 0x42));
    else if (state == TButtonState::Down)
        FillRoundedVertical(painter, plate, 3, warning ? QColor(0x7E, 0x2A, 0x27) : QColor(0x06, 0x0A, 0x0D),
                            warning ? QColor(0x8E, 0x31, 0x2D) : QColor(0x0C, 0x12, 0x17));
    const QPoint shift = state == TButtonState::Down ? QPoint(1, 1) : QPoint(0, 0);
    glyph(painter, QRect(shift, place.size()), state);
    return button;
}

QImage TSkinPictures::PlateButton(const QRect& place, const QString& caption, TPlateKind kind, TButtonState state,
                                  const TGlyph& glyph) const
{
    QImage button = fBase.copy(place);
    QPainter painter(&button);
    DrawPlate(painter, QRect(QPoint(0, 0), place.size()), kind, state);
    const QPoint shift = state == TButtonState::Down ? QPoint(1, 1) : QPoint(0, 0);
    const QFont font = kind == TPlateKind::Primary ? SkinFont(12, true) : SkinFont(11);
    const QColor shadow(0, 0, 0, state == TButtonState::Down || kind == TPlateKind::Primary ? 60 : 120);
    QRect content(shift, place.size());
    if (glyph) {
        constexpr int GlyphWidth = 12;
        constexpr int Gap = 5;
        const int left = (place.width() - GlyphWidth - Gap - TextWidth(font, caption)) / 2;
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
    QImage hint = NewPicture(392, 32, false);
    hint.fill(SkinPalette::PhotoBox);
    QPainter painter(&hint);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
    painter.setBrush(QColor(255, 255, 255, 18));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 391, 31), 6, 6);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont font = SkinFont(12, true);
    const QString text = QStringLiteral("Double click here to add photos");
    constexpr int BulbSize = 26;
    const int left = (392 - BulbSize - 6 - TextWidth(font, text)) / 2;
    DrawLightBulb(painter, QRectF(left, 3, BulbSize, BulbSize));
    DrawLeftText(painter, QRect(left + BulbSize + 6, 0, 392, 32), text, font, Qt::white, QColor(0x2E, 0x45, 0x5C));
    return hint;
}

QImage TSkinPictures::InfoRows(int width, int height, int labelWidth,
                               const std::vector<std::pair<QString, std::pair<int, int>>>& rows) const
{
    QImage group = fBase.copy(InfoGroup.left(), InfoGroup.top(), width, height);
    QPainter painter(&group);
    const QFont font = SkinFont(9, true, true);
    for (const auto& [label, span] : rows) {
        const QRect cell(0, span.first, labelWidth, span.second - span.first);
        // The label cell and the field beside it read as one row: the cell has the
        // field's border on three sides and opens to the field on the fourth.
        FillRoundedVertical(painter, QRectF(cell).adjusted(0, 0, 3, 0), 2, SkinPalette::FieldBorder,
                            SkinPalette::FieldBorder);
        FillVertical(painter, cell.adjusted(1, 1, 0, -1), QColor(0x31, 0x44, 0x57), QColor(0x29, 0x3A, 0x4B));
        HorizontalLine(painter, 2, cell.top() + 1, labelWidth - 2, QColor(255, 255, 255, 20));
        DrawLeftText(painter, QRect(7, cell.top(), labelWidth, 19), label, font, QColor(0xCF, 0xDB, 0xE6),
                     QColor(0, 0, 0, 110));
    }
    return group;
}

QImage TSkinPictures::HeaderIcon(void (*draw)(QPainter&, const QRectF&)) const
{
    QImage icon = fBase.copy(HeaderIconPlace);
    QPainter painter(&icon);
    draw(painter, QRectF(2, 1, 23, 22));
    return icon;
}

QImage TSkinPictures::ExtraInfo() const
{
    QImage info = fBase.copy(ExtraInfoPlace);
    QPainter painter(&info);
    DrawGlobe(painter, QRectF(HeaderIconPlace.left() - ExtraInfoPlace.left() + 3, 3, 20, 20));
    DrawLeftText(painter, QRect(50, 0, 240, PanelHeaderBottom - ExtraInfoPlace.top() + 1),
                 QStringLiteral("PUBLISHING"), SkinFont(13), Qt::white, QColor(0, 0, 0, 140));

    constexpr int Margin = 16;
    const int textWidth = ExtraInfoPlace.width() - 2 * Margin;
    int y = 40;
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
    const int stepWidth = ExtraInfoPlace.width() - TextLeft - Margin + 4;
    int number = 1;
    for (const TStep& step : steps) {
        DrawBadge(painter, QRectF(Margin, y - 2, BadgeSize, BadgeSize), number, SkinPalette::Accent, Qt::transparent,
                  Qt::white, SkinFont(12, true));
        const int top = y;
        y += DrawParagraph(painter, QRect(TextLeft, y, stepWidth, 20), step.title, SkinFont(12, true),
                           SkinPalette::Text, 17);
        y += 2;
        y += DrawParagraph(painter, QRect(TextLeft, y, stepWidth, 80), step.text, SkinFont(11), SkinPalette::TextDim,
                           15);
        // A thin line leads from each step's badge down to the next one.
        if (number < 3)
            VerticalLine(painter, Margin + BadgeSize / 2, top + BadgeSize + 1, y - top - BadgeSize + 8,
                         QColor(0x2E, 0x4A, 0x66));
        y += 12;
        ++number;
    }

    return info;
}

QImage TSkinPictures::AboutBackground() const
{
    QImage about = NewPicture(280, 182, false);
    QPainter painter(&about);
    FillVertical(painter, QRect(0, 0, 280, 140), QColor(0x1D, 0x29, 0x35), QColor(0x15, 0x1E, 0x27));
    HorizontalLine(painter, 0, 0, 280, SkinPalette::Accent);
    HorizontalLine(painter, 0, 1, 280, SkinPalette::AccentDark);
    // The address lines and the button stand on a darker footer.
    HorizontalLine(painter, 0, 112, 280, SkinPalette::Shadow);
    HorizontalLine(painter, 0, 113, 280, SkinPalette::Edge);
    FillVertical(painter, QRect(0, 114, 280, 68), QColor(0x12, 0x19, 0x20), QColor(0x0D, 0x12, 0x17));
    DrawLogo(painter, QRectF(232, 22, 32, 32));
    HorizontalLine(painter, 38, 84, 160, QColor(0x2E, 0x4A, 0x66));
    DrawLeftText(painter, QRect(38, 88, 220, 14), QStringLiteral("Photos to a web gallery in three steps"),
                 SkinFont(10), SkinPalette::TextFaint);
    return about;
}

QImage TSkinPictures::TreeIcon(void (*draw)(QPainter&, const QRectF&)) const
{
    QImage icon = NewPicture(32, 32, true);
    QPainter painter(&icon);
    draw(painter, QRectF(3, 3, 26, 26));
    return icon;
}

QImage TSkinPictures::PreviewEmpty() const
{
    QImage preview = NewPicture(400, 300, false);
    QPainter painter(&preview);
    painter.fillRect(preview.rect(), SkinPalette::Edge);
    FillVertical(painter, QRect(1, 1, 398, 298), QColor(0x1A, 0x24, 0x2E), QColor(0x11, 0x18, 0x1F));
    HorizontalLine(painter, 1, 1, 398, SkinPalette::Highlight);
    const QRectF frame(160, 96, 80, 62);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x33, 0x45, 0x57), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 6, 6);
    DrawLandscape(painter, frame.adjusted(7, 7, -7, -7), QColor(0x22, 0x30, 0x3D), QColor(0x36, 0x4B, 0x60),
                  QColor(0x4A, 0x60, 0x75));
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawCentredText(painter, QRect(0, 176, 400, 18), QStringLiteral("No preview yet"), SkinFont(13, true),
                    SkinPalette::TextDim);
    DrawCentredText(painter, QRect(0, 198, 400, 16), QStringLiteral("Choose a theme on the right to see it here."),
                    SkinFont(11), SkinPalette::TextFaint);
    return preview;
}

QImage TSkinPictures::ProgramIcon() const
{
    QImage icon = NewPicture(256, 256, true);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow: rounded squares of falling strength around the tile.
    const QRectF tile(16, 12, 224, 224);
    for (int spread = 12; spread > 0; spread -= 2) {
        QPainterPath shadow;
        shadow.addRoundedRect(tile.adjusted(-spread / 2.0, 4 - spread / 2.0, spread / 2.0, 4 + spread), 50 + spread,
                              50 + spread);
        painter.fillPath(shadow, QColor(0, 0, 0, 14));
    }
    DrawLogo(painter, tile);
    return icon;
}

void TSkinPictures::AddButtonStates(std::vector<TSkinPicture>& pictures, const QString& name,
                                    const std::function<QImage(TButtonState)>& draw) const
{
    pictures.push_back({name + QStringLiteral("_normal.png"), draw(TButtonState::Normal)});
    pictures.push_back({name + QStringLiteral("_over.png"), draw(TButtonState::Over)});
    pictures.push_back({name + QStringLiteral("_down.png"), draw(TButtonState::Down)});
}

std::vector<TSkinPicture> TSkinPictures::All() const
{
    std::vector<TSkinPicture> pictures;
    pictures.push_back({QStringLiteral("background.png"), Background()});
    const struct {
        QString name;
        QRect place;
        int number;
        QString caption;
    } tabs[] = {
        {QStringLiteral("tab_templates"), TemplatesTab, 1, QStringLiteral("Select Templates")},
        {QStringLiteral("tab_albums"), AlbumsTab, 2, QStringLiteral("Edit Albums")},
        {QStringLiteral("tab_build"), BuildTab, 3, QStringLiteral("Build")},
    };
    for (const auto& tab : tabs) {
        pictures.push_back({tab.name + QStringLiteral("_up.png"), Tab(tab.place, tab.number, tab.caption, false)});
        pictures.push_back({tab.name + QStringLiteral("_down.png"), Tab(tab.place, tab.number, tab.caption, true)});
    }

    AddButtonStates(pictures, QStringLiteral("btn_about"), [&](TButtonState state) {
        return CaptionButton(
            AboutButton,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                DrawPixelCaps(painter, box, QStringLiteral("ABOUT"), CaptionGlyphColour(glyphState));
            },
            state, false);
    });
    AddButtonStates(pictures, QStringLiteral("btn_help"), [&](TButtonState state) {
        return CaptionButton(
            HelpButton,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(CaptionGlyphColour(glyphState), 1.2));
                painter.drawEllipse(QRectF(box.left() + 2.5, box.top() + 2.5, 12, 12));
                painter.restore();
                DrawCentredText(painter, box.adjusted(1, 0, 0, 0), QStringLiteral("?"), SkinFont(10, true),
                                CaptionGlyphColour(glyphState));
            },
            state, false);
    });
    AddButtonStates(pictures, QStringLiteral("btn_minimize"), [&](TButtonState state) {
        return CaptionButton(
            MinimizeButton,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                GlyphMinimize(painter, box, CaptionGlyphColour(glyphState));
            },
            state, false);
    });
    AddButtonStates(pictures, QStringLiteral("btn_close"), [&](TButtonState state) {
        return CaptionButton(
            CloseButton,
            [](QPainter& painter, const QRect& box, TButtonState glyphState) {
                GlyphClose(painter, box, CaptionGlyphColour(glyphState));
            },
            state, true);
    });

    const auto picture = [](void (*draw)(QPainter&, const QRectF&)) {
        return [draw](QPainter& painter, const QRect& box, TButtonState) { draw(painter, QRectF(box)); };
    };
    AddButtonStates(pictures, QStringLiteral("btn_load"), [&](TButtonState state) {
        return PlateButton(LoadButton, QStringLiteral("Load"), TPlateKind::Quiet, state, picture(DrawOpenFolder));
    });
    AddButtonStates(pictures, QStringLiteral("btn_save"), [&](TButtonState state) {
        return PlateButton(SaveButton, QStringLiteral("Save"), TPlateKind::Quiet, state, picture(DrawDisk));
    });
    AddButtonStates(pictures, QStringLiteral("btn_add_album"), [&](TButtonState state) {
        return PlateButton(AddAlbumButton, QStringLiteral("Add album (s)"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, QStringLiteral("btn_delete_album"), [&](TButtonState state) {
        return PlateButton(DeleteAlbumButton, QStringLiteral("Delete this album"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, QStringLiteral("btn_add_photos"), [&](TButtonState state) {
        return PlateButton(AddPhotosButton, QStringLiteral("Add photo (s)"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, QStringLiteral("btn_delete_photo"), [&](TButtonState state) {
        return PlateButton(DeletePhotoButton, QStringLiteral("Delete this photo"), TPlateKind::Quiet, state);
    });
    AddButtonStates(pictures, QStringLiteral("btn_generate"), [&](TButtonState state) {
        return PlateButton(GenerateButton, QStringLiteral("GENERATE"), TPlateKind::Primary, state);
    });

    pictures.push_back({QStringLiteral("hint_add_image.png"), HintAddImage()});
    pictures.push_back({QStringLiteral("album_info.png"),
                        InfoRows(InfoGroup.width(), InfoGroup.height(), 84,
                                 {{QStringLiteral("ALBUM TITLE"), {0, 19}},
                                  {QStringLiteral("DATE"), {21, 40}},
                                  {QStringLiteral("AMOUNT"), {43, 62}},
                                  {QStringLiteral("INTRODUCTION"), {64, 118}}})});
    pictures.push_back({QStringLiteral("photo_info.png"),
                        InfoRows(PhotoGroup.width(), PhotoGroup.height(), 93,
                                 {{QStringLiteral("PHOTO TITLE"), {1, 20}},
                                  {QStringLiteral("ALBUM"), {21, 40}},
                                  {QStringLiteral("SIZE"), {43, 62}}})});
    pictures.push_back({QStringLiteral("icon_album.png"), HeaderIcon(DrawAlbum)});
    pictures.push_back({QStringLiteral("icon_photo.png"), HeaderIcon(DrawPhoto)});
    pictures.push_back({QStringLiteral("extra_info.png"), ExtraInfo()});
    pictures.push_back({QStringLiteral("about_background.png"), AboutBackground()});
    pictures.push_back({QStringLiteral("tree_category.png"), TreeIcon(DrawOpenFolder)});
    pictures.push_back({QStringLiteral("tree_theme.png"), TreeIcon(DrawPictureDocument)});
    pictures.push_back({QStringLiteral("preview_empty.png"), PreviewEmpty()});
    pictures.push_back({QStringLiteral("pictavo.png"), ProgramIcon()});
    return pictures;
}

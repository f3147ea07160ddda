/*
 * Measuring and filling helpers shared by the skin painters. SkinFont builds the font used
 * throughout, and TextWidth and CentredBaseline measure with it. DrawCentredText and DrawLeftText
 * place one line on a whole-pixel baseline, with an optional drop shadow one pixel below.
 * FillVertical and FillRoundedVertical paint top-to-bottom gradients. DrawPlate builds a button
 * from two rounded fills and a one-row light line, taking its colours from a table per kind and
 * state that PlateTextColour matches. The helpers that change painter state save and restore it,
 * so callers keep their own pen, font and hints.
 */
#include "PaintUtils.h"

#include "SkinPalette.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QFont SkinFont(int pixelSize, bool bold, bool condensed)
{
    // A condensed font changes both the family name and, below, the stretch.
    QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (condensed)
        font.setStretch(QFont::SemiCondensed);
    // Full hinting with antialiasing keeps small pixel sizes sharp on whole-pixel baselines.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int TextWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void FillVertical(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom)
{
    // QRect::bottom is top + height - 1, so the gradient ends one row below the last row. For a
    // rect at y 0 with height 39, it runs 0..39 and the last row gets almost the full bottom
    // colour.
    QLinearGradient gradient(0, rect.top(), 0, rect.bottom() + 1);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}

void FillRoundedVertical(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
                         const QColor& bottom)
{
    // QRectF::bottom is already top + height, so no extra row is added here.
    QLinearGradient gradient(0, rect.top(), 0, rect.bottom());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, gradient);
    painter.restore();
}

int CentredBaseline(const QRect& rect, const QFont& font)
{
    // Rounding the cap height keeps the baseline on a whole pixel. With top 0, height 40 and cap
    // height 12, the baseline is 26, leaving 14 rows above and below the capitals.
    const int capHeight = qRound(QFontMetricsF(font).capHeight());
    return rect.top() + (rect.height() + capHeight) / 2;
}

static void DrawTextAt(QPainter& painter, QPoint origin, const QString& text, const QFont& font,
                       const QColor& colour, const QColor& shadow)
{
    painter.save();
    painter.setFont(font);
    // A shadow with alpha 0, the default transparent, skips the extra pass. Otherwise the shadow
    // goes first, one row down, and the text covers it.
    if (shadow.alpha() > 0) {
        painter.setPen(shadow);
        painter.drawText(origin + QPoint(0, 1), text);
    }
    painter.setPen(colour);
    painter.drawText(origin, text);
    painter.restore();
}

void DrawCentredText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                     const QColor& colour, const QColor& shadow)
{
    // The + 1 gives the odd spare pixel to the left: with a width of 100 and text 41 wide, x is
    // 30, not 29. Text wider than the rectangle gets a negative offset and starts left of it.
    const int x = rect.left() + (rect.width() - TextWidth(font, text) + 1) / 2;
    DrawTextAt(painter, QPoint(x, CentredBaseline(rect, font)), text, font, colour, shadow);
}

void DrawLeftText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& shadow)
{
    DrawTextAt(painter, QPoint(rect.left(), CentredBaseline(rect, font)), text, font, colour, shadow);
}

namespace {

// The four colours of a plate: the frame, the face gradient's two ends, and the translucent
// top-row line.
struct TPlateColours {
    QColor border;
    QColor top;
    QColor bottom;
    QColor lit;
};

// Normal breaks out to the final return, and so does any value outside the switch. Lit is
// translucent white for raised states and translucent black for Down.
TPlateColours QuietPlate(TButtonState state)
{
    switch (state) {
    case TButtonState::Over:
        return {QColor(0x50, 0x69, 0x82), QColor(0x3A, 0x4F, 0x64), QColor(0x2C, 0x3D, 0x4E), QColor(255, 255, 255, 40)};
    case TButtonState::Down:
        return {QColor(0x2F, 0x40, 0x51), QColor(0x15, 0x1E, 0x27), QColor(0x1C, 0x27, 0x32), QColor(0, 0, 0, 70)};
    case TButtonState::Normal:
        break;
    }
    return {QColor(0x3B, 0x50, 0x65), QColor(0x2C, 0x3D, 0x4E), QColor(0x21, 0x2E, 0x3B), QColor(255, 255, 255, 26)};
}

// Same layout as QuietPlate, in the accented blues.
TPlateColours PrimaryPlate(TButtonState state)
{
    switch (state) {
    case TButtonState::Over:
        return {QColor(0x3A, 0x7F, 0xC2), QColor(0x62, 0xAC, 0xEC), QColor(0x3F, 0x84, 0xC8), QColor(255, 255, 255, 70)};
    case TButtonState::Down:
        return {QColor(0x1F, 0x4E, 0x80), QColor(0x25, 0x58, 0x8E), QColor(0x2E, 0x68, 0xA3), QColor(0, 0, 0, 60)};
    case TButtonState::Normal:
        break;
    }
    return {QColor(0x2A, 0x63, 0x9E), QColor(0x4E, 0x99, 0xDD), QColor(0x31, 0x70, 0xB2), QColor(255, 255, 255, 55)};
}

} // namespace

void DrawPlate(QPainter& painter, const QRect& rect, TPlateKind kind, TButtonState state)
{
    // Any kind other than Primary takes the quiet colours.
    const TPlateColours colours = kind == TPlateKind::Primary ? PrimaryPlate(state) : QuietPlate(state);
    const QRectF outer(rect);
    // A flat rounded fill in the border colour followed by a gradient fill inset one pixel, with a
    // radius one smaller, leaves an even one-pixel antialiased frame.
    FillRoundedVertical(painter, outer, 4, colours.border, colours.border);
    FillRoundedVertical(painter, outer.adjusted(1, 1, -1, -1), 3, colours.top, colours.bottom);
    // Raised plates catch the light on their top row; a pressed plate is shaded there.
    painter.fillRect(QRect(rect.left() + 3, rect.top() + 1, rect.width() - 6, 1), colours.lit);
}

// Colours match the plate tables: Primary text is white except when pressed. Quiet text brightens
// on Over, dims on Down, and is soft white otherwise.
QColor PlateTextColour(TPlateKind kind, TButtonState state)
{
    if (kind == TPlateKind::Primary)
        return state == TButtonState::Down ? QColor(0xD8, 0xE8, 0xF6) : QColor(Qt::white);
    switch (state) {
    case TButtonState::Over:
        return Qt::white;
    case TButtonState::Down:
        return QColor(0xB9, 0xC7, 0xD4);
    case TButtonState::Normal:
        break;
    }
    return QColor(0xDC, 0xE5, 0xEE);
}

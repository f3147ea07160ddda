/*
 * Helpers shared by the flat controls: colour derivation in HSL, frame and caption drawing,
 * capture of the parent's background, a per-pixel ternary raster operation over RGB images, and
 * glyph and caption placement. AdvancedColor feeds DeriveAdvancedColors. TernaryRop feeds
 * RasterCopy, which MakeDisabledGlyph uses to emboss a mask. CalcGlyphLayout resolves margin and
 * spacing through ResolveMarginAndSpacing along one axis and centres on the other. The image
 * helpers work in Format_RGB32, combine only the low 24 colour bits, and write every result pixel
 * with alpha forced opaque.
 */
#include "FlatUtilitys.h"

#include "HSLUtils.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

constexpr std::uint32_t RgbBits = 0x00FFFFFFu;
constexpr std::uint32_t OpaqueBits = 0xFF000000u;
// Where the mask is white the brush is painted, elsewhere the destination stays.
constexpr std::uint32_t RopDSPDxax = 0x00E20746u;

QRgb QtRgb(TColor colour)
{
    // Alpha is masked off so the value compares with pixels read through RgbBits.
    return ToQColor(colour).rgb() & RgbBits;
}

struct TAxisPlacement {
    int Margin;
    int Spacing;
};

// Margin and spacing along the layout's axis, with -1 meaning "centre".
TAxisPlacement ResolveMarginAndSpacing(int clientExtent, int glyphExtent, int textExtent, int margin, int spacing)
{
    // Example with client 100, glyph 16, text 40: both -1 gives margin = spacing = (100 - 56) / 3
    // = 14; margin -1 with spacing 4 gives margin (100 - 60 + 1) / 2 = 20; spacing -1 with margin
    // 5 gives rest 79 and spacing (79 - 40) / 2 = 19.
    if (margin == -1 && spacing == -1) {
        const int total = glyphExtent + textExtent;
        margin = (clientExtent - total) / 3;
        spacing = margin;
    } else if (margin == -1) {
        const int total = glyphExtent + spacing + textExtent;
        margin = (clientExtent - total + 1) / 2;
    } else if (spacing == -1) {
        const int rest = clientExtent - (margin + glyphExtent);
        spacing = (rest - textExtent) / 2;
    }
    return {margin, spacing};
}

} // namespace

TColor AdvancedColor(TColor base, TColor fallback, TAdvColors percent, bool darker)
{
    // The fallback lets a zero percentage keep a colour that was set by hand.
    if (percent == 0)
        return fallback;
    const THslScaled hsl = RgbToHslScaled(base);
    // Example: lightness 200 darkened by 50 gives 200 + 10 - 50 = 160; lightened by 50 it gives
    // 260, which the clamp brings down to HslScale.
    int lightness = hsl.Lightness + 10;
    lightness = darker ? lightness - percent : lightness + percent;
    lightness = std::clamp(lightness, 0, HslScale);
    return HslScaledToRgb(hsl.Hue, hsl.Saturation, lightness);
}

void DeriveAdvancedColors(TFlatFaceColors& colours)
{
    if (!colours.UseAdvColors)
        return;
    colours.ColorFocused = AdvancedColor(colours.Color, colours.ColorFocused, colours.AdvColorFocused, false);
    colours.ColorDown = AdvancedColor(colours.Color, colours.ColorDown, colours.AdvColorDown, true);
    colours.ColorBorder = AdvancedColor(colours.Color, colours.ColorBorder, colours.AdvColorBorder, true);
}

void DrawFrame3D(QPainter& painter, QRect rect, TColor top, TColor bottom, int width)
{
    const QColor topColour = ToQColor(top);
    const QColor bottomColour = ToQColor(bottom);
    // Each pass shrinks the rectangle by one pixel per side, and the loop stops once it is empty:
    // a 10x10 rectangle with width 3 gets rings of 10x10, 8x8 and 6x6.
    for (int ring = 0; ring < width && !rect.isEmpty(); ++ring) {
        const int left = rect.left();
        const int right = rect.right();
        const int upper = rect.top();
        const int lower = rect.bottom();
        painter.fillRect(QRect(left, upper, 1, lower - upper + 1), topColour);
        painter.fillRect(QRect(left, upper, right - left, 1), topColour);
        painter.fillRect(QRect(right, upper, 1, lower - upper + 1), bottomColour);
        painter.fillRect(QRect(left, lower, right - left + 1, 1), bottomColour);
        rect.adjust(1, 1, -1, -1);
    }
}

void PaintParentBackground(const QWidget* control, QPainter& painter)
{
    QWidget* parent = control->parentWidget();
    if (parent == nullptr)
        return;
    // Both rectangles are in the parent's coordinates, so only the part of the control inside the
    // parent is captured.
    const QRect area = control->geometry() & parent->rect();
    if (area.isEmpty())
        return;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawWindowBackground without DrawChildren renders the parent alone, limited to the region
    // `area`, at the image's origin.
    parent->render(&image, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
    // Subtracting the control's position maps the captured area back into the control's own
    // coordinates.
    painter.drawImage(area.topLeft() - control->pos(), image);
}

std::uint32_t TernaryRop(std::uint32_t rop, std::uint32_t pattern, std::uint32_t source,
                         std::uint32_t destination)
{
    // Bit `index` of the table decides whether the term for that combination joins the result:
    // index bit 2 selects pattern or its inverse, bit 1 source, bit 0 destination. For example
    // index 5 (binary 101) contributes pattern & ~source & destination.
    const std::uint32_t table = (rop >> 16) & 0xFFu;
    std::uint32_t result = 0;
    for (std::uint32_t index = 0; index < 8; ++index) {
        if ((table & (1u << index)) == 0)
            continue;
        const std::uint32_t p = (index & 4u) ? pattern : ~pattern;
        const std::uint32_t s = (index & 2u) ? source : ~source;
        const std::uint32_t d = (index & 1u) ? destination : ~destination;
        result |= p & s & d;
    }
    return result;
}

void RasterCopy(QImage& destination, QPoint at, const QImage& source, TColor pattern, std::uint32_t rop)
{
    // The destination is reassigned when converted, so the caller's image ends up in Format_RGB32.
    if (destination.format() != QImage::Format_RGB32)
        destination = destination.convertToFormat(QImage::Format_RGB32);
    const QImage sourceBits = source.convertToFormat(QImage::Format_RGB32);
    // Only the overlap of both images is touched, which keeps row and column indices inside the
    // source.
    const QRect area = destination.rect() & sourceBits.rect().translated(at);
    const QRgb brush = QtRgb(pattern);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(destination.scanLine(y));
        // The source row is offset by `at`, as is the column below.
        const auto* from = reinterpret_cast<const QRgb*>(sourceBits.constScanLine(y - at.y()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::uint32_t combined = TernaryRop(rop, brush, from[x - at.x()], target[x]);
            target[x] = (combined & RgbBits) | OpaqueBits;
        }
    }
}

QImage MakeDisabledGlyph(const QImage& source, TColor mark, TColor back, TColor highlight, TColor shadow,
                         bool drawHighlight)
{
    if (source.isNull())
        return {};
    const QImage bits = source.convertToFormat(QImage::Format_RGB32);
    const QRgb markRgb = QtRgb(mark);
    QImage mask(bits.size(), QImage::Format_RGB32);
    for (int y = 0; y < bits.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(bits.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < bits.width(); ++x)
            to[x] = (from[x] & RgbBits) == markRgb ? 0xFFFFFFFFu : OpaqueBits;
    }
    QImage result(bits.size(), QImage::Format_RGB32);
    result.fill(ToQColor(back));
    // The highlight goes first so the shadow, drawn over it one pixel up and left, stays on top
    // where they overlap.
    if (drawHighlight)
        RasterCopy(result, QPoint(1, 1), mask, highlight, RopDSPDxax);
    RasterCopy(result, QPoint(0, 0), mask, shadow, RopDSPDxax);
    return result;
}

TGlyphLayout CalcGlyphLayout(const QFontMetrics& metrics, QRect client, QPoint offset, const QString& caption,
                             const QImage& glyph, TNumGlyphs numGlyphs, int margin, int spacing,
                             TButtonLayout layout)
{
    const QSize clientSize = client.size();
    // max(numGlyphs, 1) avoids a division by zero when the count is 0.
    const QSize glyphSize = glyph.isNull() ? QSize(0, 0) : QSize(glyph.width() / std::max(numGlyphs, 1), glyph.height());
    QSize textSize(0, 0);
    if (!caption.isEmpty())
        textSize = metrics.boundingRect(QRect(0, 0, clientSize.width(), 0),
                                        Qt::TextSingleLine | Qt::TextShowMnemonic, caption).size();

    QPoint glyphPos;
    QPoint textPos;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    if (horizontal) {
        // The cross axis is centred, rounding up: height 20 with a 16-pixel glyph gives (20 - 16 +
        // 1) / 2 = 2.
        glyphPos.setY((clientSize.height() - glyphSize.height() + 1) / 2);
        textPos.setY((clientSize.height() - textSize.height() + 1) / 2);
    } else {
        glyphPos.setX((clientSize.width() - glyphSize.width() + 1) / 2);
        textPos.setX((clientSize.width() - textSize.width() + 1) / 2);
    }
    // With only one of glyph and caption present there is nothing to space apart.
    if (textSize.width() == 0 || glyphSize.width() == 0)
        spacing = 0;

    const int clientExtent = horizontal ? clientSize.width() : clientSize.height();
    const int glyphExtent = horizontal ? glyphSize.width() : glyphSize.height();
    const int textExtent = horizontal ? textSize.width() : textSize.height();
    const TAxisPlacement placement = ResolveMarginAndSpacing(clientExtent, glyphExtent, textExtent, margin, spacing);

    switch (layout) {
    case blGlyphLeft:
        glyphPos.setX(placement.Margin);
        textPos.setX(glyphPos.x() + glyphSize.width() + placement.Spacing);
        break;
    case blGlyphRight:
        // Glyph right and glyph bottom count the margin from the far edge, then place the caption
        // before the glyph.
        glyphPos.setX(clientSize.width() - placement.Margin - glyphSize.width());
        textPos.setX(glyphPos.x() - placement.Spacing - textSize.width());
        break;
    case blGlyphTop:
        glyphPos.setY(placement.Margin);
        textPos.setY(glyphPos.y() + glyphSize.height() + placement.Spacing);
        break;
    case blGlyphBottom:
        glyphPos.setY(clientSize.height() - placement.Margin - glyphSize.height());
        textPos.setY(glyphPos.y() - placement.Spacing - textSize.height());
        break;
    }
    // Positions were computed relative to the client area, so they are moved to its corner plus
    // the offset.
    const QPoint shift = client.topLeft() + offset;
    return {glyphPos + shift, QRect(textPos + shift, textSize)};
}

void DrawCaption(QPainter& painter, QRect rect, int flags, const QString& caption, bool enabled,
                 const QColor& fontColor)
{
    painter.setBrush(Qt::NoBrush);
    // The caller's flags always get TextShowMnemonic, so "&" is shown as an underline and not as a
    // character.
    flags |= Qt::TextShowMnemonic;
    if (enabled) {
        painter.setPen(fontColor);
        painter.drawText(rect, flags, caption);
        return;
    }
    // The highlight copy is drawn first, one pixel down and right, so the shadow copy on top gives
    // the embossed look.
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawText(rect.translated(1, 1), flags, caption);
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawText(rect, flags, caption);
}

TColor ParentColorOf(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr)
        return clBtnFace;
    return FromQColor(parent->palette().color(QPalette::Window));
}

QWidget* ControlUnderCursor()
{
    return QApplication::widgetAt(QCursor::pos());
}

QKeySequence CaptionAccelerator(const QString& caption)
{
    return QKeySequence::mnemonic(caption);
}

bool IsButtonPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

/*
 * Vector drawings placed inside the skin pictures. Each is laid out in fractions of the rectangle
 * it is given, through At and Part, so one drawing serves every size from tree icons to the
 * program icon. Most reuse DrawLandscape (sky gradient, sun and two hills clipped to the
 * rectangle), either directly or through DrawPrint's paper-edged print. Every public drawing saves
 * the painter, turns antialiasing on and restores it at the end. Pen, brush, clip and hints
 * therefore come back as the caller left them.
 */
#include "SkinGlyphs.h"

#include "SkinPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace {

// Maps a point given in fractions of the rectangle onto it.
QPointF At(const QRectF& rect, qreal u, qreal v)
{
    // u and v are fractions of width and height: (0.5, 0.4) is the centre column, 40% of the way
    // down. Values below 0 or above 1 land outside the rectangle.
    return {rect.left() + u * rect.width(), rect.top() + v * rect.height()};
}

QRectF Part(const QRectF& rect, qreal u0, qreal v0, qreal u1, qreal v1)
{
    // The rectangle spans two fractional corners. Part(r, 0, 0.5, 1, 1), for instance, is the
    // lower half.
    return {At(rect, u0, v0), At(rect, u1, v1)};
}

void FillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush)
{
    QPainterPath path;
    // fillPath ignores the pen, so the shape gets no outline whatever pen the caller has set.
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, brush);
}

// A print: a light paper edge around a landscape, with a soft shadow below.
void DrawPrint(QPainter& painter, const QRectF& rect, const QColor& paper)
{
    // The paper edge is 9% of the width but never under 1.5 pixels. A print 40 wide gets 3.6, and
    // one 10 wide gets 1.5 instead of 0.9.
    const qreal edge = qMax<qreal>(1.5, rect.width() * 0.09);
    // The shadow is the same shape moved down by 5% of the height, at least 0.8. It is drawn
    // first, so the paper covers all but a sliver below.
    FillRounded(painter, rect.translated(0, qMax<qreal>(0.8, rect.height() * 0.05)), edge * 0.6,
                QColor(0, 0, 0, 90));
    FillRounded(painter, rect, edge * 0.6, paper);
    // The landscape is inset by the edge on every side, leaving a paper border of that width.
    DrawLandscape(painter, rect.adjusted(edge, edge, -edge, -edge), QColor(0xA9, 0xD3, 0xF5),
                  QColor(0x2F, 0x74, 0xB8), SkinPalette::Sun);
}

} // namespace

void DrawLandscape(QPainter& painter, const QRectF& rect, const QColor& sky, const QColor& hills,
                   const QColor& sun)
{
    // This function has no caller state of its own to restore; it relies on the restore below to
    // undo the clip it sets.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip cuts off the hills, whose points reach to -0.1, 1.1 and 1.05, along the rectangle's
    // edges.
    painter.setClipRect(rect);
    QLinearGradient skyGradient(rect.topLeft(), rect.bottomLeft());
    // The sky is lighter at the top, fading to the given colour at the bottom.
    skyGradient.setColorAt(0, sky.lighter(112));
    skyGradient.setColorAt(1, sky);
    painter.fillRect(rect, skyGradient);
    // The sun's radius is 17% of the height, centred at 72% across and 30% down.
    const qreal sunRadius = rect.height() * 0.17;
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(At(rect, 0.72, 0.3), sunRadius, sunRadius);
    // The far hill is a lighter shade and is drawn first, so the nearer hill in the full colour
    // overlaps it.
    painter.setBrush(hills.lighter(135));
    painter.drawPolygon(QPolygonF{At(rect, 0.25, 1.05), At(rect, 0.62, 0.45), At(rect, 1.1, 1.05)});
    painter.setBrush(hills);
    painter.drawPolygon(QPolygonF{At(rect, -0.1, 1.05), At(rect, 0.3, 0.38), At(rect, 0.72, 1.05)});
    painter.restore();
}

void DrawLogo(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Corner radius is 22% of the width. The tile, gloss and rim all use it, so they share one
    // outline.
    const qreal radius = rect.width() * 0.22;
    QLinearGradient tile(rect.topLeft(), rect.bottomLeft());
    tile.setColorAt(0, QColor(0x6B, 0xB6, 0xF2));
    tile.setColorAt(1, QColor(0x24, 0x5A, 0x98));
    FillRounded(painter, rect, radius, tile);
    // A gloss over the upper half and a lit rim give the tile some depth at large sizes.
    QLinearGradient gloss(rect.topLeft(), At(rect, 0, 0.55));
    // The gloss fades from translucent white at the top to nothing at 55% of the height.
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    FillRounded(painter, rect, radius, gloss);
    // The rim appears only at widths of 48 and more. At 256 its pen is 2 pixels wide and inset 2;
    // the 24-pixel title logo gets none.
    if (rect.width() >= 48) {
        painter.setPen(QPen(QColor(255, 255, 255, 50), rect.width() / 128.0));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = rect.width() / 128.0;
        painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    }
    // The back print peeks out behind the front one: a gallery is a stack of photos.
    const QRectF back = Part(rect, 0.30, 0.17, 0.84, 0.66);
    // The back print is translucent white, so the tile colour shows through it.
    FillRounded(painter, back, rect.width() * 0.04, QColor(255, 255, 255, 110));
    const QRectF front = Part(rect, 0.16, 0.30, 0.72, 0.82);
    // The front print's shadow is moved down by 2.5% of the height and drawn before the print
    // covers it.
    FillRounded(painter, front.translated(0, rect.height() * 0.025), rect.width() * 0.05, QColor(0, 0, 0, 70));
    FillRounded(painter, front, rect.width() * 0.05, QColor(0xFA, 0xFC, 0xFF));
    // The landscape is inset by 5.5% of the logo width, leaving a paper margin on the front print.
    const qreal edge = rect.width() * 0.055;
    DrawLandscape(painter, front.adjusted(edge, edge, -edge, -edge), QColor(0x9F, 0xCF, 0xF6),
                  QColor(0x2A, 0x6C, 0xB0), SkinPalette::Sun);
    painter.restore();
}

void DrawPhoto(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the print is drawn here, with light paper; this function adds the save and antialiasing
    // that DrawPrint leaves to its callers.
    DrawPrint(painter, rect, QColor(0xF2, 0xF6, 0xFA));
    painter.restore();
}

void DrawAlbum(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The back card fills the upper right. The front print fills the lower left, trimmed by one
    // pixel at the bottom, and overlaps it.
    const QRectF back = Part(rect, 0.26, 0.0, 1.0, 0.78);
    FillRounded(painter, back, rect.width() * 0.06, QColor(0x9D, 0xB4, 0xCA));
    DrawPrint(painter, Part(rect, 0.0, 0.22, 0.74, 1.0).adjusted(0, 0, 0, -1), QColor(0xF2, 0xF6, 0xFA));
    painter.restore();
}

void DrawOpenFolder(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath back;
    // The back outline runs up the left side, over a tab from 0.38 to 0.46, and down the right, in
    // the darker folder colour.
    back.moveTo(At(rect, 0.06, 0.88));
    back.lineTo(At(rect, 0.06, 0.18));
    back.lineTo(At(rect, 0.38, 0.18));
    back.lineTo(At(rect, 0.46, 0.28));
    back.lineTo(At(rect, 0.86, 0.28));
    back.lineTo(At(rect, 0.86, 0.88));
    back.closeSubpath();
    painter.fillPath(back, SkinPalette::FolderDark);
    // A sheet of paper shows inside the open folder.
    painter.fillRect(Part(rect, 0.16, 0.33, 0.78, 0.7), QColor(0xF2, 0xF6, 0xFA));
    QPainterPath front;
    front.moveTo(At(rect, 0.06, 0.88));
    // The flap's top edge reaches 0.98, wider than the back's 0.86, which slants it outward like
    // an open cover.
    front.lineTo(At(rect, 0.2, 0.46));
    front.lineTo(At(rect, 0.98, 0.46));
    front.lineTo(At(rect, 0.86, 0.88));
    front.closeSubpath();
    QLinearGradient flap(At(rect, 0, 0.46), At(rect, 0, 0.88));
    flap.setColorAt(0, SkinPalette::Folder.lighter(112));
    flap.setColorAt(1, SkinPalette::Folder);
    painter.fillPath(front, flap);
    painter.restore();
}

void DrawPictureDocument(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The fold is 24% of the whole rectangle's width, not of the narrower page.
    const qreal fold = rect.width() * 0.24;
    const QRectF page = Part(rect, 0.17, 0.06, 0.83, 0.94);
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    // The shadow is the sheet moved one pixel down, drawn first.
    painter.fillPath(sheet.translated(0, 1), QColor(0, 0, 0, 90));
    painter.fillPath(sheet, QColor(0xE9, 0xEF, 0xF5));
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    // The triangle fills the cut-off corner's inner half in a darker tone, drawing the turned-down
    // flap.
    painter.fillPath(corner, QColor(0xB4, 0xC3, 0xD2));
    // The landscape sits in the page's lower middle, from 42% to 84% of its height.
    DrawLandscape(painter, Part(page, 0.14, 0.42, 0.86, 0.84), QColor(0xA9, 0xD3, 0xF5),
                  QColor(0x2F, 0x74, 0xB8), SkinPalette::Sun);
    painter.restore();
}

void DrawSwatches(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Tiles fill the largest centred square, so a wide rectangle gets side margins instead of
    // stretched tiles.
    const qreal side = qMin(rect.width(), rect.height());
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // Two tiles and a 2-pixel gap fill the side: a side of 20 gives tiles of 9 at offsets 0 and
    // 11.
    const qreal tile = (side - 2) / 2;
    const QColor colours[] = {SkinPalette::Accent, QColor(0x4C, 0xC3, 0xA8), SkinPalette::Sun,
                              QColor(0xE5, 0x7A, 0x6E)};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so the colours fill top-left, top-right,
        // bottom-left, bottom-right.
        const QRectF swatch(square.left() + (i % 2) * (tile + 2), square.top() + (i / 2) * (tile + 2), tile, tile);
        FillRounded(painter, swatch, tile * 0.22, colours[i]);
    }
    painter.restore();
}

void DrawLightBulb(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = At(rect, 0.5, 0.4);
    const qreal radius = rect.width() * 0.3;
    // The glow is a disc half the width in radius, fading to fully transparent at its edge, drawn
    // under the glass.
    QRadialGradient glow(centre, rect.width() * 0.5);
    glow.setColorAt(0, QColor(255, 230, 150, 150));
    glow.setColorAt(1, QColor(255, 230, 150, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, rect.width() * 0.5, rect.width() * 0.5);
    // The gradient centre is moved up and left of the bulb's centre, placing its brightest spot
    // there.
    QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    glass.setColorAt(0, QColor(0xFF, 0xFB, 0xE6));
    glass.setColorAt(1, QColor(0xFF, 0xCE, 0x55));
    painter.setBrush(glass);
    painter.drawEllipse(centre, radius, radius);
    // The neck uses the glass brush, joining the globe to the base without a seam.
    painter.drawRect(Part(rect, 0.38, 0.5, 0.62, 0.7));
    painter.setBrush(QColor(0x4A, 0x55, 0x60));
    painter.drawRoundedRect(Part(rect, 0.37, 0.7, 0.63, 0.86), 1, 1);
    painter.setBrush(QColor(0x8C, 0x98, 0xA4));
    // A lighter band across the dark base reads as the screw thread.
    painter.drawRect(Part(rect, 0.37, 0.75, 0.63, 0.78));
    painter.restore();
}

void DrawDisk(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The cut corner is a quarter of the width, taken from the top right.
    const qreal corner = rect.width() * 0.25;
    QPainterPath body;
    body.moveTo(rect.topLeft());
    body.lineTo(rect.right() - corner, rect.top());
    body.lineTo(rect.right(), rect.top() + corner);
    body.lineTo(rect.bottomRight());
    body.lineTo(rect.bottomLeft());
    body.closeSubpath();
    painter.fillPath(body, QColor(0x8F, 0xC4, 0xF0));
    // The dark shutter fills the top third between 22% and 70% across, and the light label fills
    // the lower part.
    painter.fillRect(Part(rect, 0.22, 0.0, 0.7, 0.32), QColor(0x24, 0x5A, 0x98));
    painter.fillRect(Part(rect, 0.18, 0.55, 0.82, 1.0), QColor(0xF2, 0xF6, 0xFA));
    painter.restore();
}

void DrawGlobe(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = rect.center();
    // The radius is half the smaller side minus one, so the antialiased edge stays inside the
    // rectangle.
    const qreal radius = qMin(rect.width(), rect.height()) / 2 - 1;
    QRadialGradient sea(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    sea.setColorAt(0, SkinPalette::Accent.lighter(130));
    sea.setColorAt(1, SkinPalette::AccentDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(Qt::NoBrush);
    // A narrow ellipse 0.42 of the radius wide gives the meridians. The two lines mark the axis
    // and the equator.
    painter.drawEllipse(centre, radius * 0.42, radius);
    painter.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    painter.drawLine(QPointF(centre.x() - radius, centre.y()), QPointF(centre.x() + radius, centre.y()));
    painter.restore();
}

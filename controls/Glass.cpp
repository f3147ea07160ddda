/*
 * Shows a see-through panel. At each paint ComposeGlass fills an image with the glass colour and
 * combines into it, through RasterCopy, what lies beneath the panel: the parent's background plus
 * the siblings stacked below it. The style picks the raster operation and the glass colour serves
 * as its brush; a raised edge is added when Ctl3D is on, and paintEvent shows the result and then
 * emits painted. Moving and resizing repaint because what lies beneath changes. A left press and
 * release inside the panel emit clicked; a left double click emits doubleClicked.
 */
#include "Glass.h"

#include "FlatUtilitys.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// The entries follow the order of the TGlassStyle enumerators, so each enumerator's value indexes
// its operation.
constexpr std::array<std::uint32_t, 15> RasterOperations = {
    0x00000042, // BLACKNESS
    0x00550009, // DSTINVERT
    0x00C000CA, // MERGECOPY
    0x00BB0226, // MERGEPAINT
    0x00330008, // NOTSRCCOPY
    0x001100A6, // NOTSRCERASE
    0x00F00021, // PATCOPY
    0x005A0049, // PATINVERT
    0x00FB0A09, // PATPAINT
    0x008800C6, // SRCAND
    0x00CC0020, // SRCCOPY
    0x00440328, // SRCERASE
    0x00660046, // SRCINVERT
    0x00EE0086, // SRCPAINT
    0x00FF0062, // WHITENESS
};

} // namespace

std::uint32_t GlassRasterOperation(TGlassStyle style)
{
    // at() throws std::out_of_range for a value outside the 15 entries.
    return RasterOperations.at(static_cast<std::size_t>(style));
}

TGlass::TGlass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(100, 100);
}

void TGlass::setColor(TColor colour)
{
    if (colour == fColor)
        return;
    fColor = colour;
    update();
}

void TGlass::setGlassStyle(TGlassStyle style)
{
    if (style == fStyle)
        return;
    fStyle = style;
    update();
}

void TGlass::setCtl3D(bool ctl3D)
{
    fCtl3D = ctl3D;
    update();
}

QImage TGlass::BackgroundBeneath()
{
    QImage background(size(), QImage::Format_RGB32);
    // Black remains wherever the parent paints nothing, such as parts of the panel outside the
    // parent, or everywhere when there is no parent.
    background.fill(Qt::black);
    QPainter painter(&background);
    PaintParentBackground(this, painter);
    painter.end();
    const QWidget* parent = parentWidget();
    if (parent == nullptr)
        return background;
    // Qt keeps children in stacking order from the bottom, so stopping at this panel leaves out
    // the siblings above it and the panel itself.
    for (QObject* child : parent->children()) {
        if (child == this)
            break;
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling->isWindow() || !sibling->isVisible())
            continue;
        const QRect overlap = geometry() & sibling->geometry();
        if (overlap.isEmpty())
            continue;
        // The source region is the overlap in the sibling's coordinates and the target offset is
        // the overlap in the panel's: a panel at (10,10) over a sibling at (0,0) copies from the
        // sibling's (10,10) to the image's (0,0).
        sibling->render(&background, overlap.topLeft() - pos(), QRegion(overlap.translated(-sibling->pos())),
                        QWidget::DrawChildren);
    }
    return background;
}

QImage TGlass::ComposeGlass()
{
    QImage work(size(), QImage::Format_RGB32);
    // The fill is the destination operand, so operations that read the destination see the glass
    // colour, as they do in the brush.
    work.fill(ToQColor(fColor));
    RasterCopy(work, QPoint(0, 0), BackgroundBeneath(), fColor, GlassRasterOperation(fStyle));
    if (fCtl3D) {
        QPainter painter(&work);
        DrawFrame3D(painter, work.rect(), clBtnHighlight, clBtnShadow, 1);
    }
    return work;
}

void TGlass::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, ComposeGlass());
    emit painted(painter);
}

void TGlass::moveEvent(QMoveEvent* event)
{
    update();
    QWidget::moveEvent(event);
}

void TGlass::resizeEvent(QResizeEvent* event)
{
    update();
    QWidget::resizeEvent(event);
}

void TGlass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        fPressed = true;
    QWidget::mousePressEvent(event);
}

void TGlass::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the press to have started on the panel and the release to fall inside it;
    // fPressed is cleared before clicked is emitted.
    const bool click = event->button() == Qt::LeftButton && fPressed && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        fPressed = false;
    if (click)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TGlass::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A left double click is consumed here and not passed to the base class.
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

/*
 * Shows a pixmap and turns pointer and key input into clicked() and doubleClicked(). A left press
 * sets fPressed, and only a later left release inside the control clicks. Pointer crossings pass
 * through SetMouseInside, which calls the virtual MouseEnter and MouseLeave hooks only on a real
 * change. A key press clicks only when the control is a tab stop.
 */
#include "Image.h"

#include "FlatUtilitys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Light enough to show on the dark skin and on its blue buttons.
const QColor FocusMarkColour(0xE8, 0xEE, 0xF4);

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    resize(105, 105);
}

void TImage::setPicture(const QPixmap& picture)
{
    fPicture = picture;
    AdjustSize();
    update();
}

void TImage::setPicture(const QImage& picture)
{
    setPicture(QPixmap::fromImage(picture));
}

void TImage::setAutoSize(bool autoSize)
{
    fAutoSize = autoSize;
    AdjustSize();
}

void TImage::setStretch(bool stretch)
{
    fStretch = stretch;
    update();
}

QSize TImage::sizeHint() const
{
    return fPicture.isNull() ? QWidget::sizeHint() : fPicture.size();
}

void TImage::AdjustSize()
{
    // A null picture, or AutoSize off, leaves the size as it is.
    if (fAutoSize && !fPicture.isNull())
        resize(fPicture.size());
}

void TImage::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

bool TImage::IsTabStop() const
{
    // No separate flag is kept: the focus policy that setTabStop sets is the record.
    return focusPolicy() != Qt::NoFocus;
}

void TImage::Click()
{
    emit clicked();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (fPicture.isNull())
        return;
    QPainter painter(this);
    if (fStretch)
        painter.drawPixmap(rect(), fPicture);
    else
        painter.drawPixmap(0, 0, fPicture);
    if (fFocusMarked && hasFocus() && IsTabStop())
        PaintFocusMark(painter);
}

void TImage::PaintFocusMark(QPainter& painter) const
{
    // A one-pixel dotted ring, one pixel inside the edge.
    painter.setPen(QPen(FocusMarkColour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // For a 105-pixel control this adjusted rect draws across columns 1 to 103 with a one-pixel
    // pen, one pixel inside each edge.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        fPressed = true;
    QWidget::mousePressEvent(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    // After a left press the position decides inside or outside, so the hooks follow the pointer
    // across the edge while the button is held.
    if (fPressed)
        SetMouseInside(rect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of another button, or one without a press on the control, does nothing here.
    if (event->button() != Qt::LeftButton || !fPressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // This is cleared even when the release lands outside, so a later release cannot click.
    fPressed = false;
    if (rect().contains(event->position().toPoint()))
        Click();
    QWidget::mouseReleaseEvent(event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click starts no click of its own.
    if (event->button() == Qt::LeftButton) {
        // The release that follows finds fPressed false and raises no clicked().
        emit doubleClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void TImage::enterEvent(QEnterEvent* event)
{
    SetMouseInside(true);
    QWidget::enterEvent(event);
}

void TImage::leaveEvent(QEvent* event)
{
    SetMouseInside(false);
    QWidget::leaveEvent(event);
}

void TImage::SetMouseInside(bool inside)
{
    // Enter and move events can report the same state, so each hook runs once per change.
    if (inside == fMouseInside)
        return;
    fMouseInside = inside;
    if (inside)
        MouseEnter();
    else
        MouseLeave();
}

void TImage::keyPressEvent(QKeyEvent* event)
{
    // Keys that press nothing, or any key while the control is not a tab stop, go on to the
    // parent.
    if (!IsTabStop() || !IsButtonPressKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats its press: the button is pressed once.
    if (!event->isAutoRepeat())
        Click();
}

void TImage::focusInEvent(QFocusEvent* event)
{
    // The focus coming back with the window or after a popup keeps the mark as it was.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        // Tab and every other reason set the mark; only a mouse press clears it.
        fFocusMarked = false;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        fFocusMarked = true;
        break;
    }
    QWidget::focusInEvent(event);
}

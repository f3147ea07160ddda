#include "Image.h"

#include <QMouseEvent>
#include <QPainter>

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
    if (fAutoSize && !fPicture.isNull())
        resize(fPicture.size());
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
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        fPressed = true;
    QWidget::mousePressEvent(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    if (fPressed)
        SetMouseInside(rect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !fPressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    fPressed = false;
    if (rect().contains(event->position().toPoint()))
        Click();
    QWidget::mouseReleaseEvent(event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click starts no click of its own.
    if (event->button() == Qt::LeftButton) {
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
    if (inside == fMouseInside)
        return;
    fMouseInside = inside;
    if (inside)
        MouseEnter();
    else
        MouseLeave();
}

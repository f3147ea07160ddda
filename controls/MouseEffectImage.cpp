/*
 * Swaps the picture that TImage shows as its hooks run. Entering shows the over picture, leaving
 * shows the origin, and a left press shows the down picture. AutoSize stays on, so the control
 * takes each picture's size.
 */
#include "MouseEffectImage.h"

#include <QMouseEvent>

TMouseEffectImage::TMouseEffectImage(QWidget* parent) : TImage(parent)
{
    setAutoSize(true);
}

void TMouseEffectImage::setOriginPicture(const QPixmap& picture)
{
    fOriginPicture = picture;
    setPicture(fOriginPicture);
}

void TMouseEffectImage::setOverPicture(const QPixmap& picture)
{
    fOverPicture = picture;
}

void TMouseEffectImage::setDownPicture(const QPixmap& picture)
{
    fDownPicture = picture;
}

void TMouseEffectImage::MouseEnter()
{
    setPicture(fOverPicture);
}

void TMouseEffectImage::MouseLeave()
{
    setPicture(fOriginPicture);
}

void TMouseEffectImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setPicture(fDownPicture);
    TImage::mousePressEvent(event);
}

void TMouseEffectImage::mouseReleaseEvent(QMouseEvent* event)
{
    // With revertOnLeave on, the down picture stays until MouseLeave restores the origin.
    if (event->button() == Qt::LeftButton && !fRevertOnLeave)
        setPicture(fOriginPicture);
    TImage::mouseReleaseEvent(event);
}

/*
 * A latching picture button on TImage: the down flag chooses which of the two stored pictures is
 * shown, and a click flips the flag and swaps the picture before the base click runs.
 */
#include "TwoStatesPicButton.h"

TTwoStatesPicButton::TTwoStatesPicButton(QWidget* parent) : TImage(parent)
{
    setAutoSize(true);
}

void TTwoStatesPicButton::setUpPicture(const QPixmap& picture)
{
    fUpPicture = picture;
    setPicture(fUpPicture);
}

void TTwoStatesPicButton::setDownPicture(const QPixmap& picture)
{
    fDownPicture = picture;
}

void TTwoStatesPicButton::setDownState(bool down)
{
    fDownState = down;
    ShowStatePicture();
}

void TTwoStatesPicButton::Click()
{
    fDownState = !fDownState;
    ShowStatePicture();
    TImage::Click();
}

void TTwoStatesPicButton::ShowStatePicture()
{
    setPicture(fDownState ? fDownPicture : fUpPicture);
}

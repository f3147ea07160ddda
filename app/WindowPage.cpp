/*
 * Keeps the list of a page's controls so they can be shown or hidden together. It also holds back
 * the page's skin pictures until the first time the page is shown.
 */
#include "WindowPage.h"

#include "Image.h"
#include "SkinnedWidgets.h"

// The page is a child object of the window, so it is destroyed with it.
TWindowPage::TWindowPage(QWidget* window) : QObject(window), window_(window) {}

void TWindowPage::SetShown(bool shown)
{
    shown_ = shown;
    // Pictures are decoded before the controls become visible, so they never appear empty.
    if (shown)
        LoadPagePictures();
    SetVisible(widgets_, shown);
}

void TWindowPage::AddToPage(std::initializer_list<QWidget*> widgets)
{
    widgets_.insert(widgets_.end(), widgets);
}

TImage* TWindowPage::MakePagePicture(QWidget* parent, const WindowDesign::TSkinPlace& place)
{
    TImage* image = MakePicture(parent, place.Rect);
    pendingPictures_.push_back({image, QString::fromLatin1(place.Skin)});
    return image;
}

void TWindowPage::LoadPagePictures()
{
    for (const auto& [image, skin] : pendingPictures_)
        image->setPicture(SkinPicture(skin));
    // The list is cleared, so later showings decode nothing again.
    pendingPictures_.clear();
}

void SetVisible(const std::vector<QWidget*>& group, bool visible)
{
    for (QWidget* widget : group)
        widget->setVisible(visible);
}

/*
 * Helpers that turn design values into finished controls. Each Make function creates the control
 * under its parent, which owns it, then places it and sets its pictures, colours and hint before
 * returning it. Skin pictures come from the resource path that SkinPicture builds. Hover buttons
 * leave their over and down pictures to a small event filter object that lives on the button until
 * the pointer first reaches it. QRgb design colours become TColor through ToTColor, and SetColour
 * changes one palette role at a time.
 */
#include "SkinnedWidgets.h"

#include "Image.h"
#include "MouseEffectImage.h"
#include "PhotoThumbPanel.h"
#include "TFlatButtonUnit.h"
#include "TFlatEditUnit.h"
#include "TwoStatesPicButton.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>

namespace {

// Gives a hover button its _over and _down pictures when the pointer first
// arrives, then removes itself.
class TPendingHoverPictures : public QObject {
public:
    // Parented to the button, so it is deleted with the button even if the pointer never arrives.
    TPendingHoverPictures(TMouseEffectImage* button, const QString& skin) : QObject(button), fSkin(skin)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Either event counts as the first arrival, so a press that comes with no Enter before it
        // still loads the pictures.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress) {
            auto* button = static_cast<TMouseEffectImage*>(watched);
            button->setOverPicture(SkinPicture(fSkin + QStringLiteral("_over")));
            button->setDownPicture(SkinPicture(fSkin + QStringLiteral("_down")));
            // The filter removes itself and defers its own deletion to the event loop, because
            // this call is still running inside it.
            button->removeEventFilter(this);
            deleteLater();
        }
        // Returning false passes the event on to the button, which then reacts to it with the
        // pictures just set.
        return false;
    }

private:
    QString fSkin;
};

} // namespace

QPixmap SkinPicture(const QString& name)
{
    // For example, the name "tab_up" gives ":/skin/tab_up.png". A missing resource gives a null
    // pixmap.
    return QPixmap(QStringLiteral(":/skin/") + name + QStringLiteral(".png"));
}

QPixmap SkinPicture(const char* name)
{
    return SkinPicture(QString::fromLatin1(name));
}

// The alpha channel is dropped. For example, qRgb(0x1E, 0x28, 0x33) gives RGB(0x1E, 0x28, 0x33).
TColor ToTColor(QRgb colour)
{
    return RGB(static_cast<uint8_t>(qRed(colour)), static_cast<uint8_t>(qGreen(colour)),
               static_cast<uint8_t>(qBlue(colour)));
}

QFont WindowFont()
{
    // The style hint lets Qt substitute another sans serif face when no font named "Sans Serif" is
    // installed.
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont CaptionFont()
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // The palette is copied, changed and set back, so every other role keeps its colour.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void SetHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

TImage* MakePicture(QWidget* parent, const QRect& rect, const char* skin)
{
    auto* image = new TImage(parent);
    image->setGeometry(rect);
    // With no skin the control starts with no picture, and the caller can set one later.
    if (skin)
        image->setPicture(SkinPicture(skin));
    return image;
}

TTwoStatesPicButton* MakeTab(QWidget* parent, const WindowDesign::TSkinPlace& place)
{
    const QString skin = QString::fromLatin1(place.Skin);
    auto* tab = new TTwoStatesPicButton(parent);
    tab->setGeometry(place.Rect);
    tab->setUpPicture(SkinPicture(skin + QStringLiteral("_up")));
    tab->setDownPicture(SkinPicture(skin + QStringLiteral("_down")));
    return tab;
}

TMouseEffectImage* MakePictureButton(QWidget* parent, const WindowDesign::TSkinPlace& place, const QString& hint,
                                     QPoint offset)
{
    const QString skin = QString::fromLatin1(place.Skin);
    auto* button = new TMouseEffectImage(parent);
    // The offset turns window coordinates into the host control's coordinates. For example, Rect
    // at (100, 20) with offset (90, 10) places the button at (10, 10).
    button->setGeometry(place.Rect.translated(-offset));
    button->setOriginPicture(SkinPicture(skin + QStringLiteral("_normal")));
    // Owned by the button, so nothing needs to keep this pointer.
    new TPendingHoverPictures(button, skin);
    // An empty hint leaves any tooltip and status tip unset.
    if (!hint.isEmpty())
        SetHint(button, hint);
    return button;
}

TFlatEdit* MakeFlatEdit(QWidget* parent, const QRect& rect, const QString& text,
                        const WindowDesign::TFieldColours& colours)
{
    auto* edit = new TFlatEdit(parent);
    edit->setColorFlat(ToTColor(colours.Flat));
    edit->setColorFocused(ToTColor(colours.Focused));
    edit->setColorBorder(ToTColor(colours.Border));
    SetColour(edit, QPalette::Text, QColor(colours.Text));
    edit->setText(text);
    edit->setGeometry(rect);
    return edit;
}

TFlatButton* MakeFlatButton(QWidget* parent, const QRect& rect, const QString& caption, TColor face, TColor lit,
                            TColor border, TColor highlight)
{
    auto* button = new TFlatButton(parent);
    button->setGeometry(rect);
    button->setCaption(caption);
    button->setColor(face);
    button->setColorFocused(lit);
    // Focus and press share the same lit colour.
    button->setColorDown(lit);
    button->setColorBorder(border);
    button->setColorHighLight(highlight);
    // White caption text on the flat button.
    SetColour(button, QPalette::WindowText, Qt::white);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint position, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetColour(label, QPalette::WindowText, colour);
    label->move(position);
    // adjustSize comes after the font and text are set, so the label's size fits them.
    label->adjustSize();
    return label;
}

QScrollArea* MakeScrollBox(QWidget* parent, const QRect& rect, QRgb colour)
{
    auto* box = new QScrollArea(parent);
    box->setGeometry(rect);
    box->setFrameShape(QFrame::NoFrame);
    // Without auto-fill the viewport would not paint the Window colour set below.
    box->viewport()->setAutoFillBackground(true);
    SetColour(box->viewport(), QPalette::Window, QColor(colour));
    return box;
}

TPhotoThumbPanel* MakeThumbGrid(QScrollArea* box, const QRect& rect, const WindowDesign::TGridDesign& design)
{
    // Created with no parent, because setWidget below reparents it into the scroll area.
    auto* grid = new TPhotoThumbPanel;
    grid->SetHorizontalGap(design.HorizontalGap);
    grid->SetVerticalGap(design.VerticalGap);
    grid->SetBackColor(ToTColor(design.BackColor));
    grid->SetCellWidth(design.Cell.width());
    grid->SetCellHeight(design.Cell.height());
    grid->SetThumbWidth(design.Thumb.width());
    grid->SetThumbHeight(design.Thumb.height());
    grid->SetWrap(true);
    // The grid is sized before it goes in. The scroll area keeps that size and scrolls wherever
    // the grid grows beyond it.
    grid->resize(rect.size());
    box->setWidget(grid);
    // Moved only after setWidget has reparented it, so the corner of rect is read in the box's
    // viewport coordinates.
    grid->move(rect.topLeft());
    return grid;
}

#pragma once

#include "Color.h"
#include "WindowDesign.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;
class TFlatButton;
class TFlatEdit;
class TImage;
class TMouseEffectImage;
class TPhotoThumbPanel;
class TTwoStatesPicButton;

// Making the window's controls from their design values. Every page builds its
// controls through these, so all of them take their places, pictures and
// colours from WindowDesign alike.

// The skin picture ":/skin/<name>.png".
QPixmap SkinPicture(const QString& name);
QPixmap SkinPicture(const char* name);
TColor ToTColor(QRgb colour);

// The window's text font and the larger one of the panel captions.
QFont WindowFont();
QFont CaptionFont();

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// The hint shows as a tooltip and, through the status tip, in the status line.
void SetHint(QWidget* widget, const QString& hint);

// A picture control at rect; with a skin name, showing that skin picture.
TImage* MakePicture(QWidget* parent, const QRect& rect, const char* skin = nullptr);
TTwoStatesPicButton* MakeTab(QWidget* parent, const WindowDesign::TSkinPlace& place);
// A hover picture button showing the skin's <name>_normal picture. Its
// _over and _down pictures are decoded when the pointer first arrives, which
// keeps them off the start-up path. place.Rect is taken less offset, for
// buttons that lie inside another control.
TMouseEffectImage* MakePictureButton(QWidget* parent, const WindowDesign::TSkinPlace& place,
                                     const QString& hint = {}, QPoint offset = {});
TFlatEdit* MakeFlatEdit(QWidget* parent, const QRect& rect, const QString& text,
                        const WindowDesign::TFieldColours& colours);
TFlatButton* MakeFlatButton(QWidget* parent, const QRect& rect, const QString& caption, TColor face, TColor lit,
                            TColor border, TColor highlight);
QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint position, const QFont& font, const QColor& colour);
QScrollArea* MakeScrollBox(QWidget* parent, const QRect& rect, QRgb colour);
// A wrapping grid placed in its scrolling box, which scrolls what it grows beyond.
TPhotoThumbPanel* MakeThumbGrid(QScrollArea* box, const QRect& rect, const WindowDesign::TGridDesign& design);

/*
 * Builds the flat edit on the shared field, paints the flat frame over what the line edit draws,
 * and refits the height to the font at construction and on every font change.
 */
#include "TFlatEditUnit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {

bool IsFlatEdit(const QWidget* widget)
{
    return qobject_cast<const TFlatEdit*>(widget) != nullptr;
}

} // namespace

TCustomFlatEdit::TCustomFlatEdit(QWidget* parent) : TFlatField(parent, IsFlatEdit)
{
    setFrame(false);
    setTextMargins(FlatFrameWidth, FlatFrameWidth, FlatFrameWidth, FlatFrameWidth);
    resize(121, 19);
    AdjustHeight();
}

void TCustomFlatEdit::AdjustHeight()
{
    resize(width(), QFontMetrics(font()).height() + 2 * FlatFrameWidth);
}

void TCustomFlatEdit::paintEvent(QPaintEvent* event)
{
    // Base painting first, so the frame lands on top of the text area.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    fLook.PaintFrame(painter);
}

void TCustomFlatEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustHeight();
}

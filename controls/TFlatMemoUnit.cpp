#include "TFlatMemoUnit.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

bool IsFlatMemo(const QWidget* widget)
{
    return qobject_cast<const TFlatMemo*>(widget) != nullptr;
}

} // namespace

TFlatMemo::TFlatMemo(QWidget* parent) : TFlatField(parent, IsFlatMemo)
{
    // A plain box as wide as the flat frame keeps the viewport and the scroll
    // bars inside it; the flat frame is painted over the box.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(FlatFrameWidth);
    // Tab and Shift+Tab move on to the next control rather than type a tab.
    setTabChangesFocus(true);
    resize(185, 89);
}

bool TFlatMemo::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        fLook.PaintFrame(painter);
        PaintScrollBarCorner(painter);
    }
    return handled;
}

void TFlatMemo::PaintScrollBarCorner(QPainter& painter) const
{
    const QScrollBar* vertical = verticalScrollBar();
    const QScrollBar* horizontal = horizontalScrollBar();
    if (!vertical->isVisible() || !horizontal->isVisible())
        return;
    // Each bar lies in a container of its own: its place in the memo is mapped, not its own position.
    const int left = vertical->mapTo(this, QPoint(0, 0)).x();
    const int top = horizontal->mapTo(this, QPoint(0, 0)).y();
    painter.fillRect(QRect(left, top, vertical->width(), horizontal->height()), ToQColor(fLook.FaceColor()));
}

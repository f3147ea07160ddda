/*
 * Implements a hand-painted check box: an 11-pixel box with a tick drawn pixel by pixel, and a
 * word-wrapped caption on the side the layout chooses. All check boxes share one hot tracker. Left
 * release while hot, Space while focused, and the accelerator all toggle through setChecked, which
 * emits clicked only on a real change.
 */
#include "TFlatCheckBoxUnit.h"

#include "HotTracker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Kept apart from the buttons' tracker, so each kind has its own poll timer.
THotTracker& CheckBoxTracker()
{
    static THotTracker tracker;
    return tracker;
}

// The colours a check box starts with: the button's, but a white focused fill.
constexpr TFlatFaceColors CheckBoxColors{TColor(0xE1EAEB), clWhite, TColor(0xC5D6D9), TColor(0x8396A0), 10, 10, 50, false};

// In left layout the box spans x 1..11, and the caption starts at x 16, four pixels after it.
constexpr int BoxSize = 11;
constexpr int CaptionIndent = 16;

// Segment points are offsets from the box's top-left corner.
struct TSegment {
    QPoint From;
    QPoint To;
};

// The tick: a short left stroke and a long right stroke, each three segments thick.
constexpr std::array<TSegment, 6> TickSegments = {{
    {{2, 4}, {6, 8}},
    {{2, 5}, {5, 8}},
    {{2, 6}, {5, 9}},
    {{8, 2}, {4, 6}},
    {{8, 3}, {4, 7}},
    {{8, 4}, {5, 7}},
}};

// A one-pixel line from `from` up to, but not including, `to`.
void DrawLineExcludingEnd(QPainter& painter, QPoint from, QPoint to, const QColor& colour)
{
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    // The longer axis sets the pixel count, and adding half of it rounds each coordinate to the
    // nearest pixel. Example: (2,4) to (6,8) plots (2,4), (3,5), (4,6), (5,7) and leaves out
    // (6,8). A zero-length line has steps 0, so the loop never divides.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int step = 0; step < steps; ++step) {
        // For a negative delta, division truncates toward zero. Example: (8,2) to (4,6), step 1:
        // (−4−2)/4 = −1, so x is 7.
        const int x = from.x() + (dx * step + (dx >= 0 ? steps / 2 : -steps / 2)) / steps;
        const int y = from.y() + (dy * step + (dy >= 0 ? steps / 2 : -steps / 2)) / steps;
        painter.fillRect(x, y, 1, 1, colour);
    }
}

} // namespace

TFlatCheckBox::TFlatCheckBox(QWidget* parent) : TFlatFaceControl(parent, CheckBoxColors, CheckBoxTracker())
{
    setMouseTracking(true);
    // StrongFocus lets Tab and clicks give the box focus, which Space then needs.
    setFocusPolicy(Qt::StrongFocus);
    resize(121, 17);
}

bool TFlatCheckBox::IsHotTimerRunning()
{
    return CheckBoxTracker().IsRunning();
}

void TFlatCheckBox::setTransparent(bool transparent)
{
    fTransparent = transparent;
    update();
}

void TFlatCheckBox::setChecked(bool checked)
{
    // clicked() fires on programmatic assignment as well, but never when the value stays the same.
    if (checked == fChecked)
        return;
    fChecked = checked;
    emit clicked();
    update();
}

void TFlatCheckBox::setColorCheck(TColor colour)
{
    fColorCheck = colour;
    update();
}

void TFlatCheckBox::setCheckBoxLayout(TCheckBoxLayout layout)
{
    fLayout = layout;
    update();
}

QRect TFlatCheckBox::BoxRect() const
{
    if (fLayout == checkboxLeft)
        return QRect(1, 3, BoxSize, BoxSize);
    // The box ends at x width−2. Example: width 121 places it at x 109..119.
    return QRect(width() - 12, 3, BoxSize, BoxSize);
}

void TFlatCheckBox::AcceleratorPressed()
{
    // A hidden or disabled box ignores its accelerator; otherwise it takes focus before toggling.
    if (!isEnabled() || !isVisible())
        return;
    setFocus(Qt::ShortcutFocusReason);
    setChecked(!fChecked);
}

bool TFlatCheckBox::ShowsParent() const
{
    return fTransparent;
}

bool TFlatCheckBox::IsHeld() const
{
    return fPressed;
}

void TFlatCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    setFocus(Qt::MouseFocusReason);
    fPressed = true;
    update();
    QWidget::mousePressEvent(event);
}

void TFlatCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    fPressed = false;
    // Toggles only while the control is still hot.
    if (isHot())
        setChecked(!fChecked);
    update();
    QWidget::mouseReleaseEvent(event);
}

void TFlatCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    TrackPointer();
}

void TFlatCheckBox::keyPressEvent(QKeyEvent* event)
{
    // Toggles on the key press itself, unlike the button, which waits for the release.
    if (event->key() == Qt::Key_Space && hasFocus()) {
        setChecked(!fChecked);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFlatCheckBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (!isEnabled())
        return;
    fFocused = true;
    update();
}

void TFlatCheckBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (!isEnabled())
        return;
    // Leaving focus also clears the hot state, so the box drops its highlighted fill.
    SetHot(false);
    fFocused = false;
    update();
}

void TFlatCheckBox::changeEvent(QEvent* event)
{
    TFlatFaceControl::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (!isEnabled()) {
        SetHot(false);
        // Clearing fPressed here matters because a disabled box returns from mouseReleaseEvent
        // before resetting it.
        fPressed = false;
        StopTracking();
    }
    update();
}

void TFlatCheckBox::PaintBox(QPainter& painter) const
{
    const QRect box = BoxRect();
    TColor fill = Colors().Color;
    // Focus or hot switches from the resting fill to the focused fill, or to ColorDown while
    // pressed.
    if (fFocused || isHot())
        fill = fPressed ? Colors().ColorDown : Colors().ColorFocused;
    painter.fillRect(box, ToQColor(fill));
    if (fChecked)
        PaintTick(painter);
    // The frame is drawn after the tick, so the border is never covered by it.
    DrawFrame3D(painter, box, Colors().ColorBorder, Colors().ColorBorder, 1);
}

void TFlatCheckBox::PaintTick(QPainter& painter) const
{
    // A disabled box draws its tick in the shadow colour instead of ColorCheck.
    const QColor pen = ToQColor(isEnabled() ? fColorCheck : clBtnShadow);
    const QPoint origin = BoxRect().topLeft();
    for (const TSegment& segment : TickSegments)
        DrawLineExcludingEnd(painter, origin + segment.From, origin + segment.To, pen);
}

void TFlatCheckBox::PaintCaption(QPainter& painter) const
{
    QRect text;
    int flags = Qt::TextWordWrap | Qt::AlignTop;
    if (fLayout == checkboxLeft) {
        // Left layout gives the caption x 16 to width−2. Right layout gives it x 1 to width−17,
        // right-aligned.
        text = QRect(QPoint(CaptionIndent, 1), QPoint(width() - 2, height() - 2));
        flags |= Qt::AlignLeft;
    } else {
        text = QRect(QPoint(1, 1), QPoint(width() - CaptionIndent - 1, height() - 2));
        flags |= Qt::AlignRight;
    }
    painter.setFont(font());
    DrawCaption(painter, text, flags, caption(), isEnabled(), palette().color(QPalette::WindowText));
}

void TFlatCheckBox::paintEvent(QPaintEvent*)
{
    // Paints straight onto the widget, with no offscreen picture as the button uses.
    QPainter painter(this);
    if (fTransparent)
        PaintParentBackground(this, painter);
    else
        painter.fillRect(rect(), ToQColor(Colors().Color));
    PaintBox(painter);
    PaintCaption(painter);
}

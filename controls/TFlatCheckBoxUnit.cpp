#include "TFlatCheckBoxUnit.h"

#include "HotTracker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

THotTracker& CheckBoxTracker()
{
    static THotTracker tracker;
    return tracker;
}

constexpr int BoxSize = 11;
constexpr int CaptionIndent = 16;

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
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int step = 0; step < steps; ++step) {
        const int x = from.x() + (dx * step + (dx >= 0 ? steps / 2 : -steps / 2)) / steps;
        const int y = from.y() + (dy * step + (dy >= 0 ? steps / 2 : -steps / 2)) / steps;
        painter.fillRect(x, y, 1, 1, colour);
    }
}

} // namespace

TFlatCheckBox::TFlatCheckBox(QWidget* parent) : QWidget(parent)
{
    CheckBoxTracker().Register();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (parent != nullptr)
        fColors.Color = ParentColorOf(this);
    resize(121, 17);
}

TFlatCheckBox::~TFlatCheckBox()
{
    StopTracking();
    CheckBoxTracker().Unregister();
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

void TFlatCheckBox::setCaption(const QString& caption)
{
    fCaption = caption;
    RegisterAccelerator();
    update();
}

void TFlatCheckBox::setChecked(bool checked)
{
    if (checked == fChecked)
        return;
    fChecked = checked;
    emit clicked();
    update();
}

void TFlatCheckBox::setColor(TColor colour)
{
    fColors.Color = colour;
    fParentColor = false;
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatCheckBox::setParentColor(bool parentColor)
{
    if (parentColor == fParentColor)
        return;
    fParentColor = parentColor;
    if (parentColor && parentWidget() != nullptr)
        fColors.Color = ParentColorOf(this);
    update();
}

void TFlatCheckBox::setColorFocused(TColor colour)
{
    fColors.ColorFocused = colour;
    update();
}

void TFlatCheckBox::setColorDown(TColor colour)
{
    fColors.ColorDown = colour;
    update();
}

void TFlatCheckBox::setColorCheck(TColor colour)
{
    fColorCheck = colour;
    update();
}

void TFlatCheckBox::setColorBorder(TColor colour)
{
    fColors.ColorBorder = colour;
    update();
}

void TFlatCheckBox::setAdvColorFocused(TAdvColors percent)
{
    fColors.AdvColorFocused = std::clamp(percent, 0, 100);
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatCheckBox::setAdvColorDown(TAdvColors percent)
{
    fColors.AdvColorDown = std::clamp(percent, 0, 100);
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatCheckBox::setAdvColorBorder(TAdvColors percent)
{
    fColors.AdvColorBorder = std::clamp(percent, 0, 100);
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatCheckBox::setUseAdvColors(bool use)
{
    if (use == fColors.UseAdvColors)
        return;
    fColors.UseAdvColors = use;
    setParentColor(use);
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatCheckBox::setCheckBoxLayout(TCheckBoxLayout layout)
{
    fLayout = layout;
    update();
}

void TFlatCheckBox::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

QRect TFlatCheckBox::BoxRect() const
{
    if (fLayout == checkboxLeft)
        return QRect(1, 3, BoxSize, BoxSize);
    return QRect(width() - 12, 3, BoxSize, BoxSize);
}

void TFlatCheckBox::RegisterAccelerator()
{
    if (fAcceleratorId != 0)
        releaseShortcut(fAcceleratorId);
    const QKeySequence accelerator = CaptionAccelerator(fCaption);
    fAcceleratorId = accelerator.isEmpty() ? 0 : grabShortcut(accelerator);
}

void TFlatCheckBox::MouseEnterHot()
{
    if (!isEnabled() || fHot)
        return;
    fHot = true;
    update();
}

void TFlatCheckBox::MouseLeaveHot()
{
    if (!isEnabled() || !fHot || fPressed)
        return;
    fHot = false;
    StopTracking();
    update();
}

void TFlatCheckBox::StopTracking()
{
    CheckBoxTracker().Stop(this);
}

bool TFlatCheckBox::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == fAcceleratorId) {
        if (isEnabled() && isVisible()) {
            setFocus(Qt::ShortcutFocusReason);
            setChecked(!fChecked);
        }
        return true;
    }
    return QWidget::event(event);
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
    if (fHot)
        setChecked(!fChecked);
    update();
    QWidget::mouseReleaseEvent(event);
}

void TFlatCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    CheckBoxTracker().PointerMoved(this, [this] { MouseEnterHot(); }, [this] { MouseLeaveHot(); });
}

void TFlatCheckBox::keyPressEvent(QKeyEvent* event)
{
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
    fHot = false;
    fFocused = false;
    update();
}

void TFlatCheckBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            fHot = false;
            fPressed = false;
            StopTracking();
        }
        update();
        break;
    case QEvent::FontChange:
        update();
        break;
    case QEvent::ParentChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        ParentColorChanged();
        break;
    default:
        break;
    }
}

void TFlatCheckBox::ParentColorChanged()
{
    if (parentWidget() != nullptr && (fParentColor || fColors.UseAdvColors)) {
        fParentColor = true;
        fColors.Color = ParentColorOf(this);
        DeriveAdvancedColors(fColors);
    }
    update();
}

void TFlatCheckBox::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (fTransparent)
        update();
}

void TFlatCheckBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (fTransparent)
        update();
}

void TFlatCheckBox::PaintBox(QPainter& painter) const
{
    const QRect box = BoxRect();
    TColor fill = fColors.Color;
    if (fFocused || fHot)
        fill = fPressed ? fColors.ColorDown : fColors.ColorFocused;
    painter.fillRect(box, ToQColor(fill));
    if (fChecked)
        PaintTick(painter);
    DrawFrame3D(painter, box, fColors.ColorBorder, fColors.ColorBorder, 1);
}

void TFlatCheckBox::PaintTick(QPainter& painter) const
{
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
        text = QRect(QPoint(CaptionIndent, 1), QPoint(width() - 2, height() - 2));
        flags |= Qt::AlignLeft;
    } else {
        text = QRect(QPoint(1, 1), QPoint(width() - CaptionIndent - 1, height() - 2));
        flags |= Qt::AlignRight;
    }
    painter.setFont(font());
    DrawCaption(painter, text, flags, fCaption, isEnabled(), palette().color(QPalette::WindowText));
}

void TFlatCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fTransparent)
        PaintParentBackground(this, painter);
    else
        painter.fillRect(rect(), ToQColor(fColors.Color));
    PaintBox(painter);
    PaintCaption(painter);
}

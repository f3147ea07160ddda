/*
 * Keeps the colours, caption accelerator and hover state of a flat-faced widget whose base colour
 * can follow its parent's. The constructor registers with the shared tracker, and the destructor
 * stops tracking before it unregisters. Setters that change the base colour or a percentage pass
 * fColors to DeriveAdvancedColors and then repaint. Parent and palette changes come in through
 * changeEvent, and hover moves between MouseEnterHot and MouseLeaveHot, which TrackPointer passes
 * to the tracker as callbacks.
 */
#include "FlatFaceControl.h"

#include "HotTracker.h"

#include <QShortcutEvent>

#include <algorithm>

TFlatFaceControl::TFlatFaceControl(QWidget* parent, const TFlatFaceColors& colours, THotTracker& tracker)
    : QWidget(parent), fColors(colours), fTracker(tracker)
{
    fTracker.Register();
    if (parent != nullptr)
        fColors.Color = ParentColorOf(this);
}

TFlatFaceControl::~TFlatFaceControl()
{
    // Tracking ends before unregistering, so the tracker is not left holding this control's
    // callbacks.
    StopTracking();
    fTracker.Unregister();
}

void TFlatFaceControl::setColor(TColor colour)
{
    fColors.Color = colour;
    // An explicit colour ends parent-following, so a later palette change does not overwrite it.
    fParentColor = false;
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatFaceControl::setParentColor(bool parentColor)
{
    // Setting the same value does nothing; turning it off keeps the colour that was last copied.
    if (parentColor == fParentColor)
        return;
    fParentColor = parentColor;
    if (parentColor && parentWidget() != nullptr)
        fColors.Color = ParentColorOf(this);
    update();
}

void TFlatFaceControl::setColorFocused(TColor colour)
{
    fColors.ColorFocused = colour;
    update();
}

void TFlatFaceControl::setColorDown(TColor colour)
{
    fColors.ColorDown = colour;
    update();
}

void TFlatFaceControl::setColorBorder(TColor colour)
{
    fColors.ColorBorder = colour;
    update();
}

void TFlatFaceControl::setAdvColorFocused(TAdvColors percent)
{
    SetAdvPercentage(fColors.AdvColorFocused, percent);
}

void TFlatFaceControl::setAdvColorDown(TAdvColors percent)
{
    SetAdvPercentage(fColors.AdvColorDown, percent);
}

void TFlatFaceControl::setAdvColorBorder(TAdvColors percent)
{
    SetAdvPercentage(fColors.AdvColorBorder, percent);
}

void TFlatFaceControl::SetAdvPercentage(TAdvColors& field, TAdvColors percent)
{
    // Out-of-range percentages are held to 0..100, so 150 becomes 100 and -5 becomes 0.
    field = std::clamp(percent, 0, 100);
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatFaceControl::setUseAdvColors(bool use)
{
    if (use == fColors.UseAdvColors)
        return;
    fColors.UseAdvColors = use;
    // Advanced colours are tied to following the parent, so both switch together.
    setParentColor(use);
    DeriveAdvancedColors(fColors);
    update();
}

void TFlatFaceControl::setCaption(const QString& caption)
{
    fCaption = caption;
    // The accelerator depends on the caption, so it is grabbed again each time the caption
    // changes.
    RegisterAccelerator();
    update();
}

void TFlatFaceControl::setTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

void TFlatFaceControl::RegisterAccelerator()
{
    // The old shortcut is released first; 0 means no shortcut is held, for example when the
    // caption has no accelerator.
    if (fAcceleratorId != 0)
        releaseShortcut(fAcceleratorId);
    const QKeySequence accelerator = CaptionAccelerator(fCaption);
    fAcceleratorId = accelerator.isEmpty() ? 0 : grabShortcut(accelerator);
}

void TFlatFaceControl::MouseEnterHot()
{
    if (!isEnabled() || fHot)
        return;
    fHot = true;
    update();
}

void TFlatFaceControl::MouseLeaveHot()
{
    // The control stays hot while IsHeld() is true, even after the pointer leaves.
    if (!isEnabled() || !fHot || IsHeld())
        return;
    fHot = false;
    StopTracking();
    update();
}

void TFlatFaceControl::StopTracking()
{
    fTracker.Stop(this);
}

void TFlatFaceControl::TrackPointer()
{
    fTracker.PointerMoved(this, [this] { MouseEnterHot(); }, [this] { MouseLeaveHot(); });
}

bool TFlatFaceControl::event(QEvent* event)
{
    // Only this control's own accelerator is handled here and returns true; any other shortcut
    // goes to QWidget::event.
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == fAcceleratorId) {
        AcceleratorPressed();
        return true;
    }
    return QWidget::event(event);
}

void TFlatFaceControl::changeEvent(QEvent* event)
{
    // The base handling runs first, so parentWidget() and the palette are already the new ones.
    QWidget::changeEvent(event);
    switch (event->type()) {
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

void TFlatFaceControl::ParentColorChanged()
{
    // With advanced colours in use, a parent change turns parent-following back on; in every case
    // the control repaints.
    if (parentWidget() != nullptr && (fParentColor || fColors.UseAdvColors)) {
        fParentColor = true;
        fColors.Color = ParentColorOf(this);
        DeriveAdvancedColors(fColors);
    }
    update();
}

void TFlatFaceControl::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Repaints after a move only when ShowsParent() is true.
    if (ShowsParent())
        update();
}

void TFlatFaceControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (ShowsParent())
        update();
}

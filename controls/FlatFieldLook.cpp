/*
 * Keeps a flat text field's face colour in step with focus, hover and the parent's colour, and
 * draws the frame around the field. The constructor installs the look as an event filter on its
 * control, so enter, leave, focus, enabled, parent and palette events reach eventFilter, which
 * updates the hover flag or the parent colour and calls RepaintFrame. RepaintFrame pushes the face
 * colour into the control's Base palette role and schedules a paint, while PaintFrame draws the
 * frame with whatever painter it is given. Setters store their value and, where it changes what is
 * shown, derive the advanced colours again and repaint.
 */
#include "FlatFieldLook.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

TFlatFieldLook::TFlatFieldLook(QWidget* control, TSameKindTest isSameKind)
    : fControl(control), fIsSameKind(isSameKind)
{
    // Without a parent, fColorFlat keeps its default.
    if (fControl->parentWidget() != nullptr)
        fColorFlat = ParentColorOf(fControl);
    fControl->installEventFilter(this);
    RepaintFrame();
}

void TFlatFieldLook::SetColorFocused(TColor colour)
{
    fColorFocused = colour;
    RepaintFrame();
}

void TFlatFieldLook::SetColorBorder(TColor colour)
{
    fColorBorder = colour;
    RepaintFrame();
}

void TFlatFieldLook::SetColorFlat(TColor colour)
{
    fColorFlat = colour;
    fParentColor = false;
    RepaintFrame();
}

void TFlatFieldLook::SetParentColor(bool parentColor)
{
    if (parentColor == fParentColor)
        return;
    fParentColor = parentColor;
    // Switching off keeps the current fColorFlat and skips the repaint, since nothing shown
    // changes.
    if (!parentColor)
        return;
    if (fControl->parentWidget() != nullptr)
        fColorFlat = ParentColorOf(fControl);
    RepaintFrame();
}

void TFlatFieldLook::SetAdvColorFocused(TAdvColors percent)
{
    fAdvColorFocused = std::clamp(percent, 0, 100);
    // A percentage stored while advanced colours are off still counts later, because
    // SetUseAdvColors derives again when they are switched on.
    if (!fUseAdvColors)
        return;
    DeriveAdvancedColors();
    RepaintFrame();
}

void TFlatFieldLook::SetAdvColorBorder(TAdvColors percent)
{
    fAdvColorBorder = std::clamp(percent, 0, 100);
    if (!fUseAdvColors)
        return;
    DeriveAdvancedColors();
    RepaintFrame();
}

void TFlatFieldLook::SetUseAdvColors(bool use)
{
    if (use == fUseAdvColors)
        return;
    fUseAdvColors = use;
    // Switching on also turns ParentColor on, which takes the parent's colour as the base before
    // deriving. Switching off turns ParentColor off and keeps the colours last derived.
    SetParentColor(use);
    DeriveAdvancedColors();
    RepaintFrame();
}

void TFlatFieldLook::DeriveAdvancedColors()
{
    if (!fUseAdvColors)
        return;
    // The current colour is passed as the fallback, so a zero percentage leaves that colour as it
    // was set.
    fColorFocused = AdvancedColor(fColorFlat, fColorFocused, fAdvColorFocused, false);
    fColorBorder = AdvancedColor(fColorFlat, fColorBorder, fAdvColorBorder, true);
}

void TFlatFieldLook::ParentColorChanged()
{
    if (fControl->parentWidget() == nullptr) {
        RepaintFrame();
        return;
    }
    const TColor parentColour = ParentColorOf(fControl);
    // With advanced colours on, the base follows the parent even if ParentColor was switched off
    // afterwards.
    if (fUseAdvColors) {
        fColorFlat = parentColour;
        DeriveAdvancedColors();
    } else if (fParentColor) {
        fColorFlat = parentColour;
    }
    RepaintFrame();
}

bool TFlatFieldLook::IsLit() const
{
    if (fControl->hasFocus())
        return true;
    return fMouseInControl && !fIsSameKind(QApplication::focusWidget());
}

TColor TFlatFieldLook::FaceColor() const
{
    return IsLit() ? fColorFocused : fColorFlat;
}

void TFlatFieldLook::RepaintFrame()
{
    const QColor face = ToQColor(FaceColor());
    QPalette palette = fControl->palette();
    // setPalette is skipped when Base already matches, so a plain repaint raises no extra
    // PaletteChange for the filter to examine.
    if (palette.color(QPalette::Base) != face) {
        palette.setColor(QPalette::Base, face);
        fControl->setPalette(palette);
    }
    fControl->update();
}

void TFlatFieldLook::PaintFrame(QPainter& painter) const
{
    const TColor face = FaceColor();
    const QRect outline = fControl->rect();
    // One border ring, then FlatFrameWidth - 1 face rings inside it: 1 + 2 = 3 pixels with the
    // default width.
    DrawFrame3D(painter, outline, fColorBorder, fColorBorder, 1);
    DrawFrame3D(painter, outline.adjusted(1, 1, -1, -1), face, face, FlatFrameWidth - 1);
}

bool TFlatFieldLook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != fControl)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        // Hover is recorded only while some window of the application is active.
        if (QApplication::activeWindow() != nullptr) {
            fMouseInControl = true;
            RepaintFrame();
        }
        break;
    case QEvent::Leave:
        fMouseInControl = false;
        RepaintFrame();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        RepaintFrame();
        break;
    case QEvent::ParentChange:
    case QEvent::ApplicationPaletteChange:
        ParentColorChanged();
        break;
    case QEvent::PaletteChange:
        // This also sees the palette RepaintFrame sets on the control; the parent colour is read
        // again only when the control follows it and that colour actually differs from fColorFlat.
        if ((fParentColor || fUseAdvColors) && fControl->parentWidget() != nullptr &&
            ParentColorOf(fControl) != fColorFlat)
            ParentColorChanged();
        break;
    default:
        break;
    }
    // Events are never consumed, so the control still handles each of them.
    return false;
}

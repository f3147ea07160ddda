#pragma once

#include "Color.h"
#include "FlatUtilitys.h"

#include <QObject>

class QPainter;
class QWidget;

// Width of the frame a flat field paints around its text area.
inline constexpr int FlatFrameWidth = 3;

// The look shared by the flat edit and the flat memo: the colours, the face
// colour that follows focus and hover, and the 3-pixel frame. It watches its
// control's events (enter, leave, focus, enabled, palette, parent) through an
// event filter and repaints the frame when they change what is shown.
class TFlatFieldLook : public QObject {
public:
    // Whether a widget counts as the same kind of field: while one of the same
    // kind has the focus, hovering does not light this one.
    using TSameKindTest = bool (*)(const QWidget* widget);

    TFlatFieldLook(QWidget* control, TSameKindTest isSameKind);

    void SetColorFocused(TColor colour);
    TColor ColorFocused() const { return fColorFocused; }
    void SetColorBorder(TColor colour);
    TColor ColorBorder() const { return fColorBorder; }
    // Also switches ParentColor off.
    void SetColorFlat(TColor colour);
    TColor ColorFlat() const { return fColorFlat; }
    // Switching on takes the parent's colour and repaints; switching off only stores.
    void SetParentColor(bool parentColor);
    bool ParentColor() const { return fParentColor; }
    // Percentages (clamped to 0..100) for deriving the focused and border colours.
    void SetAdvColorFocused(TAdvColors percent);
    TAdvColors AdvColorFocused() const { return fAdvColorFocused; }
    void SetAdvColorBorder(TAdvColors percent);
    TAdvColors AdvColorBorder() const { return fAdvColorBorder; }
    // Derive ColorFocused and ColorBorder from ColorFlat; also sets ParentColor.
    void SetUseAdvColors(bool use);
    bool UseAdvColors() const { return fUseAdvColors; }

    // Whether the face is lit: focused, or hovered while the focus is in a
    // control of another kind.
    bool IsLit() const;
    // The face colour of the current state.
    TColor FaceColor() const;
    // Sets the control's text background to the face colour and schedules a repaint.
    void RepaintFrame();
    // Draws the border line and the two face rings around the control.
    void PaintFrame(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DeriveAdvancedColors();
    void ParentColorChanged();

    QWidget* fControl;
    TSameKindTest fIsSameKind;
    TColor fColorFocused = clWhite;
    TColor fColorBorder = TColor(0x8396A0);
    TColor fColorFlat = TColor(0xE1EAEB);
    bool fParentColor = true;
    TAdvColors fAdvColorFocused = 10;
    TAdvColors fAdvColorBorder = 50;
    bool fUseAdvColors = false;
    bool fMouseInControl = false;
};

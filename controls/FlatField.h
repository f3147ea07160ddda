#pragma once

#include "FlatFieldLook.h"

class QWidget;

// A text widget (`TWidget`, a QLineEdit or a QPlainTextEdit) with the flat
// field look: it owns the TFlatFieldLook and offers its colour properties.
template <typename TWidget>
class TFlatField : public TWidget {
public:
    // Face colour while focused or hot (white at first).
    void setColorFocused(TColor colour) { fLook.SetColorFocused(colour); }
    TColor colorFocused() const { return fLook.ColorFocused(); }
    // The outer border line (0x8396A0 at first).
    void setColorBorder(TColor colour) { fLook.SetColorBorder(colour); }
    TColor colorBorder() const { return fLook.ColorBorder(); }
    // Face colour at rest; setting it switches ParentColor off.
    void setColorFlat(TColor colour) { fLook.SetColorFlat(colour); }
    TColor colorFlat() const { return fLook.ColorFlat(); }
    // Whether ColorFlat follows the parent's colour (on at first).
    void setParentColor(bool parentColor) { fLook.SetParentColor(parentColor); }
    bool parentColor() const { return fLook.ParentColor(); }
    // Percentage for deriving ColorFocused (10 at first).
    void setAdvColorFocused(TAdvColors percent) { fLook.SetAdvColorFocused(percent); }
    TAdvColors advColorFocused() const { return fLook.AdvColorFocused(); }
    // Percentage for deriving ColorBorder (50 at first).
    void setAdvColorBorder(TAdvColors percent) { fLook.SetAdvColorBorder(percent); }
    TAdvColors advColorBorder() const { return fLook.AdvColorBorder(); }
    // Derive ColorFocused and ColorBorder from ColorFlat, following the parent.
    void setUseAdvColors(bool use) { fLook.SetUseAdvColors(use); }
    bool useAdvColors() const { return fLook.UseAdvColors(); }

    // Whether the face shows ColorFocused now.
    bool isLit() const { return fLook.IsLit(); }

protected:
    // `isSameKind` tells the fields of this kind, whose focus keeps hovering from lighting this one.
    TFlatField(QWidget* parent, TFlatFieldLook::TSameKindTest isSameKind) : TWidget(parent), fLook(this, isSameKind) {}

    TFlatFieldLook fLook;
};

#pragma once

#include "FlatFieldLook.h"

#include <QLineEdit>

// A single-line edit without the platform's sunken border: a 3-pixel frame
// (a border line around two rings in the face colour) and a face colour that
// lights up while the edit has the focus or the pointer is over it. Its
// height follows its font.
class TCustomFlatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCustomFlatEdit(QWidget* parent = nullptr);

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
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustHeight();

    TFlatFieldLook fLook;
};

// The flat edit as windows place it.
class TFlatEdit : public TCustomFlatEdit {
    Q_OBJECT
public:
    using TCustomFlatEdit::TCustomFlatEdit;
};

#pragma once

#include "FlatUtilitys.h"

#include <QWidget>

class THotTracker;

// What the flat button and the flat check box have in common: face colours
// that follow the parent's colour until one is set and that can be derived
// from Color by percentages, a caption whose letter after "&" is an
// Alt+letter accelerator, whether the Tab key stops at the control, being
// hot under the pointer (watched by the poll timer of its kind), and a
// repaint on move or resize while the parent shows through.
class TFlatFaceControl : public QWidget {
    Q_OBJECT
public:
    ~TFlatFaceControl() override;

    // Face colour at rest; setting it switches ParentColor off.
    void setColor(TColor colour);
    TColor color() const { return fColors.Color; }
    // Whether Color follows the parent's colour (on at first).
    void setParentColor(bool parentColor);
    bool parentColor() const { return fParentColor; }
    void setColorFocused(TColor colour);
    TColor colorFocused() const { return fColors.ColorFocused; }
    void setColorDown(TColor colour);
    TColor colorDown() const { return fColors.ColorDown; }
    void setColorBorder(TColor colour);
    TColor colorBorder() const { return fColors.ColorBorder; }
    // Percentages (clamped to 0..100) for deriving the focused, down and border colours.
    void setAdvColorFocused(TAdvColors percent);
    TAdvColors advColorFocused() const { return fColors.AdvColorFocused; }
    void setAdvColorDown(TAdvColors percent);
    TAdvColors advColorDown() const { return fColors.AdvColorDown; }
    void setAdvColorBorder(TAdvColors percent);
    TAdvColors advColorBorder() const { return fColors.AdvColorBorder; }
    // Derive the three colours above from Color; also sets ParentColor.
    void setUseAdvColors(bool use);
    bool useAdvColors() const { return fColors.UseAdvColors; }

    // The caption; the letter after "&" is its Alt+letter accelerator.
    void setCaption(const QString& caption);
    const QString& caption() const { return fCaption; }
    // Whether the Tab key stops at the control.
    void setTabStop(bool tabStop);

    // Whether the control is lit as under the pointer.
    bool isHot() const { return fHot; }

protected:
    // Starts with `colours`, Color taken from the parent when there is one;
    // `tracker` is the poll timer shared by the controls of this kind.
    TFlatFaceControl(QWidget* parent, const TFlatFaceColors& colours, THotTracker& tracker);

    // The face colours as set or derived.
    const TFlatFaceColors& Colors() const { return fColors; }
    // What the caption's accelerator does when pressed.
    virtual void AcceleratorPressed() = 0;
    // Whether the parent shows through the control now.
    virtual bool ShowsParent() const = 0;
    // Whether a press is held on the control, which keeps it hot when the pointer leaves.
    virtual bool IsHeld() const = 0;

    // Sets the hot flag alone: no repaint, the poll timer untouched.
    void SetHot(bool hot) { fHot = hot; }
    // An enabled control that is not hot becomes hot and repaints.
    void MouseEnterHot();
    // An enabled hot control that is not held stops being watched and repaints.
    void MouseLeaveHot();
    // Stops the poll timer when it watches this control.
    void StopTracking();
    // On a pointer move: this control becomes the watched one and enters.
    void TrackPointer();

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Stores `percent`, clamped to 0..100, in `field` (one of fColors'
    // percentages), derives the colours again and repaints.
    void SetAdvPercentage(TAdvColors& field, TAdvColors percent);
    void RegisterAccelerator();
    void ParentColorChanged();

    TFlatFaceColors fColors;
    bool fParentColor = true;
    QString fCaption;
    int fAcceleratorId = 0;
    THotTracker& fTracker;
    bool fHot = false;
};

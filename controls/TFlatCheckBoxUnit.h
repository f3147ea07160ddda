#pragma once

#include "FlatFaceControl.h"

// A flat check box: an 11 x 11 box with a one-pixel border whose fill follows
// hover, focus and press, a hand-drawn tick, and a word-wrapped caption on
// either side. It has its own poll timer, apart from the flat buttons', so a
// button and a check box can be hot at the same time. Color fills the box at
// rest and the control's background; the Tab key stops at it at first.
class TFlatCheckBox : public TFlatFaceControl {
    Q_OBJECT
public:
    explicit TFlatCheckBox(QWidget* parent = nullptr);

    // Let the parent paint under the control.
    void setTransparent(bool transparent);
    bool transparent() const { return fTransparent; }
    // A change raises clicked(), also when made by the program.
    void setChecked(bool checked);
    bool isChecked() const { return fChecked; }

    void setColorCheck(TColor colour);
    TColor colorCheck() const { return fColorCheck; }
    // Box on the left (at first) or on the right of the caption.
    void setCheckBoxLayout(TCheckBoxLayout layout);
    TCheckBoxLayout checkBoxLayout() const { return fLayout; }

    // The 11 x 11 box in client coordinates.
    QRect BoxRect() const;
    // Whether the shared poll timer of the check boxes is running (for tests).
    static bool IsHotTimerRunning();

signals:
    void clicked();

protected:
    void AcceleratorPressed() override;
    bool ShowsParent() const override;
    bool IsHeld() const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PaintBox(QPainter& painter) const;
    void PaintTick(QPainter& painter) const;
    void PaintCaption(QPainter& painter) const;

    bool fTransparent = false;
    bool fChecked = false;
    TColor fColorCheck = clBlack;
    TCheckBoxLayout fLayout = checkboxLeft;

    bool fPressed = false;
    bool fFocused = false;
};

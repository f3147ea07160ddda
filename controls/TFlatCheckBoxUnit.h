#pragma once

#include "FlatUtilitys.h"

#include <QWidget>

// A flat check box: an 11 x 11 box with a one-pixel border whose fill follows
// hover, focus and press, a hand-drawn tick, and a word-wrapped caption on
// either side. It has its own poll timer, apart from the flat buttons', so a
// button and a check box can be hot at the same time.
class TFlatCheckBox : public QWidget {
    Q_OBJECT
public:
    explicit TFlatCheckBox(QWidget* parent = nullptr);
    ~TFlatCheckBox() override;

    // Let the parent paint under the control.
    void setTransparent(bool transparent);
    bool transparent() const { return fTransparent; }
    // The caption; the letter after "&" is its Alt+letter accelerator.
    void setCaption(const QString& caption);
    const QString& caption() const { return fCaption; }
    // A change raises clicked(), also when made by the program.
    void setChecked(bool checked);
    bool isChecked() const { return fChecked; }

    // Box fill at rest and the control's background; setting it switches ParentColor off.
    void setColor(TColor colour);
    TColor color() const { return fColors.Color; }
    // Whether Color follows the parent's colour (on at first).
    void setParentColor(bool parentColor);
    bool parentColor() const { return fParentColor; }
    void setColorFocused(TColor colour);
    TColor colorFocused() const { return fColors.ColorFocused; }
    void setColorDown(TColor colour);
    TColor colorDown() const { return fColors.ColorDown; }
    void setColorCheck(TColor colour);
    TColor colorCheck() const { return fColorCheck; }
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
    // Box on the left (at first) or on the right of the caption.
    void setCheckBoxLayout(TCheckBoxLayout layout);
    TCheckBoxLayout checkBoxLayout() const { return fLayout; }
    // Whether the Tab key stops at the control (on at first).
    void setTabStop(bool tabStop);

    // The 11 x 11 box in client coordinates.
    QRect BoxRect() const;
    // Whether the box is lit as under the pointer.
    bool isHot() const { return fHot; }
    // Whether the shared poll timer of the check boxes is running (for tests).
    static bool IsHotTimerRunning();

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MouseEnterHot();
    void MouseLeaveHot();
    void StopTracking();
    void ParentColorChanged();
    void RegisterAccelerator();
    void PaintBox(QPainter& painter) const;
    void PaintTick(QPainter& painter) const;
    void PaintCaption(QPainter& painter) const;

    bool fTransparent = false;
    QString fCaption;
    bool fChecked = false;
    TFlatFaceColors fColors{TColor(0xE1EAEB), clWhite, TColor(0xC5D6D9), TColor(0x8396A0), 10, 10, 50, false};
    bool fParentColor = true;
    TColor fColorCheck = clBlack;
    TCheckBoxLayout fLayout = checkboxLeft;
    int fAcceleratorId = 0;

    bool fHot = false;
    bool fPressed = false;
    bool fFocused = false;
};

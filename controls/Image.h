#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The image control: shows a picture at its top-left corner or stretched to
// its size, can take the size of its picture, and reports clicks. The picture
// buttons built on it can be made tab stops (setTabStop), and are then
// pressed with the keyboard as well.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // Shows a copy of the picture; with AutoSize on the control takes its size.
    // A null picture shows nothing.
    void setPicture(const QPixmap& picture);
    // As above, from an image.
    void setPicture(const QImage& picture);
    // The picture shown (null when none).
    const QPixmap& picture() const { return fPicture; }

    // When on, the control takes the size of its picture now and at every change.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return fAutoSize; }

    // When on, the picture is drawn stretched to the whole control.
    void setStretch(bool stretch);
    bool stretch() const { return fStretch; }

    // A number the owner keeps with the control; not used by it.
    void setTag(int tag) { fTag = tag; }
    int tag() const { return fTag; }

    QSize sizeHint() const override;

signals:
    // The left button was pressed and released inside the control.
    void clicked();
    // The left button was double-clicked on the control.
    void doubleClicked();

protected:
    // Whether the Tab key stops at the control (off at first; a mouse press
    // then gives it the focus too). While it has the focus, Return, Enter and
    // Space click it, once per press of the key, and a dotted mark shows over
    // the picture unless the focus came from a mouse press.
    void setTabStop(bool tabStop);

    // Runs on a left-button release inside the control after a press on it,
    // and on a key that presses it; raises clicked().
    virtual void Click();
    // The pointer came over the control (also when it comes back while the
    // left button is held after a press on it).
    virtual void MouseEnter() {}
    // The pointer left the control (also while the left button is held).
    virtual void MouseLeave() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void AdjustSize();
    void SetMouseInside(bool inside);
    bool IsTabStop() const;
    void PaintFocusMark(QPainter& painter) const;

    QPixmap fPicture;
    bool fAutoSize = false;
    bool fStretch = false;
    bool fPressed = false;
    bool fMouseInside = false;
    // Whether the focus, when it last came, came other than by a mouse press.
    bool fFocusMarked = false;
    int fTag = 0;
};

#pragma once

#include "Image.h"

// A push button drawn as pictures: the origin picture at rest, the over
// picture under the pointer, the down picture while the left button is held.
class TMouseEffectImage : public TImage {
    Q_OBJECT
public:
    explicit TMouseEffectImage(QWidget* parent = nullptr);

    // Keeps a copy and shows it.
    void setOriginPicture(const QPixmap& picture);
    const QPixmap& originPicture() const { return fOriginPicture; }
    // Keeps a copy, shown when the pointer comes over the control.
    void setOverPicture(const QPixmap& picture);
    const QPixmap& overPicture() const { return fOverPicture; }
    // Keeps a copy, shown while the left button is held on the control.
    void setDownPicture(const QPixmap& picture);
    const QPixmap& downPicture() const { return fDownPicture; }
    // When on, the down picture stays after the release until the pointer leaves.
    void setRevertOnLeave(bool revert) { fRevertOnLeave = revert; }
    bool revertOnLeave() const { return fRevertOnLeave; }
    // Makes the button a tab stop that Return, Enter and Space press (off at first).
    using TImage::setTabStop;

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap fOverPicture;
    QPixmap fOriginPicture;
    QPixmap fDownPicture;
    bool fRevertOnLeave = false;
};

#pragma once

#include "Image.h"

// A latching picture button: shows its up picture or its down picture, and
// a click flips between them before clicked() is raised.
class TTwoStatesPicButton : public TImage {
    Q_OBJECT
public:
    explicit TTwoStatesPicButton(QWidget* parent = nullptr);

    // Keeps a copy and shows it, whatever the state.
    void setUpPicture(const QPixmap& picture);
    const QPixmap& upPicture() const { return fUpPicture; }
    // Keeps a copy; what is shown changes only at the next state change.
    void setDownPicture(const QPixmap& picture);
    const QPixmap& downPicture() const { return fDownPicture; }
    // Stores the state and shows its picture, also when the state is unchanged.
    void setDownState(bool down);
    bool downState() const { return fDownState; }
    // Makes the button a tab stop that Return, Enter and Space press (off at first).
    using TImage::setTabStop;

protected:
    void Click() override;

private:
    void ShowStatePicture();

    QPixmap fUpPicture;
    QPixmap fDownPicture;
    bool fDownState = false;
};

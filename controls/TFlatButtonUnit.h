#pragma once

#include "FlatFaceControl.h"

#include <QImage>

enum TFlatButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// A flat push button that paints itself (face, frame, glyph, caption), lights
// up while the pointer is over it, and can latch as a member of a group of
// exclusive buttons among its parent's children. One poll timer shared by all
// flat buttons notices when the pointer has left the hot one. Color is the
// face at rest and when disabled; the Tab key does not stop at it at first.
// While it has the focus, Space, Return and Enter press it and their release
// clicks it.
class TFlatButton : public TFlatFaceControl {
    Q_OBJECT
public:
    explicit TFlatButton(QWidget* parent = nullptr);

    // See-through face: always, only while not hot, or never (tmNone, at first).
    void setTransparentMode(TTransparentMode mode);
    TTransparentMode transparentMode() const { return fTransparentMode; }
    // Draws a 2-pixel border at rest; no other effect.
    void setDefault(bool isDefault);
    bool isDefault() const { return fDefault; }
    // Whether a latched group member may be released so that none is down.
    void setAllowAllUp(bool allow);
    bool allowAllUp() const { return fAllowAllUp; }

    void setColorHighLight(TColor colour);
    TColor colorHighLight() const { return fColorHighLight; }
    void setColorShadow(TColor colour);
    TColor colorShadow() const { return fColorShadow; }

    // Group of exclusive buttons among the parent's children; 0 = none.
    void setGroupIndex(int groupIndex);
    int groupIndex() const { return fGroupIndex; }
    // Latched down; always false without a group, and a latched member is not
    // released by assignment unless AllowAllUp is on.
    void setDown(bool down);
    bool isDown() const { return fDown; }

    // One to four images side by side; a width that is a whole multiple of
    // the height (up to 4) sets NumGlyphs. Its bottom-left pixel's colour is
    // transparent.
    void setGlyph(const QImage& glyph);
    const QImage& glyph() const { return fGlyph; }
    void setNumGlyphs(TNumGlyphs count);
    TNumGlyphs numGlyphs() const { return fNumGlyphs; }
    // Where the glyph stands relative to the caption (above, at first).
    void setGlyphLayout(TButtonLayout layout);
    TButtonLayout glyphLayout() const { return fLayout; }
    // Edge to glyph distance; -1 centres, values below -1 are ignored.
    void setMargin(int margin);
    int margin() const { return fMargin; }
    // Glyph to caption distance; -1 centres.
    void setSpacing(int spacing);
    int spacing() const { return fSpacing; }
    // Given to the dialog the button sits in when it is clicked (0: nothing).
    void setModalResult(int result) { fModalResult = result; }
    int modalResult() const { return fModalResult; }

    // The state of the face: up, disabled, down (held) or exclusive (latched).
    TFlatButtonState state() const { return fState; }
    // Whether the shared poll timer is running (for tests).
    static bool IsHotTimerRunning();

    // Paints the button as it looks now into a picture of its size.
    QImage RenderFace();

signals:
    void clicked();
    void doubleClicked();
    void mouseEnter();
    void mouseLeave();

protected:
    // Hands ModalResult to the dialog, then raises clicked().
    virtual void Click();

    void AcceleratorPressed() override;
    bool ShowsParent() const override;
    bool IsHeld() const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void UpdateTracking();
    // Lets go of the button that a key pressed, as the key's release does before the click.
    void ReleaseKey();
    void AnnounceGroup();
    void GroupMemberPressed(const TFlatButton* sender);
    void CorrectState();
    void PaintBackground(QPainter& painter);
    void PaintFrame(QPainter& painter);
    void PaintGlyph(QPainter& painter, QPoint position);
    QColor FaceColorOfState() const;

    TTransparentMode fTransparentMode = tmNone;
    bool fDefault = false;
    bool fAllowAllUp = false;
    TColor fColorHighLight = clWhite;
    TColor fColorShadow = clBlack;
    int fGroupIndex = 0;
    bool fDown = false;
    QImage fGlyph;
    TNumGlyphs fNumGlyphs = 1;
    TButtonLayout fLayout = blGlyphTop;
    int fMargin = -1;
    int fSpacing = 4;
    int fModalResult = 0;

    TFlatButtonState fState = bsUp;
    bool fDragging = false;
    // The key holding the button pressed; 0 when none.
    int fHeldKey = 0;
};

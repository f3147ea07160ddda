#pragma once

#include "FlatUtilitys.h"

#include <QImage>
#include <QWidget>

enum TFlatButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

// A flat push button that paints itself (face, frame, glyph, caption), lights
// up while the pointer is over it, and can latch as a member of a group of
// exclusive buttons among its parent's children. One poll timer shared by all
// flat buttons notices when the pointer has left the hot one.
class TFlatButton : public QWidget {
    Q_OBJECT
public:
    explicit TFlatButton(QWidget* parent = nullptr);
    ~TFlatButton() override;

    // See-through face: always, only while not hot, or never (tmNone, at first).
    void setTransparentMode(TTransparentMode mode);
    TTransparentMode transparentMode() const { return fTransparentMode; }
    // Draws a 2-pixel border at rest; no other effect.
    void setDefault(bool isDefault);
    bool isDefault() const { return fDefault; }
    // Whether a latched group member may be released so that none is down.
    void setAllowAllUp(bool allow);
    bool allowAllUp() const { return fAllowAllUp; }

    // Face colour at rest and when disabled; setting it switches ParentColor off.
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
    void setColorHighLight(TColor colour);
    TColor colorHighLight() const { return fColorHighLight; }
    void setColorShadow(TColor colour);
    TColor colorShadow() const { return fColorShadow; }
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

    // Group of exclusive buttons among the parent's children; 0 = none.
    void setGroupIndex(int groupIndex);
    int groupIndex() const { return fGroupIndex; }
    // Latched down; always false without a group, and a latched member is not
    // released by assignment unless AllowAllUp is on.
    void setDown(bool down);
    bool isDown() const { return fDown; }

    // The caption; the letter after "&" is its Alt+letter accelerator.
    void setCaption(const QString& caption);
    const QString& caption() const { return fCaption; }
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
    // Whether the Tab key stops at the button (off at first).
    void setTabStop(bool tabStop);

    // The state of the face: up, disabled, down (held) or exclusive (latched).
    TFlatButtonState state() const { return fState; }
    // Whether the face is lit as under the pointer.
    bool isHot() const { return fMouseInControl; }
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

    bool event(QEvent* event) override;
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
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MouseEnterHot();
    void MouseLeaveHot();
    void StopTracking();
    void TrackPointer();
    void UpdateTracking();
    void AnnounceGroup();
    void GroupMemberPressed(const TFlatButton* sender);
    void ParentColorChanged();
    void RegisterAccelerator();
    void CorrectState();
    void PaintBackground(QPainter& painter);
    void PaintFrame(QPainter& painter);
    void PaintGlyph(QPainter& painter, QPoint position);
    QColor FaceColorOfState() const;

    TTransparentMode fTransparentMode = tmNone;
    bool fDefault = false;
    bool fAllowAllUp = false;
    TFlatFaceColors fColors;
    bool fParentColor = true;
    TColor fColorHighLight = clWhite;
    TColor fColorShadow = clBlack;
    int fGroupIndex = 0;
    bool fDown = false;
    QString fCaption;
    QImage fGlyph;
    TNumGlyphs fNumGlyphs = 1;
    TButtonLayout fLayout = blGlyphTop;
    int fMargin = -1;
    int fSpacing = 4;
    int fModalResult = 0;
    int fAcceleratorId = 0;

    TFlatButtonState fState = bsUp;
    bool fDragging = false;
    bool fMouseInControl = false;
};

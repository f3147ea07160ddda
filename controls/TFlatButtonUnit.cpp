/*
 * Implements the flat button, whose state (up, down, exclusive, disabled) is moved by mouse, key,
 * focus and enable events and read by painting. Each paint renders the whole face into an
 * offscreen picture: CorrectState settles the state, then background, frame, glyph and caption are
 * drawn in that order. Group latching works by AnnounceGroup visiting sibling buttons; each
 * sibling in the same group releases its own latch and copies AllowAllUp. Click gives ModalResult
 * to the enclosing dialog before clicked() and closes the dialog only if a handler left that
 * result in place.
 */
#include "TFlatButtonUnit.h"

#include "HotTracker.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// A function-local static, built on first use and handed to every button's base constructor, so
// all flat buttons share one tracker; check boxes use their own.
THotTracker& ButtonTracker()
{
    static THotTracker tracker;
    return tracker;
}

// Which of the side-by-side images a state shows, by the number of images.
int GlyphIndexOfState(TNumGlyphs numGlyphs, TFlatButtonState state)
{
    // With one image every state shows it. Examples: with 2 images down and exclusive both fall
    // back to image 0; with 3 both use image 2; with 4 exclusive gets image 3.
    if (numGlyphs <= 1)
        return 0;
    switch (state) {
    case bsUp: return 0;
    case bsDisabled: return 1;
    case bsDown: return numGlyphs >= 3 ? 2 : 0;
    case bsExclusive: return numGlyphs >= 4 ? 3 : (numGlyphs == 3 ? 2 : 0);
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

// The picture with every pixel of `transparent` made fully transparent.
QImage MaskedByColour(const QImage& picture, QRgb transparent)
{
    // Converting to ARGB32 gives every pixel an alpha byte. The comparison masks alpha off both
    // sides, and a matching pixel becomes 0, which is fully transparent.
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == (transparent & 0x00FFFFFFu))
                line[x] = 0;
    }
    return masked;
}

} // namespace

// The face is opaque at first because the transparent mode starts as tmNone. NoFocus keeps Tab
// from stopping here.
TFlatButton::TFlatButton(QWidget* parent) : TFlatFaceControl(parent, TFlatFaceColors(), ButtonTracker())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(25, 25);
}

bool TFlatButton::IsHotTimerRunning()
{
    return ButtonTracker().IsRunning();
}

void TFlatButton::setTransparentMode(TTransparentMode mode)
{
    fTransparentMode = mode;
    // The face covers the whole widget only in tmNone; any other mode paints the parent through
    // it, so Qt must not treat it as opaque.
    setAttribute(Qt::WA_OpaquePaintEvent, mode == tmNone);
    update();
}

void TFlatButton::setDefault(bool isDefault)
{
    fDefault = isDefault;
    update();
}

void TFlatButton::setAllowAllUp(bool allow)
{
    // Returning on an unchanged value avoids a needless announcement. AnnounceGroup is what copies
    // the new setting to the other group members.
    if (allow == fAllowAllUp)
        return;
    fAllowAllUp = allow;
    AnnounceGroup();
}

void TFlatButton::setColorHighLight(TColor colour)
{
    fColorHighLight = colour;
    update();
}

void TFlatButton::setColorShadow(TColor colour)
{
    fColorShadow = colour;
    update();
}

void TFlatButton::setGroupIndex(int groupIndex)
{
    if (groupIndex == fGroupIndex)
        return;
    fGroupIndex = groupIndex;
    AnnounceGroup();
}

// A latched button refuses to come up unless AllowAllUp is on. Example: fDown true and AllowAllUp
// false, so setDown(false) returns and the button stays latched. Latching announces the change so
// that the other latched member of the group releases itself. Release repaints at once rather than
// queuing.
void TFlatButton::setDown(bool down)
{
    if (fGroupIndex == 0)
        down = false;
    if (down == fDown || (fDown && !fAllowAllUp))
        return;
    fDown = down;
    if (down) {
        if (fState == bsUp)
            update();
        fState = bsExclusive;
        AnnounceGroup();
    } else {
        fState = bsUp;
        repaint();
    }
}

void TFlatButton::setGlyph(const QImage& glyph)
{
    fGlyph = glyph;
    // Example: a 64×16 picture gives 4 images; 80×16 gives 5, which exceeds 4 and falls back to 1.
    // A width that is not a multiple of the height, say 20×16, keeps the previous count.
    if (!fGlyph.isNull() && fGlyph.width() % fGlyph.height() == 0) {
        const int count = fGlyph.width() / fGlyph.height();
        fNumGlyphs = count > 4 ? 1 : count;
    }
    update();
}

void TFlatButton::setNumGlyphs(TNumGlyphs count)
{
    count = std::clamp(count, 1, 4);
    if (count == fNumGlyphs)
        return;
    fNumGlyphs = count;
    update();
}

void TFlatButton::setGlyphLayout(TButtonLayout layout)
{
    if (layout == fLayout)
        return;
    fLayout = layout;
    update();
}

void TFlatButton::setMargin(int margin)
{
    // -1 is the centring value, so only values below it are rejected.
    if (margin == fMargin || margin < -1)
        return;
    fMargin = margin;
    update();
}

void TFlatButton::setSpacing(int spacing)
{
    if (spacing == fSpacing)
        return;
    fSpacing = spacing;
    update();
}

// Only direct children of the parent are visited. Each of them checks the group index itself, so
// buttons of other groups ignore the call.
void TFlatButton::AnnounceGroup()
{
    if (fGroupIndex == 0 || parentWidget() == nullptr)
        return;
    for (QObject* child : parentWidget()->children())
        if (auto* member = qobject_cast<TFlatButton*>(child); member != nullptr && member != this)
            member->GroupMemberPressed(this);
}

// AllowAllUp is copied even when nothing is latched, which is how setAllowAllUp spreads a change
// across the whole group.
void TFlatButton::GroupMemberPressed(const TFlatButton* sender)
{
    if (sender->fGroupIndex != fGroupIndex)
        return;
    if (sender->fDown && fDown) {
        fDown = false;
        fState = bsUp;
        update();
    }
    fAllowAllUp = sender->fAllowAllUp;
}

// The result is stored before clicked() so that a handler can overwrite it. The QPointer guards
// against a handler destroying the dialog. Example: ModalResult 1 with a handler that sets the
// result to 0 leaves the dialog open.
void TFlatButton::Click()
{
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(window());
    const int result = fModalResult;
    if (dialog != nullptr)
        dialog->setResult(result);
    emit clicked();
    if (dialog != nullptr && result != 0 && dialog->result() == result)
        dialog->done(result);
}

// Brings the hot state back in line with whether the pointer is over this button now. It runs
// after a release and after an enable change.
void TFlatButton::UpdateTracking()
{
    if (!isEnabled())
        return;
    if (ControlUnderCursor() == this) {
        SetHot(false);
        MouseEnterHot();
    } else {
        SetHot(true);
        MouseLeaveHot();
    }
}

// A grouped button latches first, so clicked() sees it already down.
void TFlatButton::AcceleratorPressed()
{
    if (!isEnabled())
        return;
    if (fGroupIndex != 0)
        setDown(true);
    Click();
}

bool TFlatButton::ShowsParent() const
{
    return fTransparentMode != tmNone;
}

bool TFlatButton::IsHeld() const
{
    return fDragging;
}

void TFlatButton::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    // A latched button keeps its exclusive face while it is pressed.
    if (!fDown) {
        fState = bsDown;
        update();
    }
    // fDragging marks the press as held; IsHeld reports it to the base, and move and release act
    // only while it is set.
    fDragging = true;
    setFocus(Qt::MouseFocusReason);
}

void TFlatButton::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    TrackPointer();
    if (!fDragging)
        return;
    // While held, an unlatched button shows down inside its rectangle and up outside. A latched
    // one stays exclusive either way.
    TFlatButtonState newState = fDown ? bsExclusive : bsUp;
    if (rect().contains(event->position().toPoint()))
        newState = fDown ? bsExclusive : bsDown;
    if (newState != fState) {
        fState = newState;
        update();
    }
}

void TFlatButton::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (!fDragging)
        return;
    fDragging = false;
    const bool inside = rect().contains(event->position().toPoint());
    if (fGroupIndex == 0) {
        fState = bsUp;
        SetHot(false);
        if (inside)
            update();
    } else if (inside) {
        // setDown(false) is refused for a latched member without AllowAllUp, so it stays
        // exclusive.
        setDown(!fDown);
        if (fDown)
            repaint();
    } else {
        if (fDown)
            fState = bsExclusive;
        repaint();
    }
    // A clicked() handler may delete the button, so tracking is resumed only if it still exists.
    QPointer<TFlatButton> self(this);
    if (inside)
        Click();
    else
        MouseLeaveHot();
    if (self != nullptr)
        UpdateTracking();
}

void TFlatButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    // Double clicks are reported only while the button is latched.
    if (event->button() == Qt::LeftButton && fDown)
        emit doubleClicked();
}

void TFlatButton::keyPressEvent(QKeyEvent* event)
{
    if (!IsButtonPressKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The repeats of a held key, and other keys meanwhile, change nothing.
    if (fHeldKey != 0)
        return;
    fHeldKey = event->key();
    if (fGroupIndex != 0)
        setDown(true);
    else
        fState = bsDown;
    update();
}

void TFlatButton::keyReleaseEvent(QKeyEvent* event)
{
    // Only the release of the key that pressed the button clicks it: a key
    // pressed elsewhere, say to close a dialog, is released here for nothing.
    if (fHeldKey == 0 || event->key() != fHeldKey || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Letting go before Click means handlers see the button already released. A grouped button,
    // though, stays latched unless AllowAllUp is on.
    ReleaseKey();
    QPointer<TFlatButton> self(this);
    Click();
    if (self != nullptr)
        update();
}

void TFlatButton::ReleaseKey()
{
    fHeldKey = 0;
    if (fGroupIndex != 0)
        setDown(false);
    else
        fState = bsUp;
}

void TFlatButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (!isEnabled())
        return;
    SetHot(true);
    update();
}

void TFlatButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A key held while the focus leaves lets go of the button without a click.
    if (fHeldKey != 0) {
        ReleaseKey();
        update();
    }
    // Losing focus also ends the hot look.
    MouseLeaveHot();
}

void TFlatButton::changeEvent(QEvent* event)
{
    TFlatFaceControl::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // Disabling stops the shared timer's interest in this button. On re-enabling, the disabled
    // state is left by CorrectState at the next paint.
    if (!isEnabled()) {
        SetHot(false);
        fState = bsDisabled;
        StopTracking();
    }
    UpdateTracking();
    update();
}

void TFlatButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit mouseEnter();
}

void TFlatButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit mouseLeave();
}

void TFlatButton::CorrectState()
{
    // Runs before each paint. A button enabled again returns to exclusive if it is latched in a
    // group, and to up otherwise. A disabled one also drops any held press.
    if (isEnabled() && fState == bsDisabled) {
        fState = fDown && fGroupIndex != 0 ? bsExclusive : bsUp;
    } else if (!isEnabled()) {
        fState = bsDisabled;
        fDragging = false;
    }
}

QColor TFlatButton::FaceColorOfState() const
{
    switch (fState) {
    case bsUp: return ToQColor(isHot() ? Colors().ColorFocused : Colors().Color);
    case bsDisabled: return ToQColor(Colors().Color);
    case bsDown: return ToQColor(Colors().ColorDown);
    case bsExclusive:
        if (isHot())
            return ToQColor(Colors().ColorFocused);
        return ToQColor(Colors().ColorDown);
    }
    return ToQColor(Colors().Color);
}

void TFlatButton::PaintBackground(QPainter& painter)
{
    // tmNotFocused shows the parent only while the button is not hot.
    const bool seeThrough = fTransparentMode == tmAlways || (fTransparentMode == tmNotFocused && !isHot());
    if (seeThrough)
        PaintParentBackground(this, painter);
    else
        painter.fillRect(rect(), FaceColorOfState());
}

void TFlatButton::PaintFrame(QPainter& painter)
{
    // A hot button at rest gets a raised frame in highlight over shadow. Pressed and latched
    // buttons swap these colours for a sunken look.
    switch (fState) {
    case bsUp:
        if (isHot())
            DrawFrame3D(painter, rect(), fColorHighLight, fColorShadow, 1);
        else
            DrawFrame3D(painter, rect(), Colors().ColorBorder, Colors().ColorBorder, fDefault ? 2 : 1);
        break;
    case bsDisabled:
        DrawFrame3D(painter, rect(), Colors().ColorBorder, Colors().ColorBorder, 1);
        break;
    case bsDown:
    case bsExclusive:
        DrawFrame3D(painter, rect(), fColorShadow, fColorHighLight, 1);
        break;
    }
}

void TFlatButton::PaintGlyph(QPainter& painter, QPoint position)
{
    if (fGlyph.isNull())
        return;
    // Example: a 64×16 glyph with 4 images gives 16-pixel slices; the exclusive state takes the
    // slice at x 48.
    const int imageWidth = fGlyph.width() / fNumGlyphs;
    const int index = GlyphIndexOfState(fNumGlyphs, fState);
    QImage work = fGlyph.copy(index * imageWidth, 0, imageWidth, fGlyph.height());
    if (fNumGlyphs == 1 && fState == bsDisabled)
        work = MakeDisabledGlyph(work, clBlack, clBtnFace, clBtnHighlight, clBtnShadow, true);
    // The transparent colour is read from the slice after any greying, so it matches the pixels
    // actually drawn.
    const QRgb transparent = work.pixel(0, work.height() - 1);
    painter.drawImage(position, MaskedByColour(work, transparent));
}

QImage TFlatButton::RenderFace()
{
    QImage buffer(size(), QImage::Format_RGB32);
    buffer.fill(ToQColor(Colors().Color));
    QPainter painter(&buffer);
    painter.setFont(font());
    // Pressed and latched faces shift the glyph and caption one pixel right and down.
    const QPoint offset = fState == bsDown || fState == bsExclusive ? QPoint(1, 1) : QPoint(0, 0);
    const TGlyphLayout layout = CalcGlyphLayout(painter.fontMetrics(), rect(), offset, caption(), fGlyph, fNumGlyphs,
                                                fMargin, fSpacing, fLayout);
    // The layout above was computed before this correction; the painting below uses the corrected
    // state.
    CorrectState();
    PaintBackground(painter);
    PaintFrame(painter);
    PaintGlyph(painter, layout.GlyphPos);
    DrawCaption(painter, layout.CaptionRect, Qt::AlignCenter | Qt::TextSingleLine, caption(), fState != bsDisabled,
                palette().color(QPalette::WindowText));
    return buffer;
}

void TFlatButton::paintEvent(QPaintEvent*)
{
    // The whole face is painted from one finished picture, so no partly drawn state appears on
    // screen.
    const QImage face = RenderFace();
    QPainter painter(this);
    painter.drawImage(0, 0, face);
}

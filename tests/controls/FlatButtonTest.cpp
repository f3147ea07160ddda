/*
 * Tests TFlatButton through the TwoControlWindow fixture, which supplies `window`, the buttons
 * `first` and `second` built by MakeControl, and a third widget `other` that can take the focus.
 * Each button gets its own face, focused, down and border colours, so a single pixel names the
 * state it is drawn in. The tests drive the buttons with real mouse, key and focus events and read
 * state(), isHot(), isDown() and the clicked signal alongside the pixels. They cover defaults,
 * frames, hot tracking and its poll timer, groups, keys, accelerators, glyph images, see-through
 * modes, derived colours and a dialog's modal result.
 */
#include "ControlTestSupport.h"
#include "HotTracker.h"
#include "KeyEvents.h"
#include "TFlatButtonUnit.h"
#include "TwoControlWindow.h"

#include <QDialog>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Four distinct values, so a pixel compared with one of them identifies the state exactly.
constexpr TColor Border = TColor(0x0000C0);
constexpr TColor Face = TColor(0x00C000);
constexpr TColor Focused = TColor(0xC0C000);
constexpr TColor Down = TColor(0xC000C0);

class FlatButtonTest : public TwoControlWindow<TFlatButton> {
protected:
    TFlatButton* MakeControl(int place) override
    {
        auto* button = new TFlatButton(&window);
        // The first button sits at x 10 and the second at x 100, both 60 x 30, so they do not
        // overlap and (30, 15) is the centre of each.
        button->setGeometry(place == 0 ? 10 : 100, 10, 60, 30);
        button->setColor(Face);
        button->setColorFocused(Focused);
        button->setColorDown(Down);
        button->setColorBorder(Border);
        return button;
    }
};

TEST_F(FlatButtonTest, DefaultsAndFaceByState)
{
    // Made without a parent or the fixture's colours, so these checks read the class's own
    // defaults.
    TFlatButton plain;
    EXPECT_EQ(plain.size(), QSize(25, 25));
    EXPECT_EQ(plain.glyphLayout(), blGlyphTop);
    EXPECT_EQ(plain.margin(), -1);
    EXPECT_EQ(plain.spacing(), 4);
    EXPECT_EQ(plain.focusPolicy(), Qt::NoFocus);

    EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), Face);
    // The pointer alone makes the button hot and draws the focused colour, although the button has
    // no focus.
    MovePointer(first, QPoint(30, 15));
    EXPECT_TRUE(first->isHot());
    EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), Focused);
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_EQ(first->state(), bsDown);
    EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), Down);
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_EQ(first->state(), bsUp);
}

TEST_F(FlatButtonTest, FrameWidthsByState)
{
    // Default widens the rest frame to 2 pixels. The hot and pressed frames below are 1 pixel,
    // raised or sunken, regardless of Default.
    first->setDefault(true);
    const QColor highlight = ToQColor(clWhite);
    QImage image = Snapshot(*first);
    EXPECT_EQ(PixelColor(image, 0, 0), Border);
    EXPECT_EQ(PixelColor(image, 1, 1), Border); // 2 pixels at rest with Default
    EXPECT_EQ(PixelColor(image, 2, 2), Face);

    MovePointer(first, QPoint(30, 15));
    image = Snapshot(*first);
    EXPECT_EQ(image.pixelColor(0, 0), highlight); // raised, 1 pixel
    // (59, 29) is the bottom-right pixel of the 60 x 30 button.
    EXPECT_EQ(PixelColor(image, 59, 29), clBlack);
    EXPECT_EQ(PixelColor(image, 1, 1), Focused);

    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(30, 15));
    image = Snapshot(*first);
    EXPECT_EQ(PixelColor(image, 0, 0), clBlack); // sunken, 1 pixel
    EXPECT_EQ(image.pixelColor(59, 29), highlight);
    EXPECT_EQ(PixelColor(image, 1, 1), Down);
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(30, 15));

    // Disabled, the frame goes back to 1 pixel of the border colour despite Default.
    first->setEnabled(false);
    image = Snapshot(*first);
    EXPECT_EQ(PixelColor(image, 0, 0), Border);
    EXPECT_EQ(PixelColor(image, 1, 1), Face);
}

TEST_F(FlatButtonTest, PressTakesTheFocusAndKeyboardFocusKeepsItHot)
{
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(first->hasFocus());

    // The tab stop lets a tab-reason focus reach the second button. With the pointer gone, only
    // the focus keeps it hot, and it stays hot past one tick of the hot tracker's poll interval.
    second->setTabStop(true);
    MovePointerAway();
    second->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(second->isHot());
    ASSERT_TRUE(WaitForTimersOfInterval(THotTracker::IntervalMs));
    EXPECT_TRUE(second->isHot());
    other->setFocus();
    EXPECT_FALSE(second->isHot());
}

TEST_F(FlatButtonTest, PollTimerEndsTheHotLookAfterThePointerLeaves)
{
    MovePointer(first, QPoint(30, 15));
    ASSERT_TRUE(first->isHot());
    EXPECT_TRUE(TFlatButton::IsHotTimerRunning());
    // setPos sends no move event to the button, so only the poll timer can notice that the pointer
    // has left. The wait allows up to 10 seconds, and the timer stops once no button is hot.
    QCursor::setPos(QPoint(5000, 5000)); // gone without a last move over the button
    EXPECT_TRUE(QTest::qWaitFor([this] { return !first->isHot(); }, 10000));
    EXPECT_FALSE(TFlatButton::IsHotTimerRunning());
    EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), Face);
}

TEST_F(FlatButtonTest, OnlyOneButtonIsHot)
{
    MovePointer(first, QPoint(30, 15));
    // When the second button becomes hot, the first stops being hot.
    MovePointer(second, QPoint(30, 15));
    EXPECT_FALSE(first->isHot());
    EXPECT_TRUE(second->isHot());
}

TEST_F(FlatButtonTest, ClickWithoutGroupAndReleaseOutside)
{
    QSignalSpy clicks(first, &TFlatButton::clicked);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 5));
    // Dragging out while held lifts the button, and dragging back in pushes it down again; a
    // release outside gives no click.
    QTest::mouseMove(first, QPoint(100, 100));
    EXPECT_EQ(first->state(), bsUp);
    QTest::mouseMove(first, QPoint(6, 6));
    EXPECT_EQ(first->state(), bsDown);
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(first->state(), bsUp);

    // Without a group index, setDown is ignored.
    first->setDown(true);
    EXPECT_FALSE(first->isDown()); // no group: never down
}

TEST_F(FlatButtonTest, GroupLatchesOneMember)
{
    first->setGroupIndex(1);
    second->setGroupIndex(1);
    QSignalSpy clicks(first, &TFlatButton::clicked);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
    // In a group, a click latches the button as bsExclusive, and a second click on it keeps it
    // latched.
    EXPECT_TRUE(first->isDown());
    EXPECT_EQ(first->state(), bsExclusive);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(first->isDown()); // AllowAllUp off: stays latched
    EXPECT_EQ(clicks.count(), 2);
    // setDown(false) on the only down member is refused while AllowAllUp is off.
    first->setDown(false);
    EXPECT_TRUE(first->isDown());

    // Clicking another member moves the latch to it and puts the first back up.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(second->isDown());
    EXPECT_FALSE(first->isDown());
    EXPECT_EQ(first->state(), bsUp);

    // Set on the second button and read from the first, because the group shares the setting; a
    // further click on the latched button now releases it.
    second->setAllowAllUp(true);
    EXPECT_TRUE(first->allowAllUp()); // shared with the group
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(second->isDown());
}

TEST_F(FlatButtonTest, SpaceReturnAndEnterPressItAndTheirReleaseClicksOnce)
{
    // The tab stop lets Tab from `other` move the focus to the button.
    first->setTabStop(true);
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(first->hasFocus());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QSignalSpy clicks(first, &TFlatButton::clicked);
        SendKey(first, QEvent::KeyPress, key);
        EXPECT_EQ(first->state(), bsDown) << "key " << key;
        // The true argument marks an auto-repeat. A repeated release and press while the key is
        // held gives no click; only the final real release does.
        SendKey(first, QEvent::KeyRelease, key, true);
        SendKey(first, QEvent::KeyPress, key, true);
        EXPECT_EQ(clicks.count(), 0) << "key " << key;
        SendKey(first, QEvent::KeyRelease, key);
        EXPECT_EQ(clicks.count(), 1) << "key " << key;
        EXPECT_EQ(first->state(), bsUp) << "key " << key;
    }
    QSignalSpy clicks(first, &TFlatButton::clicked);
    // The button does not accept a key it does not handle, so SendKey returns false and the state
    // is untouched.
    EXPECT_FALSE(SendKey(first, QEvent::KeyPress, Qt::Key_A)); // goes on to the parent
    SendKey(first, QEvent::KeyRelease, Qt::Key_A);
    EXPECT_EQ(first->state(), bsUp);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(FlatButtonTest, OnlyTheReleaseOfTheKeyThatPressedItClicks)
{
    first->setFocus();
    QSignalSpy clicks(first, &TFlatButton::clicked);
    // Released here after a press elsewhere, say in a dialog it closed.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        SendKey(first, QEvent::KeyRelease, key);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(first->state(), bsUp);

    // Space presses the button. A full Return press and release in the meantime neither clicks nor
    // lifts it, because only the release of Space counts.
    SendKey(first, QEvent::KeyPress, Qt::Key_Space);
    TapKey(first, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(first->state(), bsDown);
    SendKey(first, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(FlatButtonTest, FocusLeavingWhileAKeyIsHeldLetsGoWithoutAClick)
{
    QSignalSpy clicks(first, &TFlatButton::clicked);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        first->setFocus();
        SendKey(first, QEvent::KeyPress, key);
        // Losing the focus while a key is held lifts the button and restores the face colour, so
        // the later release finds it up and gives no click.
        other->setFocus();
        EXPECT_EQ(first->state(), bsUp) << "key " << key;
        EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), Face) << "key " << key;
        SendKey(first, QEvent::KeyRelease, key);
        EXPECT_EQ(clicks.count(), 0) << "key " << key;
    }
}

TEST_F(FlatButtonTest, AcceleratorClicksAndLatchesAGroupMember)
{
    first->setCaption("&Build");
    second->setCaption("&Open");
    second->setGroupIndex(3);
    QSignalSpy firstClicks(first, &TFlatButton::clicked);
    QSignalSpy secondClicks(second, &TFlatButton::clicked);
    // Alt with the letter after & is sent to the window. It clicks the matching button and latches
    // it if the button is in a group; while the button is disabled, it does nothing.
    QTest::keyClick(window.windowHandle(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(firstClicks.count(), 1);
    QTest::keyClick(window.windowHandle(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(secondClicks.count(), 1);
    EXPECT_TRUE(second->isDown());
    first->setEnabled(false);
    QTest::keyClick(window.windowHandle(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(firstClicks.count(), 1);
}

TEST_F(FlatButtonTest, GlyphWidthSetsNumberOfImages)
{
    struct TCase {
        int Width, Height, Expected;
    };
    // A width of one to four times the height gives that many images, and 80 (five times) gives 1.
    // The two 50-wide cases follow an 80-wide and a 48-wide glyph and expect that same count, so a
    // width that is no multiple of the height keeps the count before it, and the order of the
    // cases matters.
    const TCase cases[] = {{64, 16, 4}, {32, 16, 2}, {80, 16, 1}, {50, 16, 1}, {48, 16, 3}, {50, 16, 3}};
    for (const TCase& c : cases) {
        first->setGlyph(QImage(c.Width, c.Height, QImage::Format_RGB32));
        EXPECT_EQ(first->numGlyphs(), c.Expected) << c.Width << "x" << c.Height;
    }
}

TEST_F(FlatButtonTest, MarginBelowMinusOneIsIgnored)
{
    // -2 is below -1 and is ignored, leaving 3; -1 itself is accepted.
    first->setMargin(3);
    first->setMargin(-2);
    EXPECT_EQ(first->margin(), 3);
    first->setMargin(-1);
    EXPECT_EQ(first->margin(), -1);
}

// A glyph of `count` 8 x 8 images: white, with a black 4 x 4 square and a
// distinct colour at (1, 1) in each image; its bottom-left pixel (white) is transparent.
QImage MakeGlyph(int count)
{
    // The images lie side by side, 8 pixels wide each, so image k starts at x = 8k and its mark is
    // at (8k + 1, 1). `marks` has four entries, one for each of up to four images.
    QImage glyph(8 * count, 8, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    const QColor marks[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int k = 0; k < count; ++k) {
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                glyph.setPixelColor(8 * k + x, y, Qt::black);
        glyph.setPixelColor(8 * k + 1, 1, marks[k]);
    }
    return glyph;
}

TEST_F(FlatButtonTest, DisabledOneImageGlyphIsEmbossed)
{
    first->setGlyph(MakeGlyph(1));
    first->setEnabled(false);
    const QImage image = Snapshot(*first);
    // The glyph is centred: 8 x 8 in 60 x 30 lies at (26, 11).
    const QPoint at(26, 11);
    // The shadow falls on the black square at (2, 2) of the glyph, and the highlight at (6, 6),
    // one pixel past the square's bottom-right corner at (5, 5).
    EXPECT_EQ(PixelColor(image, at.x() + 2, at.y() + 2), ResolveColor(clBtnShadow));
    EXPECT_EQ(PixelColor(image, at.x() + 6, at.y() + 6), ResolveColor(clBtnHighlight));
    // The rest of the disabled glyph has the colour of its bottom-left pixel and is transparent.
    EXPECT_EQ(PixelColor(image, at.x() + 1, at.y() + 1), Face);
}

TEST_F(FlatButtonTest, GlyphImageByState)
{
    first->setGlyph(MakeGlyph(4));
    ASSERT_EQ(first->numGlyphs(), 4);
    first->setGroupIndex(1);
    // The red mark of the first image, at (1, 1) of the glyph centred at (26, 11).
    const QPoint mark(26 + 1, 11 + 1);
    EXPECT_EQ(Snapshot(*first).pixelColor(mark), QColor(Qt::red));
    // (26, 18) is the glyph's bottom-left pixel, which is white and therefore transparent, so the
    // face shows through.
    EXPECT_EQ(PixelColor(Snapshot(*first), 26, 18), Face); // transparent white
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 5));
    // Pressed draws the third image, the blue one, one pixel down and to the right.
    EXPECT_EQ(Snapshot(*first).pixelColor(mark + QPoint(1, 1)), QColor(Qt::blue));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(5, 5));
    MovePointerAway();
    // Released inside a group, the button stays latched and draws the fourth image, the yellow
    // one, still shifted by one pixel.
    EXPECT_EQ(Snapshot(*first).pixelColor(mark + QPoint(1, 1)), QColor(Qt::yellow));
    first->setEnabled(false);
    // Disabled draws the second image, the green one, at the unshifted place; a two-image glyph
    // also uses its second image when disabled.
    EXPECT_EQ(Snapshot(*first).pixelColor(mark), QColor(Qt::green));

    second->setGlyph(MakeGlyph(2));
    second->setEnabled(false);
    EXPECT_EQ(Snapshot(*second).pixelColor(mark), QColor(Qt::green));
}

TEST_F(FlatButtonTest, SeeThroughModes)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x10, 0x20, 0x30));
    window.setPalette(palette);
    first->setTransparentMode(tmAlways);
    // The window's own colour shows through the button in tmAlways, and in tmNotFocused while the
    // button is not hot. Once hot, tmNotFocused draws the focused colour.
    EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), RGB(0x10, 0x20, 0x30));
    first->setTransparentMode(tmNotFocused);
    EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), RGB(0x10, 0x20, 0x30));
    MovePointer(first, QPoint(30, 15));
    EXPECT_EQ(PixelColor(Snapshot(*first), 30, 15), Focused);
}

TEST_F(FlatButtonTest, AdvancedColoursFollowTheParent)
{
    first->setUseAdvColors(true);
    // With advanced colours on, the face takes the parent's colour as it is, and every other
    // colour is derived from the parent's colour and the colour set in MakeControl, each with its
    // own percentage and flag.
    const TColor parent = ParentColorOf(first);
    EXPECT_EQ(first->color(), parent);
    EXPECT_EQ(first->colorDown(), AdvancedColor(parent, Down, 10, true));
    EXPECT_EQ(first->colorBorder(), AdvancedColor(parent, Border, 50, true));
    EXPECT_EQ(first->colorFocused(), AdvancedColor(parent, Focused, 10, false));
}

TEST(FlatButtonDialogTest, ModalResultClosesTheDialog)
{
    QDialog dialog;
    TFlatButton button(&dialog);
    // Clicking a button that has a modal result ends the dialog: the result is set and the dialog
    // is no longer visible.
    button.setModalResult(QDialog::Accepted);
    dialog.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

/*
 * Tests for the flat check box: its size and box geometry, the tick drawn as a fixed pattern of
 * pixels, disabled and right-aligned drawing, when clicked is emitted, and how mouse, keyboard and
 * the shared hot tracking behave. Each test uses the two boxes built by MakeControl in a shared
 * window. Most checks read pixels from Snapshot images. Others watch signal counts, isHot and
 * focus after simulated input.
 */
#include "ControlTestSupport.h"
#include "HotTracker.h"
#include "TFlatButtonUnit.h"
#include "TFlatCheckBoxUnit.h"
#include "TwoControlWindow.h"

#include <QFontMetrics>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr TColor Face = TColor(0x00C000);

class FlatCheckBoxTest : public TwoControlWindow<TFlatCheckBox> {
protected:
    // Places the first box at y 10 and every other one at y 40, so the two boxes never overlap.
    // Both use the Face colour, which lets pixel checks tell the background apart from anything
    // drawn.
    TFlatCheckBox* MakeControl(int place) override
    {
        auto* box = new TFlatCheckBox(&window);
        box->move(10, place == 0 ? 10 : 40);
        box->setColor(Face);
        return box;
    }

    // The pixels inside the box (relative to its top-left) drawn in the tick colour.
    static std::set<std::pair<int, int>> TickPixels(TFlatCheckBox& box, TColor tick)
    {
        // Scans only offsets 1 to 9 of the 11-pixel box, so the border ring at offsets 0 and 10 is
        // never counted as tick.
        const QImage image = Snapshot(box);
        const QPoint origin = box.BoxRect().topLeft();
        std::set<std::pair<int, int>> pixels;
        for (int y = 1; y < 10; ++y)
            for (int x = 1; x < 10; ++x)
                if (PixelColor(image, origin.x() + x, origin.y() + y) == tick)
                    pixels.insert({x, y});
        return pixels;
    }
};

// Offsets inside the box, matching TickPixels. Each row is one diagonal run, and the end point
// named in its comment is not drawn: (2,4)-(6,8) gives the four pixels (2,4) to (5,7). The first
// three rows form the short stroke and the last three the long one.
const std::set<std::pair<int, int>> ExpectedTick = {
    {2, 4}, {3, 5}, {4, 6}, {5, 7},         // (2,4)-(6,8)
    {2, 5}, {3, 6}, {4, 7},                 // (2,5)-(5,8)
    {2, 6}, {3, 7}, {4, 8},                 // (2,6)-(5,9)
    {8, 2}, {7, 3}, {6, 4}, {5, 5},         // (8,2)-(4,6)
    {8, 3}, {7, 4}, {6, 5}, {5, 6},         // (8,3)-(4,7)
    {8, 4}, {7, 5}, {6, 6},                 // (8,4)-(5,7)
};

TEST_F(FlatCheckBoxTest, BoxAndTickPixels)
{
    EXPECT_EQ(first->size(), QSize(121, 17));
    // The box is 11 pixels square, so with top-left (1,3) its bottom-right pixel is (11,13), the
    // second border pixel checked below.
    EXPECT_EQ(first->BoxRect(), QRect(1, 3, 11, 11)); // y 3 to 13 inclusive
    first->setChecked(true);
    EXPECT_EQ(TickPixels(*first, clBlack), ExpectedTick);
    const QImage image = Snapshot(*first);
    EXPECT_EQ(PixelColor(image, 1, 3), TColor(0x8396A0));
    EXPECT_EQ(PixelColor(image, 11, 13), TColor(0x8396A0));
    // (1,2) and (12,14) lie just outside the box's top-left and bottom-right corners, so they must
    // still show the face.
    EXPECT_EQ(PixelColor(image, 1, 2), Face);
    EXPECT_EQ(PixelColor(image, 12, 14), Face);
    EXPECT_EQ(PixelColor(image, 2, 4), Face); // box fill at rest
}

TEST_F(FlatCheckBoxTest, DisabledCheckedBoxDrawsTheTickInShadowAndTheCaptionEmbossed)
{
    first->setCaption("Preview");
    first->setChecked(true);
    first->setEnabled(false);
    // The tick keeps the same pixel pattern when disabled. Only its colour changes to the button
    // shadow colour.
    EXPECT_EQ(TickPixels(*first, ResolveColor(clBtnShadow)), ExpectedTick);
    const QImage image = Snapshot(*first);
    bool highlight = false;
    bool shadow = false;
    // Columns from 16 onward hold only the caption, clear of the box at x 1 to 11. Finding both
    // highlight and shadow pixels there shows the text is embossed.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 16; x < image.width(); ++x) {
            highlight = highlight || PixelColor(image, x, y) == ResolveColor(clBtnHighlight);
            shadow = shadow || PixelColor(image, x, y) == ResolveColor(clBtnShadow);
        }
    EXPECT_TRUE(highlight);
    EXPECT_TRUE(shadow);
}

TEST_F(FlatCheckBoxTest, RightLayoutPutsTheBoxAtTheRightAndAlignsTheCaptionRight)
{
    first->setCheckBoxLayout(checkboxRight);
    first->setCaption("Preview");
    // With the control 121 wide, the box starts at 109 and ends at 119, which leaves a one-pixel
    // margin at the right as on the left.
    EXPECT_EQ(first->BoxRect(), QRect(121 - 12, 3, 11, 11));
    const QImage image = Snapshot(*first);
    EXPECT_EQ(PixelColor(image, 119, 13), TColor(0x8396A0));
    EXPECT_EQ(PixelColor(image, 120, 13), Face);
    int rightmostText = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 121 - 16; ++x)
            if (PixelColor(image, x, y) != Face)
                rightmostText = std::max(rightmostText, x);
    EXPECT_LE(rightmostText, 121 - 17);
    EXPECT_GE(rightmostText, 121 - 20);
}

TEST_F(FlatCheckBoxTest, ProgramChangeRaisesClickOnlyWhenTheValueChanges)
{
    QSignalSpy clicks(first, &TFlatCheckBox::clicked);
    first->setChecked(true);
    // Setting the same value a second time emits nothing, so only real changes count.
    EXPECT_EQ(clicks.count(), 1);
    first->setChecked(true);
    EXPECT_EQ(clicks.count(), 1);
    first->setChecked(false);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(FlatCheckBoxTest, MouseClickFillsAndToggles)
{
    QSignalSpy clicks(first, &TFlatCheckBox::clicked);
    MovePointer(first, QPoint(5, 8));
    EXPECT_TRUE(first->isHot());
    // Under the pointer the box fill turns white. (3,5) is box offset (2,2), which is fill and not
    // tick.
    EXPECT_EQ(PixelColor(Snapshot(*first), 3, 5), clWhite);
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(first->hasFocus());
    // While the button is held, the fill takes a pressed colour that differs from both the rest
    // and the hot colour.
    EXPECT_EQ(PixelColor(Snapshot(*first), 3, 5), TColor(0xC5D6D9));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(clicks.count(), 1);
    // (2,5) is box offset (1,2), which is fill and not a tick pixel, so it shows the box is still
    // hot after release.
    EXPECT_EQ(PixelColor(Snapshot(*first), 2, 5), clWhite);
    QTest::mouseClick(first, Qt::RightButton, {}, QPoint(5, 8));
    EXPECT_TRUE(first->isChecked());
}

TEST_F(FlatCheckBoxTest, PressedBoxStaysHotWhenDraggedOffAndReleasedOutside)
{
    MovePointer(first, QPoint(5, 8));
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, 8));
    // Moving the system cursor far away makes the hot tracker's poll see the pointer outside every
    // control.
    QCursor::setPos(QPoint(5000, 5000));
    QTest::mouseMove(first, QPoint(200, 100));
    ASSERT_TRUE(WaitForTimersOfInterval(THotTracker::IntervalMs)); // the poll timer does not end a pressed box's hot state
    EXPECT_TRUE(first->isHot());
    // Releasing outside the control still toggles it, because the press began on it.
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_TRUE(first->isChecked());
}

TEST_F(FlatCheckBoxTest, SpaceAndAcceleratorToggle)
{
    second->setCaption("&Preview");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_TRUE(first->isChecked());
    // Alt plus the marked letter of "&Preview" toggles the second box and moves the focus to it.
    QTest::keyClick(window.windowHandle(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(second->isChecked());
    EXPECT_TRUE(second->hasFocus());
}

TEST_F(FlatCheckBoxTest, OneHotCheckBoxButAButtonMayBeHotToo)
{
    TFlatButton button(&window);
    button.setGeometry(150, 10, 40, 40);
    button.show();
    MovePointer(&button, QPoint(5, 5));
    // Hovering one check box after another leaves only the last one hot. The button keeps its own
    // hot state until its separate timer polls.
    MovePointer(first, QPoint(5, 8));
    MovePointer(second, QPoint(5, 8));
    EXPECT_FALSE(first->isHot());
    EXPECT_TRUE(second->isHot());
    EXPECT_TRUE(button.isHot()); // its own timer has not ticked yet
    EXPECT_TRUE(TFlatCheckBox::IsHotTimerRunning());
    // Waits up to ten seconds for the button's timer to clear it. The check box that is still
    // under the pointer stays hot.
    EXPECT_TRUE(QTest::qWaitFor([&button] { return !button.isHot(); }, 10000));
    EXPECT_TRUE(second->isHot());
}

TEST_F(FlatCheckBoxTest, CaptionWrapsWithinTheControl)
{
    first->resize(80, 60);
    first->setCaption("Preview this gallery after building");
    const QImage image = Snapshot(*first);
    const int lineHeight = QFontMetrics(first->font()).height();
    bool textOnSecondLine = false;
    for (int x = 16; x < 80; ++x)
        textOnSecondLine = textOnSecondLine || PixelColor(image, x, 1 + lineHeight + lineHeight / 2) != Face;
    EXPECT_TRUE(textOnSecondLine);
}

} // namespace

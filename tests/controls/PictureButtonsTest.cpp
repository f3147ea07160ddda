/*
 * Tests three picture controls, TImage, TTwoStatesPicButton and TMouseEffectImage, by driving them
 * with simulated mouse and key events and checking which picture they hold or paint. Every picture
 * is a solid colour, so a single pixel read by Shown tells which picture is current. The
 * mouse-effect fixture and the typed keyboard fixture both build a window, move the pointer away
 * and show the window active before any test runs, so hover and focus start from rest. The
 * keyboard suite runs once for each button type, and the overloaded GivePictures gives each type
 * its red, green and blue pictures.
 */
#include "ControlTestSupport.h"
#include "Image.h"
#include "KeyEvents.h"
#include "MouseEffectImage.h"
#include "TwoStatesPicButton.h"

#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills every pixel with one colour, so reading any one pixel is enough to tell pictures apart.
QPixmap Solid(int width, int height, Qt::GlobalColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Reads the top-left pixel of the picture the control holds rather than what it paints on screen,
// so this works on widgets that were never shown.
QColor Shown(const TImage& image)
{
    return image.picture().toImage().pixelColor(0, 0);
}

// AutoSize, when on, makes the widget take the picture's size: 30x20 for the first picture, then
// 12x8 for the QImage. With Stretch on, the 10x10 picture is scaled over the whole 40x40 widget,
// so the corner pixel (39, 39) is blue. With Stretch off, that corner lies outside the 10x10
// picture.
TEST(ImageTest, AutoSizeAndStretch)
{
    QWidget window;
    window.resize(200, 200);
    TImage image(&window);
    image.setPicture(Solid(30, 20, Qt::red));
    EXPECT_EQ(image.size(), QSize(105, 105)); // AutoSize is off at first
    image.setAutoSize(true);
    EXPECT_EQ(image.size(), QSize(30, 20));
    image.setPicture(QImage(QSize(12, 8), QImage::Format_RGB32));
    EXPECT_EQ(image.size(), QSize(12, 8));

    image.setAutoSize(false);
    image.resize(40, 40);
    image.setPicture(Solid(10, 10, Qt::blue));
    image.setStretch(true);
    EXPECT_EQ(Snapshot(image).pixelColor(39, 39), QColor(Qt::blue));
    image.setStretch(false);
    EXPECT_NE(Snapshot(image).pixelColor(39, 39), QColor(Qt::blue));
    image.setTag(7);
    EXPECT_EQ(image.tag(), 7);
}

// The widget is 50x50. A release at (80, 80) falls outside it, so that press and release pair adds
// no click. A right-button click adds none either.
TEST(ImageTest, ClickNeedsPressAndReleaseInside)
{
    QWidget window;
    window.resize(200, 200);
    TImage image(&window);
    image.setGeometry(10, 10, 50, 50);
    QSignalSpy clicks(&image, &TImage::clicked);
    QSignalSpy doubleClicks(&image, &TImage::doubleClicked);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doubleClicks.count(), 1);
}

// The size follows the picture being shown: 40x20 while up and 50x30 while down.
TEST(TwoStatesPicButtonTest, PicturesFollowTheState)
{
    TTwoStatesPicButton button;
    button.setUpPicture(Solid(40, 20, Qt::red));
    button.setDownPicture(Solid(50, 30, Qt::blue));
    EXPECT_EQ(Shown(button), QColor(Qt::red));
    EXPECT_EQ(button.size(), QSize(40, 20));

    button.setDownState(true);
    EXPECT_EQ(Shown(button), QColor(Qt::blue));
    EXPECT_EQ(button.size(), QSize(50, 30));

    // A new down picture is not shown until the state is assigned again.
    button.setDownPicture(Solid(50, 30, Qt::green));
    EXPECT_EQ(Shown(button), QColor(Qt::blue));
    button.setDownState(true);
    EXPECT_EQ(Shown(button), QColor(Qt::green));

    // The up picture shows at once, even while down.
    button.setUpPicture(Solid(40, 20, Qt::yellow));
    EXPECT_EQ(Shown(button), QColor(Qt::yellow));
    EXPECT_TRUE(button.downState());
}

// The handler reads the state and the picture while clicked is being emitted. It sees down and
// blue, which shows that the toggle happens before the signal.
TEST(TwoStatesPicButtonTest, ClickTogglesBeforeTheHandlerRuns)
{
    QWidget window;
    TTwoStatesPicButton button(&window);
    button.setUpPicture(Solid(40, 20, Qt::red));
    button.setDownPicture(Solid(40, 20, Qt::blue));
    bool stateSeen = false;
    QColor pictureSeen;
    QObject::connect(&button, &TImage::clicked, [&] {
        stateSeen = button.downState();
        pictureSeen = Shown(button);
    });
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(stateSeen);
    EXPECT_EQ(pictureSeen, QColor(Qt::blue));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(button.downState());
    EXPECT_EQ(Shown(button), QColor(Qt::red));
    // The second press of a double click does not toggle a second time.
    QTest::mouseDClick(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(button.downState());
}

// The pictures are set before the origin picture, and the pointer is moved off the image before
// the window is shown. Hover is then off at the start, and each test begins at the red origin
// picture.
class MouseEffectImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 200);
        image = new TMouseEffectImage(&window);
        image->move(20, 20);
        image->setOverPicture(Solid(40, 40, Qt::green));
        image->setDownPicture(Solid(40, 40, Qt::blue));
        image->setOriginPicture(Solid(40, 40, Qt::red));
        MovePointerAway();
        ASSERT_TRUE(ShowActive(window));
    }

    QWidget window;
    // Owned by window through its Qt parent, so it is destroyed with the fixture and never deleted
    // here.
    TMouseEffectImage* image = nullptr;
};

// Red at rest, green under the pointer, blue while pressed, then red again on release even though
// the pointer has not moved. A leave and a new enter bring the green picture back.
TEST_F(MouseEffectImageTest, RestHoverPressAndReleaseShowTheirPictures)
{
    EXPECT_EQ(Shown(*image), QColor(Qt::red));
    EXPECT_EQ(image->size(), QSize(40, 40));
    MovePointer(image, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::green));
    QColor shownAtClick;
    QObject::connect(image, &TImage::clicked, [&] { shownAtClick = Shown(*image); });
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::blue));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
    // Origin again, although the pointer is still over it, and before the handler.
    EXPECT_EQ(shownAtClick, QColor(Qt::red));
    EXPECT_EQ(Shown(*image), QColor(Qt::red));
    MovePointerAway();
    EXPECT_EQ(Shown(*image), QColor(Qt::red));
    MovePointer(image, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::green));
}

// (100, 100) lies outside the 40x40 image. Moving there while pressed shows the origin picture at
// once, and releasing there emits no click.
TEST_F(MouseEffectImageTest, DraggingOffWhilePressedRestoresTheOriginAndDoesNotClick)
{
    QSignalSpy clicks(image, &TImage::clicked);
    MovePointer(image, QPoint(10, 10));
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::blue));
    QTest::mouseMove(image, QPoint(100, 100));
    EXPECT_EQ(Shown(*image), QColor(Qt::red));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(Shown(*image), QColor(Qt::red));
}

// With RevertOnLeave on, the down picture outlasts the release and stays until the pointer leaves.
TEST_F(MouseEffectImageTest, RevertOnLeaveKeepsTheDownPictureUntilThePointerLeaves)
{
    image->setRevertOnLeave(true);
    MovePointer(image, QPoint(10, 10));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::blue));
    MovePointerAway();
    EXPECT_EQ(Shown(*image), QColor(Qt::red));
}

// Changing the over picture while the pointer is already inside does not repaint. The new picture
// is used at the next enter.
TEST_F(MouseEffectImageTest, NewOverPictureWaitsForTheNextEnter)
{
    MovePointer(image, QPoint(10, 10));
    image->setOverPicture(Solid(40, 40, Qt::yellow));
    EXPECT_EQ(Shown(*image), QColor(Qt::green));
    MovePointerAway();
    MovePointer(image, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::yellow));
}

// The pictures of each kind of picture button: red at rest, green under the pointer, blue when down.
void GivePictures(TMouseEffectImage& button)
{
    // The origin picture is set last, as in the mouse-effect fixture.
    button.setOverPicture(Solid(40, 24, Qt::green));
    button.setDownPicture(Solid(40, 24, Qt::blue));
    button.setOriginPicture(Solid(40, 24, Qt::red));
}

// A two-state button has only an up and a down picture, so here red is up and blue is down.
void GivePictures(TTwoStatesPicButton& button)
{
    button.setDownPicture(Solid(40, 24, Qt::blue));
    button.setUpPicture(Solid(40, 24, Qt::red));
}

// A window holding `other`, a focusable widget that has the focus, and then
// the picture button, with its pictures; the pointer is outside the window.
template <typename TButton>
class PictureButtonKeysTest : public ::testing::Test {
protected:
    // `other` is created before the button, so Tab from `other` reaches the button next whenever
    // the button is a tab stop. The window is 200x120, and `other` sits at (150, 80), clear of the
    // 40x24 button at (20, 20).
    void SetUp() override
    {
        window.resize(200, 120);
        other = new QWidget(&window);
        other->setGeometry(150, 80, 20, 20);
        other->setFocusPolicy(Qt::StrongFocus);
        button = new TButton(&window);
        button->move(20, 20);
        GivePictures(*button);
        MovePointerAway();
        ASSERT_TRUE(ShowActive(window));
        other->setFocus();
    }

    // Whether the button looks exactly like the picture it shows, with no mark over it.
    bool ShowsPlainPicture() const
    {
        // A focus mark painted over the picture makes the snapshot differ from the picture itself.
        // The picture is converted to RGB32 so that the two images can compare equal.
        return Snapshot(*button) == button->picture().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    QWidget* other = nullptr;
    TButton* button = nullptr;
};

using PictureButtonTypes = ::testing::Types<TMouseEffectImage, TTwoStatesPicButton>;
TYPED_TEST_SUITE(PictureButtonKeysTest, PictureButtonTypes);

TYPED_TEST(PictureButtonKeysTest, ReturnEnterAndSpacePressOncePerKeyPress)
{
    // The focus has to come from Tab so that key events reach the button as they would for a user.
    this->button->setTabStop(true);
    QTest::keyClick(this->other, Qt::Key_Tab);
    ASSERT_TRUE(this->button->hasFocus());
    struct TCase {
        Qt::Key key;
        bool autoRepeat;
        int clicks;
        bool accepted;
    };
    const TCase cases[] = {
        {Qt::Key_Return, false, 1, true}, {Qt::Key_Enter, false, 1, true}, {Qt::Key_Space, false, 1, true},
        {Qt::Key_Return, true, 0, true},  {Qt::Key_Space, true, 0, true},  {Qt::Key_A, false, 0, false},
        {Qt::Key_Escape, false, 0, false}, {Qt::Key_Down, false, 0, false},
    };
    // A new spy is made for each case, so each count covers one key only. Press and release are
    // sent directly to the button, and the press result tells whether the event was accepted.
    // Auto-repeated presses are accepted yet add no click, so holding the key gives a single
    // click.
    for (const TCase& c : cases) {
        QSignalSpy clicks(this->button, &TImage::clicked);
        const bool accepted = SendKey(this->button, QEvent::KeyPress, c.key, c.autoRepeat);
        SendKey(this->button, QEvent::KeyRelease, c.key, c.autoRepeat);
        EXPECT_EQ(clicks.count(), c.clicks) << "key " << c.key << (c.autoRepeat ? " repeated" : "");
        EXPECT_EQ(accepted, c.accepted) << "key " << c.key; // other keys go on to the parent
    }
}

TYPED_TEST(PictureButtonKeysTest, WithoutTabStopNeitherTabNorPressTakesTheFocus)
{
    // Each loop pass starts from `other` holding the focus. The button takes the focus from Tab or
    // from a click only when tabStop is true.
    for (const bool tabStop : {false, true}) {
        this->button->setTabStop(tabStop);
        this->other->setFocus();
        QTest::keyClick(this->other, Qt::Key_Tab);
        EXPECT_EQ(this->button->hasFocus(), tabStop) << "tab stop " << tabStop;
        this->other->setFocus();
        QTest::mouseClick(this->button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(this->button->hasFocus(), tabStop) << "tab stop " << tabStop;
    }
    this->button->setTabStop(false);
    this->button->setFocus(); // given by the program all the same: keys still do nothing
    QSignalSpy clicks(this->button, &TImage::clicked);
    TapKey(this->button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(this->ShowsPlainPicture());
}

TYPED_TEST(PictureButtonKeysTest, FocusMarkShowsOnlyWhileFocusedFromTheKeyboard)
{
    this->button->setTabStop(true);
    const QImage unfocused = Snapshot(*this->button);
    EXPECT_TRUE(this->ShowsPlainPicture());

    QTest::keyClick(this->other, Qt::Key_Tab);
    ASSERT_TRUE(this->button->hasFocus());
    const QImage focused = Snapshot(*this->button);
    // Every changed pixel is light and lies on the ring one pixel inside the
    // edge, and each side of the ring has some.
    const QRect ring = this->button->rect().adjusted(1, 1, -1, -1);
    std::vector<QPoint> changed;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed.emplace_back(x, y);
    int onSide[4] = {};
    for (const QPoint p : changed) {
        const bool onRing = ring.contains(p) && (p.x() == ring.left() || p.x() == ring.right() ||
                                                 p.y() == ring.top() || p.y() == ring.bottom());
        EXPECT_TRUE(onRing) << p.x() << ", " << p.y();
        // The mark must be light, with a lightness above 200, so it shows against the red picture.
        EXPECT_GT(focused.pixelColor(p).lightness(), 200) << p.x() << ", " << p.y();
        onSide[0] += p.x() == ring.left();
        onSide[1] += p.x() == ring.right();
        onSide[2] += p.y() == ring.top();
        onSide[3] += p.y() == ring.bottom();
    }
    // Each side needs at least three changed pixels, which rules out a single dot or a mark drawn
    // along one edge only.
    for (const int count : onSide)
        EXPECT_GT(count, 2);

    this->other->setFocus();
    // When the focus leaves, the button must paint exactly its unfocused image again.
    EXPECT_EQ(Snapshot(*this->button), unfocused);

    // A mouse press gives the focus without the mark; the keys work all the same.
    QTest::mouseClick(this->button, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(this->button->hasFocus());
    EXPECT_TRUE(this->ShowsPlainPicture());
    QSignalSpy clicks(this->button, &TImage::clicked);
    QTest::keyClick(this->button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
}

TYPED_TEST(PictureButtonKeysTest, MarkStaysAsItWasWhenTheWindowIsActivatedAgain)
{
    this->button->setTabStop(true);
    QWidget elsewhere;
    elsewhere.resize(50, 50);
    // The focus reason is recorded when the focus is given. Activating another window and then
    // this one again must keep the mark for the Tab reason and leave it off for the Mouse reason.
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
        this->other->setFocus();
        this->button->setFocus(reason);
        ASSERT_TRUE(ShowActive(elsewhere));
        ASSERT_TRUE(ShowActive(this->window));
        ASSERT_TRUE(this->button->hasFocus());
        EXPECT_EQ(this->ShowsPlainPicture(), reason == Qt::MouseFocusReason) << "reason " << reason;
    }
}

// The window is never shown here: TapKey drives the button directly, and each key flips the state
// before clicked is emitted. Return gives down (blue), and Space then gives up (red).
TEST(TwoStatesPicButtonKeysTest, KeyTogglesTheStateBeforeTheHandlerRuns)
{
    QWidget window;
    TTwoStatesPicButton button(&window);
    GivePictures(button);
    button.setTabStop(true);
    bool stateSeen = false;
    QObject::connect(&button, &TImage::clicked, [&] { stateSeen = button.downState(); });
    TapKey(&button, Qt::Key_Return);
    EXPECT_TRUE(stateSeen);
    EXPECT_EQ(Shown(button), QColor(Qt::blue));
    TapKey(&button, Qt::Key_Space);
    EXPECT_FALSE(button.downState());
    EXPECT_EQ(Shown(button), QColor(Qt::red));
}

} // namespace

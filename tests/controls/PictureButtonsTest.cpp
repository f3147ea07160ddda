#include "ControlTestSupport.h"
#include "Image.h"
#include "MouseEffectImage.h"
#include "TwoStatesPicButton.h"

#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QPixmap Solid(int width, int height, Qt::GlobalColor colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

QColor Shown(const TImage& image)
{
    return image.picture().toImage().pixelColor(0, 0);
}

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
    TMouseEffectImage* image = nullptr;
};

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

TEST_F(MouseEffectImageTest, RevertOnLeaveKeepsTheDownPictureUntilThePointerLeaves)
{
    image->setRevertOnLeave(true);
    MovePointer(image, QPoint(10, 10));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::blue));
    MovePointerAway();
    EXPECT_EQ(Shown(*image), QColor(Qt::red));
}

TEST_F(MouseEffectImageTest, NewOverPictureWaitsForTheNextEnter)
{
    MovePointer(image, QPoint(10, 10));
    image->setOverPicture(Solid(40, 40, Qt::yellow));
    EXPECT_EQ(Shown(*image), QColor(Qt::green));
    MovePointerAway();
    MovePointer(image, QPoint(10, 10));
    EXPECT_EQ(Shown(*image), QColor(Qt::yellow));
}

} // namespace

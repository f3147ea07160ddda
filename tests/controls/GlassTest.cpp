/*
 * Tests for TGlass, a child widget that combines its colour with whatever lies beneath it using a
 * chosen raster operation. A 200x200 window painted in four coloured quarters holds a sibling
 * square at (20,20) to (60,60) and the glass at (50,50) to (150,150), so the glass covers part of
 * the sibling and all four quarters. TakeBackground snapshots the window with the glass hidden.
 * Each test then compares on-screen pixels with a rule applied to that background, masking off
 * alpha with 0xFFFFFF. Further checks cover the 3D edge, child and painted-signal drawing, repaint
 * avoidance, and the default values.
 */
#include "ControlTestSupport.h"
#include "Glass.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window that paints four differently coloured quarters.
class TQuarteredWindow : public QWidget {
public:
    // Opaque ARGB colours, one per quarter. The halves split at width()/2 and height()/2, which is
    // 100 for this window.
    static constexpr QRgb Quarters[4] = {0xFF1E8C3C, 0xFFF0F0F0, 0xFF0A5AA5, 0xFFC86414};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int w = width() / 2;
        const int h = height() / 2;
        painter.fillRect(0, 0, w, h, QColor(Quarters[0]));
        painter.fillRect(w, 0, width() - w, h, QColor(Quarters[1]));
        painter.fillRect(0, h, w, height() - h, QColor(Quarters[2]));
        painter.fillRect(w, h, width() - w, height() - h, QColor(Quarters[3]));
    }
};

class GlassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 200);
        sibling = new QWidget(&window);
        sibling->setGeometry(20, 20, 40, 40);
        sibling->setAutoFillBackground(true);
        QPalette palette = sibling->palette();
        // The sibling fills itself with 0x3399CC. Its corner from (50,50) to (60,60) lies under
        // the glass.
        palette.setColor(QPalette::Window, QColor(0x33, 0x99, 0xCC));
        sibling->setPalette(palette);
        glass = new TGlass(&window);
        glass->setGeometry(50, 50, 100, 100);
        ASSERT_TRUE(ShowActive(window));
    }

    // What lies under the glass at window point (x, y) without it.
    QRgb Background(int x, int y) const { return background.pixel(x, y) & 0xFFFFFF; }
    QRgb OnScreen(int x, int y) { return Snapshot(window).pixel(x, y) & 0xFFFFFF; }

    void TakeBackground()
    {
        // Hiding the glass for the snapshot records exactly what it would combine with at each
        // window point.
        glass->hide();
        background = Snapshot(window);
        glass->show();
    }

    TQuarteredWindow window;
    QWidget* sibling = nullptr;
    TGlass* glass = nullptr;
    QImage background;
};

TEST_F(GlassTest, WhiteSrcAndShowsExactlyTheBackgroundBeneath)
{
    // With its default style gsSrcAnd and default colour white, the glass ANDs the background with
    // all-ones, so the screen equals the background at every sample.
    TakeBackground();
    const QImage screen = Snapshot(window);
    for (const QPoint p : {QPoint(52, 52), QPoint(55, 55), QPoint(99, 99), QPoint(100, 100), QPoint(149, 149),
                           QPoint(140, 60), QPoint(60, 140)})
        EXPECT_EQ(screen.pixel(p) & 0xFFFFFF, Background(p.x(), p.y())) << p.x() << "," << p.y();
    // The sibling beneath shows through where it lies under the glass.
    EXPECT_EQ(screen.pixel(55, 55) & 0xFFFFFF, 0x3399CCu);
}

TEST_F(GlassTest, EachRasterOperationOnAKnownBackground)
{
    TakeBackground();
    const TColor glassColour = RGB(0x5A, 0xC3, 0x96);
    const QRgb c = ToQColor(glassColour).rgb() & 0xFFFFFF;
    using TRule = std::function<QRgb(QRgb)>;
    struct TCase {
        TGlassStyle Style;
        TRule Result;
    };
    const TCase cases[] = {
        {gsBlackness, [](QRgb) { return 0u; }},
        {gsDstInvert, [c](QRgb) { return ~c; }},
        {gsMergeCopy, [c](QRgb s) { return s & c; }},
        {gsMergePaint, [c](QRgb s) { return ~s | c; }},
        {gsNotSrcCopy, [](QRgb s) { return ~s; }},
        {gsNotSrcErase, [c](QRgb s) { return ~(s | c); }},
        {gsPatCopy, [c](QRgb) { return c; }},
        {gsPatInvert, [](QRgb) { return 0u; }},
        {gsPatPaint, [c](QRgb s) { return c | ~s; }},
        {gsSrcAnd, [c](QRgb s) { return s & c; }},
        {gsSrcCopy, [](QRgb s) { return s; }},
        {gsSrcErase, [c](QRgb s) { return s & ~c; }},
        {gsSrcInvert, [c](QRgb s) { return s ^ c; }},
        {gsSrcPaint, [c](QRgb s) { return s | c; }},
        {gsWhiteness, [](QRgb) { return 0xFFFFFFu; }},
    };
    glass->setColor(glassColour);
    // One sample on the sibling, then one in each of the four window quarters.
    const QPoint samples[] = {QPoint(55, 55), QPoint(70, 70), QPoint(120, 70), QPoint(70, 120), QPoint(140, 140)};
    for (const TCase& testCase : cases) {
        glass->setGlassStyle(testCase.Style);
        const QImage screen = Snapshot(window);
        for (const QPoint p : samples)
            EXPECT_EQ(screen.pixel(p) & 0xFFFFFF, testCase.Result(Background(p.x(), p.y())) & 0xFFFFFF)
                << "style " << testCase.Style << " at " << p.x() << "," << p.y();
    }
}

TEST_F(GlassTest, PatInvertIsBlackWhateverTheColour)
{
    glass->setGlassStyle(gsPatInvert);
    // gsPatInvert gives black at the centre for a white, an arbitrary and a system colour alike.
    for (const TColor colour : {clWhite, RGB(0x12, 0x34, 0x56), clBtnFace}) {
        glass->setColor(colour);
        EXPECT_EQ(OnScreen(100, 100), 0u);
    }
}

TEST_F(GlassTest, Ctl3DDrawsARaisedEdgeOnTheOutermostRing)
{
    TakeBackground();
    glass->setCtl3D(true);
    const QImage screen = Snapshot(window);
    const QRgb highlight = ToQColor(clBtnHighlight).rgb() & 0xFFFFFF;
    const QRgb shadow = ToQColor(clBtnShadow).rgb() & 0xFFFFFF;
    // The outermost ring is a one-pixel raised edge: highlight on the top and left, shadow on the
    // right and bottom. One pixel further in, at (51,51), the background still shows.
    EXPECT_EQ(screen.pixel(50, 50) & 0xFFFFFF, highlight);
    EXPECT_EQ(screen.pixel(100, 50) & 0xFFFFFF, highlight);
    EXPECT_EQ(screen.pixel(50, 100) & 0xFFFFFF, highlight);
    EXPECT_EQ(screen.pixel(149, 100) & 0xFFFFFF, shadow);
    EXPECT_EQ(screen.pixel(100, 149) & 0xFFFFFF, shadow);
    EXPECT_EQ(screen.pixel(51, 51) & 0xFFFFFF, Background(51, 51));
}

TEST_F(GlassTest, ChildrenSitOnTopAndPaintedComesLast)
{
    QWidget child(glass);
    child.setGeometry(10, 10, 20, 20);
    child.setAutoFillBackground(true);
    QPalette palette = child.palette();
    palette.setColor(QPalette::Window, Qt::red);
    child.setPalette(palette);
    child.show();
    // The child at glass (10,10) spans window points 60 to 80, so (65,65) shows its red. What the
    // painted handler fills at glass (80,80) shows at window (130,130) to (135,135).
    QObject::connect(glass, &TGlass::painted, [](QPainter& painter) { painter.fillRect(80, 80, 5, 5, Qt::blue); });
    const QImage screen = Snapshot(window);
    EXPECT_EQ(screen.pixel(65, 65) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(screen.pixel(132, 132) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(GlassTest, AssigningTheCurrentValueDoesNotRepaint)
{
    int paints = 0;
    QObject::connect(glass, &TGlass::painted, [&paints](QPainter&) { ++paints; });
    // Processes pending paints first, so the count that follows starts from zero.
    QApplication::processEvents();
    paints = 0;
    // White and gsSrcAnd are already the current values, so these setters must schedule no paint.
    // Changing the style to gsSrcCopy must cause at least one.
    glass->setColor(clWhite);
    glass->setGlassStyle(gsSrcAnd);
    QApplication::processEvents();
    EXPECT_EQ(paints, 0);
    glass->setGlassStyle(gsSrcCopy);
    QApplication::processEvents();
    EXPECT_GE(paints, 1);
}

TEST(GlassStyleTest, RasterOperationCodes)
{
    EXPECT_EQ(GlassRasterOperation(gsBlackness), 0x00000042u);
    EXPECT_EQ(GlassRasterOperation(gsSrcAnd), 0x008800C6u);
    EXPECT_EQ(GlassRasterOperation(gsWhiteness), 0x00FF0062u);
    TGlass glass;
    // A glass created without a parent starts at 100x100, with style gsSrcAnd and colour white.
    EXPECT_EQ(glass.size(), QSize(100, 100));
    EXPECT_EQ(glass.glassStyle(), gsSrcAnd);
    EXPECT_EQ(glass.color(), clWhite);
}

} // namespace

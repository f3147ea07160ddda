/*
 * Tests for the drawing helpers shared by the flat controls. Each helper is called directly on
 * small images filled with one colour, then single pixels are compared with the expected result.
 * The helpers covered are DrawFrame3D rings, the embossed MakeDisabledGlyph picture, TernaryRop
 * truth tables, CalcGlyphLayout placement of glyph and caption, and PaintParentBackground, which
 * copies what a parent paints under a child.
 */
#include "ControlTestSupport.h"
#include "FlatUtilitys.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr TColor Red = TColor(0x0000FF);
constexpr TColor Blue = TColor(0xFF0000);
constexpr TColor Grey = TColor(0x808080);

// Uses RGB32 so every pixel is opaque, which keeps exact colour comparisons against TColor values
// stable.
QImage Canvas(int width, int height, TColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(colour));
    return image;
}

TEST(DrawFrame3DTest, NestedRingsLightTopLeftDarkBottomRight)
{
    QImage image = Canvas(10, 8, Grey);
    {
        QPainter painter(&image);
        // Two rings are drawn. The first colour goes on the top and left edges and the second on
        // the bottom and right, with the rings stepping inward one pixel each.
        DrawFrame3D(painter, image.rect(), Red, Blue, 2);
    }
    struct TPixel {
        int X, Y;
        TColor Expected;
    };
    const TPixel pixels[] = {
        {0, 0, Red},  {4, 0, Red},  {8, 0, Red},  {0, 4, Red},  // outer ring, top and left
        {9, 0, Blue}, {9, 4, Blue}, {9, 7, Blue}, {4, 7, Blue}, // right and bottom
        {0, 7, Blue},                                           // bottom-left corner: bottom colour
        {1, 1, Red},  {7, 1, Red},  {1, 5, Red},                // inner ring
        {8, 1, Blue}, {8, 6, Blue}, {1, 6, Blue},
        {2, 2, Grey}, {7, 5, Grey},                             // inside: untouched
    };
    for (const TPixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
        EXPECT_EQ(PixelColor(image, p.X, p.Y), p.Expected);
    }
}

TEST(DrawFrame3DTest, WidthZeroOrAnEmptyRectangleDrawsNothing)
{
    QImage image = Canvas(6, 6, Grey);
    {
        QPainter painter(&image);
        DrawFrame3D(painter, image.rect(), Red, Blue, 0);
        // A zero ring count or a zero-sized rectangle must leave the canvas exactly as it was.
        DrawFrame3D(painter, QRect(2, 2, 0, 0), Red, Blue, 3);
    }
    EXPECT_EQ(image, Canvas(6, 6, Grey));
}

TEST(DrawFrame3DTest, MoreRingsThanRoomStopsAtTheCentre)
{
    QImage image = Canvas(4, 4, Grey);
    {
        QPainter painter(&image);
        // On a 4x4 canvas only two rings fit. The second ring covers (1,1) to (2,2), with its
        // top-left in the first colour and its bottom-right in the second.
        DrawFrame3D(painter, image.rect(), Red, Blue, 10);
    }
    EXPECT_EQ(PixelColor(image, 1, 1), Red);
    EXPECT_EQ(PixelColor(image, 2, 2), Blue);
}

TEST(MakeDisabledGlyphTest, MarkPixelsAreEmbossedOnTheBackColour)
{
    QImage source = Canvas(6, 5, clWhite);
    source.setPixelColor(2, 2, Qt::black);
    source.setPixelColor(3, 2, Qt::black);
    source.setPixelColor(5, 4, Qt::black); // its highlight falls outside
    const TColor back = TColor(0x00FF00);
    // Pixels in the mark colour (black) become the shadow colour (Blue) in place, and each casts
    // the highlight colour (Red) one pixel down and to the right. Everything else becomes the back
    // colour.
    const QImage result = MakeDisabledGlyph(source, clBlack, back, Red, Blue, true);
    ASSERT_EQ(result.size(), source.size());
    EXPECT_EQ(PixelColor(result, 2, 2), Blue);
    EXPECT_EQ(PixelColor(result, 3, 2), Blue);
    EXPECT_EQ(PixelColor(result, 5, 4), Blue);
    // (3,3) and (4,3) are the highlights of the marks at (2,2) and (3,2). The highlight of (5,4)
    // would land at (6,5), outside the 6x5 image.
    EXPECT_EQ(PixelColor(result, 3, 3), Red);
    EXPECT_EQ(PixelColor(result, 4, 3), Red);
    int backPixels = 0;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            backPixels += PixelColor(result, x, y) == back ? 1 : 0;
    // Of 30 pixels, 3 are shadow and 2 are highlight, which leaves 25 in the back colour.
    EXPECT_EQ(backPixels, 30 - 5);
}

TEST(MakeDisabledGlyphTest, WithoutHighlightOnlyTheShadowIsDrawn)
{
    QImage source = Canvas(4, 4, clWhite);
    source.setPixelColor(1, 1, Qt::black);
    const QImage result = MakeDisabledGlyph(source, clBlack, clWhite, Red, Blue, false);
    EXPECT_EQ(PixelColor(result, 1, 1), Blue);
    // With the highlight flag off, the pixel below and right of the mark keeps the back colour.
    EXPECT_EQ(PixelColor(result, 2, 2), clWhite);
}

TEST(MakeDisabledGlyphTest, EmptySourceGivesEmptyPicture)
{
    EXPECT_TRUE(MakeDisabledGlyph(QImage(), clBlack, clWhite, Red, Blue, true).isNull());
}

TEST(TernaryRopTest, TruthTableOverPatternSourceDestination)
{
    // Bits 16 to 23 of the code hold the truth table. With pattern 0xF0, source 0xCC and
    // destination 0xAA, each result bit reads one table bit, so the low byte equals the table.
    EXPECT_EQ(TernaryRop(0x00CC0020, 0xF0, 0xCC, 0xAA) & 0xFF, 0xCCu); // SRCCOPY
    EXPECT_EQ(TernaryRop(0x00F00021, 0xF0, 0xCC, 0xAA) & 0xFF, 0xF0u); // PATCOPY
    EXPECT_EQ(TernaryRop(0x00550009, 0xF0, 0xCC, 0xAA) & 0xFF, 0x55u); // DSTINVERT
    // With the classic operands every code yields its own truth table.
    for (std::uint32_t table = 0; table < 256; ++table)
        EXPECT_EQ(TernaryRop(table << 16, 0xF0, 0xCC, 0xAA) & 0xFF, table);
}

// One row of the table below: the layout, margin and spacing passed in and the expected top-left
// of the glyph.
struct TLayoutCase {
    TButtonLayout Layout;
    int Margin, Spacing;
    QPoint ExpectedGlyph;
};

TEST(CalcGlyphLayoutTest, GlyphWithoutCaptionTable)
{
    const QFontMetrics metrics(QApplication::font());
    const QImage glyph = Canvas(16, 16, clWhite);
    const QRect client(0, 0, 100, 60);
    // A margin of -1 centres the 16-pixel glyph in the 100x60 client: (100-16)/2 = 42 and
    // (60-16)/2 = 22. A margin of 5 on the right gives 100-5-16 = 79, and a bottom margin of 5
    // gives 60-5-16 = 39.
    const TLayoutCase cases[] = {
        {blGlyphTop, -1, 4, {42, 22}},   // no caption: spacing 0, so the glyph is centred
        {blGlyphLeft, -1, -1, {42, 22}},
        {blGlyphLeft, 5, -1, {5, 22}},
        {blGlyphRight, 5, 4, {79, 22}},
        {blGlyphTop, 5, 4, {42, 5}},
        {blGlyphBottom, 5, 4, {42, 39}},
        {blGlyphBottom, 0, -1, {42, 44}},
    };
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Layout << " " << c.Margin << " " << c.Spacing);
        const TGlyphLayout layout = CalcGlyphLayout(metrics, client, QPoint(), QString(), glyph, 1, c.Margin,
                                                    c.Spacing, c.Layout);
        EXPECT_EQ(layout.GlyphPos, c.ExpectedGlyph);
        EXPECT_TRUE(layout.CaptionRect.isEmpty());
    }
}

TEST(CalcGlyphLayoutTest, ClientOriginOffsetAndNumberOfGlyphs)
{
    const QFontMetrics metrics(QApplication::font());
    const QImage fourImages = Canvas(64, 16, clWhite);
    // Four images side by side in a 64-wide picture make the glyph 16 wide. The position adds the
    // client's top-left (10,20) and the offset (1,1) to the centred (42,22).
    const TGlyphLayout layout = CalcGlyphLayout(metrics, QRect(10, 20, 100, 60), QPoint(1, 1), QString(), fourImages,
                                                4, -1, -1, blGlyphTop);
    EXPECT_EQ(layout.GlyphPos, QPoint(42 + 11, 22 + 21));
}

TEST(CalcGlyphLayoutTest, MarginMinusOneCentresGlyphAndCaptionTogether)
{
    const QFontMetrics metrics(QApplication::font());
    const QImage glyph = Canvas(16, 16, clWhite);
    const QRect client(0, 0, 120, 40);
    const TGlyphLayout layout = CalcGlyphLayout(metrics, client, QPoint(), "Go", glyph, 1, -1, 4, blGlyphLeft);
    const int textWidth = metrics.horizontalAdvance("Go");
    EXPECT_EQ(layout.CaptionRect.width(), textWidth);
    // The caption starts after the glyph width plus the spacing of 4, and the whole group is
    // centred so the left and right gaps differ by at most 1.
    EXPECT_EQ(layout.CaptionRect.left(), layout.GlyphPos.x() + 16 + 4);
    const int leftGap = layout.GlyphPos.x();
    const int rightGap = client.width() - (layout.CaptionRect.left() + textWidth);
    EXPECT_LE(std::abs(leftGap - rightGap), 1);
    // Vertical centring rounds up: (40-16+1)/2 = 12 for the glyph, and the same formula applies to
    // the caption with the font height.
    EXPECT_EQ(layout.GlyphPos.y(), (40 - 16 + 1) / 2);
    EXPECT_EQ(layout.CaptionRect.top(), (40 - metrics.height() + 1) / 2);
}

TEST(CalcGlyphLayoutTest, BothMinusOneSplitsTheRoomInThree)
{
    const QFontMetrics metrics(QApplication::font());
    const QImage glyph = Canvas(16, 16, clWhite);
    const TGlyphLayout layout = CalcGlyphLayout(metrics, QRect(0, 0, 120, 40), QPoint(), "Go", glyph, 1, -1, -1,
                                                blGlyphLeft);
    // With margin and spacing both -1, the free width is split into three equal gaps: before the
    // glyph, between the glyph and the caption, and after the caption.
    const int third = (120 - 16 - metrics.horizontalAdvance("Go")) / 3;
    EXPECT_EQ(layout.GlyphPos.x(), third);
    EXPECT_EQ(layout.CaptionRect.left(), third + 16 + third);
}

TEST(CalcGlyphLayoutTest, CaptionIsMeasuredAsOneLineWithoutTheAcceleratorMark)
{
    const QFontMetrics metrics(QApplication::font());
    const TGlyphLayout broken = CalcGlyphLayout(metrics, QRect(0, 0, 200, 60), QPoint(), "First\nSecond", QImage(), 1,
                                                -1, -1, blGlyphTop);
    // A line break does not add a second line: the caption's height stays one line of the font.
    EXPECT_EQ(broken.CaptionRect.height(), metrics.height());
    const TGlyphLayout marked = CalcGlyphLayout(metrics, QRect(0, 0, 200, 60), QPoint(), "&Save", QImage(), 1, -1,
                                                -1, blGlyphTop);
    const TGlyphLayout plain = CalcGlyphLayout(metrics, QRect(0, 0, 200, 60), QPoint(), "Save", QImage(), 1, -1, -1,
                                               blGlyphTop);
    // The '&' accelerator mark is not measured, so "&Save" takes the same rectangle as "Save".
    EXPECT_EQ(marked.CaptionRect, plain.CaptionRect);
}

// A parent that paints a red square at (10, 10) on a green field.
class TPatternedParent : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::green);
        painter.fillRect(10, 10, 10, 10, Qt::red);
    }
};

TEST(PaintParentBackgroundTest, ChildGetsWhatTheParentPaintsUnderIt)
{
    TPatternedParent parent;
    parent.resize(50, 50);
    QWidget child(&parent);
    child.setGeometry(5, 5, 20, 20);
    QImage image = Canvas(20, 20, Blue);
    {
        QPainter painter(&image);
        // The child sits at (5,5) in its parent, so the parent's red square at 10 to 19 shows at
        // child points 5 to 14. The green field shows everywhere else.
        PaintParentBackground(&child, painter);
    }
    EXPECT_EQ(PixelColor(image, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(PixelColor(image, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(PixelColor(image, 14, 14), RGB(255, 0, 0));
    EXPECT_EQ(PixelColor(image, 15, 15), RGB(0, 255, 0));
}

TEST(PaintParentBackgroundTest, WithoutParentTheCanvasIsUntouched)
{
    QWidget orphan;
    orphan.resize(10, 10);
    QImage image = Canvas(10, 10, Blue);
    {
        QPainter painter(&image);
        // A widget with no parent has nothing beneath it to copy, so the blue canvas stays as it
        // was.
        PaintParentBackground(&orphan, painter);
    }
    EXPECT_EQ(image, Canvas(10, 10, Blue));
}

} // namespace

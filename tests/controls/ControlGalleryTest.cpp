// Renders every control in each of its states into PNG files under
// <build>/control-gallery, so that a person can look at them side by side,
// and checks in each picture the pixels that tell its state from the others.
#include "ControlTestSupport.h"
#include "Glass.h"
#include "MouseEffectImage.h"
#include "TFlatButtonUnit.h"
#include "TFlatCheckBoxUnit.h"
#include "TFlatEditUnit.h"
#include "TFlatMemoUnit.h"
#include "TwoStatesPicButton.h"

#include <QDir>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// Ends with a slash, so the helpers only append the picture's name and ".png".
const QString GalleryFolder = QString(PICTAVO_BUILD_DIR) + "/control-gallery/";

// A window with a diagonal gradient and stripes, so that see-through controls show what lies beneath.
class TBackdrop : public QWidget {
protected:
    // Paints the gradient from the top-left to the bottom-right corner, then a 6-pixel, half
    // see-through white stripe every 24 pixels. The glass test relies on x = 50 lying on the
    // stripe from 48 to 53 and on x = 70 lying between stripes.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(0x2A, 0x6F, 0xB0));
        gradient.setColorAt(1, QColor(0xF2, 0xC1, 0x4E));
        painter.fillRect(rect(), gradient);
        for (int x = 0; x < width(); x += 24)
            painter.fillRect(x, 0, 6, height(), QColor(0xFF, 0xFF, 0xFF, 90));
    }
};

// Every test builds its controls on `window`, a 480 x 320 backdrop that SetUp shows active, and
// reads its checks back from the saved pictures.
class ControlGalleryTest : public ::testing::Test {
protected:
    // The folder is made first so that no save fails. The pointer is moved away before the window
    // shows, so no control under it starts hot. ASSERT stops the test if either step fails.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(GalleryFolder));
        window.resize(480, 320);
        MovePointerAway();
        ASSERT_TRUE(ShowActive(window));
    }

    // Saves the widget's picture, once its pending layout and paint events
    // are handled, and gives it back.
    static QImage Save(QWidget& widget, const QString& name)
    {
        // Handling events first lets a state change made just before, such as setDown or setFocus,
        // reach the picture. A failed save is reported with the file's name, but the picture is
        // still returned, so the pixel checks run anyway.
        QApplication::processEvents();
        const QImage image = Snapshot(widget);
        EXPECT_TRUE(image.save(GalleryFolder + name + ".png")) << name.toStdString();
        return image;
    }

    // What the window shows where `widget` lies, see-through parts included,
    // with a margin of InPlaceMargin pixels; saved and given back.
    QImage SaveInPlace(QWidget& widget, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = Beneath(widget);
        EXPECT_TRUE(image.save(GalleryFolder + name + ".png")) << name.toStdString();
        return image;
    }

    // What the window shows now where `widget` lies, with the margin of SaveInPlace.
    QImage Beneath(QWidget& widget)
    {
        // The control's origin is mapped into window coordinates, and the window is grabbed rather
        // than the control, so whatever the window paints beneath a see-through control is
        // included. Example: a control at (40, 40) sized 160 x 100 gives the window area (36, 36)
        // sized 168 x 108.
        const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
        // RGB32 makes every pixel opaque, so it compares with colours of full alpha.
        return window.grab(area.adjusted(-InPlaceMargin, -InPlaceMargin, InPlaceMargin, InPlaceMargin))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Control pixel (x, y) lies at (x + InPlaceMargin, y + InPlaceMargin) in the pictures of
    // SaveInPlace and Beneath.
    static constexpr int InPlaceMargin = 4;

    // A panel in the controls' usual face colour across the top of the window, `height` high.
    QWidget* ShowFacePanel(int height)
    {
        // The panel is owned by the window and spans its full width; a height of 320 covers the
        // whole window.
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 480, height);
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        // Uses the same value as `face` in FlatEditAndMemo, so the unfocused fill of the flat
        // controls matches the panel.
        palette.setColor(QPalette::Window, ToQColor(TColor(0xE1EAEB)));
        panel->setPalette(palette);
        panel->show();
        return panel;
    }

    // A focusable widget on `panel` that takes the focus, so that no control starts focused.
    static QWidget* ShowFocusSink(QWidget* panel)
    {
        // Taking the focus here keeps it off the controls made after the sink until a test moves
        // it on purpose.
        auto* sink = new QWidget(panel);
        sink->setFocusPolicy(Qt::StrongFocus);
        sink->show();
        sink->setFocus();
        return sink;
    }

    // Saves `control` with the pointer over `at` as `hotName`, held down there
    // as `pressedName`, then releases the button; gives back both pictures.
    static std::pair<QImage, QImage> SaveHotAndPressed(QWidget& control, QPoint at, const QString& hotName,
                                                       const QString& pressedName)
    {
        // The pointer is placed before the press, so the hot picture shows the state a real click
        // passes through. The release at the end leaves the control up for the steps that follow,
        // though a click may change a toggling control.
        MovePointer(&control, at);
        const QImage hot = Save(control, hotName);
        QTest::mousePress(&control, Qt::LeftButton, {}, at);
        const QImage pressed = Save(control, pressedName);
        QTest::mouseRelease(&control, Qt::LeftButton, {}, at);
        return {hot, pressed};
    }

    // Its children, such as the panels made with new, are deleted with it at the end of each test.
    TBackdrop window;
};

// Three distinct fill colours for the picture buttons' pictures, so one pixel tells which picture
// is drawn.
const QColor RestColour(0x40, 0x60, 0x90);
const QColor OverColour(0x30, 0x90, 0x50);
const QColor DownColour(0x90, 0x30, 0x30);

// The whole 72 x 24 pixmap is filled before the text is centred, so a corner pixel such as (2, 2)
// keeps `colour` for any short caption.
QPixmap Labelled(const QString& text, QColor colour)
{
    QPixmap pixmap(72, 24);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

// A 16 x 16 glyph on magenta, with its bottom-left pixel set to magenta again. FlatButton looks
// for the light-blue block: it must be present when the button is enabled and absent once the
// glyph is drawn greyed.
QImage SaveGlyph()
{
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    QPainter painter(&glyph);
    painter.fillRect(2, 2, 12, 12, Qt::black);
    painter.fillRect(4, 2, 8, 5, QColor(0x80, 0xC0, 0xFF));
    painter.fillRect(5, 10, 6, 4, Qt::white);
    painter.fillRect(0, 15, 1, 1, Qt::magenta);
    return glyph;
}

// The darkest channel value in the picture (text is the darkest there is).
int DarkestValue(const QImage& image)
{
    // Starting at 255 means an empty picture gives 255. value() is the largest of the three
    // channels, so a pixel counts as dark only when all of its channels are low.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).value());
    return darkest;
}

// Whether any pixel of the picture has `colour`.
bool Shows(const QImage& image, QColor colour)
{
    // Only an exact match counts, so a blended or antialiased shade of `colour` is not found.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The top-left corner of the pixels of `colour`; (-1, -1) when there are none.
QPoint FirstOf(const QImage& image, QColor colour)
{
    // x and y are found separately: y is the first row that holds `colour`, and x is the leftmost
    // column in any row. The point may therefore lack the colour itself; for example, matches at
    // (5, 2) and (3, 4) give (3, 2).
    QPoint first(-1, -1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                first.setX(first.x() < 0 ? x : std::min(first.x(), x));
                first.setY(first.y() < 0 ? y : first.y());
            }
    return first;
}

// How many pixels of row `y` are light.
int LightPixelsInRow(const QImage& image, int y)
{
    // A lightness above 200 out of 255 counts as light; each such pixel adds one.
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y).lightness() > 200;
    return count;
}

// A picture button's focus mark: light dots along the row one pixel inside
// the top edge, while the edge itself and the middle stay as without the focus.
void ExpectFocusMark(const QImage& focused, const QImage& unfocused)
{
    // Without focus, row 1 must hold no light pixel, so the light dots in the focused picture come
    // from the mark. More than a quarter of the width must be lit, which for a 72-pixel picture
    // means over 18 pixels.
    EXPECT_EQ(LightPixelsInRow(unfocused, 1), 0);
    EXPECT_GT(LightPixelsInRow(focused, 1), focused.width() / 4);
    // The corner and the centre must be unchanged, which shows that the mark adds dots and does
    // not swap the picture.
    EXPECT_EQ(focused.pixelColor(0, 0), unfocused.pixelColor(0, 0));
    const QPoint middle(focused.width() / 2, focused.height() / 2);
    EXPECT_EQ(focused.pixelColor(middle), unfocused.pixelColor(middle));
}

TEST_F(ControlGalleryTest, PictureButtons)
{
    // Shows the up picture until setDownState(true) and the down picture after it. The focused
    // picture is taken while the button is down, so the mark is compared with `down`.
    TTwoStatesPicButton tab(&window);
    tab.move(20, 20);
    tab.setUpPicture(Labelled("Up", RestColour));
    tab.setDownPicture(Labelled("Down", DownColour));
    tab.show();
    const QImage up = Save(tab, "two-states-up");
    tab.setDownState(true);
    const QImage down = Save(tab, "two-states-down");
    // The tab stop is set before the focus is given with TabFocusReason.
    tab.setTabStop(true);
    tab.setFocus(Qt::TabFocusReason);
    const QImage downFocused = Save(tab, "two-states-down-focused");
    EXPECT_EQ(up.pixelColor(2, 2), RestColour);
    EXPECT_EQ(down.pixelColor(2, 2), DownColour);
    ExpectFocusMark(downFocused, down);

    TMouseEffectImage effect(&window);
    effect.move(20, 80);
    effect.setOriginPicture(Labelled("Rest", RestColour));
    effect.setOverPicture(Labelled("Over", OverColour));
    effect.setDownPicture(Labelled("Pressed", DownColour));
    effect.show();
    const QImage rest = Save(effect, "mouse-effect-rest");
    // (10, 10) lies inside the 72 x 24 picture, away from the corner pixel that is checked below.
    const auto [over, pressed] = SaveHotAndPressed(effect, QPoint(10, 10), "mouse-effect-over", "mouse-effect-pressed");
    // The pointer is moved away before focusing, so the focused picture is the rest picture plus
    // the mark, as ExpectFocusMark requires.
    MovePointerAway();
    effect.setTabStop(true);
    effect.setFocus(Qt::TabFocusReason);
    const QImage restFocused = Save(effect, "mouse-effect-focused");
    EXPECT_EQ(rest.pixelColor(2, 2), RestColour);
    EXPECT_EQ(over.pixelColor(2, 2), OverColour);
    EXPECT_EQ(pressed.pixelColor(2, 2), DownColour);
    ExpectFocusMark(restFocused, rest);
}

TEST_F(ControlGalleryTest, GlassInEveryStyle)
{
    TGlass glass(&window);
    glass.setGeometry(40, 40, 160, 100);
    // Taken before the glass shows, so it holds the backdrop alone, the `s` of every formula.
    const QImage backdrop = Beneath(glass);
    const QColor colour(0xC8, 0xE6, 0xFF);
    glass.setColor(FromQColor(colour));
    glass.show();
    // Each style combines, channel by channel, the backdrop beneath (s) with
    // the glass colour (c), which is also what the glass starts from.
    struct TStyle {
        const char* name;
        int (*channel)(int s, int c);
    };
    // The loop indexes this table by the enum value, so its entries must follow the order of
    // TGlassStyle from gsBlackness to gsWhiteness. Each lambda gives one channel from 0 to 255.
    // Masking with 255 keeps a complement within a byte: ~0x30 & 255 = 0xCF.
    const TStyle styles[] = {
        {"blackness", [](int, int) { return 0; }},
        {"dst-invert", [](int, int c) { return ~c & 255; }},
        {"merge-copy", [](int s, int c) { return s & c; }},
        {"merge-paint", [](int s, int c) { return (~s | c) & 255; }},
        {"not-src-copy", [](int s, int) { return ~s & 255; }},
        {"not-src-erase", [](int s, int c) { return ~(s | c) & 255; }},
        {"pat-copy", [](int, int c) { return c; }},
        {"pat-invert", [](int, int) { return 0; }},
        {"pat-paint", [](int s, int c) { return (c | ~s) & 255; }},
        {"src-and", [](int s, int c) { return s & c; }},
        {"src-copy", [](int s, int) { return s; }},
        {"src-erase", [](int s, int c) { return s & ~c & 255; }},
        {"src-invert", [](int s, int c) { return s ^ c; }},
        {"src-paint", [](int s, int c) { return s | c; }},
        {"whiteness", [](int, int) { return 255; }},
    };
    for (int style = gsBlackness; style <= gsWhiteness; ++style) {
        glass.setGlassStyle(static_cast<TGlassStyle>(style));
        const QImage image =
            SaveInPlace(glass, QString("glass-%1-%2").arg(style, 2, 10, QChar('0')).arg(styles[style].name));
        // The glass starts at x = 40. Its x = 10 is window x 50, on the stripe from 48 to 53, and
        // its x = 30 is window x 70, between stripes. Checking both shows that the style uses the
        // backdrop and not a single colour.
        for (const QPoint at : {QPoint(10, 50), QPoint(30, 50)}) { // on a stripe and beside it
            // Shifted by the margin, since both pictures are taken with it.
            const QPoint p = at + QPoint(InPlaceMargin, InPlaceMargin);
            const QColor s = backdrop.pixelColor(p);
            const auto channel = styles[style].channel;
            // Each expected channel comes from the matching backdrop and glass channels. For
            // example, src-invert with s = 0x40 and c = 0xC8 expects 0x88.
            EXPECT_EQ(image.pixelColor(p), QColor(channel(s.red(), colour.red()), channel(s.green(), colour.green()),
                                                  channel(s.blue(), colour.blue())))
                << styles[style].name << " at " << at.x() << ", " << at.y();
        }
    }
    // White with src-and turns every channel into s & 255 = s, so inside the frame the backdrop
    // shows unchanged and only the Ctl3D frame differs.
    glass.setColor(clWhite);
    glass.setGlassStyle(gsSrcAnd);
    glass.setCtl3D(true);
    const QImage framed = SaveInPlace(glass, "glass-white-src-and-ctl3d");
    const QPoint corner(InPlaceMargin, InPlaceMargin);
    // The glass is 160 x 100, so its corners are at (4, 4) and (163, 103) in the picture:
    // highlight at the top-left, shadow at the bottom-right.
    EXPECT_EQ(PixelColor(framed, corner.x(), corner.y()), ResolveColor(clBtnHighlight));
    EXPECT_EQ(PixelColor(framed, corner.x() + 159, corner.y() + 99), ResolveColor(clBtnShadow));
    EXPECT_EQ(framed.pixelColor(corner + QPoint(30, 50)), backdrop.pixelColor(corner + QPoint(30, 50)));
}

TEST_F(ControlGalleryTest, FlatEditAndMemo)
{
    // The panel covers the whole window, so the flat controls sit on the face colour and their
    // fill is compared with `face`.
    QWidget* panel = ShowFacePanel(320);
    QWidget* focusSink = ShowFocusSink(panel);

    TFlatEdit edit(panel);
    edit.move(20, 20);
    edit.setText("Summer 2024");
    edit.show();
    // Taken while the sink holds the focus, so the edit shows its unfocused look.
    const QImage rest = Save(edit, "flat-edit-rest");
    edit.setFocus();
    const QImage focused = Save(edit, "flat-edit-focused");
    // Once disabled, the focused look is gone and the fill at (2, 2) returns to the face colour.
    edit.setEnabled(false);
    const QImage disabled = Save(edit, "flat-edit-disabled");
    const TColor face(0xE1EAEB);
    const TColor border(0x8396A0);
    EXPECT_EQ(PixelColor(rest, 0, 0), border);
    EXPECT_EQ(PixelColor(rest, 2, 2), face);
    EXPECT_EQ(PixelColor(focused, 2, 2), clWhite);
    EXPECT_EQ(PixelColor(disabled, 2, 2), face);
    // Greyed text is lighter, so the darkest pixel of the disabled picture has a higher value than
    // at rest.
    EXPECT_GT(DarkestValue(disabled), DarkestValue(rest)); // greyed text

    TFlatMemo memo(panel);
    memo.move(20, 60);
    memo.setPlainText("Photos from the coast,\nthe harbour and the old town.");
    memo.show();
    // The focus goes back to the sink, so the memo's rest and hot pictures are unfocused and the
    // white fill of the hot picture comes from the pointer alone.
    focusSink->setFocus();
    const QImage memoRest = Save(memo, "flat-memo-rest");
    MovePointer(&memo, QPoint(20, 20));
    const QImage memoHot = Save(memo, "flat-memo-hot");
    // With no wrap and both bars always on, both bars show even though the short text needs
    // neither.
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QImage scrollBars = Save(memo, "flat-memo-scroll-bars");
    EXPECT_EQ(PixelColor(memoRest, 0, 0), border);
    EXPECT_EQ(PixelColor(memoRest, 2, 2), face);
    EXPECT_EQ(PixelColor(memoHot, 2, 2), clWhite);
    // Inside the frame at the right and the bottom the bars replace the white text area.
    const QPoint rightBar(memo.width() - 8, memo.height() / 2);
    const QPoint bottomBar(memo.width() / 2, memo.height() - 8);
    // These points are checked on the hot picture, where the fill is white, so a pixel that is not
    // white at the same point in the scroll-bar picture can only be a bar.
    EXPECT_EQ(PixelColor(memoHot, rightBar.x(), rightBar.y()), clWhite);
    EXPECT_EQ(PixelColor(memoHot, bottomBar.x(), bottomBar.y()), clWhite);
    EXPECT_EQ(PixelColor(scrollBars, 0, 0), border);
    EXPECT_NE(PixelColor(scrollBars, rightBar.x(), rightBar.y()), clWhite);
    EXPECT_NE(PixelColor(scrollBars, bottomBar.x(), bottomBar.y()), clWhite);
}

TEST_F(ControlGalleryTest, FlatButton)
{
    QWidget* panel = ShowFacePanel(320);

    TFlatButton button(panel);
    button.setGeometry(20, 20, 90, 50);
    button.setCaption("&Save");
    button.setGlyph(SaveGlyph());
    button.show();
    const QImage up = Save(button, "flat-button-up");
    const auto [hot, down] = SaveHotAndPressed(button, QPoint(10, 10), "flat-button-hot", "flat-button-down");
    // The pointer moves away so the default picture is not hot. Clearing the focus, which the
    // press gave the button, keeps the focused look out as well.
    MovePointerAway();
    button.setDefault(true);
    button.clearFocus();
    const QImage byDefault = Save(button, "flat-button-default");
    // Group 1 with setDown(true) latches the button, so the exclusive picture shows the down
    // colour.
    button.setDefault(false);
    button.setGroupIndex(1);
    button.setDown(true);
    const QImage exclusive = Save(button, "flat-button-exclusive");
    // AllowAllUp goes on first, because in a group without it setDown(false) leaves the button
    // latched.
    button.setAllowAllUp(true);
    button.setDown(false);
    button.setEnabled(false);
    const QImage disabled = Save(button, "flat-button-disabled");
    button.setEnabled(true);
    // The default layout puts the glyph on top. With the glyph at the left, it moves further left
    // and, now beside the caption, lower down; the two FirstOf checks compare exactly that.
    button.setGlyphLayout(blGlyphLeft);
    const QImage glyphLeft = Save(button, "flat-button-glyph-left");

    // The face beside the glyph and caption, the frame's corner and the ring inside it.
    const QPoint face(4, 25);
    EXPECT_EQ(PixelColor(up, face.x(), face.y()), button.color());
    EXPECT_EQ(PixelColor(up, 0, 0), button.colorBorder());
    EXPECT_EQ(PixelColor(up, 1, 1), button.color());
    EXPECT_EQ(PixelColor(hot, face.x(), face.y()), button.colorFocused());
    EXPECT_EQ(PixelColor(hot, 0, 0), clWhite); // raised
    EXPECT_EQ(PixelColor(down, face.x(), face.y()), button.colorDown());
    EXPECT_EQ(PixelColor(down, 0, 0), clBlack); // sunken
    EXPECT_EQ(PixelColor(byDefault, 1, 1), button.colorBorder()); // a 2-pixel frame
    EXPECT_EQ(PixelColor(byDefault, face.x(), face.y()), button.color());
    EXPECT_EQ(PixelColor(exclusive, face.x(), face.y()), button.colorDown());
    EXPECT_EQ(PixelColor(disabled, face.x(), face.y()), button.color());
    const QColor glyphWindow(0x80, 0xC0, 0xFF);
    EXPECT_TRUE(Shows(up, glyphWindow));
    EXPECT_FALSE(Shows(disabled, glyphWindow)); // the glyph is drawn greyed
    EXPECT_LT(FirstOf(glyphLeft, glyphWindow).x(), FirstOf(up, glyphWindow).x());
    EXPECT_GT(FirstOf(glyphLeft, glyphWindow).y(), FirstOf(up, glyphWindow).y());

    // Made on the window itself, not on the panel, so the backdrop is what it shows through.
    TFlatButton seeThrough(&window);
    seeThrough.setGeometry(300, 200, 90, 30);
    seeThrough.setCaption("Browse...");
    seeThrough.setTransparentMode(tmAlways);
    // The panel covers the whole window, so it is hidden while the backdrop under the button's
    // place is grabbed and shown again before the button appears.
    panel->hide(); // the button shows its parent, the window, through itself
    const QImage backdrop = Beneath(seeThrough);
    panel->show();
    seeThrough.show();
    const QImage inPlace = SaveInPlace(seeThrough, "flat-button-see-through");
    // 4 pixels in from the left edge of the 90 x 30 button, at mid-height.
    const QPoint besideCaption(InPlaceMargin + 4, InPlaceMargin + 15);
    EXPECT_EQ(inPlace.pixelColor(besideCaption), backdrop.pixelColor(besideCaption));
    // The pixel also differs from the button's own colour, so its match with the backdrop cannot
    // come from the face.
    EXPECT_NE(PixelColor(inPlace, besideCaption.x(), besideCaption.y()), seeThrough.color());
}

TEST_F(ControlGalleryTest, FlatCheckBox)
{
    // Only 160 high, so the see-through box made later at y = 220 lies on the bare backdrop.
    QWidget* panel = ShowFacePanel(160);
    ShowFocusSink(panel);

    TFlatCheckBox box(panel);
    box.move(20, 20);
    // 17 high, like the see-through box below.
    box.resize(200, 17);
    box.setCaption("&Preview this gallery after building");
    box.show();
    const QImage unchecked = Save(box, "flat-check-box-unchecked");
    box.setChecked(true);
    const QImage checked = Save(box, "flat-check-box-checked");
    const auto [hot, pressed] = SaveHotAndPressed(box, QPoint(5, 8), "flat-check-box-hot", "flat-check-box-pressed");
    MovePointerAway();
    // The click in SaveHotAndPressed may have toggled the box; checking it again makes the
    // disabled picture show the tick.
    box.setChecked(true);
    box.setEnabled(false);
    const QImage disabled = Save(box, "flat-check-box-disabled");
    box.setEnabled(true);
    box.setCheckBoxLayout(checkboxRight);
    const QImage right = Save(box, "flat-check-box-right");
    // Read while the box is at the right of a 200-wide control; the test expects it 12 pixels from
    // the right edge, at (188, 3).
    const QPoint rightBox = box.BoxRect().topLeft();
    // Too narrow to fit the caption on one line and 40 high, so the caption wraps onto a second
    // line.
    box.resize(120, 40);
    box.setCheckBoxLayout(checkboxLeft);
    const QImage wrapped = Save(box, "flat-check-box-wrapped");

    // In the box: a pixel of the fill that the tick leaves free and one of the tick.
    const QPoint fill = QPoint(1, 3) + QPoint(2, 2);
    // With the box at the left, its top-left is (1, 3), so the fill pixel is (3, 5) and the tick
    // pixel (3, 7). Unchecked, both show the fill colour.
    const QPoint tick = QPoint(1, 3) + QPoint(2, 4);
    EXPECT_EQ(PixelColor(unchecked, fill.x(), fill.y()), box.color());
    EXPECT_EQ(PixelColor(unchecked, tick.x(), tick.y()), box.color());
    EXPECT_EQ(PixelColor(checked, fill.x(), fill.y()), box.color());
    EXPECT_EQ(PixelColor(checked, tick.x(), tick.y()), box.colorCheck());
    // Hot changes the fill but keeps the tick colour, and pressed changes the fill again.
    EXPECT_EQ(PixelColor(hot, fill.x(), fill.y()), box.colorFocused());
    EXPECT_EQ(PixelColor(hot, tick.x(), tick.y()), box.colorCheck());
    EXPECT_EQ(PixelColor(pressed, fill.x(), fill.y()), box.colorDown());
    // Disabled draws the tick in the button-shadow colour.
    EXPECT_EQ(PixelColor(disabled, tick.x(), tick.y()), ResolveColor(clBtnShadow));
    EXPECT_EQ(rightBox, QPoint(200 - 12, 3));
    EXPECT_EQ(PixelColor(right, rightBox.x(), rightBox.y()), box.colorBorder());
    EXPECT_EQ(PixelColor(right, rightBox.x() + 2, rightBox.y() + 4), box.colorCheck());
    // (1, 3) is where the box starts when it is at the left; with the box at the right, that pixel
    // shows the face.
    EXPECT_EQ(PixelColor(right, 1, 3), box.color()); // no box at the left
    // Any pixel that is not the face colour, below the first line plus 2 pixels and right of x =
    // 16, past the box, belongs to the wrapped second line.
    const int lineHeight = QFontMetrics(box.font()).height();
    bool secondLine = false;
    for (int y = lineHeight + 2; y < wrapped.height(); ++y)
        for (int x = 16; x < wrapped.width(); ++x)
            secondLine = secondLine || PixelColor(wrapped, x, y) != box.color();
    EXPECT_TRUE(secondLine);

    TFlatCheckBox seeThrough(&window);
    seeThrough.setGeometry(40, 220, 220, 17);
    seeThrough.setCaption("See-through on a picture");
    seeThrough.setTransparent(true);
    seeThrough.setChecked(true);
    const QImage backdrop = Beneath(seeThrough);
    seeThrough.show();
    const QImage inPlace = SaveInPlace(seeThrough, "flat-check-box-see-through");
    // x = 218 of the 220-pixel width lies past the caption's end, where the backdrop must show
    // unchanged.
    const QPoint afterCaption(InPlaceMargin + 218, InPlaceMargin + 8);
    const QPoint seeThroughTick = QPoint(InPlaceMargin, InPlaceMargin) + seeThrough.BoxRect().topLeft() + QPoint(2, 4);
    EXPECT_EQ(inPlace.pixelColor(afterCaption), backdrop.pixelColor(afterCaption));
    EXPECT_EQ(PixelColor(inPlace, seeThroughTick.x(), seeThroughTick.y()), seeThrough.colorCheck());
}

} // namespace

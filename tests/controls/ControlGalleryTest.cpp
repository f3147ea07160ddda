// Renders every control in each of its states into PNG files under
// <build>/control-gallery, so that a person can look at them side by side.
#include "ControlTestSupport.h"
#include "Glass.h"
#include "MouseEffectImage.h"
#include "TFlatButtonUnit.h"
#include "TFlatCheckBoxUnit.h"
#include "TFlatEditUnit.h"
#include "TFlatMemoUnit.h"
#include "TwoStatesPicButton.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QString GalleryFolder = QString(PICTAVO_BUILD_DIR) + "/control-gallery/";

// A window with a diagonal gradient and stripes, so that see-through controls show what lies beneath.
class TBackdrop : public QWidget {
protected:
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

class ControlGalleryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(GalleryFolder));
        window.resize(480, 320);
        MovePointerAway();
        ASSERT_TRUE(ShowActive(window));
    }

    static void Save(QWidget& widget, const QString& name)
    {
        EXPECT_TRUE(widget.grab().save(GalleryFolder + name + ".png")) << name.toStdString();
    }

    // What the window shows where `widget` lies, see-through parts included.
    void SaveInPlace(QWidget& widget, const QString& name)
    {
        const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
        EXPECT_TRUE(window.grab(area.adjusted(-4, -4, 4, 4)).save(GalleryFolder + name + ".png"))
            << name.toStdString();
    }

    // A panel in the controls' usual face colour across the top of the window, `height` high.
    QWidget* ShowFacePanel(int height)
    {
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 480, height);
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, ToQColor(TColor(0xE1EAEB)));
        panel->setPalette(palette);
        panel->show();
        return panel;
    }

    // A focusable widget on `panel` that takes the focus, so that no control starts focused.
    static QWidget* ShowFocusSink(QWidget* panel)
    {
        auto* sink = new QWidget(panel);
        sink->setFocusPolicy(Qt::StrongFocus);
        sink->show();
        sink->setFocus();
        return sink;
    }

    // Saves `control` with the pointer over `at` as `hotName`, held down there
    // as `pressedName`, then releases the button.
    static void SaveHotAndPressed(QWidget& control, QPoint at, const QString& hotName, const QString& pressedName)
    {
        MovePointer(&control, at);
        Save(control, hotName);
        QTest::mousePress(&control, Qt::LeftButton, {}, at);
        Save(control, pressedName);
        QTest::mouseRelease(&control, Qt::LeftButton, {}, at);
    }

    TBackdrop window;
};

QPixmap Labelled(const QString& text, QColor colour)
{
    QPixmap pixmap(72, 24);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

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

TEST_F(ControlGalleryTest, PictureButtons)
{
    TTwoStatesPicButton tab(&window);
    tab.move(20, 20);
    tab.setUpPicture(Labelled("Up", QColor(0x40, 0x60, 0x90)));
    tab.setDownPicture(Labelled("Down", QColor(0x90, 0x30, 0x30)));
    tab.show();
    Save(tab, "two-states-up");
    tab.setDownState(true);
    Save(tab, "two-states-down");

    TMouseEffectImage effect(&window);
    effect.move(20, 80);
    effect.setOriginPicture(Labelled("Rest", QColor(0x40, 0x60, 0x90)));
    effect.setOverPicture(Labelled("Over", QColor(0x30, 0x90, 0x50)));
    effect.setDownPicture(Labelled("Pressed", QColor(0x90, 0x30, 0x30)));
    effect.show();
    Save(effect, "mouse-effect-rest");
    SaveHotAndPressed(effect, QPoint(10, 10), "mouse-effect-over", "mouse-effect-pressed");
}

TEST_F(ControlGalleryTest, GlassInEveryStyle)
{
    TGlass glass(&window);
    glass.setGeometry(40, 40, 160, 100);
    glass.setColor(RGB(0xC8, 0xE6, 0xFF));
    glass.show();
    const char* names[] = {"blackness", "dst-invert", "merge-copy", "merge-paint", "not-src-copy",
                           "not-src-erase", "pat-copy", "pat-invert", "pat-paint", "src-and",
                           "src-copy", "src-erase", "src-invert", "src-paint", "whiteness"};
    for (int style = gsBlackness; style <= gsWhiteness; ++style) {
        glass.setGlassStyle(static_cast<TGlassStyle>(style));
        SaveInPlace(glass, QString("glass-%1-%2").arg(style, 2, 10, QChar('0')).arg(names[style]));
    }
    glass.setColor(clWhite);
    glass.setGlassStyle(gsSrcAnd);
    glass.setCtl3D(true);
    SaveInPlace(glass, "glass-white-src-and-ctl3d");
}

TEST_F(ControlGalleryTest, FlatEditAndMemo)
{
    QWidget* panel = ShowFacePanel(320);
    QWidget* focusSink = ShowFocusSink(panel);

    TFlatEdit edit(panel);
    edit.move(20, 20);
    edit.setText("Summer 2024");
    edit.show();
    Save(edit, "flat-edit-rest");
    edit.setFocus();
    Save(edit, "flat-edit-focused");
    edit.setEnabled(false);
    Save(edit, "flat-edit-disabled");

    TFlatMemo memo(panel);
    memo.move(20, 60);
    memo.setPlainText("Photos from the coast,\nthe harbour and the old town.");
    memo.show();
    focusSink->setFocus();
    Save(memo, "flat-memo-rest");
    MovePointer(&memo, QPoint(20, 20));
    Save(memo, "flat-memo-hot");
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Save(memo, "flat-memo-scroll-bars");
}

TEST_F(ControlGalleryTest, FlatButton)
{
    QWidget* panel = ShowFacePanel(320);

    TFlatButton button(panel);
    button.setGeometry(20, 20, 90, 50);
    button.setCaption("&Save");
    button.setGlyph(SaveGlyph());
    button.show();
    Save(button, "flat-button-up");
    SaveHotAndPressed(button, QPoint(10, 10), "flat-button-hot", "flat-button-down");
    MovePointerAway();
    button.setDefault(true);
    button.clearFocus();
    Save(button, "flat-button-default");
    button.setDefault(false);
    button.setGroupIndex(1);
    button.setDown(true);
    Save(button, "flat-button-exclusive");
    button.setAllowAllUp(true);
    button.setDown(false);
    button.setEnabled(false);
    Save(button, "flat-button-disabled");
    button.setEnabled(true);
    button.setGlyphLayout(blGlyphLeft);
    Save(button, "flat-button-glyph-left");

    TFlatButton seeThrough(&window);
    seeThrough.setGeometry(300, 200, 90, 30);
    seeThrough.setCaption("Browse...");
    seeThrough.setTransparentMode(tmAlways);
    seeThrough.show();
    SaveInPlace(seeThrough, "flat-button-see-through");
}

TEST_F(ControlGalleryTest, FlatCheckBox)
{
    QWidget* panel = ShowFacePanel(160);
    ShowFocusSink(panel);

    TFlatCheckBox box(panel);
    box.move(20, 20);
    box.resize(200, 17);
    box.setCaption("&Preview this gallery after building");
    box.show();
    Save(box, "flat-check-box-unchecked");
    box.setChecked(true);
    Save(box, "flat-check-box-checked");
    SaveHotAndPressed(box, QPoint(5, 8), "flat-check-box-hot", "flat-check-box-pressed");
    MovePointerAway();
    box.setChecked(true);
    box.setEnabled(false);
    Save(box, "flat-check-box-disabled");
    box.setEnabled(true);
    box.setCheckBoxLayout(checkboxRight);
    Save(box, "flat-check-box-right");
    box.resize(120, 40);
    box.setCheckBoxLayout(checkboxLeft);
    Save(box, "flat-check-box-wrapped");

    TFlatCheckBox seeThrough(&window);
    seeThrough.setGeometry(40, 220, 220, 17);
    seeThrough.setCaption("See-through on a picture");
    seeThrough.setTransparent(true);
    seeThrough.setChecked(true);
    seeThrough.show();
    SaveInPlace(seeThrough, "flat-check-box-see-through");
}

} // namespace

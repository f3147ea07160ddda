/*
 * Tests for the flat edit and memo fields: the frame, made of a border line around two face rings;
 * how the face lights on focus and hover; colour inheritance from the parent; derived advanced
 * colours; sizing; memo scroll bars; and Tab handling. The fixture puts two edits, two memos and a
 * plain focusable widget in one active window. The pointer is moved away before showing and the
 * focus goes to the plain widget, so every field starts unlit. Checks read the face at (2,2) and
 * the border at (0,0) from snapshots.
 */
#include "ControlTestSupport.h"
#include "TFlatEditUnit.h"
#include "TFlatMemoUnit.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

constexpr TColor WindowColour = TColor(0xD0E0F0);

// Changes only the Window role of the palette. Fields that follow their parent's colour pick up
// this change.
void SetWindowColour(QWidget& widget, TColor colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    widget.setPalette(palette);
}

class FlatFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        SetWindowColour(window, WindowColour);
        edit1 = new TFlatEdit(&window);
        edit1->move(10, 10);
        edit2 = new TFlatEdit(&window);
        edit2->move(10, 50);
        memo1 = new TFlatMemo(&window);
        memo1->move(200, 10);
        memo2 = new TFlatMemo(&window);
        memo2->move(200, 150);
        other = new QWidget(&window);
        other->setGeometry(10, 200, 50, 50);
        // A focusable widget that is not a field, so tests can take the focus off every edit and
        // memo.
        other->setFocusPolicy(Qt::StrongFocus);
        // Moving the pointer away before the window appears keeps any field from starting lit
        // under it.
        MovePointerAway();
        ASSERT_TRUE(ShowActive(window));
        other->setFocus();
    }

    // The colour of the face rings and of the border line as painted now.
    static TColor Face(QWidget* field) { return PixelColor(Snapshot(*field), 2, 2); }
    // (0,0) is on the one-pixel border line. (2,2) is on the inner face ring, just inside it.
    static TColor Border(QWidget* field) { return PixelColor(Snapshot(*field), 0, 0); }

    QWidget window;
    TFlatEdit* edit1 = nullptr;
    TFlatEdit* edit2 = nullptr;
    TFlatMemo* memo1 = nullptr;
    TFlatMemo* memo2 = nullptr;
    QWidget* other = nullptr;
};

TEST_F(FlatFieldTest, FrameIsABorderLineAroundTwoFaceRings)
{
    const QImage image = Snapshot(*edit1);
    const int w = image.width();
    const int h = image.height();
    // Corners and the top edge midpoint all lie on the outer line, which must show the border
    // colour.
    for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w / 2, 0)})
        EXPECT_EQ(PixelColor(image, p.x(), p.y()), TColor(0x8396A0));
    // Offsets 1 and 2 from each edge are the two face rings. By default they take the parent
    // window's colour.
    for (const QPoint p : {QPoint(1, 1), QPoint(2, 2), QPoint(w - 2, h - 2), QPoint(w - 3, h / 2), QPoint(w / 2, 2)})
        EXPECT_EQ(PixelColor(image, p.x(), p.y()), WindowColour); // ColorFlat follows the parent
    EXPECT_EQ(Face(memo1), WindowColour);
    EXPECT_EQ(Border(memo1), TColor(0x8396A0));
}

TEST_F(FlatFieldTest, FocusLightsTheFaceAndItStaysLitWhenThePointerLeaves)
{
    MovePointer(edit1, QPoint(5, 5));
    EXPECT_EQ(Face(edit1), clWhite);
    edit1->setFocus();
    MovePointerAway();
    // Once the field has focus it stays lit after the pointer leaves. It drops back to the window
    // colour only when the focus moves elsewhere.
    EXPECT_EQ(Face(edit1), clWhite);
    other->setFocus();
    EXPECT_EQ(Face(edit1), WindowColour);
}

TEST_F(FlatFieldTest, HoverLightsOnlyWhenTheFocusIsInAnotherKindOfControl)
{
    edit1->setFocus();
    // While an edit has the focus, hovering another edit does not light it, but hovering a memo
    // does. The second half shows the same rule with the kinds swapped.
    MovePointer(edit2, QPoint(5, 5));
    EXPECT_FALSE(edit2->isLit());
    EXPECT_EQ(Face(edit2), WindowColour);
    MovePointer(memo1, QPoint(20, 20));
    EXPECT_TRUE(memo1->isLit());
    EXPECT_EQ(Face(memo1), clWhite);

    memo2->setFocus();
    MovePointer(memo1, QPoint(20, 20));
    EXPECT_FALSE(memo1->isLit());
    MovePointer(edit2, QPoint(5, 5));
    EXPECT_TRUE(edit2->isLit());
}

TEST_F(FlatFieldTest, InactiveApplicationDoesNotLightUnderThePointer)
{
    QWidget otherWindow;
    otherWindow.resize(50, 50);
    otherWindow.move(800, 800);
    ASSERT_TRUE(ShowActive(otherWindow));
    // Opening and closing a second window, then clearing the active window, leaves the application
    // with no active window at all.
    otherWindow.close();
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    MovePointer(edit2, QPoint(5, 5));
    EXPECT_FALSE(edit2->isLit());
}

TEST_F(FlatFieldTest, ColorFlatSwitchesParentColorOffAndAdvancedColoursAlwaysFollow)
{
    // Setting an explicit flat colour switches parent following off. A later change to the parent
    // colour then leaves this edit alone but still reaches edit2.
    edit1->setColorFlat(TColor(0x112233));
    EXPECT_FALSE(edit1->parentColor());
    SetWindowColour(window, TColor(0x445566));
    EXPECT_EQ(edit1->colorFlat(), TColor(0x112233));
    EXPECT_EQ(edit2->colorFlat(), TColor(0x445566)); // still following
    EXPECT_EQ(Face(edit2), TColor(0x445566));

    // Turning advanced colours on switches parent following back on. The focused and border
    // colours are then derived from the parent colour with AdvancedColor, using percentages 10 and
    // 50.
    edit1->setUseAdvColors(true);
    EXPECT_TRUE(edit1->parentColor());
    EXPECT_EQ(edit1->colorFlat(), TColor(0x445566));
    EXPECT_EQ(edit1->colorFocused(), AdvancedColor(TColor(0x445566), clWhite, 10, false));
    EXPECT_EQ(edit1->colorBorder(), AdvancedColor(TColor(0x445566), TColor(0x8396A0), 50, true));
    // After another parent colour change the derived border is recomputed, so the border line
    // painted at (0,0) changes with it.
    SetWindowColour(window, TColor(0x0A0B0C));
    EXPECT_EQ(edit1->colorFlat(), TColor(0x0A0B0C));
    EXPECT_EQ(Border(edit1), AdvancedColor(TColor(0x0A0B0C), clBlack, 50, true));
}

TEST_F(FlatFieldTest, ParentColorSwitches)
{
    // With parent following off, an explicit border colour is painted as given, and a later window
    // colour change does not reach colorFlat.
    edit1->setParentColor(false);
    edit1->setColorBorder(TColor(0x010203));
    EXPECT_EQ(Border(edit1), TColor(0x010203));
    SetWindowColour(window, TColor(0x445566));
    EXPECT_EQ(edit1->colorFlat(), WindowColour);
    edit1->setParentColor(true);
    EXPECT_EQ(edit1->colorFlat(), TColor(0x445566));

    // A field without a parent keeps its own colour even after following is switched on.
    TFlatEdit orphan;
    orphan.setColorFlat(TColor(0x123456));
    orphan.setParentColor(true);
    EXPECT_EQ(orphan.colorFlat(), TColor(0x123456)); // no parent: nothing to follow
}

TEST_F(FlatFieldTest, SameFocusedAndFlatColourChangesNothingVisible)
{
    // When the focused colour equals the flat colour, taking the focus leaves the face pixel
    // exactly as before.
    edit1->setColorFlat(TColor(0xE1EAEB));
    edit1->setColorFocused(TColor(0xE1EAEB));
    const QImage before = Snapshot(*edit1);
    edit1->setFocus();
    EXPECT_EQ(PixelColor(Snapshot(*edit1), 2, 2), PixelColor(before, 2, 2));
}

TEST_F(FlatFieldTest, DisabledEditKeepsTheFaceOfItsState)
{
    edit1->setColorFlat(TColor(0x00AA00));
    edit1->setEnabled(false);
    EXPECT_EQ(Face(edit1), TColor(0x00AA00));
    // The centre pixel is checked as well as the ring, so the inside keeps the flat colour too
    // while disabled.
    EXPECT_EQ(PixelColor(Snapshot(*edit1), edit1->width() / 2, edit1->height() / 2), TColor(0x00AA00));
}

TEST_F(FlatFieldTest, EditHeightFollowsItsFont)
{
    // The edit's height is recomputed on every font change as the font's line height plus 6, for
    // three pixel sizes.
    for (const int pixelSize : {9, 13, 20}) {
        QFont font = edit1->font();
        font.setPixelSize(pixelSize);
        edit1->setFont(font);
        EXPECT_EQ(edit1->height(), QFontMetrics(font).height() + 6);
    }
    EXPECT_EQ(edit1->width(), 121);
    // The memo keeps its size when the font changes.
    EXPECT_EQ(memo1->size(), QSize(185, 89)); // the memo keeps its height
}

TEST_F(FlatFieldTest, AdvancedPercentagesDeriveOnlyWhileOn)
{
    // While advanced colours are off, setting a percentage leaves the focused colour at white.
    edit1->setAdvColorFocused(50);
    EXPECT_EQ(edit1->colorFocused(), clWhite);
    edit1->setUseAdvColors(true);
    // Passing 0 keeps the current percentage, so the colour derived when advanced colours came on,
    // from 50, remains.
    edit1->setAdvColorFocused(0);
    EXPECT_EQ(edit1->colorFocused(), AdvancedColor(WindowColour, clWhite, 50, false)); // 0 keeps the current one
    // Percentages above 100 are clamped, so 150 is read back as 100.
    edit1->setAdvColorBorder(150);
    EXPECT_EQ(edit1->advColorBorder(), 100);
}

TEST_F(FlatFieldTest, MemoScrollBarCornerTakesTheFaceColour)
{
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setColorFlat(TColor(0x00AA00));
    QApplication::processEvents();
    const QScrollBar* vertical = memo1->verticalScrollBar();
    const QScrollBar* horizontal = memo1->horizontalScrollBar();
    const QImage image = Snapshot(*memo1);
    // The point 2 pixels into the gap below the vertical bar and right of the horizontal bar must
    // take the face colour. The bottom-right pixel stays on the border line.
    EXPECT_EQ(PixelColor(image, vertical->x() + 2, horizontal->y() + 2), TColor(0x00AA00));
    EXPECT_EQ(PixelColor(image, image.width() - 1, image.height() - 1), TColor(0x8396A0));
    // The bar must end at least 4 pixels before the right edge, so it does not cover the border
    // and face rings.
    EXPECT_LE(vertical->geometry().right(), image.width() - 4); // the bars sit inside the frame
}

// The scroll bars lie in containers of their own; the corner between them,
// in the memo's own coordinates, takes the face colour, and the frame's
// top-left corner keeps its border line.
TEST_F(FlatFieldTest, MemoScrollBarCornerIsFilledBetweenTheBarsOnly)
{
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setColorFlat(TColor(0x00AA00));
    QApplication::processEvents();
    // Each bar is mapped into the memo's own coordinates, because its position is relative to its
    // own container and not to the memo.
    const QRect vertical(memo1->verticalScrollBar()->mapTo(memo1, QPoint(0, 0)), memo1->verticalScrollBar()->size());
    const QRect horizontal(memo1->horizontalScrollBar()->mapTo(memo1, QPoint(0, 0)), memo1->horizontalScrollBar()->size());
    const QImage image = Snapshot(*memo1);
    EXPECT_EQ(PixelColor(image, vertical.left() + 2, horizontal.top() + 2), TColor(0x00AA00));
    EXPECT_EQ(PixelColor(image, 0, 0), TColor(0x8396A0));
    EXPECT_EQ(PixelColor(image, 3, 3), TColor(0x00AA00));
    EXPECT_LE(vertical.right(), image.width() - 4); // the bars sit inside the frame
    EXPECT_LE(horizontal.bottom(), image.height() - 4);
}

TEST_F(FlatFieldTest, TabInTheMemoMovesTheFocusAndTypesNothing)
{
    memo1->setPlainText("Coast");
    memo1->moveCursor(QTextCursor::End);
    memo1->setFocus();
    // Tab moves the focus to the next field in the tab order and Shift+Backtab moves it back.
    // Neither key changes the text of either memo.
    QTest::keyClick(memo1, Qt::Key_Tab);
    EXPECT_TRUE(memo2->hasFocus());
    QTest::keyClick(memo2, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(memo1->hasFocus());
    EXPECT_EQ(memo1->toPlainText(), QString("Coast"));
    EXPECT_TRUE(memo2->toPlainText().isEmpty());
}

} // namespace

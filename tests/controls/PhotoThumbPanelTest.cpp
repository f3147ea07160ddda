/*
 * Exercises the thumbnail grid panel: how it lays cells out in wrapped rows or a single strip,
 * grows but does not shrink, captions and cuts cells, tracks and announces the selection, reacts
 * to keys, clicks and focus, scrolls inside a scroll area, and loads or replaces pictures. Most
 * tests use the PhotoThumbPanelTest fixture, whose Design call sets size, gaps, cell size and
 * wrap, and starts recording IndexChanged pairs. Items are added through ThumbItems and get their
 * place when ArrangeThumbs runs, or, as one test shows, when a selection is set.
 * ScrolledPhotoGridTest puts a heap-allocated grid inside a shown QScrollArea to check what the
 * view reveals.
 */
#include "PhotoThumbPanel.h"

#include "AppError.h"
#include "ByteFile.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Notification = std::pair<int, int>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Panel size, gaps between cells and cell size in pixels, applied in one go by Design or copied
// setter by setter in tests that build their own panel.
struct TGridDesign {
    int width;
    int height;
    int horizontalGap;
    int verticalGap;
    int cellWidth;
    int cellHeight;
};

// The two grids of the main window's album page.
const TGridDesign AlbumGrid{441, 98, 7, 20, 70, 73};
// With a 15 pixel gap and 70 pixel cells, five columns take 5 * 15 + 5 * 70 = 425 of the 426
// pixels, so column c starts at 15 + 85 * c and row r at 10 + 90 * r.
const TGridDesign PhotoGrid{426, 208, 15, 20, 70, 70};

// Counts pixels whose full QRgb value differs from the colour's; QColor::rgb() sets alpha to
// opaque, so a translucent pixel of the same colour still counts.
int PixelsOtherThan(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != colour.rgb() ? 1 : 0;
    return count;
}

class PhotoThumbPanelTest : public ::testing::Test {
protected:
    // Call at most once per test: each call connects another recorder, and two calls would record
    // every notification twice.
    void Design(const TGridDesign& design, bool wrap = true)
    {
        grid.resize(design.width, design.height);
        grid.SetHorizontalGap(design.horizontalGap);
        grid.SetVerticalGap(design.verticalGap);
        grid.SetCellWidth(design.cellWidth);
        grid.SetCellHeight(design.cellHeight);
        grid.SetWrap(wrap);
        QObject::connect(&grid, &TPhotoThumbPanel::IndexChanged,
                         [this](int oldIndex, int newIndex) { notifications.emplace_back(oldIndex, newIndex); });
    }

    void AddItems(int count)
    {
        for (int i = 0; i < count; ++i)
            grid.ThumbItems().Add();
    }

    // These helpers read an item's widgets directly, so they report the last arrangement, not the
    // item's current index.
    QRect PictureRect(int index) const { return grid.ThumbItems().Items(index).Image()->geometry(); }
    QPoint CaptionPos(int index) const { return grid.ThumbItems().Items(index).CaptionLabel()->pos(); }
    // An item counts as placed once its picture widget is a child of the grid; a fresh item has no
    // parent.
    bool Placed(int index) const { return grid.ThumbItems().Items(index).Image()->parentWidget() == &grid; }
    QString Caption(int index) const { return grid.ThumbItems().Items(index).CaptionLabel()->text(); }

    // Selects without recording, so that a test sees only what follows.
    void Select(int index)
    {
        // Clearing after the call drops the notification this assignment sends, since every
        // assignment notifies, even a repeated one.
        grid.SetSelectedIndex(index);
        notifications.clear();
    }

    // Declared before the notification vector, so it is destroyed after it; the connection's
    // lambda captures this fixture, which lives at least as long as the grid.
    TPhotoThumbPanel grid;
    std::vector<Notification> notifications;
};

TEST_F(PhotoThumbPanelTest, NewGridAndItemHoldTheirInitialValues)
{
    // These defaults matter to the other tests: without Design a panel has 5 and 20 pixel gaps, 40
    // by 30 cells, no wrap and no selection.
    EXPECT_EQ(grid.HorizontalGap(), 5);
    EXPECT_EQ(grid.VerticalGap(), 20);
    EXPECT_EQ(grid.BackColor(), clBlack);
    EXPECT_EQ(grid.CellWidth(), 40);
    EXPECT_EQ(grid.CellHeight(), 30);
    EXPECT_EQ(grid.ThumbWidth(), 0);
    EXPECT_EQ(grid.ThumbHeight(), 0);
    EXPECT_FALSE(grid.Wrap());
    EXPECT_EQ(grid.CellCount(), 0);
    EXPECT_EQ(grid.SelectedIndex(), -1);
    EXPECT_EQ(grid.ThumbItems().Count(), 0);
    EXPECT_EQ(grid.SelectionShape()->parentWidget(), nullptr);
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);

    TThumbItem& item = grid.ThumbItems().Add();
    EXPECT_EQ(item.RecordId, 0);
    EXPECT_TRUE(item.Comment().isEmpty());
    EXPECT_TRUE(item.FileName().empty());
    EXPECT_TRUE(item.Image()->picture().isNull());
    // A new item is captioned with its position counted from 1, before any arrangement.
    EXPECT_EQ(item.CaptionLabel()->text(), "1");
    EXPECT_EQ(item.CaptionLabel()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(item.Image()->parentWidget(), nullptr);
    EXPECT_EQ(item.CaptionLabel()->parentWidget(), nullptr);
}

TEST_F(PhotoThumbPanelTest, AlbumGridGrowsForTheSixthAlbum)
{
    Design(AlbumGrid);
    // The first five albums fit one row of the designed height: columns start at 7, 84, 161, 238
    // and 315 (7 * 5 + 70 * 4), each 73 high from y = 10.
    for (int count = 1; count <= 5; ++count) {
        AddItems(1);
        grid.ArrangeThumbs();
        EXPECT_EQ(grid.height(), 98) << count << " albums";
    }
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(PictureRect(0), QRect(7, 10, 70, 73));
    EXPECT_EQ(PictureRect(4), QRect(7 * 5 + 70 * 4, 10, 70, 73));

    AddItems(1);
    grid.ArrangeThumbs();
    // The sixth album opens a second row at 10 + 73 + 20 = 103, and the panel becomes two 93 pixel
    // rows plus a 20 pixel gap, 206 high, while its width stays 441.
    EXPECT_EQ(grid.height(), 2 * 93 + 20);
    EXPECT_EQ(grid.width(), 441);
    EXPECT_EQ(PictureRect(5), QRect(7, 103, 70, 73));
}

TEST_F(PhotoThumbPanelTest, PhotoGridPlacesPicturesAndCaptions)
{
    Design(PhotoGrid);
    AddItems(6);
    grid.ArrangeThumbs();

    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(PictureRect(0), QRect(15, 10, 70, 70));
    EXPECT_EQ(PictureRect(1), QRect(100, 10, 70, 70));
    EXPECT_EQ(PictureRect(5), QRect(15, 100, 70, 70));
    for (int index : {0, 1, 5}) {
        // A caption sits 5 pixels right of its picture and 72 below the picture's top, two pixels
        // under a 70 pixel picture; cell 5 at (15, 100) puts it at (20, 172).
        EXPECT_EQ(CaptionPos(index), PictureRect(index).topLeft() + QPoint(5, 72)) << index;
        EXPECT_EQ(grid.ThumbItems().Items(index).CaptionLabel()->parentWidget(), &grid);
        EXPECT_TRUE(grid.ThumbItems().Items(index).Image()->isVisibleTo(&grid));
    }
    EXPECT_EQ(grid.height(), 208);
}

// A row is complete when its pictures and the caption gap below them lie inside
// the panel; the panel grows before a row would be cut off.
TEST_F(PhotoThumbPanelTest, PanelGrowsSoThatEveryRowWithItsCaptionFits)
{
    // A fresh panel per design keeps growth from the album grid out of the photo grid check.
    for (const TGridDesign& design : {AlbumGrid, PhotoGrid}) {
        TPhotoThumbPanel panel;
        panel.resize(design.width, design.height);
        panel.SetHorizontalGap(design.horizontalGap);
        panel.SetVerticalGap(design.verticalGap);
        panel.SetCellWidth(design.cellWidth);
        panel.SetCellHeight(design.cellHeight);
        panel.SetWrap(true);
        for (int count = 1; count <= 40; ++count) {
            panel.ThumbItems().Add();
            panel.ArrangeThumbs();
            const QWidget* picture = panel.ThumbItems().Items(count - 1).Image();
            ASSERT_EQ(picture->parentWidget(), &panel) << count << " items";
            const QRect last = picture->geometry();
            // The bound is the picture's bottom plus half the vertical gap; for the third photo
            // row, 190 + 70 + 10 = 270 must fit the 290 pixel panel.
            EXPECT_LE(last.top() + design.cellHeight + design.verticalGap / 2, panel.height())
                << design.width << " wide grid, " << count << " items";
        }
    }
}

TEST_F(PhotoThumbPanelTest, PhotoGridHeightFollowsTheRowsNeeded)
{
    Design(PhotoGrid);
    struct Case {
        int count;
        int height;
    };
    // Two rows fit the designed 208 pixels; each further row adds 90.
    for (const Case& c : {Case{10, 208}, Case{11, 290}, Case{15, 290}, Case{16, 380}, Case{20, 380}}) {
        // Items are added one at a time with an arrangement after each, so the panel grows row by
        // row as the album page does.
        while (grid.ThumbItems().Count() < c.count) {
            AddItems(1);
            grid.ArrangeThumbs();
        }
        EXPECT_EQ(grid.height(), c.height) << c.count << " items";
    }
}

// The album page fills the photo grid and arranges it once, by selecting the
// first photo; every photo of a large album must then be in place.
TEST_F(PhotoThumbPanelTest, OneArrangementPlacesItemsBeyondTheRowsOfTheOldHeight)
{
    Design(PhotoGrid);
    AddItems(21);
    // No explicit arrangement runs here; selecting must arrange all 21 items and grow the panel to
    // 5 * 90 + 20 = 470.
    grid.SetSelectedIndex(0);
    EXPECT_EQ(grid.height(), 470);
    EXPECT_EQ(grid.RowCount(), 7);
    for (int index = 0; index < 21; ++index)
        EXPECT_TRUE(Placed(index)) << index;
    // Photo 20 is the first of the fifth row: x 15, y 10 + 4 * 90 = 370, and its caption at (15 +
    // 5, 370 + 72) = (20, 442).
    EXPECT_EQ(PictureRect(20), QRect(15, 370, 70, 70));
    EXPECT_EQ(CaptionPos(20), QPoint(20, 442));
}

TEST_F(PhotoThumbPanelTest, DeletingItemsNeverShrinksThePanel)
{
    Design(PhotoGrid);
    AddItems(16);
    grid.ArrangeThumbs();
    const QSize grown = grid.size();
    // Deleting down to zero and arranging each time must keep the 4 row size reached with 16
    // items.
    while (grid.ThumbItems().Count() > 0) {
        grid.ThumbItems().Delete(0);
        grid.ArrangeThumbs();
        EXPECT_EQ(grid.size(), grown);
    }
}

TEST_F(PhotoThumbPanelTest, CaptionsNameThePositionOnceAndKeepIt)
{
    Design(PhotoGrid);
    AddItems(3);
    grid.ThumbItems().Items(1).SetComment("Beach");
    grid.ArrangeThumbs();
    // A cell without a comment gets a caption from its position at its first arrangement; a cell
    // with a comment shows the comment.
    EXPECT_EQ(Caption(0), "Photo 1");
    EXPECT_EQ(Caption(1), "Beach");
    EXPECT_EQ(Caption(2), "Photo 3");

    grid.ThumbItems().Delete(0);
    grid.ThumbItems().Delete(0);
    grid.ArrangeThumbs();
    // After two deletions the former third item is first, yet keeps its caption, which has been
    // stored as its comment, so a later arrangement does not renumber it.
    EXPECT_EQ(Caption(0), "Photo 3");
    EXPECT_EQ(grid.ThumbItems().Items(0).Comment(), "Photo 3");
}

TEST_F(PhotoThumbPanelTest, LongCaptionIsCutAtItsPictureAndShownWholeAsTooltip)
{
    Design(AlbumGrid);
    const QString title = "Mountain hiking in the Picos de Europa";
    TThumbItem& item = grid.ThumbItems().Add();
    item.SetComment(title);
    grid.ArrangeThumbs();

    const QRect picture = PictureRect(0);
    const QImage look = grid.grab().toImage();
    // The band is the vertical gap below the picture across the whole panel; the part right of the
    // picture must stay the black background while the band as a whole shows caption pixels.
    const QRect band(0, picture.bottom() + 1, look.width(), AlbumGrid.verticalGap);
    const QRect beside(picture.right() + 1, band.top(), look.width() - picture.right() - 1, band.height());
    EXPECT_EQ(PixelsOtherThan(look.copy(beside), Qt::black), 0) << "caption painted beyond its picture";
    EXPECT_GT(PixelsOtherThan(look.copy(band), Qt::black), 0) << "no caption painted";

    // The shown caption is a prefix of the title followed by one added character; the whole title
    // stays in the comment and becomes the tooltip of both picture and caption.
    EXPECT_TRUE(Caption(0).endsWith(QChar(0x2026))) << Caption(0).toStdString();
    EXPECT_TRUE(title.startsWith(Caption(0).chopped(1)));
    EXPECT_EQ(item.Comment(), title);
    EXPECT_EQ(item.Image()->toolTip(), title);
    EXPECT_EQ(item.CaptionLabel()->toolTip(), title);
}

TEST_F(PhotoThumbPanelTest, ShortCaptionsAreShownWholeWithoutTooltip)
{
    Design(PhotoGrid);
    const std::vector<QString> captions{"Beach", "Photo 10", "Ålesund", "Bar & Co"};
    AddItems(static_cast<int>(captions.size()));
    // Long comments are arranged first so that each caption is cut and gets tooltips; the second
    // arrangement with short comments must restore the full text, resize the label to its size
    // hint and clear both tooltips.
    for (size_t i = 0; i < captions.size(); ++i)
        grid.ThumbItems().Items(static_cast<int>(i)).SetComment("Mountain hiking in the Picos de Europa");
    grid.ArrangeThumbs();
    for (size_t i = 0; i < captions.size(); ++i)
        grid.ThumbItems().Items(static_cast<int>(i)).SetComment(captions[i]);
    grid.ArrangeThumbs();

    for (size_t i = 0; i < captions.size(); ++i) {
        const TThumbItem& item = grid.ThumbItems().Items(static_cast<int>(i));
        EXPECT_EQ(item.CaptionLabel()->text(), captions[i]);
        EXPECT_EQ(item.CaptionLabel()->size(), item.CaptionLabel()->sizeHint()) << captions[i].toStdString();
        EXPECT_TRUE(item.Image()->toolTip().isEmpty()) << captions[i].toStdString();
        EXPECT_TRUE(item.CaptionLabel()->toolTip().isEmpty()) << captions[i].toStdString();
    }
}

// An album title is shown as typed, as the built gallery shows it, never read as markup.
TEST_F(PhotoThumbPanelTest, CaptionShowsMarkupAsTyped)
{
    // A 200 pixel cell keeps the caption from being cut, so its size can be compared with a
    // plain-text label of the same font.
    Design({426, 208, 15, 20, 200, 70});
    TThumbItem& item = grid.ThumbItems().Add();
    item.SetComment("<b>Rome</b>");
    grid.ArrangeThumbs();
    EXPECT_EQ(Caption(0), "<b>Rome</b>");
    QLabel typed("<b>Rome</b>");
    typed.setTextFormat(Qt::PlainText);
    typed.setFont(item.CaptionLabel()->font());
    // If the tags were read as markup the label would measure only the bolded word, and the size
    // hints would differ.
    EXPECT_EQ(item.CaptionLabel()->sizeHint(), typed.sizeHint());
}

TEST_F(PhotoThumbPanelTest, EveryAssignmentOfTheSelectionNotifies)
{
    Design(PhotoGrid);
    AddItems(3);
    // The second call assigns the same index and still notifies with (1, 1); clearing to -1
    // notifies too.
    grid.SetSelectedIndex(1);
    grid.SetSelectedIndex(1);
    grid.SetSelectedIndex(-1);
    EXPECT_THAT(notifications, ElementsAre(Notification{-1, 1}, Notification{1, 1}, Notification{1, -1}));
}

TEST_F(PhotoThumbPanelTest, ArrangingAnEmptyGridClearsTheSelectionSilently)
{
    Design(PhotoGrid);
    AddItems(2);
    Select(1);
    // Clearing the items leaves the selection as it was; only the following arrangement resets it
    // to -1, and without a signal.
    grid.ThumbItems().Clear();
    EXPECT_EQ(grid.SelectedIndex(), 1);
    grid.ArrangeThumbs();
    EXPECT_EQ(grid.SelectedIndex(), -1);
    EXPECT_THAT(notifications, IsEmpty());
}

TEST_F(PhotoThumbPanelTest, DeletingAnyItemStepsALaterSelectionBack)
{
    struct Case {
        const char* name;
        int selected;
        int deleted;
        int selectedAfter;
        std::vector<Notification> notified;
    };
    // Any deletion moves a selection above 0 back one step, even when the deleted item comes after
    // it (selected 1, deleted 2 gives 0); a selection of 0 or -1 stays.
    const std::vector<Case> cases{
        {"selected last, first deleted", 2, 0, 1, {{2, 1}}},
        {"selected last, itself deleted", 2, 2, 1, {{2, 1}}},
        {"selected middle, last deleted", 1, 2, 0, {{1, 0}}},
        {"first selected and deleted", 0, 0, 0, {}},
        {"first selected, another deleted", 0, 2, 0, {}},
        {"nothing selected", -1, 1, -1, {}},
    };
    for (const Case& c : cases) {
        TPhotoThumbPanel panel;
        panel.resize(PhotoGrid.width, PhotoGrid.height);
        panel.SetWrap(true);
        for (int i = 0; i < 3; ++i)
            panel.ThumbItems().Add();
        panel.SetSelectedIndex(c.selected);
        std::vector<Notification> notified;
        std::vector<int> countsSeen;
        // Connected after the selection is set so that only the deletion's notifications are
        // recorded; the item count is captured inside the handler to see the list's state at
        // signal time.
        QObject::connect(&panel, &TPhotoThumbPanel::IndexChanged, [&](int oldIndex, int newIndex) {
            notified.emplace_back(oldIndex, newIndex);
            countsSeen.push_back(panel.ThumbItems().Count());
        });
        panel.ThumbItems().Delete(c.deleted);
        EXPECT_EQ(panel.SelectedIndex(), c.selectedAfter) << c.name;
        EXPECT_EQ(notified, c.notified) << c.name;
        for (int seen : countsSeen)
            EXPECT_EQ(seen, 3) << c.name << ": listeners see the item still in place";
        EXPECT_EQ(panel.ThumbItems().Count(), 2) << c.name;
    }
}

TEST_F(PhotoThumbPanelTest, DeleteKeyOnTheOnlyItemEmptiesTheSelection)
{
    Design(PhotoGrid);
    AddItems(1);
    Select(0);
    // QTest sends a press and release; the deletion with one item leaves the selection at -1 and
    // sends (0, -1).
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.ThumbItems().Count(), 0);
    EXPECT_EQ(grid.SelectedIndex(), -1);
    EXPECT_THAT(notifications, ElementsAre(Notification{0, -1}));
}

TEST_F(PhotoThumbPanelTest, DeleteKeyOnTheLastItemSelectsTheOneBefore)
{
    Design(PhotoGrid);
    AddItems(3);
    Select(2);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.ThumbItems().Count(), 2);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_THAT(notifications, ElementsAre(Notification{2, 1}));
    // The selection shape is drawn 3 pixels up and left of the picture of the newly selected cell.
    EXPECT_EQ(grid.SelectionShape()->geometry().topLeft(), PictureRect(1).topLeft() - QPoint(3, 3));
}

TEST_F(PhotoThumbPanelTest, ArrowKeysStopAtTheEnds)
{
    Design(PhotoGrid);
    AddItems(3);
    // Each key-up event with the notifications already sent when it fired.
    std::vector<std::pair<int, size_t>> keysUp;
    QObject::connect(&grid, &TPhotoThumbPanel::KeyUp,
                     [&](int key, Qt::KeyboardModifiers) { keysUp.emplace_back(key, notifications.size()); });

    Select(0);
    // Left on the first cell and Right on the last leave the selection unchanged and send no
    // notification, but still emit KeyUp.
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.SelectedIndex(), 0);
    EXPECT_THAT(notifications, IsEmpty());

    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_THAT(notifications, ElementsAre(Notification{0, 1}));

    Select(2);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.SelectedIndex(), 2);
    EXPECT_THAT(notifications, IsEmpty());
    // Right from cell 0 records one notification before its KeyUp is seen, so the selection
    // changes before KeyUp is emitted.
    EXPECT_EQ(keysUp, (std::vector<std::pair<int, size_t>>{{Qt::Key_Left, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 0}}));
}

TEST_F(PhotoThumbPanelTest, HeldKeyActsOnlyWhenLetGo)
{
    Design(PhotoGrid);
    AddItems(3);
    Select(0);
    // A release marked as auto-repeated must not move the selection; the plain release that
    // follows moves it from 0 to 1, so movement is tied to a non-repeated key release.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&grid, &repeated);
    EXPECT_EQ(grid.SelectedIndex(), 0);
    QTest::keyRelease(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.SelectedIndex(), 1);
}

TEST_F(PhotoThumbPanelTest, KeysClampASelectionBeyondTheItems)
{
    Design(PhotoGrid);
    AddItems(2);
    // Index 7 with two items: Left first steps to 6, then the grid clamps to the last index 1,
    // sending both steps.
    Select(7);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    EXPECT_THAT(notifications, ElementsAre(Notification{7, 6}, Notification{6, 1}));
}

TEST_F(PhotoThumbPanelTest, KeysOnAnEmptyGridDoNothing)
{
    Design(PhotoGrid);
    // With no items, Delete, Left and Right change nothing and send no notification.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(&grid, key);
    EXPECT_EQ(grid.SelectedIndex(), -1);
    EXPECT_THAT(notifications, IsEmpty());
}

TEST_F(PhotoThumbPanelTest, SelectionShapeSitsBehindTheSelectedCell)
{
    Design(AlbumGrid);
    AddItems(7);
    grid.SetSelectedIndex(6);
    QWidget* shape = grid.SelectionShape();
    EXPECT_EQ(shape->parentWidget(), &grid);
    // Cell 6 of the album grid is row 1, column 1 at (84, 103); the shape is 3 pixels larger on
    // each side of the width, 70 + 6 = 76, and as tall as cell plus gap, 73 + 20 = 93.
    EXPECT_EQ(shape->geometry(), QRect(7 + 77 - 3, 103 - 3, 76, 93));
    // Being the grid's first child puts the shape below every picture and caption in stacking
    // order.
    EXPECT_EQ(grid.children().first(), shape);

    const QImage look = grid.grab().toImage();
    EXPECT_EQ(look.pixelColor(shape->x() + 1, shape->y() + 1), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(shape->x(), shape->y()), QColor(0x11, 0x17, 0x1C));

    grid.SetSelectedIndex(-1);
    // Clearing the selection moves the shape to an x far left of the panel instead of hiding it.
    EXPECT_EQ(shape->x(), -500);
}

// Keys act on the selected cell, so a grid focused from the keyboard marks it.
TEST_F(PhotoThumbPanelTest, KeyboardFocusMarksTheSelectedCell)
{
    Design(AlbumGrid);
    AddItems(2);
    grid.SetSelectedIndex(1);
    const QRect mark = grid.SelectionShape()->geometry();
    // Samples the second pixel row of the mark's rectangle and counts pixels with a grey level
    // above 200.
    const auto lightPixels = [&] {
        const QImage look = grid.grab(mark).toImage();
        int light = 0;
        for (int x = 0; x < look.width(); ++x)
            light += qGray(look.pixel(x, 1)) > 200 ? 1 : 0;
        return light;
    };
    // Focus events are sent directly with a chosen reason, since the widget's focus policy and
    // window state do not matter to what is tested.
    const auto focus = [&](QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent event(type, reason);
        QApplication::sendEvent(&grid, &event);
    };
    EXPECT_EQ(lightPixels(), 0);
    focus(QEvent::FocusIn, Qt::TabFocusReason);
    // Focus by Tab must light more than a quarter of the mark's top edge, over 19 of 76 pixels
    // here.
    EXPECT_GT(lightPixels(), mark.width() / 4);
    focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason); // another window: the mark stays for the return
    EXPECT_GT(lightPixels(), 0);
    // Losing focus to another window keeps the mark, leaving by Tab removes it, and focus gained
    // by mouse never shows it.
    focus(QEvent::FocusOut, Qt::TabFocusReason);
    EXPECT_EQ(lightPixels(), 0);
    focus(QEvent::FocusIn, Qt::MouseFocusReason);
    EXPECT_EQ(lightPixels(), 0);
}

// The album page empties the photo grid when another album is selected and
// after the only album is deleted; the old selection mark must go with the items.
TEST_F(PhotoThumbPanelTest, NoSelectionMarkIsPaintedWithoutASelectedItem)
{
    struct Case {
        const char* name;
        std::function<void(TPhotoThumbPanel&)> change;
        int selectedAfter;
    };
    const std::vector<Case> cases{
        {"items cleared and arranged", [](TPhotoThumbPanel& panel) {
             panel.ThumbItems().Clear();
             panel.ArrangeThumbs();
         }, -1},
        {"every item deleted and arranged", [](TPhotoThumbPanel& panel) {
             // Deleting the selected item each time drives the selection down through the
             // shrinking list until nothing is left.
             while (panel.ThumbItems().Count() > 0)
                 panel.ThumbItems().Delete(panel.SelectedIndex());
             panel.ArrangeThumbs();
         }, -1},
        {"selection beyond the items", [](TPhotoThumbPanel& panel) { panel.SetSelectedIndex(7); }, 7},
    };
    // A background distinct from the shape's colours, so that any remaining mark pixel shows up.
    const TColor back = RGB(0x60, 0x80, 0x9F);
    for (const Case& c : cases) {
        TPhotoThumbPanel panel;
        panel.resize(PhotoGrid.width, PhotoGrid.height);
        panel.SetHorizontalGap(PhotoGrid.horizontalGap);
        panel.SetCellWidth(PhotoGrid.cellWidth);
        panel.SetCellHeight(PhotoGrid.cellHeight);
        panel.SetBackColor(back);
        panel.SetWrap(true);
        for (int i = 0; i < 3; ++i)
            panel.ThumbItems().Add();
        panel.SetSelectedIndex(2);
        const QRect mark = panel.SelectionShape()->geometry();
        // Checks first that the mark is really painted, so that the later equality proves it was
        // removed.
        ASSERT_NE(panel.grab().toImage().pixel(mark.topLeft() + QPoint(1, 1)), ToQColor(back).rgb());

        c.change(panel);
        EXPECT_EQ(panel.SelectedIndex(), c.selectedAfter) << c.name;
        const QImage look = panel.grab().toImage();
        EXPECT_EQ(look.pixel(mark.topLeft() + QPoint(1, 1)), ToQColor(back).rgb()) << c.name;
        EXPECT_EQ(look.pixel(mark.bottomRight() - QPoint(1, 1)), ToQColor(back).rgb()) << c.name;
        // An empty grid must show only its background; the out-of-range selection case keeps items
        // and skips this check.
        if (panel.ThumbItems().Count() == 0) {
            EXPECT_EQ(PixelsOtherThan(look, ToQColor(back)), 0) << c.name << ": an empty grid shows only its colour";
        }
    }
}

TEST_F(PhotoThumbPanelTest, ClickingACellSelectsIt)
{
    Design(PhotoGrid);
    AddItems(3);
    grid.ArrangeThumbs();
    int doubleClicks = 0;
    QObject::connect(&grid, &TPhotoThumbPanel::DblClick, [&] { ++doubleClicks; });

    // Clicking a picture selects its cell and notifies from -1; a double click emits DblClick
    // once.
    QTest::mouseClick(grid.ThumbItems().Items(2).Image(), Qt::LeftButton);
    EXPECT_EQ(grid.SelectedIndex(), 2);
    EXPECT_THAT(notifications, ElementsAre(Notification{-1, 2}));

    QTest::mouseDClick(grid.ThumbItems().Items(0).Image(), Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
}

// The host arranges after deleting; until then a cell's number may name no item,
// and listeners would read past the end.
TEST_F(PhotoThumbPanelTest, ClickOnACellNumberedBeforeADeletionIsIgnored)
{
    Design(PhotoGrid);
    AddItems(3);
    grid.ArrangeThumbs();
    // Without arranging after the deletion, the picture now at index 1 still carries its old cell
    // number 2, which names no item in the two-item list, so the click must be ignored.
    grid.ThumbItems().Delete(0);
    QTest::mouseClick(grid.ThumbItems().Items(1).Image(), Qt::LeftButton);
    EXPECT_EQ(grid.SelectedIndex(), -1);
    EXPECT_THAT(notifications, IsEmpty());
}

// The album page's photo grid in its scroll box, the box shown so that it
// follows the grid's size.
class ScrolledPhotoGridTest : public ::testing::Test {
protected:
    // The box is 448 by 234, shorter than a 208 pixel grid plus margins allows once rows are
    // added, so the scroll bar follows the grid's growth; the box takes ownership of the grid
    // through setWidget and deletes it.
    ScrolledPhotoGridTest()
    {
        box.resize(448, 234);
        grid->resize(PhotoGrid.width, PhotoGrid.height);
        grid->SetHorizontalGap(PhotoGrid.horizontalGap);
        grid->SetVerticalGap(PhotoGrid.verticalGap);
        grid->SetCellWidth(PhotoGrid.cellWidth);
        grid->SetCellHeight(PhotoGrid.cellHeight);
        grid->SetWrap(true);
        box.setWidget(grid);
        box.show();
    }

    void Fill(int count)
    {
        // Clearing and arranging before adding resets the selection to -1 as an empty arrangement
        // does, while the grid keeps the height it had grown to.
        grid->ThumbItems().Clear();
        grid->ArrangeThumbs();
        for (int i = 0; i < count; ++i)
            grid->ThumbItems().Add();
        grid->ArrangeThumbs();
    }

    void ScrollToBottom() { box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum()); }

    // The picture and caption of a cell lie wholly in the box's view.
    bool InView(int index) const
    {
        const TThumbItem& item = grid->ThumbItems().Items(index);
        // Both rectangles are mapped into viewport coordinates, so the check includes the current
        // scroll offset.
        const QRect picture(item.Image()->mapTo(box.viewport(), QPoint(0, 0)), item.Image()->size());
        const QRect caption(item.CaptionLabel()->mapTo(box.viewport(), QPoint(0, 0)), item.CaptionLabel()->size());
        return box.viewport()->rect().contains(picture) && box.viewport()->rect().contains(caption);
    }

    QScrollArea box;
    // Allocated on the heap because the scroll area deletes its widget; a member object would be
    // destroyed twice.
    TPhotoThumbPanel* grid = new TPhotoThumbPanel;
};

TEST_F(ScrolledPhotoGridTest, SmallAlbumAfterALargeOneShowsItsSelectedPhoto)
{
    // Sixty photos make 12 rows, 12 * 90 + 20 = 1100 pixels, enough for the bottom to lie beyond
    // 500.
    Fill(60);
    ScrollToBottom();
    ASSERT_GT(box.verticalScrollBar()->value(), 500);

    Fill(3);
    // After refilling with three photos the grid stays 1100 high, so the box stays scrolled low
    // until ScrollToSelected brings cell 0 back.
    grid->SetSelectedIndex(0);
    grid->ScrollToSelected();
    EXPECT_TRUE(InView(0));
    EXPECT_EQ(grid->height(), 1100) << "the grid keeps its grown height";
}

TEST_F(ScrolledPhotoGridTest, SelectedCellIsBroughtIntoViewFromEitherSide)
{
    Fill(60);
    // The order jumps from the last cell to the first and to the middle, so scrolling must work
    // both up and down.
    for (int selected : {59, 0, 32, 7}) {
        grid->SetSelectedIndex(selected);
        grid->ScrollToSelected();
        EXPECT_TRUE(InView(selected)) << selected;
    }
}

TEST_F(ScrolledPhotoGridTest, WithoutASelectionTheTopIsShown)
{
    Fill(60);
    ScrollToBottom();
    // An empty grid after a scrolled one must scroll back to the top, value 0.
    Fill(0);
    grid->ScrollToSelected();
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
}

TEST_F(ScrolledPhotoGridTest, KeysAndClicksKeepTheSelectionInView)
{
    Fill(60);
    grid->SetSelectedIndex(9);
    grid->ScrollToSelected();
    // Keys and clicks scroll by themselves, with no explicit ScrollToSelected call.
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->SelectedIndex(), 10);
    EXPECT_TRUE(InView(10));

    ScrollToBottom();
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->SelectedIndex(), 9);
    EXPECT_TRUE(InView(9));

    // At 60 pixels the first row's picture is partly above the view, which the ASSERT confirms
    // before the click.
    box.verticalScrollBar()->setValue(60);
    ASSERT_FALSE(InView(0));
    QTest::mouseClick(grid->ThumbItems().Items(0).Image(), Qt::LeftButton);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_TRUE(InView(0));

    ScrollToBottom();
    // Deleting cell 0 keeps the selection at 0, now the former cell 1, and scrolls back to it from
    // the bottom.
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_TRUE(InView(0));
}

TEST_F(PhotoThumbPanelTest, ScrollingOutsideAScrollAreaDoesNothing)
{
    Design(PhotoGrid);
    QWidget parent;
    // A plain parent has no scroll area to move; the panel's own position must stay at the origin.
    grid.setParent(&parent);
    AddItems(3);
    Select(2);
    grid.ScrollToSelected();
    EXPECT_EQ(grid.pos(), QPoint(0, 0));
    // The fixture owns the grid, so it must leave the local parent before that parent's destructor
    // would delete it.
    grid.setParent(nullptr);
}

TEST_F(PhotoThumbPanelTest, SingleRowGrowsInWidthAndFramesTheSelection)
{
    // Without wrap one row grows in width: six 40 pixel cells with 5 pixel gaps give 6 * 45 + 5 =
    // 275, with pictures at y = 20 and x = 5 + 45 * index, and captions left unplaced.
    Design({200, 110, 5, 20, 40, 30}, false);
    AddItems(6);
    grid.ArrangeThumbs();
    EXPECT_EQ(grid.width(), 6 * 45 + 5);
    EXPECT_EQ(grid.height(), 110);
    EXPECT_EQ(PictureRect(0), QRect(5, 20, 40, 30));
    EXPECT_EQ(PictureRect(3), QRect(140, 20, 40, 30));
    EXPECT_EQ(PictureRect(5), QRect(230, 20, 40, 30));
    EXPECT_EQ(grid.ThumbItems().Items(0).CaptionLabel()->parentWidget(), nullptr);

    grid.SetSelectedIndex(1);
    const QImage look = grid.grab().toImage();
    const QColor frame = ToQColor(clActiveCaption);
    const QRect cell = PictureRect(1);
    // In a single row the selection is a frame of that colour just outside the picture, one pixel
    // left of it and two right of its last column, while the neighbouring cell has none.
    EXPECT_EQ(look.pixelColor(cell.left() - 1, cell.center().y()), frame);
    EXPECT_EQ(look.pixelColor(cell.right() + 2, cell.center().y()), frame);
    EXPECT_EQ(look.pixelColor(PictureRect(0).left() - 1, cell.center().y()), QColor(Qt::black));
}

TEST_F(PhotoThumbPanelTest, SizesTheHostShouldNotGiveDoNotBreakTheLayout)
{
    // A 70 pixel cell in a 30 pixel panel, with zero cell height, must still give one column and
    // place items; a gap of minus one cell without wrap must not shrink the panel below its width.
    grid.resize(30, 50);
    grid.SetCellWidth(70);
    grid.SetCellHeight(0);
    grid.SetWrap(true);
    AddItems(3);
    grid.ArrangeThumbs();
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_TRUE(Placed(0));
    grid.SetWrap(false);
    grid.SetHorizontalGap(-70);
    grid.ArrangeThumbs();
    EXPECT_GE(grid.width(), 30);
}

TEST_F(PhotoThumbPanelTest, CellKeepsOnlyAPictureOfItsSize)
{
    Design(PhotoGrid);
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(QColor(200, 40, 90));
    TThumbItem& item = grid.ThumbItems().Add();
    // A 3000 by 2000 photo becomes a 70 by 70 picture, and its colour survives the scaling.
    item.SetPicture(photo);
    EXPECT_EQ(item.Image()->picture().size(), QSize(70, 70));
    EXPECT_EQ(item.Image()->picture().toImage().pixelColor(35, 35), QColor(200, 40, 90));

    const QImage small(50, 200, QImage::Format_RGB32);
    // A 50 by 200 picture keeps its width of 50 and is limited to the cell's height of 70, so no
    // side is enlarged.
    item.SetPicture(small);
    EXPECT_EQ(item.Image()->picture().size(), QSize(50, 70)) << "a picture is never enlarged";
}

TEST_F(PhotoThumbPanelTest, LoadedPhotoIsKeptAtTheCellSize)
{
    Design(AlbumGrid);
    TThumbItem& item = grid.ThumbItems().Add();
    const std::string photo = PICTAVO_TESTDATA_DIR "/libjpeg-turbo/testorig.jpg";
    item.SetFileName(photo);
    EXPECT_EQ(item.FileName(), photo);
    // A loaded photo is stored at the album cell's 70 by 73 and shown stretched, so the placed
    // picture widget takes that size.
    EXPECT_EQ(item.Image()->picture().size(), QSize(70, 73));
    EXPECT_TRUE(item.Image()->stretch());
    grid.ArrangeThumbs();
    EXPECT_EQ(grid.ThumbItems().Items(0).Image()->size(), QSize(70, 73));
}

TEST_F(PhotoThumbPanelTest, FailedLoadKeepsThePreviousPicture)
{
    Design(PhotoGrid);
    QImage photo(70, 70, QImage::Format_RGB32);
    photo.fill(Qt::red);
    TThumbItem& item = grid.ThumbItems().Add();
    item.SetPicture(photo);

    QTemporaryDir folder;
    const std::string gif = folder.filePath("beach.gif").toStdString();
    // A few bytes under a .gif name, enough for the loader to report the type it does not support.
    WriteFileString(gif, "GIF89a\x01\x00\x01\x00");
    try {
        item.SetFileName(gif);
        FAIL() << "a GIF file was accepted";
    } catch (const EAppError& error) {
        EXPECT_EQ(error.what(), "\"" + gif + "\" is a GIF picture, which is not supported");
    }
    // A failed load still records the new file name, while the shown picture remains the earlier
    // red one.
    EXPECT_EQ(item.FileName(), gif);
    EXPECT_EQ(item.Image()->picture().toImage(), photo);

    const std::string missing = std::string(PICTAVO_BUILD_DIR) + "/no such photo.jpg";
    try {
        item.SetFileName(missing);
        FAIL() << "a missing file was accepted";
    } catch (const EAppError& error) {
        // The message must start with this text; rfind from position 0 returns 0 only for a
        // prefix, and the rest of the message is left free.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot open file \"" + missing + "\". ", 0), 0U) << error.what();
    }
    EXPECT_EQ(item.FileName(), missing);
    EXPECT_EQ(item.Image()->picture().toImage(), photo);
}

TEST_F(PhotoThumbPanelTest, PlaceholderIsAGreyCellWithAMark)
{
    const QImage placeholder = MissingPicturePlaceholder(QSize(70, 73));
    ASSERT_EQ(placeholder.size(), QSize(70, 73));
    const QColor corner = placeholder.pixelColor(0, 0);
    EXPECT_TRUE(corner.red() == corner.green() && corner.green() == corner.blue()) << "a neutral grey";
    // The corners and points two pixels inside the edges share the corner's grey, so the
    // placeholder has a plain border area.
    for (const QPoint& edge : {QPoint(69, 0), QPoint(0, 72), QPoint(69, 72), QPoint(35, 2), QPoint(2, 36)})
        EXPECT_EQ(placeholder.pixelColor(edge), corner);
    // The centred 36 by 37 area must hold more than 100 pixels differing from the grey, which
    // forms the mark.
    EXPECT_GT(PixelsOtherThan(placeholder.copy(QRect(17, 18, 36, 37)), corner), 100) << "no mark in the middle";
}

// The album page fills the photo grid from the project; a photo whose file has
// gone still gets its cell, which the user can select and delete.
TEST_F(PhotoThumbPanelTest, ItemWithAMissingPictureShowsThePlaceholderAndActsAsAnyOther)
{
    Design(PhotoGrid);
    AddItems(3);
    TThumbItem& missing = grid.ThumbItems().Items(1);
    missing.SetMissingPicture("holiday/gone.jpg");
    missing.RecordId = 42;
    EXPECT_EQ(missing.FileName(), "holiday/gone.jpg");
    EXPECT_TRUE(missing.PictureMissing());
    EXPECT_FALSE(grid.ThumbItems().Items(0).PictureMissing());
    grid.ArrangeThumbs();

    const QImage look = grid.grab().toImage();
    // The cell of the missing picture shows the placeholder at the photo cell's 70 by 70,
    // converted to the grab's pixel format so that the images can be compared.
    EXPECT_EQ(look.copy(PictureRect(1)), MissingPicturePlaceholder(QSize(70, 70)).convertToFormat(look.format()));

    QTest::mouseClick(missing.Image(), Qt::LeftButton);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    Select(0);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.SelectedIndex(), 1);
    // The placeholder cell is selected by click and by key like any other, and Delete removes
    // exactly that item, recognised by its record id 42.
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.ThumbItems().Count(), 2);
    for (int index = 0; index < 2; ++index)
        EXPECT_NE(grid.ThumbItems().Items(index).RecordId, 42) << index;
}

TEST_F(PhotoThumbPanelTest, PictureShownLaterReplacesThePlaceholder)
{
    Design(PhotoGrid);
    TThumbItem& item = grid.ThumbItems().Add();
    item.SetMissingPicture("holiday/gone.jpg");
    QImage photo(70, 70, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // Giving a file name together with a picture clears the missing state and shows that picture.
    item.SetFileName("holiday/back.jpg", photo);
    EXPECT_FALSE(item.PictureMissing());
    EXPECT_EQ(item.FileName(), "holiday/back.jpg");
    EXPECT_EQ(item.Image()->picture().toImage(), photo);
}

TEST_F(PhotoThumbPanelTest, DestroyingTheGridDestroysItsCells)
{
    auto panel = std::make_unique<TPhotoThumbPanel>();
    panel->resize(PhotoGrid.width, PhotoGrid.height);
    panel->SetWrap(true);
    TThumbItem& placed = panel->ThumbItems().Add();
    TThumbItem& unplaced = panel->ThumbItems().Add();
    panel->ArrangeThumbs();
    QPointer<QWidget> placedPicture = placed.Image();
    QPointer<QLabel> placedLabel = placed.CaptionLabel();
    QPointer<QWidget> deletedPicture = unplaced.Image();
    // Deleting an item destroys its picture at once, before the panel goes away.
    panel->ThumbItems().Delete(1);
    EXPECT_TRUE(deletedPicture.isNull());

    // Destroying the panel destroys the widgets of the placed cell, since they became its
    // children.
    panel.reset();
    EXPECT_TRUE(placedPicture.isNull());
    EXPECT_TRUE(placedLabel.isNull());
}

} // namespace

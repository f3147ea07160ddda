#pragma once

#include "Color.h"
#include "Image.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class TThumbItems;

// What a cell shows for a picture that could not be loaded: a neutral grey
// picture of the given size with a broken-picture mark in its middle.
QImage MissingPicturePlaceholder(QSize size);

// One cell of the grid: a picture and a caption label, both owned by the item
// and without a parent until the grid arranges them.
class TThumbItem {
public:
    explicit TThumbItem(TThumbItems& collection);
    ~TThumbItem();
    TThumbItem(const TThumbItem&) = delete;
    TThumbItem& operator=(const TThumbItem&) = delete;

    // Position in the collection; positions close up when an item goes.
    int Index() const;

    // The picture file last assigned; empty for a new item.
    const std::string& FileName() const { return FFileName; }
    // Stores the name, then loads the file reduced to the grid's cell size.
    // Throws the loader's EAppError; the picture then stays as it was.
    void SetFileName(const std::string& fileName);
    // Stores the name and shows picture, already loaded from that file, reduced
    // to the cell size; for hosts that load before they add, or load once for many cells.
    void SetFileName(const std::string& fileName, const QImage& picture);

    // Shows a picture that the caller already has, reduced to the cell size.
    void SetPicture(const QImage& picture);

    // For a picture file that could not be loaded (gone, unreadable, damaged):
    // stores the name, so that the host still knows which file the item stands
    // for, and shows MissingPicturePlaceholder at the cell size. The item is
    // selected, moved to and deleted like any other.
    void SetMissingPicture(const std::string& fileName);
    // Whether the item shows the placeholder; a picture shown later ends it.
    bool PictureMissing() const { return FPictureMissing; }

    // The picture control, stretching a picture of at most the cell's size; no
    // picture for a new item, and no parent until the grid arranges it.
    TImage* Image() const { return FImage.get(); }
    // The caption label: white plain text on a transparent background, initially
    // "1"; the grid cuts a caption wider than the picture with an ellipsis and
    // then gives the label and the picture the whole text as tooltip.
    QLabel* CaptionLabel() const { return FCaptionLabel.get(); }

    // The caption text; empty for a new item until the grid names it.
    const QString& Comment() const { return FComment; }
    // Stores the caption text; the label shows it from the next arrangement.
    void SetComment(const QString& comment) { FComment = comment; }

    // Id of the album or photo that the item stands for; only the host uses it.
    int32_t RecordId = 0;

private:
    TThumbItems& FCollection;
    std::string FFileName;
    QString FComment;
    bool FPictureMissing = false;
    std::unique_ptr<TImage> FImage;
    std::unique_ptr<QLabel> FCaptionLabel;
};

enum class TThumbItemAction { Added, Deleting };

// The ordered items of a grid. It owns them; OnItemNotify hears of every item
// added and of every item about to be deleted (while it is still in place).
class TThumbItems {
public:
    using TItemNotifyEvent = std::function<void(TThumbItem& item, TThumbItemAction action)>;

    TThumbItems() = default;
    TThumbItems(const TThumbItems&) = delete;
    TThumbItems& operator=(const TThumbItems&) = delete;

    // Appends a new empty item, notifies Added and returns it.
    TThumbItem& Add();
    // Notifies Deleting, then removes and destroys the item; an index out of range does nothing.
    void Delete(int index);
    // Destroys every item without notifying.
    void Clear();
    // The item at a position; the position must be in range.
    TThumbItem& Items(int index) const;
    // Number of items.
    int Count() const;
    // Position of an item, -1 when it is not in this collection.
    int IndexOf(const TThumbItem& item) const;

    // Size in device pixels to which loaded pictures are reduced; empty keeps them whole.
    QSize PictureSize() const { return FPictureSize; }
    void SetPictureSize(QSize size) { FPictureSize = size; }

    TItemNotifyEvent OnItemNotify;

private:
    std::vector<std::unique_ptr<TThumbItem>> FItems;
    QSize FPictureSize;
};

// A grid of equal captioned cells with one selection. It does not scroll: it
// grows its height (wrap mode) or its width (single row) until every cell fits,
// and never shrinks; a scrolling container of the host shows the rest.
class TPhotoThumbPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPhotoThumbPanel(QWidget* parent = nullptr);
    ~TPhotoThumbPanel() override;

    int HorizontalGap() const { return FHorizontalGap; }
    void SetHorizontalGap(int value);
    int VerticalGap() const { return FVerticalGap; }
    void SetVerticalGap(int value);
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor value);
    int CellWidth() const { return FCellWidth; }
    // Pictures loaded afterwards are reduced to the new width.
    void SetCellWidth(int value);
    int CellHeight() const { return FCellHeight; }
    // Pictures loaded afterwards are reduced to the new height.
    void SetCellHeight(int value);
    // ThumbWidth, ThumbHeight and CellCount are kept for the host and change nothing.
    int ThumbWidth() const { return FThumbWidth; }
    void SetThumbWidth(int value) { FThumbWidth = value; }
    int ThumbHeight() const { return FThumbHeight; }
    void SetThumbHeight(int value) { FThumbHeight = value; }
    int CellCount() const { return FCellCount; }
    void SetCellCount(int value) { FCellCount = value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool value);

    int SelectedIndex() const { return FSelectedIndex; }
    // Stores the index unchecked, arranges, then emits IndexChanged(old, new),
    // also when the value does not change.
    void SetSelectedIndex(int value);

    TThumbItems& ThumbItems() { return FThumbItems; }
    const TThumbItems& ThumbItems() const { return FThumbItems; }

    // Columns and rows found by the last arrangement.
    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    // The dark rectangle behind the selected cell; no parent until it first marks one.
    QWidget* SelectionShape() const;

    // Places every cell, grows the panel where the cells need it and moves the
    // selection mark, which leaves the panel while the selection names no item.
    // With no items the selection silently becomes -1.
    void ArrangeThumbs();

    // Scrolls the nearest enclosing QScrollArea that shows the grid so that the
    // selected cell with its caption is in view, or the grid's top left corner
    // when no item is selected. The grid does so itself when a click or a key
    // changes the selection; the host calls it after it assigns the selection
    // or refills the grid. Does nothing outside a scroll area.
    void ScrollToSelected();

signals:
    void IndexChanged(int oldIndex, int newIndex);
    // Fired after the grid's own key handling.
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // A click on the panel itself (not on a cell).
    void Click();
    // A double click on the panel or on any arranged cell picture.
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    // A cell picture was clicked: selects the position in its tag.
    void ThumbClick();

private:
    void ItemNotify(TThumbItem& item, TThumbItemAction action);
    void HandleKey(int key);
    QRect SelectedCellArea() const;
    QScrollArea* EnclosingScrollArea() const;
    void ClampSelection();
    void CountCells();
    void GrowToFit(int count);
    void ArrangeWrapped(int count);
    void ArrangeSingleRow(int count);
    void PlacePicture(TThumbItem& item, int left, int top);
    void PlaceCaption(TThumbItem& item, int index, int left, int top);
    void ShowCaption(TThumbItem& item);
    void MarkSelection(int index, int left, int top);
    void HideSelectionMark();
    bool SelectionNamesAnItem() const;
    void UpdatePictureSize();

    int FHorizontalGap = 5;
    int FVerticalGap = 20;
    TColor FBackColor = clBlack;
    int FCellWidth = 40;
    int FCellHeight = 30;
    int FThumbWidth = 0;
    int FThumbHeight = 0;
    bool FWrap = false;
    int FCellCount = 0;
    int FSelectedIndex = -1;
    int FColCount = 0;
    int FRowCount = 0;
    bool FPressed = false;
    // Frames of the single-row mode, painted around the selected cell.
    std::optional<QRect> FSelectedFrame;
    std::unique_ptr<QWidget> FSelectionShape;
    TThumbItems FThumbItems;
};

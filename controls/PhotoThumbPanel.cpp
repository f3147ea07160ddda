#include "PhotoThumbPanel.h"

#include "PictureLoader.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {

const QColor SelectionFill(0x00, 0x00, 0x00);
const QColor SelectionOutline(0x11, 0x17, 0x1C);
const QColor FocusMarkColour(0xE8, 0xEE, 0xF4);
const int HiddenLeft = -500;
// Distance from a picture's left edge to its caption's.
const int CaptionIndent = 5;
const QColor PlaceholderFill(0x9A, 0x9A, 0x9A);
const QColor PlaceholderMark(0x5C, 0x5C, 0x5C);
// The placeholder's size where the collection keeps pictures at their own size.
const QSize UnscaledPlaceholderSize(64, 64);

// The dark rectangle that the selected cell stands on.
class TSelectionShape : public QWidget {
public:
    TSelectionShape() { setAttribute(Qt::WA_OpaquePaintEvent); }

    // With the keyboard's focus on the grid, the mark carries a dotted line
    // inside its edge, so a person using the keyboard sees where keys act.
    void SetFocusMarked(bool marked)
    {
        if (fFocusMarked == marked)
            return;
        fFocusMarked = marked;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SelectionFill);
        painter.setPen(SelectionOutline);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (fFocusMarked) {
            painter.setPen(QPen(FocusMarkColour, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }

private:
    bool fFocusMarked = false;
};

} // namespace

// A small framed landscape in the middle half, split by a crack.
QImage MissingPicturePlaceholder(QSize size)
{
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(PlaceholderFill);
    const qreal side = std::min(picture.width(), picture.height()) / 2.0;
    const QRectF frame(QPointF((picture.width() - side) / 2, (picture.height() - side * 0.8) / 2),
                       QSizeF(side, side * 0.8));
    const auto at = [&frame](qreal x, qreal y) {
        return frame.topLeft() + QPointF(x * frame.width(), y * frame.height());
    };
    const qreal line = std::max(1.0, side / 16);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(PlaceholderMark, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setBrush(PlaceholderMark);
    painter.drawPolygon(QPolygonF{frame.bottomLeft(), at(0.35, 0.45), at(0.55, 0.7), at(0.75, 0.4), frame.bottomRight()});
    painter.drawEllipse(at(0.25, 0.3), side * 0.08, side * 0.08);
    painter.setPen(QPen(PlaceholderFill, line * 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{at(0.6, -0.1), at(0.45, 0.35), at(0.62, 0.6), at(0.48, 1.1)});
    return picture;
}

// ---- TThumbItem ------------------------------------------------------------

TThumbItem::TThumbItem(TThumbItems& collection)
    : FCollection(collection)
    , FImage(std::make_unique<TImage>())
    , FCaptionLabel(std::make_unique<QLabel>(QStringLiteral("1")))
{
    QPalette palette = FCaptionLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    FCaptionLabel->setPalette(palette);
    FCaptionLabel->setTextFormat(Qt::PlainText);
    FCaptionLabel->setAutoFillBackground(false);
    FCaptionLabel->adjustSize();
}

TThumbItem::~TThumbItem() = default;

int TThumbItem::Index() const
{
    return FCollection.IndexOf(*this);
}

void TThumbItem::SetFileName(const std::string& fileName)
{
    FFileName = fileName;
    FImage->setStretch(true);
    FImage->setPicture(LoadPicture(fileName, FCollection.PictureSize()));
    FPictureMissing = false;
}

void TThumbItem::SetFileName(const std::string& fileName, const QImage& picture)
{
    FFileName = fileName;
    SetPicture(picture);
}

void TThumbItem::SetPicture(const QImage& picture)
{
    FImage->setStretch(true);
    FImage->setPicture(ReducePicture(picture, FCollection.PictureSize()));
    FPictureMissing = false;
}

void TThumbItem::SetMissingPicture(const std::string& fileName)
{
    FFileName = fileName;
    const QSize size = FCollection.PictureSize();
    FImage->setStretch(true);
    FImage->setPicture(MissingPicturePlaceholder(size.isEmpty() ? UnscaledPlaceholderSize : size));
    FPictureMissing = true;
}

// ---- TThumbItems -----------------------------------------------------------

TThumbItem& TThumbItems::Add()
{
    FItems.push_back(std::make_unique<TThumbItem>(*this));
    TThumbItem& item = *FItems.back();
    if (OnItemNotify)
        OnItemNotify(item, TThumbItemAction::Added);
    return item;
}

void TThumbItems::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    if (OnItemNotify)
        OnItemNotify(*FItems[index], TThumbItemAction::Deleting);
    // A listener may have changed the collection meanwhile: remove the item it was told of.
    const TThumbItem* notified = FItems[index].get();
    std::erase_if(FItems, [notified](const auto& item) { return item.get() == notified; });
}

void TThumbItems::Clear()
{
    FItems.clear();
}

TThumbItem& TThumbItems::Items(int index) const
{
    return *FItems.at(static_cast<size_t>(index));
}

int TThumbItems::Count() const
{
    return static_cast<int>(FItems.size());
}

int TThumbItems::IndexOf(const TThumbItem& item) const
{
    const auto found = std::find_if(FItems.begin(), FItems.end(), [&item](const auto& own) { return own.get() == &item; });
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

// ---- TPhotoThumbPanel ------------------------------------------------------

TPhotoThumbPanel::TPhotoThumbPanel(QWidget* parent)
    : QWidget(parent)
    , FSelectionShape(std::make_unique<TSelectionShape>())
{
    // The panel paints its whole area itself, so the background is never erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    FThumbItems.OnItemNotify = [this](TThumbItem& item, TThumbItemAction action) { ItemNotify(item, action); };
    UpdatePictureSize();
}

TPhotoThumbPanel::~TPhotoThumbPanel() = default;

void TPhotoThumbPanel::SetHorizontalGap(int value)
{
    FHorizontalGap = value;
    update();
}

void TPhotoThumbPanel::SetVerticalGap(int value)
{
    FVerticalGap = value;
    update();
}

void TPhotoThumbPanel::SetBackColor(TColor value)
{
    FBackColor = value;
    update();
}

void TPhotoThumbPanel::SetCellWidth(int value)
{
    FCellWidth = value;
    UpdatePictureSize();
    update();
}

void TPhotoThumbPanel::SetCellHeight(int value)
{
    FCellHeight = value;
    UpdatePictureSize();
    update();
}

void TPhotoThumbPanel::SetWrap(bool value)
{
    FWrap = value;
    update();
}

void TPhotoThumbPanel::SetSelectedIndex(int value)
{
    const int oldIndex = FSelectedIndex;
    FSelectedIndex = value;
    ArrangeThumbs();
    emit IndexChanged(oldIndex, value);
}

QWidget* TPhotoThumbPanel::SelectionShape() const
{
    return FSelectionShape.get();
}

// Cells are drawn at the screen's pixel density, so pictures are kept at that size.
void TPhotoThumbPanel::UpdatePictureSize()
{
    const qreal ratio = devicePixelRatioF();
    FThumbItems.SetPictureSize(QSize(static_cast<int>(std::ceil(std::max(FCellWidth, 1) * ratio)),
                                     static_cast<int>(std::ceil(std::max(FCellHeight, 1) * ratio))));
}

void TPhotoThumbPanel::ArrangeThumbs()
{
    const int count = FThumbItems.Count();
    if (count == 0)
        FSelectedIndex = -1;
    FSelectedFrame.reset();
    update();

    CountCells();
    GrowToFit(count);
    // The grown panel has room for every item, so this call places them all.
    CountCells();
    if (!SelectionNamesAnItem())
        HideSelectionMark();
    if (FWrap)
        ArrangeWrapped(count);
    else
        ArrangeSingleRow(count);
}

// The columns and rows that the panel's present size holds. Sizes the host
// should never give (a cell wider than the panel, no cell height) still leave
// one column and a divisor above zero.
void TPhotoThumbPanel::CountCells()
{
    FColCount = width() / std::max(1, FHorizontalGap + FCellWidth);
    if (FWrap)
        FColCount = std::max(1, FColCount);
    FRowCount = (height() + FVerticalGap + FCellHeight - 1) / std::max(1, FCellHeight);
}

// The panel grows until every cell with its caption lies inside it; it never shrinks.
void TPhotoThumbPanel::GrowToFit(int count)
{
    if (FWrap) {
        const int rowPitch = FCellHeight + FVerticalGap;
        const int fullRows = rowPitch > 0 ? height() / rowPitch : 0;
        if (count > fullRows * FColCount) {
            const int rows = (count + FColCount - 1) / FColCount;
            resize(width(), std::max(height(), rows * rowPitch + FVerticalGap));
        }
    } else if (count > FColCount) {
        resize(std::max(width(), count * (FCellWidth + FHorizontalGap) + FHorizontalGap), height());
    }
}

void TPhotoThumbPanel::ArrangeWrapped(int count)
{
    for (int r = 1; r <= FRowCount; ++r) {
        for (int c = 1; c <= FColCount; ++c) {
            const int index = (r - 1) * FColCount + (c - 1);
            if (index >= count)
                return;
            const int left = c * FHorizontalGap + (c - 1) * FCellWidth;
            const int top = r * FVerticalGap - FVerticalGap / 2 + (r - 1) * FCellHeight;
            TThumbItem& item = FThumbItems.Items(index);
            PlacePicture(item, left, top);
            TImage* picture = item.Image();
            picture->setTag(index);
            connect(picture, &TImage::clicked, this, &TPhotoThumbPanel::ThumbClick, Qt::UniqueConnection);
            connect(picture, &TImage::doubleClicked, this, &TPhotoThumbPanel::DblClick, Qt::UniqueConnection);
            PlaceCaption(item, index, left, top);
            MarkSelection(index, left, top);
        }
    }
}

void TPhotoThumbPanel::ArrangeSingleRow(int count)
{
    for (int c = 1; c <= FColCount; ++c) {
        const int index = c - 1;
        const int left = c * FHorizontalGap + (c - 1) * FCellWidth;
        const int top = FVerticalGap;
        if (index < count)
            PlacePicture(FThumbItems.Items(index), left, top);
        if (index == FSelectedIndex && FSelectedIndex < count)
            FSelectedFrame = QRect(QPoint(left - 1, top - 1), QPoint(left + FCellWidth + 1, top + FCellHeight + 1));
    }
}

void TPhotoThumbPanel::PlacePicture(TThumbItem& item, int left, int top)
{
    QWidget* picture = item.Image();
    if (picture->parentWidget() != this)
        picture->setParent(this);
    picture->setGeometry(left, top, FCellWidth, FCellHeight);
    picture->show();
}

// A cell without a comment is named after its position once and keeps that name.
void TPhotoThumbPanel::PlaceCaption(TThumbItem& item, int index, int left, int top)
{
    QLabel* label = item.CaptionLabel();
    if (label->parentWidget() != this)
        label->setParent(this);
    if (item.Comment().isEmpty())
        item.SetComment(QStringLiteral("Photo ") + QString::number(index + 1));
    ShowCaption(item);
    label->move(left + CaptionIndent, top + FCellHeight + 2);
    label->show();
}

// A caption wider than the room under its picture is cut there with an
// ellipsis, so that it never covers its neighbours; the picture and the
// caption then offer the whole text as their tooltip.
void TPhotoThumbPanel::ShowCaption(TThumbItem& item)
{
    QLabel* label = item.CaptionLabel();
    const int room = std::max(0, FCellWidth - CaptionIndent);
    const QString shown = label->fontMetrics().elidedText(item.Comment(), Qt::ElideRight, room);
    const QString tip = shown == item.Comment() ? QString() : item.Comment();
    label->setText(shown);
    label->setToolTip(tip);
    item.Image()->setToolTip(tip);
    label->adjustSize();
    if (label->width() > room)
        label->resize(room, label->height());
}

void TPhotoThumbPanel::MarkSelection(int index, int left, int top)
{
    if (FSelectedIndex != index)
        return;
    if (FSelectionShape->parentWidget() != this)
        FSelectionShape->setParent(this);
    FSelectionShape->lower();
    FSelectionShape->setGeometry(left - 3, top - 3, FCellWidth + 6, FCellHeight + FVerticalGap);
    FSelectionShape->show();
}

// The mark leaves the panel when the selection names no item: none selected,
// the items cleared, or an index beyond them.
void TPhotoThumbPanel::HideSelectionMark()
{
    FSelectionShape->move(HiddenLeft, FSelectionShape->y());
}

bool TPhotoThumbPanel::SelectionNamesAnItem() const
{
    return FSelectedIndex >= 0 && FSelectedIndex < FThumbItems.Count();
}

void TPhotoThumbPanel::ThumbClick()
{
    const auto* picture = qobject_cast<const TImage*>(sender());
    // A tag left over from before a deletion that the host has not arranged yet
    // would name no item; listeners read the item at the new index.
    if (!picture || picture->tag() < 0 || picture->tag() >= FThumbItems.Count())
        return;
    SetSelectedIndex(picture->tag());
    ScrollToSelected();
}

void TPhotoThumbPanel::ScrollToSelected()
{
    QScrollArea* area = EnclosingScrollArea();
    if (!area)
        return;
    const QRect cell = SelectedCellArea();
    if (cell.isEmpty()) {
        const QPoint topLeft = mapTo(area->widget(), QPoint(0, 0));
        area->ensureVisible(topLeft.x(), topLeft.y(), 0, 0);
        return;
    }
    const QPoint centre = mapTo(area->widget(), cell.center());
    area->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 1, cell.height() / 2 + 1);
}

// The selected cell as its mark covers it (with the caption in wrap mode);
// empty when no placed item is selected.
QRect TPhotoThumbPanel::SelectedCellArea() const
{
    if (!SelectionNamesAnItem())
        return {};
    const QWidget* picture = FThumbItems.Items(FSelectedIndex).Image();
    if (picture->parentWidget() != this)
        return {};
    const QRect cell = picture->geometry();
    return FWrap ? cell.adjusted(-3, -3, 3, FVerticalGap - 3) : cell.adjusted(-2, -2, 2, 2);
}

QScrollArea* TPhotoThumbPanel::EnclosingScrollArea() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(ancestor);
        if (area && area->widget() && area->widget()->isAncestorOf(this))
            return area;
    }
    return nullptr;
}

// The selection steps back whenever an item is about to go while a later one
// is selected; the listeners still see the item in place.
void TPhotoThumbPanel::ItemNotify(TThumbItem&, TThumbItemAction action)
{
    if (action != TThumbItemAction::Deleting)
        return;
    if (FSelectedIndex > 0) {
        SetSelectedIndex(FSelectedIndex - 1);
        ArrangeThumbs();
    }
}

// A held key acts once, when it is let go, not on every repetition.
// A grid focused by a click shows no mark, as a clicked button shows none.
void TPhotoThumbPanel::focusInEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        static_cast<TSelectionShape&>(*FSelectionShape).SetFocusMarked(event->reason() != Qt::MouseFocusReason);
    QWidget::focusInEvent(event);
}

void TPhotoThumbPanel::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        static_cast<TSelectionShape&>(*FSelectionShape).SetFocusMarked(false);
    QWidget::focusOutEvent(event);
}

void TPhotoThumbPanel::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    HandleKey(event->key());
    emit KeyUp(event->key(), event->modifiers());
    QWidget::keyReleaseEvent(event);
}

void TPhotoThumbPanel::HandleKey(int key)
{
    if (FThumbItems.Count() == 0)
        return;
    const bool movesSelection = key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right;
    switch (key) {
    case Qt::Key_Delete:
        if (FSelectedIndex >= 0)
            FThumbItems.Delete(FSelectedIndex);
        break;
    case Qt::Key_Left:
        if (FSelectedIndex > 0)
            SetSelectedIndex(FSelectedIndex - 1);
        break;
    case Qt::Key_Right:
        if (FSelectedIndex < FThumbItems.Count() - 1)
            SetSelectedIndex(FSelectedIndex + 1);
        break;
    default:
        break;
    }
    ClampSelection();
    ArrangeThumbs();
    if (movesSelection)
        ScrollToSelected();
}

void TPhotoThumbPanel::ClampSelection()
{
    const int count = FThumbItems.Count();
    if (FSelectedIndex >= count)
        SetSelectedIndex(count - 1);
}

void TPhotoThumbPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FBackColor));
    if (FSelectedFrame) {
        painter.setPen(QPen(ToQColor(clActiveCaption), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*FSelectedFrame);
    }
}

void TPhotoThumbPanel::mousePressEvent(QMouseEvent* event)
{
    FPressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TPhotoThumbPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click)
        emit Click();
    QWidget::mouseReleaseEvent(event);
}

void TPhotoThumbPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DblClick();
    QWidget::mouseDoubleClickEvent(event);
}

#pragma once

#include "PaintUtils.h"

#include <QImage>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// One picture of the skin under the file name it is saved as.
struct TSkinPicture {
    QString fileName;
    QImage image;
};

// Draws every picture of the main window's skin. Pictures that lie on the window's
// background are drawn on the very pixels of the background beneath them, so that
// they sit on it without a seam.
class TSkinPictures {
public:
    TSkinPictures();

    // Every picture, in a fixed order.
    std::vector<TSkinPicture> All() const;

private:
    using TGlyph = std::function<void(QPainter&, const QRect&, TButtonState)>;

    QImage Background() const;
    QImage Tab(const QRect& place, int number, const QString& caption, bool down) const;
    QImage CaptionButton(const QRect& place, const TGlyph& glyph, TButtonState state, bool warning) const;
    QImage PlateButton(const QRect& place, const QString& caption, TPlateKind kind, TButtonState state,
                       const TGlyph& glyph = {}) const;
    QImage HintAddImage() const;
    QImage InfoRows(int width, int height, int labelWidth,
                    const std::vector<std::pair<QString, std::pair<int, int>>>& rows) const;
    QImage HeaderIcon(void (*draw)(QPainter&, const QRectF&)) const;
    QImage ExtraInfo() const;
    QImage AboutBackground() const;
    QImage TreeIcon(void (*draw)(QPainter&, const QRectF&)) const;
    QImage PreviewEmpty() const;
    QImage ProgramIcon() const;

    void AddButtonStates(std::vector<TSkinPicture>& pictures, const QString& name,
                         const std::function<QImage(TButtonState)>& draw) const;

    // The background without the decorations that other pictures cover.
    QImage fBase;
};

#pragma once

#include "PaintUtils.h"
#include "WindowDesign.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// One picture of the skin under the file name it is saved as.
struct TSkinPicture {
    QString fileName;
    QImage image;
};

// The file a skin picture is saved as: its name, the ending of the state it shows
// (none for a picture of one state) and ".png".
QString SkinFileName(const char* skin, const QString& ending = {});
// The endings of a picture button's three pictures: "_normal", "_over", "_down".
QString ButtonEnding(TButtonState state);
// The endings of a tab's two pictures: "_up", "_down".
QString TabEnding(bool down);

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
    // A label of an information group and the field it names.
    struct TInfoRow {
        QString label;
        QRect field;
    };

    QImage Background() const;
    QImage Tab(const QRect& place, int number, const QString& caption, bool down) const;
    QImage CaptionButton(const QRect& place, const TGlyph& glyph, TButtonState state, bool warning) const;
    QImage PlateButton(const QRect& place, const QString& caption, TPlateKind kind, TButtonState state,
                       const TGlyph& glyph = {}) const;
    QImage HintAddImage() const;
    QImage InfoRows(const QRect& group, const std::vector<TInfoRow>& rows) const;
    QImage HeaderIcon(const QRect& place, void (*draw)(QPainter&, const QRectF&)) const;
    QImage ExtraInfo() const;
    QImage AboutBackground() const;
    QImage TreeIcon(void (*draw)(QPainter&, const QRectF&)) const;
    QImage PreviewEmpty() const;
    QImage ProgramIcon() const;

    // Adds the button's three pictures; draw paints one state for the button's place.
    void AddButtonStates(std::vector<TSkinPicture>& pictures, const WindowDesign::TSkinPlace& button,
                         const std::function<QImage(const QRect&, TButtonState)>& draw) const;

    // The background without the decorations that other pictures cover.
    QImage fBase;
};

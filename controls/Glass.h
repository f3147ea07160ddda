#pragma once

#include "Color.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

class QPainter;

enum TGlassStyle {
    gsBlackness,
    gsDstInvert,
    gsMergeCopy,
    gsMergePaint,
    gsNotSrcCopy,
    gsNotSrcErase,
    gsPatCopy,
    gsPatInvert,
    gsPatPaint,
    gsSrcAnd,
    gsSrcCopy,
    gsSrcErase,
    gsSrcInvert,
    gsSrcPaint,
    gsWhiteness,
};

// The ternary raster operation code of a glass style.
std::uint32_t GlassRasterOperation(TGlassStyle style);

// A see-through container: at every paint it takes what its parent and the
// siblings beneath it have painted under it, combines that with its colour
// by the raster operation of its style, and shows the result; children sit
// on it as on any panel.
class TGlass : public QWidget {
    Q_OBJECT
public:
    explicit TGlass(QWidget* parent = nullptr);

    // The glass colour (white at first); a new value repaints.
    void setColor(TColor colour);
    TColor color() const { return fColor; }
    // The raster operation (gsSrcAnd at first); a new value repaints.
    void setGlassStyle(TGlassStyle style);
    TGlassStyle glassStyle() const { return fStyle; }
    // When on, a raised one-pixel edge is drawn around the panel.
    void setCtl3D(bool ctl3D);
    bool ctl3D() const { return fCtl3D; }

    // The picture the panel shows: the background under it combined with the
    // colour, with the edge when Ctl3D is on.
    QImage ComposeGlass();

signals:
    // Raised after each paint, with the painter still open on the panel.
    void painted(QPainter& painter);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage BackgroundBeneath();

    TColor fColor = clWhite;
    TGlassStyle fStyle = gsSrcAnd;
    bool fCtl3D = false;
    bool fPressed = false;
};

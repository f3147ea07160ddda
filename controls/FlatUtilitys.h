#pragma once

#include "Color.h"

#include <QImage>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

class QFontMetrics;
class QPainter;
class QWidget;

// A percentage (0..100) by which an advanced colour is derived from a face colour.
using TAdvColors = int;
// How many equal-width images (1..4) a glyph holds side by side.
using TNumGlyphs = int;

enum TCheckBoxLayout { checkboxLeft, checkboxRight };
enum TTransparentMode { tmAlways, tmNotFocused, tmNone };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The face colours of a flat button or check box and how they are derived
// from its colour when UseAdvColors is on.
struct TFlatFaceColors {
    TColor Color = TColor(0xE1EAEB);
    TColor ColorFocused = TColor(0xE1EAEB);
    TColor ColorDown = TColor(0xC5D6D9);
    TColor ColorBorder = TColor(0x8396A0);
    TAdvColors AdvColorFocused = 10;
    TAdvColors AdvColorDown = 10;
    TAdvColors AdvColorBorder = 50;
    bool UseAdvColors = false;
};

// With UseAdvColors on: ColorFocused lighter, ColorDown and ColorBorder darker
// than Color by their percentages. Does nothing with UseAdvColors off.
void DeriveAdvancedColors(TFlatFaceColors& colours);

// Where CalcGlyphLayout puts the glyph and the caption.
struct TGlyphLayout {
    QPoint GlyphPos;
    QRect CaptionRect;
};

// The colour `base` made lighter or darker: its scaled lightness plus 10, then
// plus or minus `percent`, kept within 0..240. Percent 0 gives `fallback`.
TColor AdvancedColor(TColor base, TColor fallback, TAdvColors percent, bool darker);

// `width` nested one-pixel rings inside `rect`: top and left in `top`, bottom
// and right in `bottom` (which also takes the bottom-left and top-right
// corners). Width 0 or an empty rectangle draws nothing.
void DrawFrame3D(QPainter& painter, QRect rect, TColor top, TColor bottom, int width);

// Paints into `painter` what the parent of `control` draws beneath it (its
// background and its own painting, not its other children). Does nothing for
// a control without a parent.
void PaintParentBackground(const QWidget* control, QPainter& painter);

// A ternary raster operation (the third byte of `rop` is its truth table over
// pattern, source and destination bits) applied bit by bit to three RGB values.
std::uint32_t TernaryRop(std::uint32_t rop, std::uint32_t pattern, std::uint32_t source,
                         std::uint32_t destination);

// Combines `source` into `destination` at `at` by the raster operation `rop`,
// with `pattern` as the brush; pixels outside either image are left alone.
void RasterCopy(QImage& destination, QPoint at, const QImage& source, TColor pattern, std::uint32_t rop);

// A new picture of the size of `source`: `back` everywhere, the pixels of the
// `mark` colour embossed in `shadow`, with a `highlight` copy one pixel down
// and right when `drawHighlight` is set. An empty source gives an empty picture.
QImage MakeDisabledGlyph(const QImage& source, TColor mark, TColor back, TColor highlight, TColor shadow,
                         bool drawHighlight);

// Places a glyph (one of `numGlyphs` side by side; none when null) and a
// one-line caption measured with `metrics` inside `client`, moved by `offset`.
// Margin or spacing -1 centre; without a caption or glyph the spacing is 0.
TGlyphLayout CalcGlyphLayout(const QFontMetrics& metrics, QRect client, QPoint offset, const QString& caption,
                             const QImage& glyph, TNumGlyphs numGlyphs, int margin, int spacing,
                             TButtonLayout layout);

// Draws a caption ("&" marks the accelerator) with the text flags given: once
// in `fontColor` when enabled, else embossed in clBtnHighlight and clBtnShadow.
void DrawCaption(QPainter& painter, QRect rect, int flags, const QString& caption, bool enabled,
                 const QColor& fontColor);

// The colour of `control`'s parent (its window colour); clBtnFace without a parent.
TColor ParentColorOf(const QWidget* control);

// The widget under the mouse pointer, disabled ones included; null when none.
QWidget* ControlUnderCursor();

// The accelerator of a caption: Alt and the letter after a single "&"; empty when none.
QKeySequence CaptionAccelerator(const QString& caption);

// Whether `key` presses a focused button: Space, Return or the keypad's Enter.
bool IsButtonPressKey(int key);

#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// The three pictures of a hover picture button.
enum class TButtonState { Normal, Over, Down };

// Which look a button plate takes: the quiet one of most buttons or the accented one
// of the button that starts the build.
enum class TPlateKind { Quiet, Primary };

// DejaVu Sans (or its condensed cut) at a whole pixel size, fully hinted.
QFont SkinFont(int pixelSize, bool bold = false, bool condensed = false);

// Width in pixels of the text in the font.
int TextWidth(const QFont& font, const QString& text);

// Fills the rectangle with a top-to-bottom gradient.
void FillVertical(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom);

// Fills a rounded rectangle with a top-to-bottom gradient, antialiased.
void FillRoundedVertical(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
                         const QColor& bottom);

// Draws one line of text on a whole-pixel baseline, its capitals centred vertically in
// the rectangle and the text centred horizontally; shadow colour transparent for none.
void DrawCentredText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                     const QColor& colour, const QColor& shadow = Qt::transparent);

// Draws one line of text with its capitals centred vertically in the rectangle,
// starting at its left edge.
void DrawLeftText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& shadow = Qt::transparent);

// Baseline that centres the capitals of the font vertically in the rectangle.
int CentredBaseline(const QRect& rect, const QFont& font);

// Draws a button plate (frame, gradient face, lit top edge) filling the rectangle.
void DrawPlate(QPainter& painter, const QRect& rect, TPlateKind kind, TButtonState state);

// Text colour that goes with a plate of that kind in that state.
QColor PlateTextColour(TPlateKind kind, TButtonState state);

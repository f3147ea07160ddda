#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Drawings shared by several pictures, each scaled to fill the rectangle it is given.

// The program's logo: a blue rounded tile holding a small landscape photograph.
void DrawLogo(QPainter& painter, const QRectF& rect);

// A photograph: white-edged print with hills and a sun.
void DrawPhoto(QPainter& painter, const QRectF& rect);

// An album: a stack of two prints, the front one showing a landscape.
void DrawAlbum(QPainter& painter, const QRectF& rect);

// An open folder.
void DrawOpenFolder(QPainter& painter, const QRectF& rect);

// A document page with a folded corner holding a landscape.
void DrawPictureDocument(QPainter& painter, const QRectF& rect);

// Four colour tiles, the sign of the themes page.
void DrawSwatches(QPainter& painter, const QRectF& rect);

// A light bulb with a soft glow.
void DrawLightBulb(QPainter& painter, const QRectF& rect);

// A landscape (hills and sun) inside the rectangle, in the given colours.
void DrawLandscape(QPainter& painter, const QRectF& rect, const QColor& sky, const QColor& hills,
                   const QColor& sun);

// A floppy disk, the sign of saving.
void DrawDisk(QPainter& painter, const QRectF& rect);

// A globe with its meridians, the sign of the web.
void DrawGlobe(QPainter& painter, const QRectF& rect);

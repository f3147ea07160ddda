#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>

// Small drawing helpers shared by the theme motifs. Each draws one object
// centred at (or standing on) the given point, scaled by size.

// A star with the given number of points; inner is the inner radius as a fraction of r.
QPainterPath StarPath(QPointF centre, double r, int points, double inner = 0.45);
// A heart whose width is about 2 * r.
QPainterPath HeartPath(QPointF centre, double r);
// A six-armed snowflake drawn with lines.
void DrawSnowflake(QPainter& p, QPointF centre, double r, const QColor& colour);
// A fir tree standing on base, height h.
void DrawFirTree(QPainter& p, QPointF base, double h, const QColor& green);
// A round-crowned deciduous tree standing on base.
void DrawLeafyTree(QPainter& p, QPointF base, double h, const QColor& crown, const QColor& trunk);
// A five-lobed leaf pointing up, rotated by angle degrees.
void DrawLeaf(QPainter& p, QPointF centre, double r, double angle, const QColor& colour);
// A simple flower with petals around a heart.
void DrawFlower(QPainter& p, QPointF centre, double r, const QColor& petals, const QColor& heart);
// A sun with rays.
void DrawSun(QPainter& p, QPointF centre, double r, const QColor& colour);
// A fluffy cloud.
void DrawCloud(QPainter& p, QPointF centre, double r, const QColor& colour);
// Rolling hills from y (top of the highest hill) to the bottom of area.
void DrawHills(QPainter& p, const QRectF& area, double y, double amplitude, const QColor& colour, int seed);
// A vertical gradient filling area.
void FillGradient(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);
// Scattered small dots (stars, snow, confetti) in area.
void Scatter(QPainter& p, const QRectF& area, int count, double rMin, double rMax,
             const QColor& colour, QRandomGenerator& rng);

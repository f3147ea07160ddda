/*
 * Implements the shared drawing helpers. The path builders return a QPainterPath for the caller to
 * fill, and the painters draw straight onto a QPainter. Every painter except FillGradient wraps
 * its work in save and restore, so the caller's pen and brush survive; FillGradient only calls
 * fillRect, which leaves them alone. Angular placement goes through the local Polar helper.
 */
#include "Shapes.h"

#include <QLinearGradient>

#include <cmath>
#include <numbers>

namespace {

// Because Qt's y axis points down, angles grow clockwise on screen and -90 is straight up: r 10 at
// -90 degrees gives centre plus (0, -10).
QPointF Polar(QPointF centre, double r, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {centre.x() + r * std::cos(a), centre.y() + r * std::sin(a)};
}

} // namespace

QPainterPath StarPath(QPointF centre, double r, int points, double inner)
{
    QPainterPath path;
    // Vertices alternate between outer radius r and inner radius r * inner, spaced 180 / points
    // degrees from the top. For points 5 that is ten vertices 36 degrees apart, with tips at -90,
    // -18, 54, 126 and 198 degrees; points of zero or less adds no vertex.
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? r : r * inner;
        const QPointF pt = Polar(centre, radius, -90.0 + i * 180.0 / points);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath HeartPath(QPointF c, double r)
{
    QPainterPath path;
    // Starts at the bottom tip, runs up the left lobe to a notch 0.45 r above centre, then mirrors
    // back down, so the outline is symmetric about c.
    path.moveTo(c.x(), c.y() + r);
    path.cubicTo(c.x() - r * 1.6, c.y() - r * 0.1, c.x() - r * 0.9, c.y() - r * 1.3, c.x(), c.y() - r * 0.45);
    path.cubicTo(c.x() + r * 0.9, c.y() - r * 1.3, c.x() + r * 1.6, c.y() - r * 0.1, c.x(), c.y() + r);
    return path;
}

void DrawSnowflake(QPainter& p, QPointF c, double r, const QColor& colour)
{
    p.save();
    // The width r / 8 is never below one pixel, so small flakes stay visible.
    p.setPen(QPen(colour, std::max(1.0, r / 8), Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 6; ++arm) {
        const double angle = arm * 60.0;
        p.drawLine(c, Polar(c, r, angle));
        const QPointF fork = Polar(c, r * 0.55, angle);
        p.drawLine(fork, Polar(fork, r * 0.3, angle + 40));
        p.drawLine(fork, Polar(fork, r * 0.3, angle - 40));
    }
    p.restore();
}

void DrawFirTree(QPainter& p, QPointF base, double h, const QColor& green)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 35));
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.12, h * 0.1, h * 0.12));
    p.setBrush(green);
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is 0.42 h tall and starts 0.26 h above the one below it, with half-widths of
        // 0.36, 0.27 and 0.18 h. The apex lands 0.1 + 0.52 + 0.42 = 1.04 h above base.
        const double bottom = base.y() - h * 0.1 - tier * h * 0.26;
        const double half = h * (0.36 - tier * 0.09);
        QPolygonF triangle;
        triangle << QPointF(base.x() - half, bottom) << QPointF(base.x() + half, bottom)
                 << QPointF(base.x(), bottom - h * 0.42);
        p.drawPolygon(triangle);
    }
    p.restore();
}

void DrawLeafyTree(QPainter& p, QPointF base, double h, const QColor& crown, const QColor& trunk)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(trunk);
    p.drawRect(QRectF(base.x() - h * 0.05, base.y() - h * 0.5, h * 0.1, h * 0.5));
    p.setBrush(crown);
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.62), h * 0.3, h * 0.28);
    p.drawEllipse(QPointF(base.x() - h * 0.2, base.y() - h * 0.5), h * 0.2, h * 0.18);
    p.drawEllipse(QPointF(base.x() + h * 0.2, base.y() - h * 0.5), h * 0.2, h * 0.18);
    p.restore();
}

void DrawLeaf(QPainter& p, QPointF c, double r, double angle, const QColor& colour)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath path;
    const double lobes[] = {-90, -45, -135, 0, 180};
    for (double a : lobes) {
        const QPointF tip = Polar({0, 0}, (a == -90 ? r : r * 0.75), a);
        path.addEllipse(QPointF(tip.x() * 0.55, tip.y() * 0.55), r * 0.32, r * 0.32);
        QPolygonF spike;
        spike << QPointF(0, 0) << Polar({0, 0}, r * 0.25, a + 60) << tip << Polar({0, 0}, r * 0.25, a - 60);
        path.addPolygon(spike);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // simplified merges the overlapping blobs and kites into one outline; under the path's default
    // odd-even fill, the overlaps would otherwise show as holes.
    p.drawPath(path.simplified());
    p.setPen(QPen(colour.darker(150), r / 14));
    p.drawLine(QPointF(0, r * 0.6), QPointF(0, -r * 0.7));
    p.restore();
}

void DrawFlower(QPainter& p, QPointF c, double r, const QColor& petals, const QColor& heart)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(petals);
    // Petals of radius 0.42 r centred 0.55 r out reach to 0.13 r from the centre; the heart,
    // painted afterwards, covers that overlap.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(Polar(c, r * 0.55, i * 60.0), r * 0.42, r * 0.42);
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.35, r * 0.35);
    p.restore();
}

void DrawSun(QPainter& p, QPointF c, double r, const QColor& colour)
{
    p.save();
    p.setPen(QPen(colour, r / 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i)
        p.drawLine(Polar(c, r * 1.25, i * 30.0), Polar(c, r * 1.6, i * 30.0));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.restore();
}

void DrawCloud(QPainter& p, QPointF c, double r, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The rounded bar under the three puffs flattens the cloud's base.
    p.drawEllipse(QPointF(c.x() - r * 0.8, c.y() + r * 0.15), r * 0.6, r * 0.45);
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.1), r * 0.75, r * 0.6);
    p.drawEllipse(QPointF(c.x() + r * 0.8, c.y() + r * 0.15), r * 0.6, r * 0.45);
    p.drawRoundedRect(QRectF(c.x() - r * 1.2, c.y(), r * 2.4, r * 0.6), r * 0.3, r * 0.3);
    p.restore();
}

void DrawHills(QPainter& p, const QRectF& area, double y, double amplitude, const QColor& colour, int seed)
{
    QPainterPath path;
    path.moveTo(area.left(), area.bottom());
    for (double x = area.left(); x <= area.right() + 1; x += 4) {
        const double t = (x - area.left()) / area.width();
        // The weights 0.6 and 0.4 keep wave within -1 to 1, so the offset stays between 0 and
        // amplitude: wave 1 puts the ridge at y, and wave -1 puts it at y + amplitude. seed shifts
        // both phases, giving different ridges.
        const double wave = std::sin(t * 5.0 + seed) * 0.6 + std::sin(t * 11.0 + seed * 2.0) * 0.4;
        path.lineTo(x, y + amplitude * (1 - wave) / 2);
    }
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void FillGradient(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom)
{
    // Running top-left to bottom-left, the gradient varies only vertically.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(area, gradient);
}

void Scatter(QPainter& p, const QRectF& area, int count, double rMin, double rMax,
             const QColor& colour, QRandomGenerator& rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        // bounded excludes its upper limit, so 0.001 is added to let r reach rMax, even when rMin
        // equals rMax.
        const double r = rMin + rng.bounded(rMax - rMin + 0.001);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

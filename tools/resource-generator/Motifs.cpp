/*
 * Paints the full-stage scene pictures, each on an 800 x 600 area, one public function per theme.
 * Each public function takes a QPainter that is already set up and a QRandomGenerator. It lays
 * down a backdrop first, then middle-ground shapes, then foreground motifs, so later calls cover
 * earlier ones. The helpers in the anonymous namespace draw one motif each around a given anchor
 * point and size, so the same shape can be reused at several scales. Random values only jitter
 * positions, sizes and angles. The order of the Rand calls therefore fixes the picture for a given
 * generator state. Helpers that change the pen or brush wrap their work in save/restore, except
 * DrawBat and DrawMountainRange. Callers always set their own pen and brush before drawing with
 * them.
 */
#include "Motifs.h"

#include "Shapes.h"

#include <QFont>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Stage coordinates match StageWidth x StageHeight in Artwork.h. Scenes draw in these units, and
// anything placed beyond them is cut off by the painter's target.
constexpr double W = 800;
constexpr double H = 600;
const QRectF Stage(0, 0, W, H);

// Unpacks a 0xRRGGBB value into a colour and ignores any bits above 24. For example, 0xF07A10
// gives red 240, green 122 and blue 16. Alpha defaults to fully opaque.
QColor Rgb(unsigned rgb, int alpha = 255)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}

// Returns a value in [from, to), because bounded(double) yields [0, highest). For example,
// Rand(rng, -20, 20) is -20 plus bounded(40).
double Rand(QRandomGenerator& rng, double from, double to)
{
    return from + rng.bounded(to - from);
}

// Builds the pumpkin from three overlapping ellipses. The two side lobes sit 0.45r left and right;
// the taller middle one is drawn last so it sits in front. The stem rises from 1.05r above the
// centre. When face is true, the eyes and mouth are filled with no outline. The caller's pen and
// brush are restored at the end.
void DrawPumpkin(QPainter& p, QPointF c, double r, bool face)
{
    p.save();
    p.setPen(QPen(Rgb(0xA94400), r / 15));
    p.setBrush(Rgb(0xF07A10));
    p.drawEllipse(QPointF(c.x() - r * 0.45, c.y()), r * 0.55, r * 0.8);
    p.drawEllipse(QPointF(c.x() + r * 0.45, c.y()), r * 0.55, r * 0.8);
    p.setBrush(Rgb(0xFF8C1A));
    p.drawEllipse(c, r * 0.6, r * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0x3C6E1E));
    p.drawRect(QRectF(c.x() - r * 0.08, c.y() - r * 1.05, r * 0.16, r * 0.3));
    if (face) {
        p.setBrush(Rgb(0xFFE14D));
        QPolygonF eye;
        // The eye triangle is given in units of r around the centre. The transform below scales it
        // by r and then moves it to c. With r = 60, the vertex (-0.45, -0.1) lands at (c.x - 27,
        // c.y - 6).
        eye << QPointF(-0.45, -0.1) << QPointF(-0.15, -0.1) << QPointF(-0.3, -0.4);
        p.drawPolygon(QTransform().translate(c.x(), c.y()).scale(r, r).map(eye));
        // Shifting by 0.6r moves the same triangle from x -0.45..-0.15 to 0.15..0.45, so the
        // second eye mirrors the first about the centre line.
        p.drawPolygon(QTransform().translate(c.x() + r * 0.6, c.y()).scale(r, r).map(eye));
        QPainterPath mouth;
        mouth.moveTo(c.x() - r * 0.55, c.y() + r * 0.2);
        // Two quadratic curves share both mouth corners. The lower control point is at 0.8r and
        // the upper at 0.45r, so the closed path forms a crescent grin.
        mouth.quadTo(c.x(), c.y() + r * 0.8, c.x() + r * 0.55, c.y() + r * 0.2);
        mouth.quadTo(c.x(), c.y() + r * 0.45, c.x() - r * 0.55, c.y() + r * 0.2);
        p.drawPath(mouth);
    }
    p.restore();
}

// Traces one closed, left-right symmetric outline: wings out to 1.2r on each side and scalloped
// lower edges meeting at the tail point 0.3r below c. fillPath leaves the painter's pen and brush
// untouched, so the function needs no save/restore.
void DrawBat(QPainter& p, QPointF c, double r)
{
    QPainterPath bat;
    bat.moveTo(c.x(), c.y() - r * 0.2);
    bat.quadTo(c.x() - r * 0.5, c.y() - r * 0.6, c.x() - r * 1.2, c.y() - r * 0.3);
    bat.quadTo(c.x() - r * 0.9, c.y() - r * 0.1, c.x() - r * 0.9, c.y() + r * 0.2);
    bat.quadTo(c.x() - r * 0.6, c.y(), c.x() - r * 0.4, c.y() + r * 0.25);
    bat.quadTo(c.x() - r * 0.2, c.y() + r * 0.05, c.x(), c.y() + r * 0.3);
    bat.quadTo(c.x() + r * 0.2, c.y() + r * 0.05, c.x() + r * 0.4, c.y() + r * 0.25);
    bat.quadTo(c.x() + r * 0.6, c.y(), c.x() + r * 0.9, c.y() + r * 0.2);
    bat.quadTo(c.x() + r * 0.9, c.y() - r * 0.1, c.x() + r * 1.2, c.y() - r * 0.3);
    bat.quadTo(c.x() + r * 0.5, c.y() - r * 0.6, c.x(), c.y() - r * 0.2);
    p.fillPath(bat, Rgb(0x140A1E));
}

// Draws 24 rays 15 degrees (pi/12) apart. Each ray runs from 0.25r to r and fades from alpha 40 at
// the inner end to full colour at the tip. A white dot caps each tip. With r = 120, the ray width
// is r/30 + 1 = 5 and the dot radius is r/40 + 1 = 4.
void DrawFirework(QPainter& p, QPointF c, double r, const QColor& colour)
{
    p.save();
    for (int i = 0; i < 24; ++i) {
        const double a = i * std::numbers::pi / 12;
        const QPointF from(c.x() + std::cos(a) * r * 0.25, c.y() + std::sin(a) * r * 0.25);
        const QPointF to(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
        QLinearGradient fade(from, to);
        fade.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 40));
        fade.setColorAt(1, colour);
        p.setPen(QPen(QBrush(fade), r / 30 + 1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        // The dot needs no outline. The ray pen is rebuilt at the top of the next pass, so
        // switching to NoPen here does not affect the next ray.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(to, r / 40 + 1, r / 40 + 1);
    }
    p.restore();
}

// The string is stroked first so the balloon body covers its upper end. It starts at 1.2r below c,
// exactly the ellipse's bottom edge, and waves down to 3r. The radial gradient's centre sits up
// and to the left to place the lighter spot there. The knot triangle spans 1.15r to 1.32r, so it
// overlaps the bottom edge.
void DrawBalloon(QPainter& p, QPointF c, double r, const QColor& colour)
{
    p.save();
    p.setPen(QPen(Rgb(0x666666), 1.5));
    QPainterPath string;
    string.moveTo(c.x(), c.y() + r * 1.2);
    string.cubicTo(c.x() - r * 0.3, c.y() + r * 1.8, c.x() + r * 0.3, c.y() + r * 2.2, c.x(), c.y() + r * 3);
    p.drawPath(string);
    QRadialGradient shine(QPointF(c.x() - r * 0.35, c.y() - r * 0.4), r * 1.3);
    shine.setColorAt(0, colour.lighter(160));
    shine.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c, r, r * 1.2);
    QPolygonF knot;
    knot << QPointF(c.x(), c.y() + r * 1.15) << QPointF(c.x() - r * 0.12, c.y() + r * 1.32)
         << QPointF(c.x() + r * 0.12, c.y() + r * 1.32);
    p.setBrush(colour.darker(120));
    p.drawPolygon(knot);
    p.restore();
}

// Each peak becomes a triangle whose half-width at baseY is 1.1 times its height, with a snow cap
// of depth 0.28 times the height. Peaks are painted in list order, so later ones overlap earlier
// ones. The function does not restore the painter: it leaves the pen at NoPen and the brush at the
// snow colour. For example, peak (420, 150) on base 600 has height 450, a base from x = -75 to
// 915, and a cap 126 deep.
void DrawMountainRange(QPainter& p, double baseY, const QColor& rock, const QColor& snow,
                       std::initializer_list<QPointF> peaks)
{
    for (const QPointF& peak : peaks) {
        const double half = (baseY - peak.y()) * 1.1;
        QPolygonF mountain;
        mountain << QPointF(peak.x() - half, baseY) << peak << QPointF(peak.x() + half, baseY);
        p.setPen(Qt::NoPen);
        p.setBrush(rock);
        p.drawPolygon(mountain);
        const double cap = (baseY - peak.y()) * 0.28;
        QPolygonF snowCap;
        snowCap << peak << QPointF(peak.x() + cap * 1.1, peak.y() + cap)
                << QPointF(peak.x() + cap * 0.4, peak.y() + cap * 0.8)
                << QPointF(peak.x(), peak.y() + cap * 1.1)
                << QPointF(peak.x() - cap * 0.5, peak.y() + cap * 0.8)
                << QPointF(peak.x() - cap * 1.1, peak.y() + cap);
        p.setBrush(snow);
        p.drawPolygon(snowCap);
    }
}

// Draws rows of short crest arcs. Rows are spaced (bottom - top) / rows apart starting at top, so
// the last row falls one step above bottom. With 350, 600 and 9 rows, the rows sit at 350, 377.8,
// ... 572.2. Odd rows shift 30 px so crests interleave.
void DrawWaves(QPainter& p, double top, double bottom, const QColor& colour, double amplitude, int rows)
{
    p.save();
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < rows; ++row) {
        const double y = top + (bottom - top) * row / rows;
        const double shift = (row % 2) * 30;
        // Arcs are 40 wide and repeat every 80 px. Starting at -60 plus the row shift makes the
        // left edge start with a crest already under way.
        for (double x = -60 + shift; x < W; x += 80) {
            QPainterPath wave;
            wave.moveTo(x, y);
            // The control point sits amplitude above y. A quadratic curve only reaches halfway to
            // its control point, so each crest peaks amplitude/2 above the row.
            wave.quadTo(x + 20, y - amplitude, x + 40, y);
            p.drawPath(wave);
        }
    }
    p.restore();
}

// waterline is the hull's centre at the water, and s sets the scale. The hull is a trapezoid 2s
// wide at its top edge (0.25s above the waterline) and 1.4s wide at its keel (0.1s below). The
// mast rises to 1.9s above the waterline. The main sail hangs to its right and the darker jib to
// its left, both ending 0.35s above the waterline.
void DrawSailboat(QPainter& p, QPointF waterline, double s, const QColor& hull, const QColor& sail)
{
    p.save();
    p.setPen(Qt::NoPen);
    QPolygonF body;
    body << QPointF(waterline.x() - s, waterline.y() - s * 0.25) << QPointF(waterline.x() + s, waterline.y() - s * 0.25)
         << QPointF(waterline.x() + s * 0.7, waterline.y() + s * 0.1) << QPointF(waterline.x() - s * 0.7, waterline.y() + s * 0.1);
    p.setBrush(hull);
    p.drawPolygon(body);
    p.setPen(QPen(Rgb(0x5A3A1A), s / 14));
    p.drawLine(QPointF(waterline.x(), waterline.y() - s * 0.25), QPointF(waterline.x(), waterline.y() - s * 1.9));
    p.setPen(Qt::NoPen);
    p.setBrush(sail);
    QPolygonF mainSail;
    mainSail << QPointF(waterline.x() + s * 0.05, waterline.y() - s * 1.85)
             << QPointF(waterline.x() + s * 0.05, waterline.y() - s * 0.35)
             << QPointF(waterline.x() + s * 0.85, waterline.y() - s * 0.35);
    p.drawPolygon(mainSail);
    QPolygonF jib;
    jib << QPointF(waterline.x() - s * 0.05, waterline.y() - s * 1.6)
        << QPointF(waterline.x() - s * 0.05, waterline.y() - s * 0.35)
        << QPointF(waterline.x() - s * 0.65, waterline.y() - s * 0.35);
    p.setBrush(sail.darker(115));
    p.drawPolygon(jib);
    p.restore();
}

// h is the full figure height measured up from the feet. The head centre sits at 0.86h with radius
// 0.11h, so the top of the head is at 0.97h. Legs and arms are stroked before the torso polygon so
// the torso hides their joints at hip (0.4h) and shoulder (0.68h).
void DrawPerson(QPainter& p, QPointF feet, double h, const QColor& shirt, const QColor& skin)
{
    p.save();
    p.setPen(QPen(Rgb(0x3A3A4A), h / 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(feet.x() - h * 0.12, feet.y()), QPointF(feet.x(), feet.y() - h * 0.4));
    p.drawLine(QPointF(feet.x() + h * 0.12, feet.y()), QPointF(feet.x(), feet.y() - h * 0.4));
    p.setPen(QPen(skin, h / 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(feet.x() - h * 0.28, feet.y() - h * 0.42), QPointF(feet.x(), feet.y() - h * 0.68));
    p.drawLine(QPointF(feet.x() + h * 0.28, feet.y() - h * 0.42), QPointF(feet.x(), feet.y() - h * 0.68));
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    QPolygonF body;
    body << QPointF(feet.x() - h * 0.13, feet.y() - h * 0.35) << QPointF(feet.x() + h * 0.13, feet.y() - h * 0.35)
         << QPointF(feet.x() + h * 0.1, feet.y() - h * 0.75) << QPointF(feet.x() - h * 0.1, feet.y() - h * 0.75);
    p.drawPolygon(body);
    p.setBrush(skin);
    p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.86), h * 0.11, h * 0.11);
    p.restore();
}

// top is the point where the hanger meets its hook. The hook runs 0.25s up from there, and the
// hanger arms reach 0.55s to each side. The ten-point outline is symmetric and runs from the
// collar at 0.08s down to the hem at 1.1s. The darker outline pen gives the fabric an edge.
void DrawShirt(QPainter& p, QPointF top, double s, const QColor& colour)
{
    p.save();
    p.setPen(QPen(Rgb(0x8A8A8A), 3));
    p.drawLine(QPointF(top.x(), top.y() - s * 0.25), QPointF(top.x(), top.y()));
    p.drawLine(QPointF(top.x() - s * 0.55, top.y() + s * 0.15), QPointF(top.x(), top.y()));
    p.drawLine(QPointF(top.x() + s * 0.55, top.y() + s * 0.15), QPointF(top.x(), top.y()));
    QPolygonF shirt;
    shirt << QPointF(top.x() - s * 0.2, top.y() + s * 0.08) << QPointF(top.x() - s * 0.6, top.y() + s * 0.25)
          << QPointF(top.x() - s * 0.5, top.y() + s * 0.5) << QPointF(top.x() - s * 0.35, top.y() + s * 0.42)
          << QPointF(top.x() - s * 0.35, top.y() + s * 1.1) << QPointF(top.x() + s * 0.35, top.y() + s * 1.1)
          << QPointF(top.x() + s * 0.35, top.y() + s * 0.42) << QPointF(top.x() + s * 0.5, top.y() + s * 0.5)
          << QPointF(top.x() + s * 0.6, top.y() + s * 0.25) << QPointF(top.x() + s * 0.2, top.y() + s * 0.08);
    p.setPen(QPen(colour.darker(130), 2));
    p.setBrush(colour);
    p.drawPolygon(shirt);
    p.restore();
}

void DrawHouseShape(QPainter& p, QPointF base, double w, double h, const QColor& wall, const QColor& roof)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
    QPolygonF roofShape;
    roofShape << QPointF(base.x() - w * 0.62, base.y() - h) << QPointF(base.x() + w * 0.62, base.y() - h)
              << QPointF(base.x(), base.y() - h - w * 0.5);
    p.setBrush(roof);
    p.drawPolygon(roofShape);
    p.setBrush(Rgb(0xFFE9A8));
    p.drawRect(QRectF(base.x() - w * 0.35, base.y() - h * 0.8, w * 0.22, w * 0.2));
    p.drawRect(QRectF(base.x() + w * 0.13, base.y() - h * 0.8, w * 0.22, w * 0.2));
    p.setBrush(Rgb(0x6B4226));
    p.drawRect(QRectF(base.x() - w * 0.1, base.y() - h * 0.42, w * 0.2, h * 0.42));
    p.restore();
}

// ground is the bottom centre of the car. The body spans 2s and sits between 0.55s and 0.15s above
// ground, with the cabin trapezoid rising to 0.9s. The wheels are centred 0.15s up with radius
// 0.2s, so they reach 0.05s below ground. Each wheel gets a grey hub circle of radius 0.09s on top
// of the tyre.
void DrawCar(QPainter& p, QPointF ground, double s, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(ground.x() - s, ground.y() - s * 0.55, s * 2, s * 0.4), s * 0.12, s * 0.12);
    QPolygonF cabin;
    cabin << QPointF(ground.x() - s * 0.6, ground.y() - s * 0.54) << QPointF(ground.x() - s * 0.35, ground.y() - s * 0.9)
          << QPointF(ground.x() + s * 0.35, ground.y() - s * 0.9) << QPointF(ground.x() + s * 0.65, ground.y() - s * 0.54);
    p.drawPolygon(cabin);
    p.setBrush(Rgb(0xCDE8F5));
    p.drawRect(QRectF(ground.x() - s * 0.45, ground.y() - s * 0.82, s * 0.38, s * 0.25));
    p.drawRect(QRectF(ground.x() + s * 0.02, ground.y() - s * 0.82, s * 0.4, s * 0.25));
    for (double dx : {-0.6, 0.6}) {
        p.setBrush(Rgb(0x222222));
        p.drawEllipse(QPointF(ground.x() + s * dx, ground.y() - s * 0.15), s * 0.2, s * 0.2);
        p.setBrush(Rgb(0xBBBBBB));
        p.drawEllipse(QPointF(ground.x() + s * dx, ground.y() - s * 0.15), s * 0.09, s * 0.09);
    }
    p.restore();
}

} // namespace

// Layers, back to front: gradient sky, snowy hills, six jittered fir trees, one large tree in
// front, baubles, a star, snowflakes and a red band along the top edge.
void DrawChristmas(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x0B2A1C), Rgb(0x1E5A36));
    DrawHills(p, Stage, 470, 60, Rgb(0xEEF4F8), 3);
    // The background trees are spaced 135 px apart from x = 70. Each tree's base and height are
    // jittered, so the row is uneven.
    for (int i = 0; i < 6; ++i)
        DrawFirTree(p, QPointF(70 + i * 135 + Rand(rng, -20, 20), 540 + Rand(rng, -20, 20)), Rand(rng, 150, 230), Rgb(0x1F7A3A));
    DrawFirTree(p, QPointF(400, 560), 330, Rgb(0x26934A));
    const QColor baubles[] = {Rgb(0xD62828), Rgb(0xF4C430), Rgb(0x3A86FF), Rgb(0xE8E8E8)};
    p.setPen(Qt::NoPen);
    // Baubles are confined to a widening band. At height y they may lie at most spread = 0.42 * (y
    // - 250) from x = 400. For example, y = 300 allows +/-21 px and y = 500 allows +/-105 px,
    // which follows the big tree's cone shape. Colours cycle through the four entries.
    for (int i = 0; i < 14; ++i) {
        const double y = Rand(rng, 300, 530);
        const double spread = (y - 250) * 0.42;
        p.setBrush(baubles[i % 4]);
        p.drawEllipse(QPointF(400 + Rand(rng, -spread, spread), y), 9, 9);
    }
    // The star sits where the apex of the front tree is placed.
    p.fillPath(StarPath(QPointF(400, 238), 30, 5), Rgb(0xFFD700));
    // Snowflakes stop at y = 440 so they stay off the lower ground.
    for (int i = 0; i < 60; ++i)
        DrawSnowflake(p, QPointF(Rand(rng, 0, W), Rand(rng, 0, 440)), Rand(rng, 4, 10), QColor(255, 255, 255, 200));
    // A 14-px pen centred at y = 18 covers the band from y = 11 to 25.
    p.setPen(QPen(Rgb(0xC1121F), 14));
    p.drawLine(QPointF(0, 18), QPointF(W, 18));
}

// A night sky with scattered dots, four fixed fireworks, a random skyline across the bottom, then
// lit windows.
void DrawNewYear(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x05051E), Rgb(0x1B1446));
    Scatter(p, Stage, 140, 0.6, 1.8, QColor(255, 255, 255, 190), rng);
    DrawFirework(p, QPointF(180, 170), 120, Rgb(0xFFD166));
    DrawFirework(p, QPointF(560, 140), 150, Rgb(0xEF476F));
    DrawFirework(p, QPointF(660, 330), 90, Rgb(0x06D6A0));
    DrawFirework(p, QPointF(330, 330), 80, Rgb(0x9B5DE5));
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0x0A0A14));
    double x = 0;
    // Buildings are laid edge to edge from x = 0 until the stage width is passed. Widths fall in
    // [35, 80), so there are 11 to 23 buildings. The last one may run past x = 800 and is cut off.
    while (x < W) {
        const double w = Rand(rng, 35, 80);
        const double h = Rand(rng, 60, 170);
        p.drawRect(QRectF(x, H - h, w, h));
        x += w;
    }
    p.setBrush(Rgb(0xFFE08A));
    // The 70 window dots land anywhere in the bottom 140 px, independent of where the buildings
    // stand.
    for (int i = 0; i < 70; ++i)
        p.drawRect(QRectF(Rand(rng, 0, W), Rand(rng, H - 140, H - 10), 4, 5));
}

// Scattered hearts, a large heart with a translucent overlap, and an arrow drawn across them last.
void DrawValentine(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0xFFD6E0), Rgb(0xF48FB1));
    for (int i = 0; i < 45; ++i) {
        const double r = Rand(rng, 10, 42);
        // Every third heart is translucent white. The others are red with alpha 120 + 2r, so radii
        // 10 to 42 give alpha 140 up to 203, and larger hearts are more opaque.
        const QColor colour = (i % 3 == 0) ? QColor(255, 255, 255, 150) : QColor(214, 30, 80, 120 + int(r * 2));
        p.fillPath(HeartPath(QPointF(Rand(rng, 0, W), Rand(rng, 0, H)), r), colour);
    }
    p.fillPath(HeartPath(QPointF(400, 300), 130), Rgb(0xD81B60));
    p.fillPath(HeartPath(QPointF(470, 330), 90), QColor(255, 255, 255, 110));
    p.setPen(QPen(Rgb(0x8D6E63), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(230, 420), QPointF(600, 200));
    QPolygonF tip;
    tip << QPointF(600, 200) << QPointF(575, 202) << QPointF(590, 222);
    p.setBrush(Rgb(0x8D6E63));
    // The pen is still the 5-px brown one, so the arrow tip is outlined as well as filled.
    p.drawPolygon(tip);
}

// Dusk gradient, moon, dark hills, a bare tree stroked as four lines, random bats, then three
// pumpkins in front. Only the first two pumpkins have faces.
void DrawHalloween(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x2A0845), Rgb(0xD35400));
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xFFF3C4));
    p.drawEllipse(QPointF(620, 150), 95, 95);
    // A translucent disc in the sky's top colour shades part of the moon.
    p.setBrush(QColor(42, 8, 69, 60));
    p.drawEllipse(QPointF(650, 135), 24, 18);
    DrawHills(p, Stage, 470, 50, Rgb(0x1A0F0A), 5);
    p.setPen(QPen(Rgb(0x1A0F0A), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(110, 500), QPointF(130, 250));
    p.drawLine(QPointF(125, 330), QPointF(60, 270));
    p.drawLine(QPointF(128, 290), QPointF(200, 240));
    p.drawLine(QPointF(170, 262), QPointF(215, 275));
    for (int i = 0; i < 7; ++i)
        DrawBat(p, QPointF(Rand(rng, 250, 760), Rand(rng, 60, 330)), Rand(rng, 18, 34));
    DrawPumpkin(p, QPointF(300, 520), 60, true);
    DrawPumpkin(p, QPointF(470, 540), 42, true);
    DrawPumpkin(p, QPointF(600, 530), 50, false);
}

// Warm backdrop, table top from y = 430 with a darker edge, wheat stalks, a plate and bowl,
// pumpkins, and falling leaves in the upper right.
void DrawThanksgiving(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0xF6D7A7), Rgb(0xC98A4B));
    p.fillRect(QRectF(0, 430, W, 170), Rgb(0x7B4B2A));
    p.fillRect(QRectF(0, 430, W, 12), Rgb(0x5C3319));
    // Nine stalks rise from the table edge 32 px apart. Each head is jittered in x and y, and its
    // six grains alternate 5 px left and right while stepping 10 px down.
    for (int i = 0; i < 9; ++i) {
        const QPointF base(40 + i * 32, 430);
        p.setPen(QPen(Rgb(0xB8862B), 3));
        const QPointF head(base.x() + Rand(rng, -25, 25), 140 + Rand(rng, -20, 20));
        p.drawLine(base, head);
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(0xE0B04A));
        for (int g = 0; g < 6; ++g) {
            const QPointF grain(head.x() + (g % 2 ? 5 : -5), head.y() + g * 10);
            p.drawEllipse(grain, 5, 9);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xF3F0E8));
    p.drawEllipse(QPointF(520, 470), 190, 45);
    p.setBrush(Rgb(0xC8752B));
    // Qt angles are in sixteenths of a degree. 0 to 180*16 keeps the upper half of the 420..620 x
    // 380..510 ellipse, a dome above y = 445, and the next lines rib it.
    p.drawChord(QRectF(420, 380, 200, 130), 0, 180 * 16);
    p.setPen(QPen(Rgb(0x8A4B12), 4));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(440 + i * 40, 445), QPointF(460 + i * 40, 400));
    DrawPumpkin(p, QPointF(690, 470), 40, false);
    DrawPumpkin(p, QPointF(350, 490), 30, false);
    const QColor leaves[] = {Rgb(0xB23A1D), Rgb(0xE07B24), Rgb(0x9C6B1C)};
    for (int i = 0; i < 10; ++i)
        DrawLeaf(p, QPointF(Rand(rng, 360, 780), Rand(rng, 40, 330)), Rand(rng, 14, 24), Rand(rng, 0, 360), leaves[i % 3]);
}

// A harlequin diamond pattern under a white veil, randomly placed tilted question marks, then a
// lopsided face in the centre.
void DrawAprilFool(QPainter& p, QRandomGenerator& rng)
{
    const QColor harlequin[] = {Rgb(0x7B2CBF), Rgb(0xFFD60A), Rgb(0x06D6A0), Rgb(0xEF476F)};
    const double dw = 100, dh = 75;
    // Rows and columns start at -1 and run to 8 so the diamonds cover every edge of the stage. Odd
    // rows shift half a diamond so they interlock.
    for (int row = -1; row < 9; ++row)
        for (int col = -1; col < 9; ++col) {
            QPolygonF diamond;
            // For row -1, row % 2 is -1. That is still true, so the row is treated as odd.
            const QPointF c(col * dw + (row % 2 ? dw / 2 : 0), row * dh);
            diamond << QPointF(c.x(), c.y() - dh) << QPointF(c.x() + dw / 2, c.y())
                    << QPointF(c.x(), c.y() + dh) << QPointF(c.x() - dw / 2, c.y());
            p.setPen(Qt::NoPen);
            // Adding 8 keeps the index positive for the -1 row and column. The smallest sum is -1
            // + 2*(-1) = -3, and -3 + 8 = 5. In C++, % of a negative value would be negative.
            p.setBrush(harlequin[(row + 2 * col + 8) % 4]);
            p.drawPolygon(diamond);
        }
    p.fillRect(Stage, QColor(255, 255, 255, 70));
    QFont font("DejaVu Sans", 80, QFont::Black);
    p.setFont(font);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(Rand(rng, 60, 740), Rand(rng, 100, 560));
        p.rotate(Rand(rng, -35, 35));
        p.setPen(QColor(30, 30, 30, 170));
        p.drawText(QPointF(-30, 30), "?");
        p.restore();
    }
    p.setPen(QPen(Rgb(0x222222), 5));
    p.setBrush(Rgb(0xFFE45C));
    p.drawEllipse(QPointF(400, 300), 110, 110);
    p.setBrush(Rgb(0x222222));
    p.drawEllipse(QPointF(362, 270), 12, 20);
    // The right eye is a flatter ellipse tilted 30 degrees about its own centre, which makes the
    // face lopsided.
    p.save();
    p.translate(440, 270);
    p.rotate(30);
    p.drawEllipse(QPointF(0, 0), 14, 8);
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The outline pen from above is still active. Starting at 200 degrees and spanning 140 keeps
    // the lower part of the ellipse, which forms the smile.
    p.drawArc(QRectF(335, 260, 130, 90), 200 * 16, 140 * 16);
    p.setBrush(Rgb(0xEF476F));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(420, 345), 16, 22);
}

// Confetti scattered over a pale gradient, four balloons, a two-tier cake with icing drops and
// candles, then a plate.
void DrawBirthday(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0xFFF1D6), Rgb(0xFFC8DD));
    const QColor confetti[] = {Rgb(0xFF595E), Rgb(0xFFCA3A), Rgb(0x8AC926), Rgb(0x1982C4), Rgb(0x6A4C93)};
    // Each confetti piece is a 10 x 4 rectangle rotated about its own random centre. Colours cycle
    // through the five entries.
    for (int i = 0; i < 120; ++i) {
        p.save();
        p.translate(Rand(rng, 0, W), Rand(rng, 0, H));
        p.rotate(Rand(rng, 0, 180));
        p.fillRect(QRectF(-5, -2, 10, 4), confetti[i % 5]);
        p.restore();
    }
    DrawBalloon(p, QPointF(120, 170), 55, Rgb(0xFF595E));
    DrawBalloon(p, QPointF(210, 120), 48, Rgb(0x1982C4));
    DrawBalloon(p, QPointF(650, 150), 58, Rgb(0x8AC926));
    DrawBalloon(p, QPointF(720, 230), 45, Rgb(0xFFCA3A));
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xF3E3C3));
    p.drawRoundedRect(QRectF(270, 400, 260, 130), 12, 12);
    p.setBrush(Rgb(0xFF8FAB));
    p.drawRoundedRect(QRectF(300, 320, 200, 90), 10, 10);
    p.setBrush(Rgb(0xFFFFFF));
    // Nine icing drops 29 px apart straddle y = 404, where the upper tier (ends at 410) overlaps
    // the lower tier (starts at 400).
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(283 + i * 29, 404), 16, 12);
    for (int i = 0; i < 5; ++i) {
        const double x = 330 + i * 35;
        // Five candles take the five confetti colours in order.
        p.setBrush(confetti[i]);
        p.drawRect(QRectF(x - 5, 270, 10, 50));
        p.setBrush(Rgb(0xFFB703));
        p.drawEllipse(QPointF(x, 258), 6, 11);
    }
    p.setBrush(Rgb(0xE9E4F0));
    // The plate is painted after the cake, so it covers the cake's bottom from y = 513 to 530.
    p.drawEllipse(QPointF(400, 535), 180, 22);
}

// Sky and clouds, two far peaks, then the tall front peak, which overlaps them. A flag on its
// summit, a dashed rope, then hills and trees last, which hide the bases of the peaks and the
// start of the rope.
void DrawMountaineering(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x4A90D9), Rgb(0xCFE8FF));
    DrawCloud(p, QPointF(150, 110), 50, QColor(255, 255, 255, 220));
    DrawCloud(p, QPointF(640, 80), 40, QColor(255, 255, 255, 200));
    DrawMountainRange(p, 600, Rgb(0x7C8A99), Rgb(0xFFFFFF), {QPointF(140, 300), QPointF(690, 260)});
    DrawMountainRange(p, 600, Rgb(0x5B6675), Rgb(0xF4F8FB), {QPointF(420, 150)});
    // DrawMountainRange leaves the pen at NoPen, so the flagpole needs its own pen.
    p.setPen(QPen(Rgb(0x3A2A1A), 3));
    p.drawLine(QPointF(420, 150), QPointF(420, 95));
    p.setPen(Qt::NoPen);
    QPolygonF flag;
    flag << QPointF(420, 95) << QPointF(462, 106) << QPointF(420, 118);
    p.setBrush(Rgb(0xE63946));
    p.drawPolygon(flag);
    // The rope is dashed and ends at (430, 250), on the face of the front peak.
    p.setPen(QPen(Rgb(0xF4A261), 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath rope;
    rope.moveTo(300, 600);
    rope.cubicTo(340, 450, 470, 400, 430, 250);
    p.drawPath(rope);
    DrawHills(p, Stage, 520, 50, Rgb(0x2D5A27), 2);
    for (int i = 0; i < 9; ++i)
        DrawFirTree(p, QPointF(Rand(rng, 0, W), Rand(rng, 570, 600)), Rand(rng, 60, 110), Rgb(0x1E4620));
}

// Sky above y = 260 and ice below, a rink board band from 240 to 264 that hides the join, random
// skate traces, centre circles, a red line, an enlarged skate, and snow dots limited to the sky.
void DrawSkating(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, QRectF(0, 0, W, 260), Rgb(0x9BC6E8), Rgb(0xE3F1FB));
    FillGradient(p, QRectF(0, 260, W, 340), Rgb(0xDDF3FF), Rgb(0xA7D4F0));
    p.fillRect(QRectF(0, 240, W, 24), Rgb(0x2C6E9E));
    p.fillRect(QRectF(0, 240, W, 5), Rgb(0xFFFFFF));
    p.setPen(QPen(QColor(255, 255, 255, 230), 3));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        QPainterPath trace;
        const double y = Rand(rng, 320, 560);
        trace.moveTo(Rand(rng, -50, 100), y);
        // Each trace is one cubic curve with random x positions. Its end points may lie off stage,
        // and its two control points sit 120 px above and below the start height so the trace
        // swings.
        trace.cubicTo(Rand(rng, 150, 300), y - 120, Rand(rng, 400, 550), y + 120, Rand(rng, 650, 850), y - 40);
        p.drawPath(trace);
    }
    p.drawEllipse(QPointF(330, 500), 120, 50);
    p.drawEllipse(QPointF(330, 500), 80, 30);
    p.setPen(QPen(Rgb(0xC1121F), 4));
    p.drawLine(QPointF(660, 264), QPointF(660, 600));
    // The skate is drawn in its own coordinates around (480, 390) at 1.3x. The blade line at y =
    // 40 becomes 52 px below that point.
    p.save();
    p.translate(480, 390);
    p.scale(1.3, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xFFFFFF));
    QPainterPath boot;
    boot.moveTo(-40, -110);
    boot.lineTo(10, -110);
    boot.lineTo(15, -30);
    boot.quadTo(80, -20, 85, 10);
    boot.lineTo(-45, 10);
    boot.closeSubpath();
    p.setPen(QPen(Rgb(0x4A4A4A), 3));
    p.drawPath(boot);
    p.setPen(QPen(Rgb(0x6C757D), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-55, 40), QPointF(100, 40));
    p.setPen(QPen(Rgb(0x6C757D), 4));
    p.drawLine(QPointF(-30, 10), QPointF(-30, 40));
    p.drawLine(QPointF(60, 10), QPointF(60, 40));
    p.setPen(QPen(Rgb(0xC1121F), 3));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(-25, -95 + i * 15), QPointF(0, -90 + i * 15));
    p.restore();
    Scatter(p, QRectF(0, 0, W, 240), 50, 1.5, 3.5, QColor(255, 255, 255, 220), rng);
}

// Sky to y = 330 and water below, nine wave rows, three sailboats shrinking with distance, and
// birds.
void DrawBoating(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, QRectF(0, 0, W, 330), Rgb(0x5DADE2), Rgb(0xD6EAF8));
    DrawSun(p, QPointF(660, 100), 45, Rgb(0xFFD34E));
    DrawCloud(p, QPointF(220, 90), 45, QColor(255, 255, 255, 230));
    FillGradient(p, QRectF(0, 330, W, 270), Rgb(0x1F77B4), Rgb(0x0B3C5D));
    DrawWaves(p, 350, 600, QColor(255, 255, 255, 110), 10, 9);
    // Nearer boats are larger and lower. Sizes 90, 50 and 28 have waterlines at 400, 360 and 345.
    DrawSailboat(p, QPointF(250, 400), 90, Rgb(0x8B2E16), Rgb(0xFFFFFF));
    DrawSailboat(p, QPointF(560, 360), 50, Rgb(0x1D3557), Rgb(0xF1FAEE));
    DrawSailboat(p, QPointF(700, 345), 28, Rgb(0x6D597A), Rgb(0xFFE8D6));
    for (int i = 0; i < 6; ++i) {
        const QPointF bird(Rand(rng, 320, 560), Rand(rng, 60, 180));
        p.setPen(QPen(Rgb(0x34495E), 2));
        p.setBrush(Qt::NoBrush);
        // Each bird is two adjacent upper half-arcs, 0 to 180 degrees, each 10 wide.
        p.drawArc(QRectF(bird.x() - 10, bird.y(), 10, 8), 0, 180 * 16);
        p.drawArc(QRectF(bird.x(), bird.y(), 10, 8), 0, 180 * 16);
    }
}

// Pool water with light curves, four lane bands, five float ropes, bubbles on the right, a
// swimmer, and one wave row.
void DrawSwimming(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x48CAE4), Rgb(0x0096C7));
    p.setPen(QPen(QColor(255, 255, 255, 60), 3));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 40; ++i) {
        QPainterPath caustic;
        const QPointF c(Rand(rng, 0, W), Rand(rng, 0, H));
        caustic.moveTo(c);
        caustic.cubicTo(c.x() + 30, c.y() - 20, c.x() + 50, c.y() + 20, c.x() + 80, c.y());
        p.drawPath(caustic);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0x023E8A));
    for (int lane = 0; lane < 4; ++lane)
        p.drawRect(QRectF(0, 105 + lane * 130, W, 10));
    for (int rope = 0; rope < 5; ++rope) {
        const double y = 40 + rope * 130;
        for (double x = 8; x < W; x += 22) {
            // Float centres are x = 8 + 22k, so int(x / 22) is k. Dividing by 4 gives runs of four
            // floats: k = 0..3 are red, 4..7 white, and so on.
            const bool red = (int(x / 22) / 4) % 2 == 0;
            p.setBrush(red ? Rgb(0xE63946) : Rgb(0xFFFFFF));
            p.drawEllipse(QPointF(x, y), 10, 10);
        }
    }
    p.setBrush(QColor(255, 255, 255, 140));
    for (int i = 0; i < 25; ++i) {
        const double r = Rand(rng, 3, 9);
        QPen ring(QColor(255, 255, 255, 200), 1.5);
        p.setPen(ring);
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(QPointF(Rand(rng, 500, 780), Rand(rng, 60, 560)), r, r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xFFB4A2));
    p.drawEllipse(QPointF(210, 300), 26, 26);
    p.setBrush(Rgb(0xF72585));
    // The chord from 20 degrees over 140 degrees covers the top of the head, forming a swim cap.
    p.drawChord(QRectF(184, 272, 52, 52), 20 * 16, 140 * 16);
    p.setPen(QPen(Rgb(0xFFB4A2), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(235, 300), QPointF(300, 255));
    p.drawLine(QPointF(185, 300), QPointF(130, 330));
    p.setPen(QPen(QColor(255, 255, 255, 180), 3));
    // With one row, DrawWaves draws a single line of crests at y = 320.
    DrawWaves(p, 320, 330, QColor(255, 255, 255, 170), 8, 1);
}

// Night sky with stars in the upper 350 px, a crescent moon, hills, trees, ground, a tent, crossed
// logs, a glow and a flame.
void DrawCamping(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x0B132B), Rgb(0x3A506B));
    Scatter(p, QRectF(0, 0, W, 350), 150, 0.6, 2.0, QColor(255, 255, 240, 220), rng);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xF1F1E6));
    p.drawEllipse(QPointF(130, 110), 45, 45);
    // A second disc in the sky's top colour, offset up and right, covers most of the moon and
    // leaves a crescent.
    p.setBrush(Rgb(0x0B132B));
    p.drawEllipse(QPointF(150, 100), 40, 40);
    DrawHills(p, Stage, 380, 70, Rgb(0x1C2541), 1);
    for (int i = 0; i < 12; ++i)
        DrawFirTree(p, QPointF(Rand(rng, 0, W), Rand(rng, 430, 470)), Rand(rng, 90, 170), Rgb(0x0F2A1D));
    p.fillRect(QRectF(0, 480, W, 120), Rgb(0x2B3A2A));
    QPolygonF tent;
    tent << QPointF(200, 540) << QPointF(330, 360) << QPointF(460, 540);
    p.setBrush(Rgb(0xE76F51));
    p.drawPolygon(tent);
    QPolygonF door;
    door << QPointF(290, 540) << QPointF(330, 430) << QPointF(370, 540);
    p.setBrush(Rgb(0x6B2D1F));
    p.drawPolygon(door);
    p.setPen(QPen(Rgb(0x5C3D2E), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(560, 560), QPointF(640, 530));
    p.drawLine(QPointF(560, 530), QPointF(640, 560));
    // The glow is painted after the logs, so it tints them. Its alpha runs from 120 at (600, 520)
    // to 0 at 140 px out.
    QRadialGradient glow(QPointF(600, 520), 140);
    glow.setColorAt(0, QColor(255, 170, 60, 120));
    glow.setColorAt(1, QColor(255, 170, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(600, 520), 140, 140);
    QPainterPath flame;
    flame.moveTo(575, 540);
    flame.cubicTo(560, 500, 595, 490, 600, 450);
    flame.cubicTo(610, 490, 645, 500, 625, 540);
    flame.closeSubpath();
    p.setBrush(Rgb(0xF77F00));
    p.drawPath(flame);
    p.setBrush(Rgb(0xFCBF49));
    p.drawEllipse(QPointF(600, 525), 12, 18);
}

// Sky and sun, grass from y = 240, a leafy tree, a tilted checked blanket, a basket, fruit, and
// small flowers along the bottom edge.
void DrawPicnic(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, QRectF(0, 0, W, 260), Rgb(0x8ECAE6), Rgb(0xE0F4FF));
    DrawCloud(p, QPointF(600, 80), 45, QColor(255, 255, 255, 230));
    DrawSun(p, QPointF(110, 80), 38, Rgb(0xFFD60A));
    FillGradient(p, QRectF(0, 240, W, 360), Rgb(0x80B918), Rgb(0x2B9348));
    DrawLeafyTree(p, QPointF(690, 330), 260, Rgb(0x38761D), Rgb(0x6B4226));
    // Transforms apply in reverse order to each point: the grid is rotated 10 degrees, squashed to
    // 45% height, then moved to (380, 470), which gives a blanket seen at an angle.
    p.save();
    p.translate(380, 470);
    p.scale(1.0, 0.45);
    p.rotate(10);
    const double cell = 30;
    for (int row = -6; row < 6; ++row)
        for (int col = -8; col < 8; ++col) {
            // For negative sums, odd values give -1 and even values give 0, so the red/white
            // alternation holds across the whole grid.
            const bool red = (row + col) % 2 == 0;
            p.fillRect(QRectF(col * cell, row * cell, cell, cell), red ? Rgb(0xD62828) : Rgb(0xFFFFFF));
        }
    p.restore();
    p.setPen(QPen(Rgb(0x8B5A2B), 6));
    p.setBrush(Qt::NoBrush);
    // The handle arc is stroked first, and the basket body drawn over it hides its lower ends.
    p.drawArc(QRectF(330, 360, 110, 100), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xC68B59));
    p.drawRoundedRect(QRectF(320, 405, 130, 70), 10, 10);
    p.setPen(QPen(Rgb(0x8B5A2B), 2));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(320 + i * 22, 408), QPointF(320 + i * 22, 472));
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xE63946));
    p.drawEllipse(QPointF(500, 470), 16, 16);
    p.setBrush(Rgb(0xFFB703));
    p.drawEllipse(QPointF(260, 480), 14, 14);
    for (int i = 0; i < 40; ++i)
        DrawFlower(p, QPointF(Rand(rng, 0, W), Rand(rng, 540, 600)), 5, Rgb(0xFFFFFF), Rgb(0xFFD60A));
}

// A warm gradient with a large translucent sun behind hills, four figures of falling height, short
// strokes linking them, and hearts in the upper part.
void DrawFamily(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0xFFE5B4), Rgb(0xFFB38A));
    DrawSun(p, QPointF(400, 420), 160, QColor(255, 255, 255, 90));
    DrawHills(p, Stage, 470, 40, Rgb(0x9ACD7A), 4);
    DrawPerson(p, QPointF(250, 540), 250, Rgb(0x2A6F97), Rgb(0xF1C27D));
    DrawPerson(p, QPointF(360, 540), 220, Rgb(0xD1495B), Rgb(0xE0AC69));
    DrawPerson(p, QPointF(460, 540), 140, Rgb(0xEDAE49), Rgb(0xF1C27D));
    DrawPerson(p, QPointF(540, 540), 110, Rgb(0x00798C), Rgb(0xE0AC69));
    p.setPen(QPen(Rgb(0xF1C27D), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(285, 400), QPointF(325, 410));
    p.drawLine(QPointF(395, 410), QPointF(432, 445));
    p.drawLine(QPointF(488, 445), QPointF(515, 465));
    for (int i = 0; i < 16; ++i)
        p.fillPath(HeartPath(QPointF(Rand(rng, 40, 760), Rand(rng, 30, 230)), Rand(rng, 8, 20)), QColor(209, 73, 91, 160));
}

// Striped wallpaper, a clothes line at y = 110 with five shirts, four pairs of trousers, then a
// second line at y = 415.
void DrawClothing(QPainter& p, QRandomGenerator& rng)
{
    p.fillRect(Stage, Rgb(0xF5EDE3));
    p.setPen(QPen(Rgb(0xE8DCCB), 2));
    for (int x = 0; x < W; x += 24)
        p.drawLine(QPointF(x, 0), QPointF(x, H));
    p.setPen(QPen(Rgb(0x8D99AE), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 110), QPointF(760, 110));
    const QColor colours[] = {Rgb(0xE63946), Rgb(0x457B9D), Rgb(0xF4A261), Rgb(0x2A9D8F), Rgb(0x6D597A)};
    // Shirts are 145 px apart with sizes 110 to 130. The hanger point at y = 115 sits just below
    // the line, so each hook crosses it.
    for (int i = 0; i < 5; ++i)
        DrawShirt(p, QPointF(110 + i * 145, 115), 120 + Rand(rng, -10, 10), colours[i]);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const double x = 140 + i * 170;
        // Trousers take the palette offset by two, darkened, so they differ in colour from the
        // shirts above them.
        p.setBrush(colours[(i + 2) % 5].darker(110));
        QPolygonF trousers;
        // The seven points trace both legs, with the crotch notch at y = 470 between them.
        trousers << QPointF(x - 40, 420) << QPointF(x + 40, 420) << QPointF(x + 48, 560) << QPointF(x + 10, 560)
                 << QPointF(x, 470) << QPointF(x - 10, 560) << QPointF(x - 48, 560);
        p.drawPolygon(trousers);
    }
    p.setPen(QPen(Rgb(0x8D99AE), 6));
    p.drawLine(QPointF(40, 415), QPointF(760, 415));
}

// A tablecloth check, a plate with food, a fork and a knife, four fruits in the corners, and a
// grape cluster. The scene is fixed and does not use the generator.
void DrawFood(QPainter& p, QRandomGenerator& rng)
{
    p.fillRect(Stage, Rgb(0xFFF8E7));
    // 16 x 12 cells of 50 px cover exactly 800 x 600. Only cells with an even row + column sum are
    // tinted.
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 16; ++col)
            if ((row + col) % 2 == 0)
                p.fillRect(QRectF(col * 50, row * 50, 50, 50), QColor(46, 139, 87, 45));
    p.setPen(QPen(Rgb(0xD9D9D9), 3));
    p.setBrush(Rgb(0xFFFFFF));
    p.drawEllipse(QPointF(400, 310), 170, 170);
    p.drawEllipse(QPointF(400, 310), 130, 130);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0x95D5B2));
    p.drawEllipse(QPointF(360, 290), 60, 45);
    p.setBrush(Rgb(0xE76F51));
    p.drawEllipse(QPointF(440, 330), 45, 45);
    p.setBrush(Rgb(0xF4A261));
    p.drawEllipse(QPointF(395, 360), 30, 22);
    p.setBrush(Rgb(0xADB5BD));
    p.drawRoundedRect(QRectF(150, 160, 14, 300), 7, 7);
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(143 + i * 8, 140, 4, 50));
    p.drawRoundedRect(QRectF(630, 150, 20, 310), 10, 10);
    struct Fruit { QPointF c; double r; QColor colour; };
    const Fruit fruits[] = {{{90, 520}, 38, Rgb(0xD62828)}, {{700, 90}, 40, Rgb(0xF77F00)},
                            {{90, 80}, 32, Rgb(0x80B918)}, {{720, 520}, 36, Rgb(0xFCBF49)}};
    for (const Fruit& fruit : fruits) {
        p.setBrush(fruit.colour);
        p.drawEllipse(fruit.c, fruit.r, fruit.r);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(fruit.c + QPointF(-fruit.r * 0.35, -fruit.r * 0.35), fruit.r * 0.25, fruit.r * 0.2);
        DrawLeaf(p, fruit.c + QPointF(fruit.r * 0.3, -fruit.r * 1.05), fruit.r * 0.3, 30, Rgb(0x2D6A4F));
    }
    for (int i = 0; i < 12; ++i) {
        p.setBrush(Rgb(0x5A189A));
        // Grapes come in four rows of three, each row 14 px lower and 4 px further right than the
        // one above.
        p.drawEllipse(QPointF(560 + (i % 3) * 14 + (i / 3) * 4, 470 + (i / 3) * 14), 8, 8);
    }
    Q_UNUSED(rng);
}

// Sky and clouds, a lawn from y = 470, a road band from 530 to 560, five houses, then lane dashes.
void DrawHouse(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0xA9D6E5), Rgb(0xF1FAEE));
    DrawCloud(p, QPointF(180, 90), 40, QColor(255, 255, 255, 230));
    DrawCloud(p, QPointF(560, 70), 50, QColor(255, 255, 255, 230));
    p.fillRect(QRectF(0, 470, W, 130), Rgb(0x74C69D));
    p.fillRect(QRectF(0, 530, W, 30), Rgb(0xADB5BD));
    const QColor walls[] = {Rgb(0xF4D35E), Rgb(0xEE964B), Rgb(0xF8F9FA), Rgb(0xB5838D), Rgb(0x90BE6D)};
    const QColor roofs[] = {Rgb(0x9D0208), Rgb(0x3D405B), Rgb(0x6A040F), Rgb(0x264653), Rgb(0x9C6644)};
    for (int i = 0; i < 5; ++i) {
        // The width is drawn into a variable before the call, so its Rand runs before the one for
        // the height.
        const double w = Rand(rng, 110, 140);
        DrawHouseShape(p, QPointF(85 + i * 158, 480), w, Rand(rng, 110, 170), walls[i], roofs[i]);
    }
    p.setPen(QPen(Rgb(0xFFFFFF), 4));
    for (double x = 20; x < W; x += 70)
        p.drawLine(QPointF(x, 545), QPointF(x + 35, 545));
}

// A pegboard of dots, a hammer, a wrench and a screwdriver, each drawn in its own rotated frame,
// and a hazard stripe along the bottom. The generator is not used.
void DrawTools(QPainter& p, QRandomGenerator& rng)
{
    p.fillRect(Stage, Rgb(0xC8A97E));
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0x8C6D46));
    for (int y = 20; y < H; y += 40)
        for (int x = 20; x < W; x += 40)
            p.drawEllipse(QPointF(x, y), 4, 4);
    p.save();
    p.translate(300, 300);
    p.rotate(-20);
    p.setBrush(Rgb(0x8D5524));
    p.drawRoundedRect(QRectF(-12, -40, 24, 220), 8, 8);
    p.setBrush(Rgb(0x495057));
    QPainterPath head;
    head.addRoundedRect(QRectF(-70, -80, 140, 45), 6, 6);
    p.drawPath(head);
    p.restore();
    p.save();
    p.translate(480, 300);
    p.rotate(25);
    p.setBrush(Rgb(0xADB5BD));
    p.drawRoundedRect(QRectF(-14, -150, 28, 300), 12, 12);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(0, -160), 42, 42);
    jaw.addRect(QRectF(-13, -215, 26, 60));
    // simplified() merges the jaw circle and the neck rectangle into one outline.
    p.drawPath(jaw.simplified());
    p.setBrush(Rgb(0xC8A97E));
    // The jaw opening is painted over in the board colour rather than cut out. The ring-end hole
    // below works the same way.
    p.drawRect(QRectF(-13, -215, 26, 62));
    p.setBrush(Rgb(0xADB5BD));
    p.drawEllipse(QPointF(0, 150), 30, 30);
    p.setBrush(Rgb(0xC8A97E));
    p.drawEllipse(QPointF(0, 150), 15, 15);
    p.restore();
    p.save();
    p.translate(640, 300);
    p.rotate(-10);
    p.setBrush(Rgb(0xE63946));
    p.drawRoundedRect(QRectF(-22, 20, 44, 140), 16, 16);
    p.setBrush(Rgb(0xCED4DA));
    p.drawRect(QRectF(-6, -150, 12, 175));
    QPolygonF tip;
    tip << QPointF(-6, -150) << QPointF(6, -150) << QPointF(2, -170) << QPointF(-2, -170);
    p.drawPolygon(tip);
    p.restore();
    p.setPen(QPen(Rgb(0xFFB703), 16));
    p.drawLine(QPointF(0, 575), QPointF(W, 575));
    // Flat caps keep each 16-px black slash from spilling past its ends over the yellow band.
    p.setPen(QPen(Rgb(0x212529), 16, Qt::SolidLine, Qt::FlatCap));
    for (double x = -20; x < W; x += 60)
        p.drawLine(QPointF(x, 583), QPointF(x + 20, 567));
    Q_UNUSED(rng);
}

// Desert sky to y = 380, sun, two ranges, a road, lane dashes, two cars, and speed lines behind
// the first car.
void DrawVehicle(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, QRectF(0, 0, W, 380), Rgb(0xFFB347), Rgb(0xFFE29A));
    DrawSun(p, QPointF(620, 170), 60, Rgb(0xFF7B00));
    // The second colour, used here for the caps, is a lighter rock tone rather than white.
    DrawMountainRange(p, 380, Rgb(0xB5651D), Rgb(0xD98E4A), {QPointF(150, 230), QPointF(420, 280)});
    p.fillRect(QRectF(0, 380, W, 220), Rgb(0x6C757D));
    p.fillRect(QRectF(0, 380, W, 12), Rgb(0x495057));
    p.setPen(QPen(Rgb(0xFFFFFF), 8));
    for (double x = 0; x < W; x += 100)
        p.drawLine(QPointF(x, 490), QPointF(x + 50, 490));
    DrawCar(p, QPointF(230, 470), 110, Rgb(0xD62828));
    // The nearer car stands at y = 580, so its wheels reach 586, close to the bottom edge.
    DrawCar(p, QPointF(590, 580), 120, Rgb(0x1D3557));
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 3));
        const double y = Rand(rng, 400, 460);
        p.drawLine(QPointF(40, y), QPointF(100, y));
    }
}

// Two hill layers, a stroked branch with 70 blossoms packed around it, stemmed flowers in the
// lower right, and a butterfly drawn around (560, 220).
void DrawSpring(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0xD8F3DC), Rgb(0xFFFFFF));
    DrawHills(p, Stage, 420, 70, Rgb(0x95D5B2), 1);
    DrawHills(p, Stage, 480, 60, Rgb(0x52B788), 6);
    p.setPen(QPen(Rgb(0x6F4E37), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(120, 600), QPointF(140, 260));
    p.drawLine(QPointF(138, 330), QPointF(250, 230));
    p.drawLine(QPointF(135, 300), QPointF(40, 210));
    for (int i = 0; i < 70; ++i)
        DrawFlower(p, QPointF(Rand(rng, 10, 300), Rand(rng, 130, 330)), Rand(rng, 8, 15), Rgb(0xFFC8DD), Rgb(0xFF8FAB));
    const QColor petals[] = {Rgb(0xFFAFCC), Rgb(0xFFFFFF), Rgb(0xCDB4DB), Rgb(0xFFE66D)};
    for (int i = 0; i < 40; ++i) {
        const QPointF c(Rand(rng, 320, 790), Rand(rng, 470, 590));
        // The stem pen is set again on each pass before its line is drawn.
        p.setPen(QPen(Rgb(0x2D6A4F), 2));
        p.drawLine(c, c + QPointF(0, 30));
        DrawFlower(p, c, Rand(rng, 9, 16), petals[i % 4], Rgb(0xF77F00));
    }
    p.save();
    p.translate(560, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0xF4A261));
    p.drawEllipse(QPointF(-22, -12), 24, 16);
    p.drawEllipse(QPointF(22, -12), 24, 16);
    p.setBrush(Rgb(0xE76F51));
    p.drawEllipse(QPointF(-16, 12), 15, 11);
    p.drawEllipse(QPointF(16, 12), 15, 11);
    p.setBrush(Rgb(0x333333));
    p.drawRoundedRect(QRectF(-3, -22, 6, 44), 3, 3);
    p.restore();
}

// Sky to y = 300, sea from 300 to 400 with four wave rows, sand from 390 over the sea's last 10
// px, a palm, a striped umbrella, shells and a ball.
void DrawSummer(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, QRectF(0, 0, W, 300), Rgb(0x00B4D8), Rgb(0x90E0EF));
    DrawSun(p, QPointF(130, 110), 60, Rgb(0xFFD60A));
    FillGradient(p, QRectF(0, 300, W, 100), Rgb(0x0077B6), Rgb(0x00B4D8));
    DrawWaves(p, 315, 395, QColor(255, 255, 255, 140), 6, 4);
    FillGradient(p, QRectF(0, 390, W, 210), Rgb(0xF6D8AE), Rgb(0xE9C46A));
    p.setPen(QPen(Rgb(0x7F5539), 12, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(650, 560);
    trunk.quadTo(660, 400, 610, 250);
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    // Six fronds fan from the crown at (610, 250), each rotated 42 degrees more, starting from
    // -170.
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(610, 250);
        p.rotate(-170 + i * 42);
        p.setBrush(Rgb(0x2D6A4F));
        QPainterPath frond;
        frond.moveTo(0, 0);
        frond.quadTo(70, -35, 140, 10);
        frond.quadTo(70, -5, 0, 0);
        p.drawPath(frond);
        p.restore();
    }
    p.setPen(QPen(Rgb(0x6C584C), 5));
    p.drawLine(QPointF(300, 560), QPointF(330, 390));
    p.setPen(Qt::NoPen);
    const QColor stripes[] = {Rgb(0xE63946), Rgb(0xFFFFFF)};
    // Six 30-degree slices cover 0 to 180 degrees, the top half of the canopy, and alternate red
    // and white.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(stripes[i % 2]);
        p.drawPie(QRectF(210, 330, 240, 130), (i * 30) * 16, 30 * 16);
    }
    for (int i = 0; i < 6; ++i) {
        p.setBrush(Rgb(0xFFFFFF));
        p.drawEllipse(QPointF(Rand(rng, 40, 560), Rand(rng, 470, 590)), 7, 4);
    }
    p.setBrush(Rgb(0xFF006E));
    p.drawEllipse(QPointF(470, 520), 26, 26);
    p.setBrush(Rgb(0xFFBE0B));
    // A 90-degree slice from 90 degrees colours the upper-left quarter of the ball.
    p.drawPie(QRectF(444, 494, 52, 52), 90 * 16, 90 * 16);
}

// Gradient, hills, two leafy trees, and 36 leaves scattered over the whole stage in four colours.
void DrawAutumn(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0xFDE2C4), Rgb(0xE9A66B));
    DrawHills(p, Stage, 460, 60, Rgb(0xA0522D), 2);
    DrawLeafyTree(p, QPointF(170, 520), 380, Rgb(0xD9480F), Rgb(0x5C3A21));
    DrawLeafyTree(p, QPointF(620, 500), 300, Rgb(0xF08C00), Rgb(0x5C3A21));
    const QColor leaves[] = {Rgb(0xC92A2A), Rgb(0xE8590C), Rgb(0xF59F00), Rgb(0x8F5B2E)};
    for (int i = 0; i < 36; ++i)
        DrawLeaf(p, QPointF(Rand(rng, 0, W), Rand(rng, 0, H)), Rand(rng, 12, 26), Rand(rng, 0, 360), leaves[i % 4]);
}

// Gradient sky, a snowy range, hills, firs on the right, a snowman, and snowflakes over
// everything.
void DrawWinter(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x8DA9C4), Rgb(0xE0ECF5));
    DrawMountainRange(p, 430, Rgb(0xB8C9DA), Rgb(0xFFFFFF), {QPointF(200, 250), QPointF(600, 220)});
    DrawHills(p, Stage, 430, 50, Rgb(0xF8FBFD), 3);
    for (int i = 0; i < 5; ++i)
        DrawFirTree(p, QPointF(Rand(rng, 420, 790), Rand(rng, 490, 540)), Rand(rng, 90, 150), Rgb(0x2F5D50));
    p.save();
    // The snowman is laid out around x = 230 and shifted 140 px, so it stands at x = 370.
    p.translate(140, 0);
    p.setPen(QPen(Rgb(0xCCD7E0), 2));
    p.setBrush(Rgb(0xFFFFFF));
    p.drawEllipse(QPointF(230, 500), 70, 70);
    p.drawEllipse(QPointF(230, 395), 50, 50);
    p.drawEllipse(QPointF(230, 320), 35, 35);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0x222222));
    p.drawEllipse(QPointF(218, 312), 4, 4);
    p.drawEllipse(QPointF(242, 312), 4, 4);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(230, 375 + i * 22), 5, 5);
    QPolygonF nose;
    nose << QPointF(230, 322) << QPointF(268, 330) << QPointF(230, 332);
    p.setBrush(Rgb(0xF77F00));
    p.drawPolygon(nose);
    p.setBrush(Rgb(0xC1121F));
    p.drawRect(QRectF(195, 345, 70, 12));
    p.setPen(QPen(Rgb(0x5C3A21), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(185, 395), QPointF(130, 350));
    p.drawLine(QPointF(275, 395), QPointF(330, 355));
    p.restore();
    for (int i = 0; i < 45; ++i)
        DrawSnowflake(p, QPointF(Rand(rng, 0, W), Rand(rng, 0, H)), Rand(rng, 5, 16), QColor(255, 255, 255, 230));
}

// A dark gradient lit by a radial glow, a 40-px grid including the edge lines, and seven faint
// tilted frames.
void DrawStandard(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x2B2D42), Rgb(0x141520));
    // The glow fades from alpha 90 at (400, 250) to 0 at 500 px out, so the centre is lighter than
    // the corners.
    QRadialGradient light(QPointF(400, 250), 500);
    light.setColorAt(0, QColor(141, 153, 174, 90));
    light.setColorAt(1, QColor(141, 153, 174, 0));
    p.fillRect(Stage, light);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    for (int x = 0; x <= W; x += 40)
        p.drawLine(QPointF(x, 0), QPointF(x, H));
    for (int y = 0; y <= H; y += 40)
        p.drawLine(QPointF(0, y), QPointF(W, y));
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(Rand(rng, 80, 720), Rand(rng, 80, 520));
        p.rotate(Rand(rng, -15, 15));
        p.setPen(QPen(QColor(237, 242, 244, 70), 3));
        p.setBrush(QColor(237, 242, 244, 18));
        p.drawRect(QRectF(-70, -52, 140, 104));
        p.restore();
    }
}

// A purple gradient with 60 soft coloured discs and five rings centred on the stage.
void DrawOther(QPainter& p, QRandomGenerator& rng)
{
    FillGradient(p, Stage, Rgb(0x3C096C), Rgb(0x10002B));
    const QColor bokeh[] = {Rgb(0xFF9E00), Rgb(0xFF6D00), Rgb(0x9D4EDD), Rgb(0x00B4D8), Rgb(0xF72585)};
    for (int i = 0; i < 60; ++i) {
        const QPointF c(Rand(rng, 0, W), Rand(rng, 0, H));
        const double r = Rand(rng, 10, 70);
        QRadialGradient soft(c, r);
        QColor inner = bokeh[i % 5];
        inner.setAlpha(110);
        QColor outer = inner;
        outer.setAlpha(0);
        soft.setColorAt(0, inner);
        // Colour stays flat out to 80% of the radius, then fades to transparent, so each disc has
        // a soft edge.
        soft.setColorAt(0.8, inner);
        soft.setColorAt(1, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(soft);
        p.drawEllipse(c, r, r);
    }
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.setBrush(Qt::NoBrush);
    // The rings have radii 60, 115, 170, 225 and 280.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(400, 300), 60.0 + i * 55, 60.0 + i * 55);
}

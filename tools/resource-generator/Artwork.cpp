/*
 * Paints the resource generator's pictures with Qt: sample photos, per-theme stage backgrounds and
 * 400 by 300 previews, and the album symbol. It also builds the XML colour file and a minimal
 * one-frame player file. Each sample photo is a drawing function in SamplePhotos that scales to
 * any size, so the same scene serves as a full-size photo, a mini-photo in a preview and the album
 * symbol. A theme's background comes from its own drawBackground, using a generator seeded from
 * the theme's name. The preview is drawn over that background in the theme's five colours, and
 * ThemeColourFile writes the same five colours out as hex text.
 */
#include "Artwork.h"

#include "Shapes.h"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>

#include <functional>

namespace {

// Splits 0xRRGGBB into its three bytes and ignores any bits above the lowest 24, so 0x12345678
// gives the same colour as 0x345678.
QColor FromRgb(unsigned rgb, int alpha = 255)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
}

QString HexColour(unsigned rgb)
{
    // Pads to at least six hex digits and upper-cases them, then restores the lower-case x. For
    // example, 0xABC becomes "0x000ABC", the same form as DefaultThemeColour; values above
    // 0xFFFFFF give more than six digits.
    return QStringLiteral("0x%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
}

// Paints the sky, sun, hills, water, the sun's reflection and a row of firs, in that order, each
// layer covering the ones before. Every size is a fraction of s, so any photo size works.
void DrawLakeAtDawn(QPainter& p, const QSizeF& s)
{
    const QRectF all(QPointF(0, 0), s);
    FillGradient(p, QRectF(0, 0, s.width(), s.height() * 0.55), QColor(255, 183, 130), QColor(255, 230, 200));
    DrawSun(p, QPointF(s.width() * 0.7, s.height() * 0.45), s.height() * 0.07, QColor(255, 240, 200));
    DrawHills(p, all, s.height() * 0.38, s.height() * 0.12, QColor(96, 108, 140), 2);
    FillGradient(p, QRectF(0, s.height() * 0.55, s.width(), s.height() * 0.45), QColor(120, 150, 190), QColor(40, 70, 110));
    p.setPen(QPen(QColor(255, 235, 210, 150), s.height() / 200));
    // Eighteen reflection strokes sit below the sun at 0.7 of the width. They run from y = 0.58 to
    // 0.92 of the height, and their half-length grows from 0.02 to 0.122 of the width.
    for (int i = 0; i < 18; ++i) {
        const double y = s.height() * (0.58 + i * 0.02);
        const double half = s.width() * (0.02 + i * 0.006);
        p.drawLine(QPointF(s.width() * 0.7 - half, y), QPointF(s.width() * 0.7 + half, y));
    }
    // Tree heights cycle through 0.2, 0.25 and 0.3 of the height, following i % 3.
    for (int i = 0; i < 7; ++i)
        DrawFirTree(p, QPointF(s.width() * (0.02 + i * 0.05), s.height() * 0.58), s.height() * (0.2 + (i % 3) * 0.05), QColor(30, 50, 40));
}

void DrawRedBarn(QPainter& p, const QSizeF& s)
{
    const QRectF all(QPointF(0, 0), s);
    FillGradient(p, all, QColor(120, 180, 235), QColor(220, 240, 255));
    DrawCloud(p, QPointF(s.width() * 0.25, s.height() * 0.18), s.height() * 0.08, Qt::white);
    DrawHills(p, all, s.height() * 0.55, s.height() * 0.1, QColor(120, 170, 70), 4);
    const double w = s.width() * 0.3, h = s.height() * 0.22;
    const QPointF base(s.width() * 0.58, s.height() * 0.72);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 40, 35));
    p.drawRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
    QPolygonF roof;
    // The roof is a trapezoid whose eaves reach 0.58 w on each side of the base, against 0.5 w for
    // the walls. Its ridge rises to 1.6 h above the base.
    roof << QPointF(base.x() - w * 0.58, base.y() - h) << QPointF(base.x() + w * 0.58, base.y() - h)
         << QPointF(base.x() + w * 0.3, base.y() - h * 1.6) << QPointF(base.x() - w * 0.3, base.y() - h * 1.6);
    p.setBrush(QColor(80, 60, 55));
    p.drawPolygon(roof);
    p.setBrush(QColor(245, 240, 230));
    p.drawRect(QRectF(base.x() - w * 0.12, base.y() - h * 0.7, w * 0.24, h * 0.7));
    // Two diagonals across the door, drawn in the wall colour, form a cross.
    p.setPen(QPen(QColor(170, 40, 35), w / 60));
    p.drawLine(QPointF(base.x() - w * 0.12, base.y() - h * 0.7), QPointF(base.x() + w * 0.12, base.y()));
    p.drawLine(QPointF(base.x() + w * 0.12, base.y() - h * 0.7), QPointF(base.x() - w * 0.12, base.y()));
    // The field is painted after the barn and covers the bottom quarter from 0.75 of the height.
    // The barn's base, at 0.72, stays above it.
    FillGradient(p, QRectF(0, s.height() * 0.75, s.width(), s.height() * 0.25), QColor(200, 170, 80), QColor(160, 120, 50));
    DrawLeafyTree(p, QPointF(s.width() * 0.18, s.height() * 0.8), s.height() * 0.5, QColor(60, 120, 50), QColor(90, 60, 40));
}

void DrawHarbour(QPainter& p, const QSizeF& s)
{
    const QRectF all(QPointF(0, 0), s);
    FillGradient(p, QRectF(0, 0, s.width(), s.height() * 0.5), QColor(70, 130, 200), QColor(190, 220, 245));
    const QColor walls[] = {QColor(240, 200, 90), QColor(220, 110, 80), QColor(245, 245, 240), QColor(110, 160, 190), QColor(200, 130, 160)};
    // Nine house fronts, each a ninth of the width, with two windows each. Their heights cycle
    // through 0.14, 0.18 and 0.22 of the height, and their wall colours cycle through the five
    // entries.
    for (int i = 0; i < 9; ++i) {
        const double w = s.width() / 9;
        const double h = s.height() * (0.14 + (i % 3) * 0.04);
        p.fillRect(QRectF(i * w, s.height() * 0.5 - h, w, h), walls[i % 5]);
        p.fillRect(QRectF(i * w + w * 0.3, s.height() * 0.5 - h * 0.7, w * 0.15, h * 0.2), QColor(60, 70, 90));
        p.fillRect(QRectF(i * w + w * 0.6, s.height() * 0.5 - h * 0.7, w * 0.15, h * 0.2), QColor(60, 70, 90));
    }
    FillGradient(p, QRectF(0, s.height() * 0.5, s.width(), s.height() * 0.5), QColor(30, 100, 140), QColor(10, 50, 80));
    p.setPen(QPen(QColor(255, 255, 255, 90), s.height() / 300));
    // Twenty-five wave strokes whose rows repeat every 12 strokes. The term (i * 37) % 100
    // scatters their starts across the width without a random generator, so every run draws the
    // same picture.
    for (int i = 0; i < 25; ++i) {
        const double y = s.height() * (0.55 + (i % 12) * 0.035);
        const double x = s.width() * ((i * 37) % 100) / 100.0;
        p.drawLine(QPointF(x, y), QPointF(x + s.width() * 0.05, y));
    }
    p.setPen(Qt::NoPen);
    const QColor hulls[] = {QColor(200, 40, 40), QColor(40, 80, 160), QColor(240, 180, 40)};
    // Three boats sit at 0.2, 0.48 and 0.76 of the width and alternate between two water levels.
    // Each is a trapezoid hull with a white cabin.
    for (int i = 0; i < 3; ++i) {
        const double x = s.width() * (0.2 + i * 0.28);
        const double y = s.height() * (0.68 + (i % 2) * 0.1);
        const double b = s.width() * 0.08;
        QPolygonF hull;
        hull << QPointF(x - b, y) << QPointF(x + b, y) << QPointF(x + b * 0.7, y + b * 0.35) << QPointF(x - b * 0.7, y + b * 0.35);
        p.setBrush(hulls[i]);
        p.drawPolygon(hull);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x - b * 0.3, y - b * 0.3, b * 0.5, b * 0.3));
    }
}

void DrawMeadow(QPainter& p, const QSizeF& s)
{
    const QRectF all(QPointF(0, 0), s);
    FillGradient(p, QRectF(0, 0, s.width(), s.height() * 0.4), QColor(150, 200, 245), QColor(230, 245, 255));
    DrawCloud(p, QPointF(s.width() * 0.6, s.height() * 0.12), s.width() * 0.1, Qt::white);
    FillGradient(p, QRectF(0, s.height() * 0.38, s.width(), s.height() * 0.62), QColor(140, 200, 90), QColor(50, 120, 50));
    const QColor petals[] = {QColor(250, 250, 250), QColor(255, 210, 60), QColor(220, 80, 120), QColor(160, 120, 220)};
    // Places 140 flowers without a random generator. x is the fractional part of i times the
    // constant, and y comes from (i * 7919) % 1000, so both are fixed for each i.
    for (int i = 0; i < 140; ++i) {
        const double t = (i * 0.6180339887) - int(i * 0.6180339887);
        const double y = s.height() * (0.42 + 0.58 * ((i * 7919) % 1000) / 1000.0);
        // Flowers lower in the picture are bigger. r is 0.006 of the width at the top of the grass
        // (0.42 of the height) and 0.0205 at the bottom edge.
        const double r = s.width() * (0.006 + 0.025 * (y / s.height() - 0.42));
        DrawFlower(p, QPointF(s.width() * t, y), r, petals[i % 4], QColor(240, 160, 30));
    }
}

void DrawDunes(QPainter& p, const QSizeF& s)
{
    const QRectF all(QPointF(0, 0), s);
    FillGradient(p, all, QColor(255, 150, 90), QColor(255, 220, 160));
    DrawSun(p, QPointF(s.width() * 0.3, s.height() * 0.3), s.height() * 0.08, QColor(255, 250, 220));
    // Three ridges from back to front, each lower in the picture and darker, each painted over the
    // one before.
    DrawHills(p, all, s.height() * 0.45, s.height() * 0.2, QColor(225, 160, 90), 1);
    DrawHills(p, all, s.height() * 0.6, s.height() * 0.15, QColor(200, 130, 70), 3);
    DrawHills(p, all, s.height() * 0.75, s.height() * 0.1, QColor(170, 100, 50), 5);
}

// Upright, as a phone held on end takes it.
void DrawSunflower(QPainter& p, const QSizeF& s)
{
    const QRectF all(QPointF(0, 0), s);
    FillGradient(p, QRectF(0, 0, s.width(), s.height() * 0.7), QColor(90, 160, 230), QColor(200, 230, 250));
    DrawCloud(p, QPointF(s.width() * 0.75, s.height() * 0.12), s.width() * 0.12, Qt::white);
    DrawHills(p, all, s.height() * 0.62, s.height() * 0.05, QColor(110, 160, 80), 6);
    p.setPen(Qt::NoPen);
    // Nine fence posts 0.11 of the width apart; the rail drawn next runs across them.
    for (int i = 0; i < 9; ++i)
        p.fillRect(QRectF(s.width() * (0.03 + i * 0.11), s.height() * 0.66, s.width() * 0.04, s.height() * 0.2), QColor(200, 170, 120));
    p.fillRect(QRectF(0, s.height() * 0.7, s.width(), s.height() * 0.03), QColor(200, 170, 120));
    FillGradient(p, QRectF(0, s.height() * 0.84, s.width(), s.height() * 0.16), QColor(90, 140, 50), QColor(50, 100, 40));
    const QPointF head(s.width() * 0.5, s.height() * 0.32);
    const double r = s.width() * 0.16;
    p.setPen(QPen(QColor(60, 120, 40), s.width() * 0.03));
    // The stem is drawn before the head, so the petals and the seed disk cover its top end.
    p.drawLine(head, QPointF(head.x(), s.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 50));
    p.drawEllipse(QRectF(head.x(), s.height() * 0.55, r * 0.9, r * 0.4));
    p.drawEllipse(QRectF(head.x() - r * 0.9, s.height() * 0.66, r * 0.9, r * 0.4));
    // Sixteen petals at 22.5 degree steps make a full turn. Wrapping translate and rotate in save
    // and restore stops the rotations from adding up, and alternating shades set neighbouring
    // petals apart.
    for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(head);
        p.rotate(i * 22.5);
        p.setBrush(i % 2 ? QColor(255, 200, 30) : QColor(250, 180, 20));
        p.drawEllipse(QRectF(-r * 0.22, -r * 1.55, r * 0.44, r * 0.9));
        p.restore();
    }
    // The seed disk is drawn last so that it covers the inner ends of the petals.
    p.setBrush(QColor(100, 60, 30));
    p.drawEllipse(head, r * 0.7, r * 0.7);
}

// Flat colours only: it is kept as a PNG.
void DrawLighthouse(QPainter& p, const QSizeF& s)
{
    p.fillRect(QRectF(0, 0, s.width(), s.height() * 0.6), QColor(250, 200, 140));
    p.fillRect(QRectF(0, s.height() * 0.6, s.width(), s.height() * 0.4), QColor(40, 90, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    p.drawEllipse(QPointF(s.width() * 0.25, s.height() * 0.3), s.height() * 0.07, s.height() * 0.07);
    QPolygonF cliff;
    cliff << QPointF(s.width() * 0.5, s.height()) << QPointF(s.width() * 0.58, s.height() * 0.62)
          << QPointF(s.width() * 0.68, s.height() * 0.55) << QPointF(s.width(), s.height() * 0.52) << QPointF(s.width(), s.height());
    p.setBrush(QColor(90, 80, 70));
    p.drawPolygon(cliff);
    const double x = s.width() * 0.8, top = s.height() * 0.2, foot = s.height() * 0.54, w = s.width() * 0.06;
    // Five tower bands, from the top down, alternate red and white, starting with red. Each band's
    // half-width grows from 0.7 w at the top to w at the foot, so together they form one tapering
    // tower.
    for (int band = 0; band < 5; ++band) {
        const double y0 = top + (foot - top) * band / 5, y1 = top + (foot - top) * (band + 1) / 5;
        const double t0 = w * (0.7 + 0.3 * band / 5), t1 = w * (0.7 + 0.3 * (band + 1) / 5);
        QPolygonF part;
        part << QPointF(x - t0, y0) << QPointF(x + t0, y0) << QPointF(x + t1, y1) << QPointF(x - t1, y1);
        p.setBrush(band % 2 ? QColor(245, 245, 240) : QColor(200, 40, 40));
        p.drawPolygon(part);
    }
    p.setBrush(QColor(255, 230, 120));
    p.drawRect(QRectF(x - w * 0.5, top - w * 0.9, w, w * 0.9));
    p.setBrush(QColor(40, 40, 50));
    p.drawPolygon(QPolygonF() << QPointF(x - w * 0.8, top - w * 0.9) << QPointF(x + w * 0.8, top - w * 0.9) << QPointF(x, top - w * 1.8));
    // A translucent beam from the lamp room widens leftwards as far as 0.35 of the width.
    p.setBrush(QColor(255, 240, 170, 160));
    p.drawPolygon(QPolygonF() << QPointF(x - w * 0.5, top - w * 0.5) << QPointF(s.width() * 0.35, top - w * 2.5)
                              << QPointF(s.width() * 0.35, top + w * 1.2));
    p.setBrush(QColor(255, 255, 255));
    // Six short white strokes on the water, with their rows cycling over three heights.
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(s.width() * (0.05 + i * 0.08), s.height() * (0.68 + (i % 3) * 0.09), s.width() * 0.05, s.height() * 0.006));
}

// Renders sample photo which into an image the size of frame, so the scene is drawn to fit the
// frame. Indices past the end of SamplePhotos wrap around. It then adds a frameColour border of
// penWidth.
void DrawMiniPhoto(QPainter& p, const QRectF& frame, int which, unsigned frameColour, int penWidth)
{
    const SamplePhoto& photo = SamplePhotos()[which % SamplePhotos().size()];
    QImage picture(frame.size().toSize(), QImage::Format_RGB32);
    QPainter inner(&picture);
    inner.setRenderHint(QPainter::Antialiasing);
    photo.draw(inner, QSizeF(picture.size()));
    // Ending the inner painter finishes drawing into picture before picture is drawn onto p.
    inner.end();
    p.drawImage(frame.topLeft(), picture);
    p.setPen(QPen(FromRgb(frameColour), penWidth));
    p.setBrush(Qt::NoBrush);
    // The rectangle grows by half the pen width on each side, so the centred stroke lies just
    // outside the photo and covers none of it. For example, a pen of 3 grows it by 1.5.
    p.drawRect(frame.adjusted(-penWidth / 2.0, -penWidth / 2.0, penWidth / 2.0, penWidth / 2.0));
}

} // namespace

QImage DrawThemeBackground(const ThemeDefinition& theme)
{
    QImage image(StageWidth, StageHeight, QImage::Format_RGB32);
    // A newly constructed QImage has uninitialised pixels, so the black fill gives defined pixels
    // wherever the theme's drawing leaves gaps.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The seed depends only on the theme's name, so regenerating a theme yields the same
    // background.
    QRandomGenerator rng(qHash(QByteArray(theme.name)));
    theme.drawBackground(p, rng);
    return image;
}

QImage DrawThemePreview(const ThemeDefinition& theme, const QImage& background)
{
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales the background to cover the whole 400 by 300 preview.
    p.drawImage(QRectF(0, 0, 400, 300), background);

    p.fillRect(QRectF(0, 0, 400, 26), FromRgb(theme.menuBackColor, 225));
    QFont menuFont("DejaVu Sans", 8, QFont::Bold);
    p.setFont(menuFont);
    const char* entries[] = {"HOME", "ALBUMS", "SLIDESHOW", "ABOUT"};
    double x = 14;
    // Menu entries run left to right, and x advances by each text's width plus 26 px. Entry 1 is
    // shown selected, with a menuForeColor box behind text in menuBackColor; the other entries use
    // menuForeFontColor.
    for (int i = 0; i < 4; ++i) {
        const double width = p.fontMetrics().horizontalAdvance(entries[i]);
        if (i == 1) {
            p.fillRect(QRectF(x - 6, 4, width + 12, 18), FromRgb(theme.menuForeColor, 230));
            p.setPen(FromRgb(theme.menuBackColor));
        } else {
            p.setPen(FromRgb(theme.menuForeFontColor));
        }
        p.drawText(QPointF(x, 17), entries[i]);
        x += width + 26;
    }

    const QRectF titleBand(0, 34, 400, 26);
    // A translucent band (alpha 90) in the menu's background colour sits behind the theme's name.
    p.fillRect(titleBand, FromRgb(theme.menuBackColor, 90));
    p.setPen(FromRgb(theme.generalFontForeColor));
    p.setFont(QFont("DejaVu Serif", 13, QFont::Bold));
    p.drawText(titleBand.adjusted(14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, theme.name);

    // The gallery keeps to the left and right edges so that the theme's
    // motifs in the middle of the stage stay visible in the preview.
    DrawMiniPhoto(p, QRectF(20, 80, 140, 105), 0, theme.imageNORangeColor, 3);
    p.setPen(FromRgb(theme.generalFontForeColor));
    p.setFont(QFont("DejaVu Sans", 7, QFont::Bold));
    // The caption names entry 0 of SamplePhotos, which is the large photo drawn just above it.
    p.drawText(QRectF(20, 190, 140, 14), Qt::AlignLeft | Qt::AlignVCenter, "Lake at dawn   1 / 5");
    // Five thumbnails run down the right edge 44 px apart, from y = 72 to 284. The first has a
    // thicker menuForeColor frame to mark the photo shown large.
    for (int i = 0; i < 5; ++i) {
        const QRectF thumb(346, 72 + i * 44, 36, 36);
        DrawMiniPhoto(p, thumb, i, i == 0 ? theme.menuForeColor : theme.imageNORangeColor, i == 0 ? 3 : 2);
    }
    return image;
}

// Writes the five colours as attributes of one root element, which is the layout LoadThemeColours
// reads back. Each value is HexColour text such as "0xFFFFFF".
QByteArray ThemeColourFile(const ThemeDefinition& theme)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<theme menuForeColor=\"%1\" menuBackColor=\"%2\" generalFontForeColor=\"%3\" "
                          "imageNORangeColor=\"%4\" menuForeFontColor=\"%5\"/>\n")
        .arg(HexColour(theme.menuForeColor), HexColour(theme.menuBackColor), HexColour(theme.generalFontForeColor),
             HexColour(theme.imageNORangeColor), HexColour(theme.menuForeFontColor))
        .toUtf8();
}

// Draws the 160 by 180 album symbol: a gradient, three stacked sheets and the first sample photo.
// When highlighted it adds a white rounded border; otherwise the background is dim and the photo
// is grey.
QImage DrawAlbumSymbol(bool highlighted)
{
    QImage image(160, 180, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    FillGradient(p, QRectF(0, 0, 160, 180), highlighted ? QColor(255, 214, 120) : QColor(60, 72, 88),
                 highlighted ? QColor(240, 150, 40) : QColor(34, 42, 54));
    // Sheets are drawn from i = 2 (8 degrees) down to i = 0 (-8 degrees), so the sheet tilted -8
    // degrees ends up on top.
    for (int i = 2; i >= 0; --i) {
        p.save();
        p.translate(80, 92);
        p.rotate(-8 + i * 8);
        p.setPen(QPen(QColor(0, 0, 0, 60), 2));
        p.setBrush(QColor(250, 250, 246));
        p.drawRect(QRectF(-52, -62, 104, 118));
        p.restore();
    }
    QImage picture(88, 84, QImage::Format_RGB32);
    QPainter inner(&picture);
    inner.setRenderHint(QPainter::Antialiasing);
    SamplePhotos().front().draw(inner, QSizeF(88, 84));
    inner.end();
    p.translate(80, 92);
    p.rotate(8);
    // Drawn rotated 8 degrees about the centre (80, 92), with the 88 by 84 picture's top left
    // corner 44 left of and 52 above that centre.
    p.drawImage(QPointF(-44, -52), highlighted ? picture : picture.convertToFormat(QImage::Format_Grayscale8));
    if (highlighted) {
        // Removes the rotation so that the border lies straight along the image edges.
        p.resetTransform();
        p.setPen(QPen(Qt::white, 6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, 154, 174), 10, 10);
    }
    return image;
}

// Built once on first use. The order matters: entry 0 is used for the preview's large photo and
// caption and for the album symbol, and thumbnails pick photos by position.
const std::vector<SamplePhoto>& SamplePhotos()
{
    static const std::vector<SamplePhoto> photos = {
        {"lake-at-dawn.jpg", {1200, 900}, DrawLakeAtDawn},
        {"harbour.jpg", {1200, 800}, DrawHarbour},
        {"red-barn.jpg", {1024, 768}, DrawRedBarn},
        {"meadow.jpg", {900, 1200}, DrawMeadow},
        {"dunes.jpg", {1600, 600}, DrawDunes},
        {"sunflower.jpg", {900, 1200}, DrawSunflower, "Sunflower by the fence", true},
        {"lighthouse.png", {640, 480}, DrawLighthouse, "Lighthouse at dusk"},
    };
    return photos;
}

// Paints a photo at its listed size, and the scene scales to fit; for example, the dunes are drawn
// 1600 by 600.
QImage DrawSamplePhoto(const SamplePhoto& photo)
{
    QImage image(photo.size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    photo.draw(p, QSizeF(photo.size));
    return image;
}

QByteArray MinimalPlayerFile()
{
    // Header: signature "FWS", version 10, file length, then the stage
    // rectangle in twips (20 per pixel) as a bit-packed RECT with 16-bit
    // fields: 5 bits for the field size and four signed values.
    QByteArray rect;
    // Five bits hold the field width 16, followed by four 16-bit values: x from 0 to StageWidth *
    // 20 and y from 0 to StageHeight * 20. That is 69 bits, padded to 72, giving 9 bytes. Bits of
    // a value above the sixteenth are dropped, so each twip value must fit in the field.
    const int bits = 16;
    const int values[] = {0, StageWidth * 20, 0, StageHeight * 20};
    std::vector<bool> stream;
    // Every field is pushed most significant bit first.
    for (int b = 4; b >= 0; --b)
        stream.push_back((bits >> b) & 1);
    for (int value : values)
        for (int b = bits - 1; b >= 0; --b)
            stream.push_back((value >> b) & 1);
    while (stream.size() % 8 != 0)
        stream.push_back(false);
    // Packs each group of eight bits, putting the first bit at the high end of the byte.
    for (size_t i = 0; i < stream.size(); i += 8) {
        int byte = 0;
        for (size_t b = 0; b < 8; ++b)
            byte = (byte << 1) | (stream[i + b] ? 1 : 0);
        rect.append(char(byte));
    }
    QByteArray body = rect;
    body.append(char(0x00)).append(char(24));        // frame rate 24.0 (8.8 fixed point)
    body.append(char(1)).append(char(0));            // one frame
    // A short tag header puts the code in the upper ten bits and the length in the lower six, low
    // byte first. For example, tagHeader(9, 3) gives 579 = 0x243, stored as 0x43, 0x02. A length
    // above 63 does not fit this form.
    const auto tagHeader = [](int code, int length) {
        const int header = (code << 6) | length;
        return QByteArray().append(char(header & 0xFF)).append(char(header >> 8));
    };
    // The three bytes after the header are the tag's body, matching its declared length of 3.
    body.append(tagHeader(9, 3)).append(char(0x1E)).append(char(0x20)).append(char(0x30)); // SetBackgroundColor
    body.append(tagHeader(1, 0));                                                             // ShowFrame
    body.append(tagHeader(0, 0));                                                             // End
    // The 8 covers the signature, the version byte and this length field. The body is 9 rect bytes
    // plus 13 more, which makes 22, so the total is 30.
    const quint32 length = quint32(8 + body.size());
    QByteArray file("FWS");
    file.append(char(10));
    // Writes the length little-endian, low byte first.
    for (int i = 0; i < 4; ++i)
        file.append(char((length >> (8 * i)) & 0xFF));
    return file + body;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the default picture set's picture: a sunny landscape with a rainbow and a
// large "hi". Every tile of the 4 x 4 split shows something of its own, so a player
// can tell the parts apart. Letters are drawn as strokes, not text, so the picture
// comes out the same on every machine, whatever fonts it has.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The picture is a square of this side, so a 4 x 4 split gives tiles of 320 / 4 = 80 pixels. Most
// shapes below are placed with literal coordinates measured against this size: a different Side
// would not scale them but crop them or leave them in one corner.
constexpr int Side = 320;
constexpr double HorizonY = 232;

void paintSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, HorizonY);
    sky.setColorAt(0, QColor(70, 160, 235));
    sky.setColorAt(0.7, QColor(150, 210, 250));
    sky.setColorAt(1, QColor(255, 240, 200));
    // The fill runs 20 pixels past the horizon because the hills dip below it where they meet:
    // near x = 130 both outlines are at about y = 239, while the horizon is at 232. Stopping at
    // HorizonY would leave white canvas showing in that dip. Below the last gradient stop the sky
    // keeps that stop's colour.
    p.fillRect(QRectF(0, 0, Side, HorizonY + 20), sky);
}

void paintRainbow(QPainter &p)
{
    const QColor bands[] = {QColor(230, 40, 40), QColor(250, 140, 20), QColor(250, 220, 40),
                            QColor(60, 180, 70), QColor(40, 120, 220), QColor(120, 60, 190)};
    const QPointF centre(190, 250);
    double radius = 176;
    const double width = 11;
    p.save();
    p.setOpacity(0.75);
    for (const QColor &band : bands) {
        p.setPen(QPen(band, width, Qt::SolidLine, Qt::FlatCap));
        // Angles are in sixteenths of a degree, counterclockwise from three o'clock, so 0 and 180
        // * 16 give the upper half circle. Its flat ends lie at y = 250, where the hills painted
        // later hide them.
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0,
                  180 * 16);
        // Stepping by exactly the pen width makes neighbouring bands touch without overlapping,
        // which would show as darker seams at this opacity. The radii run 176, 165, 154, 143, 132,
        // 121.
        radius -= width;
    }
    p.restore();
}

void paintSun(QPainter &p)
{
    const QPointF centre(44, 44);
    p.save();
    p.setPen(QPen(QColor(255, 190, 30), 5, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * std::numbers::pi / 6;
        const QPointF direction(std::cos(angle), std::sin(angle));
        // Rays start at 30, clear of the disc's radius of 24, and alternate between long (44,
        // even) and short (38, odd). Ray 6 points left and ends at x = 44 - 44 = 0, right at the
        // picture's edge.
        p.drawLine(centre + direction * 30, centre + direction * (ray % 2 ? 38 : 44));
    }
    // The focal point is shifted up and left of the centre, so the brightest spot sits off centre
    // and the disc looks round.
    QRadialGradient glow(centre, 26, centre - QPointF(8, 8));
    glow.setColorAt(0, QColor(255, 255, 190));
    glow.setColorAt(1, QColor(255, 200, 0));
    p.setPen(QPen(QColor(240, 150, 0), 2));
    p.setBrush(glow);
    p.drawEllipse(centre, 24, 24);
    // A smile, so the corner tile has a face.
    p.setBrush(QColor(120, 60, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre + QPointF(-8, -5), 3, 3.5);
    p.drawEllipse(centre + QPointF(8, -5), 3, 3.5);
    p.setPen(QPen(QColor(120, 60, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // From 200 degrees counterclockwise over 140 to 340 degrees, the arc passes through 270, the
    // bottom of its box, and so curves as a smile.
    p.drawArc(QRectF(centre.x() - 11, centre.y() - 8, 22, 18), 200 * 16, 140 * 16);
    p.restore();
}

// Offsets and radii are multiplied by scale around at, but the outline's pen width is not. At
// scale 1 the shape reaches from 38 left to 39 right of at, and from 25 above to 12 below.
void paintCloud(QPainter &p, const QPointF &at, double scale)
{
    QPainterPath cloud;
    cloud.addEllipse(at + QPointF(-22, 0) * scale, 16 * scale, 12 * scale);
    cloud.addEllipse(at + QPointF(0, -8) * scale, 20 * scale, 17 * scale);
    cloud.addEllipse(at + QPointF(22, 0) * scale, 17 * scale, 12 * scale);
    cloud.addRoundedRect(QRectF(at + QPointF(-34, -2) * scale, QSizeF(68, 14) * scale), 7 * scale,
                         7 * scale);
    // The parts overlap, and the default odd-even rule would turn the overlaps into holes. With
    // the winding rule, simplified() merges them into one outline, so the pen draws no edges
    // inside the cloud.
    cloud.setFillRule(Qt::WindingFill);
    p.save();
    p.setPen(QPen(QColor(170, 200, 230), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(cloud.simplified());
    p.restore();
}

void paintBirds(QPainter &p)
{
    p.save();
    p.setPen(QPen(QColor(40, 50, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF birds[] = {{104, 30}, {128, 48}, {146, 24}};
    for (const QPointF &bird : birds) {
        // Two curves meet at the bird's own point, the dip between the wings. For (104, 30) they
        // run from (95, 27) through (104, 30) to (113, 27).
        QPainterPath wings(bird + QPointF(-9, -3));
        wings.quadTo(bird + QPointF(-4, -8), bird);
        wings.quadTo(bird + QPointF(4, -8), bird + QPointF(9, -3));
        p.drawPath(wings);
    }
    p.restore();
}

void paintBalloon(QPainter &p)
{
    const QPointF centre(286, 128);
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    // The string starts at the balloon's lowest point and is drawn first, so that the balloon and
    // its knot cover the upper end.
    QPainterPath string(centre + QPointF(0, 22));
    string.cubicTo(centre + QPointF(-6, 36), centre + QPointF(8, 44), centre + QPointF(0, 62));
    p.drawPath(string);
    QRadialGradient shine(centre, 22, centre - QPointF(7, 8));
    shine.setColorAt(0, QColor(255, 170, 210));
    shine.setColorAt(1, QColor(225, 30, 120));
    p.setBrush(shine);
    p.setPen(QPen(QColor(160, 20, 90), 1.5));
    p.drawEllipse(centre, 17, 22);
    p.setBrush(QColor(225, 30, 120));
    p.drawPolygon(
        QPolygonF({centre + QPointF(-4, 25), centre + QPointF(4, 25), centre + QPointF(0, 20)}));
    p.restore();
}

void paintKite(QPainter &p)
{
    const QPointF top(34, 96);
    const QPolygonF kite(
        {top, top + QPointF(18, 22), top + QPointF(0, 52), top + QPointF(-18, 22)});
    p.save();
    p.setPen(QPen(QColor(30, 60, 120), 1.5));
    p.setBrush(QColor(40, 200, 200));
    p.drawPolygon(kite);
    p.setBrush(QColor(250, 230, 60));
    // The diagonals cross at top + (0, 22). Only the upper right and lower left quarters are
    // repainted, leaving the other two in the base colour.
    p.drawPolygon(QPolygonF({top, top + QPointF(18, 22), top + QPointF(0, 22)}));
    p.drawPolygon(QPolygonF({top + QPointF(0, 52), top + QPointF(-18, 22), top + QPointF(0, 22)}));
    QPainterPath tail(top + QPointF(0, 52));
    tail.cubicTo(top + QPointF(-12, 66), top + QPointF(14, 78), top + QPointF(2, 96));
    // Without this the open tail path would be filled with the yellow brush still set from the
    // quarters.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 50, 50));
    p.drawEllipse(top + QPointF(-2, 68), 4, 3);
    p.drawEllipse(top + QPointF(4, 84), 4, 3);
    p.restore();
}

void paintHills(QPainter &p)
{
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient back(0, 210, 0, Side);
    back.setColorAt(0, QColor(120, 200, 90));
    back.setColorAt(1, QColor(60, 150, 60));
    p.setBrush(back);
    p.drawEllipse(QPointF(250, 300), 170, 85);
    QLinearGradient front(0, 230, 0, Side);
    front.setColorAt(0, QColor(150, 220, 100));
    front.setColorAt(1, QColor(80, 170, 70));
    p.setBrush(front);
    p.drawEllipse(QPointF(40, 320), 210, 90);
    p.restore();
}

void paintTree(QPainter &p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 80, 40));
    p.drawRoundedRect(QRectF(32, 262, 14, 46), 3, 3);
    // The gradient is in picture coordinates, not relative to each shape, so the three ellipses
    // below share one light and read as a single crown.
    QRadialGradient leaves(QPointF(36, 246), 34, QPointF(28, 236));
    leaves.setColorAt(0, QColor(120, 210, 90));
    leaves.setColorAt(1, QColor(30, 120, 50));
    p.setBrush(leaves);
    p.drawEllipse(QPointF(39, 246), 30, 26);
    p.drawEllipse(QPointF(22, 258), 16, 13);
    p.drawEllipse(QPointF(58, 258), 16, 13);
    p.setBrush(QColor(230, 40, 40));
    const QPointF apples[] = {{30, 240}, {50, 250}, {40, 262}, {20, 256}};
    for (const QPointF &apple : apples)
        p.drawEllipse(apple, 4, 4);
    p.restore();
}

void paintHouse(QPainter &p)
{
    p.save();
    p.setPen(QPen(QColor(90, 50, 30), 1.5));
    p.setBrush(QColor(250, 235, 200));
    p.drawRect(QRectF(254, 262, 52, 40));
    p.setBrush(QColor(200, 60, 50));
    p.drawPolygon(QPolygonF({{248, 264}, {280, 236}, {312, 264}}));
    p.setBrush(QColor(120, 70, 40));
    p.drawRect(QRectF(284, 278, 14, 24));
    p.setBrush(QColor(140, 200, 250));
    p.drawRect(QRectF(262, 272, 14, 12));
    p.drawLine(QPointF(269, 272), QPointF(269, 284));
    p.drawLine(QPointF(262, 278), QPointF(276, 278));
    p.restore();
}

void paintFlower(QPainter &p, const QPointF &at, const QColor &petals)
{
    p.save();
    p.setPen(QPen(QColor(40, 120, 40), 2));
    p.drawLine(at, at + QPointF(0, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(petals);
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = petal * 2 * std::numbers::pi / 5;
        // Petal centres lie 72 degrees apart on a radius of 5, about 5.9 from each other. With a
        // radius of 4 they overlap into a closed ring, and the yellow centre is drawn last, over
        // their inner ends.
        p.drawEllipse(at + QPointF(std::cos(angle), std::sin(angle)) * 5, 4, 4);
    }
    p.setBrush(QColor(255, 220, 50));
    p.drawEllipse(at, 3, 3);
    p.restore();
}

void paintFlowers(QPainter &p)
{
    paintFlower(p, {96, 288}, QColor(250, 120, 180));
    paintFlower(p, {124, 298}, QColor(255, 255, 255));
    paintFlower(p, {150, 284}, QColor(150, 110, 240));
    paintFlower(p, {176, 296}, QColor(250, 90, 70));
    paintFlower(p, {210, 286}, QColor(255, 200, 40));
    paintFlower(p, {230, 300}, QColor(90, 170, 255));
}

// The word "hi" as thick rounded strokes with a shadow and a white outline.
void paintGreeting(QPainter &p)
{
    QPainterPath h(QPointF(92, 76));
    h.lineTo(92, 222);
    // The arch is a second subpath that begins on the stem's line, so its stroke overlaps the
    // stem's and the two merge in simplified().
    h.moveTo(92, 162);
    h.cubicTo(QPointF(104, 116), QPointF(176, 116), QPointF(178, 164));
    h.lineTo(178, 222);
    QPainterPath i(QPointF(236, 142));
    i.lineTo(236, 222);

    QPainterPathStroker stroker;
    stroker.setWidth(38);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke becomes a filled shape, so the letter can take both a gradient and an outline.
    // simplified() removes the edges inside it, which the white pen would otherwise trace.
    QPainterPath letterH = stroker.createStroke(h).simplified();
    QPainterPath letterI = stroker.createStroke(i).simplified();
    // The dot ends at y = 122, and the stem's round cap starts at 142 - 19 = 123. The white
    // outlines, reaching 2.5 to each side, close that gap of one pixel.
    letterI.addEllipse(QPointF(236, 100), 22, 22);
    letterI = letterI.simplified();

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 60, 70));
    p.drawPath(letterH.translated(6, 7));
    p.drawPath(letterI.translated(6, 7));

    QLinearGradient warm(0, 60, 0, 240);
    warm.setColorAt(0, QColor(255, 200, 40));
    warm.setColorAt(1, QColor(240, 70, 40));
    QLinearGradient cool(0, 70, 0, 240);
    cool.setColorAt(0, QColor(130, 220, 255));
    cool.setColorAt(1, QColor(70, 60, 210));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(warm);
    p.drawPath(letterH);
    p.setBrush(cool);
    p.drawPath(letterI);

    // A highlight along each stroke gives the letters a glossy, friendly look.
    p.setPen(QPen(QColor(255, 255, 255, 150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(84, 86), QPointF(84, 150));
    p.drawLine(QPointF(228, 152), QPointF(228, 206));
    p.drawArc(QRectF(222, 84, 18, 18), 100 * 16, 80 * 16);
    p.restore();
}

// Paints from back to front, so the order of the calls decides what covers what: the hills must
// follow the sky and rainbow, and the greeting comes last. Helpers that change the pen, brush or
// opacity restore them, so only the antialiasing hint carries over from one to the next.
QImage paintPicture()
{
    QImage picture(Side, Side, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before anything is blended onto it.
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p);
    paintRainbow(p);
    paintSun(p);
    paintBirds(p);
    paintCloud(p, {210, 44}, 0.8);
    paintCloud(p, {274, 50}, 1.0);
    paintKite(p);
    paintBalloon(p);
    paintHills(p);
    paintTree(p);
    paintHouse(p);
    paintFlowers(p);
    paintGreeting(p);
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting shapes into an image needs neither a GUI application nor a display.
    if (argc != 2) {
        std::fputs("usage: defaultpicture OUTPUT.png\n", stderr);
        return EXIT_FAILURE;
    }
    // The format is given explicitly, so the output is PNG whatever the file name ends in.
    if (!paintPicture().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "defaultpicture: cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

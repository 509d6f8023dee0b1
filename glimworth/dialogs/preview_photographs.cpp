#include "glimworth/dialogs/preview_photographs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace glimworth {
namespace {

constexpr int Side = 64;

// A fixed film grain, so the pictures look photographed rather than flat.
void AddGrain(QImage& image, int strength, uint32_t seed)
{
    uint32_t state = seed;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = static_cast<int>(state >> 24) % (2 * strength + 1) - strength;
            const QRgb pixel = image.pixel(x, y);
            auto channel = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            image.setPixel(x, y, qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel))));
        }
}

// A picture painted with smoothing, then given its grain.
template <typename Paint>
QImage Photograph(int grain, uint32_t seed, Paint paint)
{
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    AddGrain(image, grain, seed);
    return image;
}

// The sky fills the whole picture, lightening down to the horizon; the land
// is painted over it.
void FillSky(QPainter& painter, int horizon, QColor top, QColor low)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, top);
    sky.setColorAt(1, low);
    painter.fillRect(0, 0, Side, Side, sky);
}

struct Puff {
    double X, Y, Radius;
};

void Cloud(QPainter& painter, double x, double y, double scale)
{
    static const Puff Body[] = {{0, 3, 5}, {6, 0, 6.5}, {13, 2, 5.5}, {18, 4, 4}, {8, 5, 5}};
    static const Puff Highlights[] = {{5, -1, 4.5}, {12, 0.5, 4}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 240, 248));
    for (const Puff& puff : Body)
        painter.drawEllipse(QPointF(x + puff.X * scale, y + puff.Y * scale), puff.Radius * scale,
                            puff.Radius * scale * 0.8);
    painter.setBrush(QColor(255, 255, 255));
    for (const Puff& puff : Highlights)
        painter.drawEllipse(QPointF(x + puff.X * scale, y + puff.Y * scale), puff.Radius * scale,
                            puff.Radius * scale * 0.8);
}

} // namespace

QImage MeadowPhotograph()
{
    return Photograph(6, 4, [](QPainter& painter) {
        FillSky(painter, 40, QColor(52, 112, 214), QColor(150, 196, 242));
        Cloud(painter, 12, 13, 1.2);

        QPainterPath hills;
        hills.moveTo(0, 38);
        hills.cubicTo(16, 32, 30, 40, 44, 35);
        hills.cubicTo(52, 32, 58, 34, Side, 36);
        hills.lineTo(Side, Side);
        hills.lineTo(0, Side);
        hills.closeSubpath();
        QLinearGradient grass(0, 32, 0, Side);
        grass.setColorAt(0, QColor(122, 178, 62));
        grass.setColorAt(1, QColor(46, 112, 30));
        painter.fillPath(hills, grass);

        // Blades of grass in the foreground.
        painter.setPen(QPen(QColor(84, 150, 44), 1));
        for (int x = 1; x < Side; x += 3)
            painter.drawLine(QPointF(x, Side), QPointF(x + (x % 5) - 2, 52 + (x * 7) % 6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 230, 90));
        for (const QPointF flower : {QPointF(9, 55), QPointF(27, 49), QPointF(50, 58), QPointF(41, 46)})
            painter.drawEllipse(flower, 1.2, 1.2);
    });
}

QImage DunePhotograph()
{
    return Photograph(5, 5, [](QPainter& painter) {
        FillSky(painter, 44, QColor(24, 82, 190), QColor(120, 176, 236));

        QPainterPath dune;
        dune.moveTo(0, 50);
        dune.cubicTo(14, 40, 30, 24, 46, 26);
        dune.cubicTo(54, 27, 60, 32, Side, 34);
        dune.lineTo(Side, Side);
        dune.lineTo(0, Side);
        dune.closeSubpath();
        QLinearGradient sand(0, 24, Side, Side);
        sand.setColorAt(0, QColor(246, 168, 78));
        sand.setColorAt(1, QColor(206, 112, 40));
        painter.fillPath(dune, sand);

        // The shadowed lee side below the ridge.
        QPainterPath shadow;
        shadow.moveTo(46, 26);
        shadow.cubicTo(40, 38, 44, 52, 36, Side);
        shadow.lineTo(Side, Side);
        shadow.lineTo(Side, 34);
        shadow.cubicTo(60, 32, 54, 27, 46, 26);
        QLinearGradient shade(40, 26, Side, Side);
        shade.setColorAt(0, QColor(176, 86, 30));
        shade.setColorAt(1, QColor(128, 56, 22));
        painter.fillPath(shadow, shade);

        // Ripples in the sand.
        painter.setPen(QPen(QColor(224, 134, 58), 1));
        for (int row = 0; row < 4; ++row) {
            const double y = 46 + row * 5;
            painter.drawLine(QPointF(0, y + 2), QPointF(30 - row * 2, y - 3));
        }
    });
}

QImage PetalsPhotograph()
{
    return Photograph(4, 6, [](QPainter& painter) {
        QRadialGradient blue(QPointF(20, 16), 70);
        blue.setColorAt(0, QColor(90, 150, 230));
        blue.setColorAt(1, QColor(18, 52, 140));
        painter.fillRect(0, 0, Side, Side, blue);

        const QPointF centre(38, 36);
        painter.setPen(QPen(QColor(200, 150, 20), 0.6));
        for (int petal = 0; petal < 12; ++petal) {
            painter.save();
            painter.translate(centre);
            painter.rotate(petal * 30.0 + (petal % 2) * 8);
            QLinearGradient yellow(0, 0, 30, 0);
            yellow.setColorAt(0, QColor(240, 190, 20));
            yellow.setColorAt(1, QColor(255, 236, 90));
            painter.setBrush(yellow);
            painter.drawEllipse(QRectF(4, -4.5, 28, 9));
            painter.restore();
        }
        QRadialGradient disc(centre, 8);
        disc.setColorAt(0, QColor(150, 80, 20));
        disc.setColorAt(1, QColor(96, 50, 14));
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(centre, 7.5, 7.5);
    });
}

QImage AutumnLeavesPhotograph()
{
    return Photograph(5, 7, [](QPainter& painter) {
        QLinearGradient back(0, 0, Side, Side);
        back.setColorAt(0, QColor(70, 58, 40));
        back.setColorAt(1, QColor(28, 24, 20));
        painter.fillRect(0, 0, Side, Side, back);

        QPainterPath branch;
        branch.moveTo(-4, 52);
        branch.cubicTo(18, 44, 36, 30, 68, 14);
        painter.setPen(QPen(QColor(30, 20, 14), 4.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(branch);
        painter.setPen(QPen(QColor(58, 40, 26), 1.2));
        painter.drawPath(branch.translated(0, -1.5));

        struct Leaf {
            double X, Y, Angle;
            QColor Colour;
        };
        const Leaf leaves[] = {
            {6, 42, -60, QColor(226, 108, 26)}, {16, 50, 110, QColor(238, 140, 32)},
            {24, 34, -40, QColor(206, 76, 22)}, {34, 42, 140, QColor(244, 162, 44)},
            {42, 24, -70, QColor(230, 120, 30)}, {50, 32, 120, QColor(196, 64, 20)},
            {58, 14, -30, QColor(250, 180, 60)}, {30, 18, 200, QColor(220, 100, 24)},
        };
        for (const Leaf& leaf : leaves) {
            painter.save();
            painter.translate(leaf.X, leaf.Y);
            painter.rotate(leaf.Angle);
            QPainterPath shape;
            shape.moveTo(0, 0);
            shape.cubicTo(4, -6, 12, -5, 15, 0);
            shape.cubicTo(12, 5, 4, 6, 0, 0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(leaf.Colour);
            painter.drawPath(shape);
            painter.setPen(QPen(leaf.Colour.darker(140), 0.7));
            painter.drawLine(QPointF(0, 0), QPointF(14, 0));
            painter.restore();
        }
    });
}

} // namespace glimworth

/*
 * Paints the four photograph backgrounds of the preview boxes as 64 x 64 pictures. Each public
 * function hands a drawing lambda to Photograph. Photograph fills the image black, paints with
 * antialiasing, closes the painter, and then adds grain from a fixed seed, so every call yields
 * the same pixels. Shared helpers paint a graded sky, close a ridge into a land shape, and build a
 * cloud from overlapping ellipses. Shapes are painted in order, so later ones cover earlier ones.
 */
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

// The same 64 as PreviewBoxSide, so each picture fills one box.
constexpr int Side = 64;

// A fixed film grain, so the pictures look photographed rather than flat.
void AddGrain(QImage& image, int strength, uint32_t seed)
{
    uint32_t state = seed;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A linear congruential step in wrapping 32-bit unsigned arithmetic. The same seed
            // always repeats the same grain.
            state = state * 1664525u + 1013904223u;
            // The top 8 bits (0 to 255) are reduced modulo 2 * strength + 1 and shifted down by
            // strength. With strength 6 the grain runs from -6 to 6.
            const int grain = static_cast<int>(state >> 24) % (2 * strength + 1) - strength;
            const QRgb pixel = image.pixel(x, y);
            // Adding one grain value to all three channels changes brightness, not hue. The clamp
            // keeps each channel within 0 to 255.
            auto channel = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            image.setPixel(x, y, qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel))));
        }
}

// A picture painted with smoothing, then given its grain.
template <typename Paint>
QImage Photograph(int grain, uint32_t seed, Paint paint)
{
    QImage image(Side, Side, QImage::Format_RGB32);
    // A new QImage's pixels are not initialised, so the fill defines whatever the painter leaves
    // untouched.
    image.fill(Qt::black);
    {
        // The inner block ends the painter before AddGrain reads and writes pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    AddGrain(image, grain, seed);
    return image;
}

// A gradient running from one colour at its start to another at its end.
template <typename Gradient>
Gradient Blend(Gradient gradient, QColor start, QColor end)
{
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    return gradient;
}

// The sky fills the whole picture, lightening down to the horizon; the land
// is painted over it.
void FillSky(QPainter& painter, int horizon, QColor top, QColor low)
{
    // Past the horizon the gradient pads with the low colour, so the whole picture is filled.
    painter.fillRect(0, 0, Side, Side, Blend(QLinearGradient(0, 0, 0, horizon), top, low));
}

// Land below a ridge that ends on the right edge: the ridge is closed down
// that edge and back along the bottom.
QPainterPath LandBelow(QPainterPath ridge)
{
    // The ridge must end on the right edge. These lines run down to the bottom-right corner and
    // along the bottom, and closing the path returns to the ridge's start on the left.
    ridge.lineTo(Side, Side);
    ridge.lineTo(0, Side);
    ridge.closeSubpath();
    return ridge;
}

// A puff's offset from the cloud's origin, scaled together with its radius.
struct Puff {
    double X, Y, Radius;
};

void Cloud(QPainter& painter, double x, double y, double scale)
{
    // Body puffs go down first and highlights over them. Each ellipse's height is 0.8 of its
    // width, which flattens the cloud.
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
    // Grain strength 6 with seed 4. Each photograph uses its own seed, so their grain differs.
    return Photograph(6, 4, [](QPainter& painter) {
        FillSky(painter, 40, QColor(52, 112, 214), QColor(150, 196, 242));
        Cloud(painter, 12, 13, 1.2);

        QPainterPath hills;
        // The ridge starts on the left edge at 38 and ends on the right edge at 36, as LandBelow
        // requires.
        hills.moveTo(0, 38);
        hills.cubicTo(16, 32, 30, 40, 44, 35);
        hills.cubicTo(52, 32, 58, 34, Side, 36);
        painter.fillPath(LandBelow(hills),
                         Blend(QLinearGradient(0, 32, 0, Side), QColor(122, 178, 62), QColor(46, 112, 30)));

        // Blades of grass in the foreground.
        painter.setPen(QPen(QColor(84, 150, 44), 1));
        // A blade every 3 pixels leans by x % 5 - 2 (-2 to 2), with its tip at 52 + (x * 7) % 6.
        // For x = 4 the blade runs from (4, 64) to (6, 56).
        for (int x = 1; x < Side; x += 3)
            painter.drawLine(QPointF(x, Side), QPointF(x + (x % 5) - 2, 52 + (x * 7) % 6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 230, 90));
        // Flowers are painted after the grass, so they sit on top of it.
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
        painter.fillPath(LandBelow(dune),
                         Blend(QLinearGradient(0, 24, Side, Side), QColor(246, 168, 78), QColor(206, 112, 40)));

        // The shadowed lee side below the ridge.
        QPainterPath shadow;
        // The shadow runs from the crest down to the bottom edge and up the right edge to 34. It
        // then follows the dune's second curve backwards, with its control points reversed, so it
        // meets the dune's outline exactly.
        shadow.moveTo(46, 26);
        shadow.cubicTo(40, 38, 44, 52, 36, Side);
        shadow.lineTo(Side, Side);
        shadow.lineTo(Side, 34);
        shadow.cubicTo(60, 32, 54, 27, 46, 26);
        painter.fillPath(shadow,
                         Blend(QLinearGradient(40, 26, Side, Side), QColor(176, 86, 30), QColor(128, 56, 22)));

        // Ripples in the sand.
        painter.setPen(QPen(QColor(224, 134, 58), 1));
        // Four ripples at y 46, 51, 56 and 61. Each rises from the left edge, and each lower one
        // ends 2 pixels further left.
        for (int row = 0; row < 4; ++row) {
            const double y = 46 + row * 5;
            painter.drawLine(QPointF(0, y + 2), QPointF(30 - row * 2, y - 3));
        }
    });
}

QImage PetalsPhotograph()
{
    return Photograph(4, 6, [](QPainter& painter) {
        // The light centre at (20, 16) darkens toward the far corners over a radius of 70.
        painter.fillRect(0, 0, Side, Side,
                         Blend(QRadialGradient(QPointF(20, 16), 70), QColor(90, 150, 230), QColor(18, 52, 140)));

        const QPointF centre(38, 36);
        painter.setPen(QPen(QColor(200, 150, 20), 0.6));
        // Twelve petals at 30-degree steps, with odd petals turned 8 degrees more. Each petal's
        // translate and rotate sit inside save and restore, so they do not add up.
        for (int petal = 0; petal < 12; ++petal) {
            painter.save();
            painter.translate(centre);
            painter.rotate(petal * 30.0 + (petal % 2) * 8);
            painter.setBrush(Blend(QLinearGradient(0, 0, 30, 0), QColor(240, 190, 20), QColor(255, 236, 90)));
            // Along the rotated axis the petal spans 4 to 32. Its root is hidden under the
            // 7.5-radius centre painted afterwards.
            painter.drawEllipse(QRectF(4, -4.5, 28, 9));
            painter.restore();
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Blend(QRadialGradient(centre, 8), QColor(150, 80, 20), QColor(96, 50, 14)));
        painter.drawEllipse(centre, 7.5, 7.5);
    });
}

QImage AutumnLeavesPhotograph()
{
    return Photograph(5, 7, [](QPainter& painter) {
        painter.fillRect(0, 0, Side, Side,
                         Blend(QLinearGradient(0, 0, Side, Side), QColor(70, 58, 40), QColor(28, 24, 20)));

        QPainterPath branch;
        // The branch starts at -4 and ends at 68, beyond both edges, so neither end shows.
        branch.moveTo(-4, 52);
        branch.cubicTo(18, 44, 36, 30, 68, 14);
        // A thick dark stroke is drawn first, then a thin lighter copy 1.5 pixels higher as its
        // highlight.
        painter.setPen(QPen(QColor(30, 20, 14), 4.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(branch);
        painter.setPen(QPen(QColor(58, 40, 26), 1.2));
        painter.drawPath(branch.translated(0, -1.5));

        struct Leaf {
            double X, Y, Angle;
            QColor Colour;
        };
        // Each leaf is given its base point, turn in degrees and colour.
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
            // Two mirrored curves from the base (0, 0) to the tip (15, 0) and back form the leaf.
            shape.cubicTo(4, -6, 12, -5, 15, 0);
            shape.cubicTo(12, 5, 4, 6, 0, 0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(leaf.Colour);
            painter.drawPath(shape);
            // darker(140) divides the colour's brightness by 1.4 for the vein.
            painter.setPen(QPen(leaf.Colour.darker(140), 0.7));
            painter.drawLine(QPointF(0, 0), QPointF(14, 0));
            painter.restore();
        }
    });
}

} // namespace glimworth

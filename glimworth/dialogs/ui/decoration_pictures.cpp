/*
 * Paints the dialogs' 32 x 32 arrow pictures on transparent pixmaps, all with the same antialiased
 * blue pen with round caps. DoubleArrow draws a shaft through the centre with a head at each end
 * and turns the whole drawing by its angle. TurningArrowPicture draws an arc with a single head.
 */
#include "glimworth/dialogs/ui/decoration_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace glimworth {

namespace {

constexpr int Side = 32;

QPixmap Blank()
{
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    return picture;
}

void Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 70, 160), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An arrow head at `tip`, pointing along `angle` degrees (0 = right).
void Head(QPainter& painter, QPointF tip, double angle)
{
    const QTransform turn = QTransform().translate(tip.x(), tip.y()).rotate(angle);
    // Both strokes run back 7 and sideways 6 from the tip in the turned frame, so angle 0 points
    // right and angle 180 points left.
    painter.drawLine(turn.map(QPointF(0, 0)), turn.map(QPointF(-7, -6)));
    painter.drawLine(turn.map(QPointF(0, 0)), turn.map(QPointF(-7, 6)));
}

QPixmap DoubleArrow(double angle)
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    Prepare(painter);
    painter.translate(Side / 2.0, Side / 2.0);
    // The turn comes after moving the origin to the centre, so the arrow turns about the middle;
    // 90 makes it vertical.
    painter.rotate(angle);
    painter.drawLine(QPointF(-12, 0), QPointF(12, 0));
    Head(painter, QPointF(12, 0), 0);
    Head(painter, QPointF(-12, 0), 180);
    return picture;
}

} // namespace

QPixmap HorizontalArrowPicture() { return DoubleArrow(0); }

QPixmap VerticalArrowPicture() { return DoubleArrow(90); }

QPixmap TurningArrowPicture()
{
    QPixmap picture = Blank();
    QPainter painter(&picture);
    Prepare(painter);
    const QRectF circle(5, 5, 22, 22);
    // Qt's arc angles are in sixteenths of a degree. The arc starts at the top and runs 270
    // degrees counter-clockwise, leaving the top-right quarter open.
    painter.drawArc(circle, 90 * 16, 270 * 16);
    // The arc ends at the circle's right, running upward.
    Head(painter, QPointF(27, 15), -90);
    return picture;
}

} // namespace glimworth

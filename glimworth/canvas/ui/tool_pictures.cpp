/*
 * Draws in code the toolbar icons of the tools, the canvas pointers of four tools and the option
 * swatch pictures. Every picture goes through Drawn, which paints onto a transparent square
 * pixmap, antialiased unless told otherwise. The path helpers take a scale, so one outline serves
 * both the 20-pixel icon and the 32-pixel pointer. Pointers pass their shapes through Outlined to
 * get a white rim. The pen-shape picture reads its radius and corners from the pixel plotting
 * code's pen shapes.
 */
#include "glimworth/canvas/ui/tool_pictures.h"

#include <functional>
#include <optional>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "glimworth/canvas/tools/pixel_plotting.h"

namespace glimworth {

namespace {
constexpr int PictureSide = 20;
constexpr int CursorSide = 32;

// Passing smooth as false keeps swatch pixels crisp, with no antialiasing.
QPixmap Drawn(int side, const std::function<void(QPainter&)>& draw, bool smooth = true)
{
    QPixmap picture(side, side);
    // A new QPixmap holds undefined contents, so it is cleared to transparent before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    draw(painter);
    return picture;
}

// A path drawn black over a white rim, so that a pointer shows on any colour.
void Outlined(QPainter& painter, const QPainterPath& path, const QBrush& fill)
{
    // The 3-pixel white stroke goes first, so the 1-pixel black stroke on top leaves a one-pixel
    // white rim on both sides.
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// Scales every corner and closes the path from the last corner back to the first.
QPainterPath Polygon(std::initializer_list<QPointF> corners, double scale)
{
    QPolygonF polygon;
    for (QPointF corner : corners)
        polygon << corner * scale;
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// A pencil lying from its tip at (tipX, tipY) up to the right, length long.
QPainterPath PencilPath(double tipX, double tipY, double length, double half)
{
    const QPointF tip(tipX, tipY);
    // Corners are offsets from the tip, so half sets the pencil's thickness and length sets its
    // reach. The icon uses tip (2, 18), length 12 and half 2.
    return Polygon({tip, tip + QPointF(half * 1.5, -half * 3.2), tip + QPointF(length, -length - half * 0.3),
                    tip + QPointF(length + half * 1.7, -length + half * 1.4), tip + QPointF(half * 3.2, -half * 1.5)},
                   1);
}

// A diamond on the 20-unit grid; at scale 1.5 the pointer's bucket spans 3 to 27.
QPainterPath BucketPath(double scale) { return Polygon({{9, 3}, {17, 11}, {10, 18}, {2, 10}}, scale); }

QPainterPath DropperPath(double scale)
{
    QPainterPath path = Polygon({{1, 19}, {3, 14}, {11, 6}, {14, 9}, {6, 17}}, scale);
    // The rubber bulb sits at the upper end of the tube, at (15, 5) with radius 3 before scaling.
    path.addEllipse(QPointF(15 * scale, 5 * scale), 3 * scale, 3 * scale);
    return path;
}

QPainterPath CanPath(double scale)
{
    QPainterPath path;
    // The can body is 8 x 11 units at (9, 8), and a 4 x 3 nozzle sits on top of it.
    path.addRoundedRect(QRectF(9 * scale, 8 * scale, 8 * scale, 11 * scale), 1.5 * scale, 1.5 * scale);
    path.addRect(QRectF(11 * scale, 5 * scale, 4 * scale, 3 * scale));
    return path;
}

void SprayDots(QPainter& painter, double scale)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Dots cluster near the top-left corner. At scale 1.6 the dot at (3, 3) lands at (4.8, 4.8),
    // next to the airbrush pointer's hotspot (5, 5).
    for (QPointF dot : {QPointF(3, 3), QPointF(6, 2), QPointF(2, 6), QPointF(5, 5), QPointF(8, 4), QPointF(4, 8)})
        painter.drawEllipse(dot * scale, 0.8 * scale, 0.8 * scale);
}
} // namespace

QPixmap ToolPicture(Tool tool)
{
    return Drawn(PictureSide, [tool](QPainter& painter) {
        // Default pen for the icons; some cases replace it.
        painter.setPen(QPen(Qt::black, 1.2));
        switch (tool) {
        case Tool::Select:
            // Half-pixel coordinates put the one-pixel dashes on pixel centres.
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawRect(QRectF(3.5, 3.5, 13, 13));
            break;
        case Tool::Fill:
            painter.setBrush(QColor(230, 230, 230));
            painter.drawPath(BucketPath(1));
            painter.setBrush(QColor(40, 90, 220));
            // A blue drip at the bucket's lower right.
            painter.drawEllipse(QPointF(17, 16), 1.8, 2.6);
            break;
        case Tool::Airbrush:
            painter.setBrush(QColor(200, 60, 60));
            painter.drawPath(CanPath(1));
            SprayDots(painter, 1);
            break;
        case Tool::Text: {
            QFont font("Times New Roman");
            font.setPixelSize(17);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(QRect(0, 0, PictureSide, PictureSide), Qt::AlignCenter, "A");
            break;
        }
        case Tool::PickColor:
            painter.setBrush(QColor(210, 210, 210));
            painter.drawPath(DropperPath(1));
            break;
        case Tool::Pencil:
            painter.setBrush(QColor(240, 200, 60));
            painter.drawPath(PencilPath(2, 18, 12, 2));
            break;
        case Tool::Line:
            painter.setPen(QPen(Qt::black, 1.5));
            painter.drawLine(QPointF(3, 17), QPointF(17, 3));
            break;
        case Tool::Gradient: {
            // A vertical blend from black at y = 3 to white at y = 17.
            QLinearGradient blend(0, 3, 0, 17);
            blend.setColorAt(0, Qt::black);
            blend.setColorAt(1, Qt::white);
            painter.setBrush(blend);
            painter.drawRect(QRectF(3.5, 3.5, 13, 13));
            break;
        }
        case Tool::Ellipse:
            painter.drawEllipse(QRectF(2.5, 4.5, 15, 11));
            break;
        case Tool::Rectangle:
            painter.drawRect(QRectF(2.5, 4.5, 15, 11));
            break;
        }
    });
}

QCursor ToolCursor(Tool tool)
{
    switch (tool) {
    case Tool::Pencil:
        // The hotspot (2, 29) is the tip passed to PencilPath, so the pencil draws where its point
        // is.
        return QCursor(Drawn(CursorSide, [](QPainter& p) { Outlined(p, PencilPath(2, 29, 20, 3), QColor(240, 200, 60)); }),
                       2, 29);
    case Tool::Fill:
        // The hotspot (27, 30) lies just under the drip, whose centre is at (27, 26) and whose
        // bottom edge is at 29.5.
        return QCursor(Drawn(CursorSide,
                             [](QPainter& p) {
                                 Outlined(p, BucketPath(1.5), QColor(230, 230, 230));
                                 QPainterPath drip;
                                 drip.addEllipse(QPointF(27, 26), 2.5, 3.5);
                                 Outlined(p, drip, Qt::black);
                             }),
                       27, 30);
    case Tool::PickColor:
        // The hotspot sits at the scaled tube end: (1, 19) * 1.55 is about (1.6, 29.5).
        return QCursor(Drawn(CursorSide, [](QPainter& p) { Outlined(p, DropperPath(1.55), QColor(210, 210, 210)); }), 1,
                       29);
    case Tool::Airbrush:
        return QCursor(Drawn(CursorSide,
                             [](QPainter& p) {
                                 Outlined(p, CanPath(1.6), QColor(200, 60, 60));
                                 SprayDots(p, 1.6);
                             }),
                       5, 5);
    // Select, Text, Line, Gradient, Ellipse and Rectangle all take the crosshair.
    default:
        return QCursor(Qt::CrossCursor);
    }
}

QPixmap PenShapePicture(const char* penShape)
{
    // An unknown shape name gets radius 0 and shows a single cell.
    const std::optional<PenShape> shape = FindPenShape(penShape);
    const int radius = shape ? shape->Radius : 0;
    // Round shapes leave out the four corner cells.
    const bool circle = shape && shape->WithoutCorners;
    return Drawn(
        PictureSide,
        [radius, circle](QPainter& painter) {
            const int centre = PictureSide / 2;
            const int cell = 2;
            // Draws (2r + 1)² cells of 2 x 2 pixels around pixel 10. For radius 2 that is a 5 x 5
            // block, 10 pixels wide; a round shape drops its 4 corners and keeps 21 cells.
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (!(circle && std::abs(dx) == radius && std::abs(dy) == radius))
                        painter.fillRect(centre - cell / 2 + dx * cell, centre - cell / 2 + dy * cell, cell, cell,
                                         Qt::black);
        },
        false);
}

QPixmap SpraySizePicture(int radius)
{
    return Drawn(PictureSide, [radius](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The dotted ring is one pixel wider than the radius: radius 4 draws a ring of 5 around
        // (10, 10).
        painter.drawEllipse(QPointF(10, 10), radius + 1, radius + 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(10, 10), 1, 1);
    });
}

QPixmap LineWidthPicture(int width)
{
    return Drawn(
        PictureSide, [width](QPainter& painter) { painter.fillRect(3, 10 - width / 2, 14, width, Qt::black); }, false);
}

QPixmap ShapeFillPicture(bool filled)
{
    return Drawn(
        PictureSide,
        [filled](QPainter& painter) {
            painter.setPen(Qt::black);
            painter.setBrush(filled ? QBrush(QColor(128, 128, 128)) : Qt::NoBrush);
            painter.drawRect(3, 5, 13, 10);
        },
        false);
}

QPixmap SelectionModePicture(bool opaque)
{
    return Drawn(
        PictureSide,
        [opaque](QPainter& painter) {
            // A square over a circle: the opaque selection hides what is below it.
            painter.setPen(Qt::black);
            painter.setBrush(QColor(80, 120, 220));
            painter.drawEllipse(2, 2, 11, 11);
            // A white fill makes the opaque square cover the circle's corner; the transparent
            // square leaves it showing.
            painter.setBrush(opaque ? QBrush(QColor(255, 255, 255)) : Qt::NoBrush);
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawRect(7, 7, 10, 10);
        },
        false);
}

QPixmap GradientStylePicture(GradientStyle style)
{
    return Drawn(
        PictureSide,
        [style](QPainter& painter) {
            const QRectF box(3, 3, 14, 14);
            QBrush brush;
            if (style == GradientStyle::Center) {
                // Radius 9 from the box centre leaves the box corners, about 9.9 away, in the pad
                // colour white.
                QRadialGradient blend(box.center(), 9);
                blend.setColorAt(0, Qt::black);
                blend.setColorAt(1, Qt::white);
                brush = blend;
            } else {
                // Up runs top to bottom, Side runs left to right, and any other linear style runs
                // from the top-left to the bottom-right corner.
                QLinearGradient blend(box.topLeft(), style == GradientStyle::Up     ? box.bottomLeft()
                                                      : style == GradientStyle::Side ? box.topRight()
                                                                                     : box.bottomRight());
                blend.setColorAt(0, Qt::black);
                blend.setColorAt(1, Qt::white);
                brush = blend;
            }
            painter.setPen(Qt::black);
            painter.setBrush(brush);
            painter.drawRect(box);
        },
        false);
}

} // namespace glimworth

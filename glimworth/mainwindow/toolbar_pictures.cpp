/*
 * Draws the toolbar's small pictures with QPainter instead of loading image files. Each key names
 * a lambda in a table that is built once, on first use. WindowPicture looks the key up, makes a
 * transparent square of WindowPictureSide pixels, turns on antialiasing and lets the lambda paint
 * into it. The lambdas share a few colours and helpers. Page, IconFrame and Cross leave the
 * painter's pen and brush as they set them, so each drawing sets its own before painting. No
 * scaling is applied, so the fixed coordinates, which stay within 0 to 16, are taken as pixels.
 */
#include "glimworth/mainwindow/toolbar_pictures.h"

#include <functional>
#include <map>

#include <QPainter>
#include <QPainterPath>

namespace glimworth {

namespace {
// Colours of the set: dark outlines, paper, and a few accents.
const QColor Ink(40, 44, 52);
const QColor Paper(252, 252, 248);
// Folder also serves as the yellow accent for the New plus, film frames, the star and a colour
// swatch.
const QColor Folder(236, 188, 72);
const QColor Blue(52, 110, 200);
const QColor Green(46, 150, 70);
const QColor Red(200, 50, 44);
const QColor Grey(150, 154, 160);

using Drawing = std::function<void(QPainter&)>;

// Round caps and joins give rounded line ends and corners; the defaults give a 1-wide Ink stroke.
QPen Outline(const QColor& color = Ink, double width = 1) { return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A closed outline through the points.
QPainterPath Closed(std::initializer_list<QPointF> points)
{
    // closeSubpath adds the edge from the last point back to the first, so the outline is drawn
    // all the way round.
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A page with a folded corner, its top-left at (x, y).
void Page(QPainter& p, double x, double y, double width, double height)
{
    // The top edge stops 3 short of the right side, and a diagonal cuts the corner. For Page(p,
    // 3.5, 1.5, 9, 13) the cut runs from (9.5, 1.5) to (12.5, 4.5).
    const QPainterPath page =
        Closed({{x, y}, {x + width - 3, y}, {x + width, y + 3}, {x + width, y + height}, {x, y + height}});
    p.setPen(Outline());
    p.setBrush(Paper);
    p.drawPath(page);
    // These two lines draw the fold's crease inside the cut corner, after the fill, so they stay
    // visible.
    p.drawLine(QPointF(x + width - 3, y), QPointF(x + width - 3, y + 3));
    p.drawLine(QPointF(x + width - 3, y + 3), QPointF(x + width, y + 3));
}

// A small picture frame with a checkered inside: an icon image.
void IconFrame(QPainter& p, double x, double y, double side)
{
    p.setPen(Outline());
    p.setBrush(Paper);
    p.drawRect(QRectF(x, y, side, side));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 204, 210));
    // Four cells per side; with side 10 each cell is 2.5.
    const double cell = side / 4;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if ((row + column) % 2 == 0)
                p.drawRect(QRectF(x + column * cell + 0.5, y + row * cell + 0.5, cell - 0.5, cell - 0.5));
}

// An X from corner to corner of a square.
void Cross(QPainter& p, const QColor& color, double width, double from, double to)
{
    // Pen only, with no brush change; the pen stays set afterwards.
    p.setPen(Outline(color, width));
    p.drawLine(QPointF(from, from), QPointF(to, to));
    p.drawLine(QPointF(to, from), QPointF(from, to));
}

// A curved arrow from the right to the left (mirrored for Repeat).
void CurvedArrow(QPainter& p, bool toTheRight)
{
    p.save();
    // Translating by 16 and flipping x maps each x to 16 - x, so the same path mirrors around x =
    // 8. Save and restore keep that transform from reaching later drawing.
    if (toTheRight) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(13.5, 12.5);
    // The arc runs from the lower right, up and over to (3.5, 7.5) on the left, where the filled
    // head sits.
    arc.cubicTo(13.5, 5, 7, 3.5, 3.5, 7.5);
    p.setPen(Outline(Blue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const QPainterPath head = Closed({{1.5, 4}, {6.5, 9.5}, {1.5, 10.5}});
    p.setPen(Outline(Blue));
    p.setBrush(Blue);
    p.drawPath(head);
    p.restore();
}

const std::map<std::string, Drawing>& Drawings()
{
    // A function-local static, built on the first call and shared by all later lookups. Keys must
    // match exactly, spaces included, as in "Add Icon".
    static const std::map<std::string, Drawing> drawings{
        {"New", [](QPainter& p) {
             Page(p, 3.5, 1.5, 9, 13);
             // The plus is drawn after the page, so it lies over the page's lower-right corner.
             p.setPen(Outline(Folder, 1.5));
             p.drawLine(QPointF(12, 9), QPointF(12, 15));
             p.drawLine(QPointF(9, 12), QPointF(15, 12));
         }},
        {"Open", [](QPainter& p) {
             p.setPen(Outline());
             // The folder's back is a darker shade of Folder, with a small tab. The lighter flap
             // drawn last covers its lower part, so the order matters.
             p.setBrush(Folder.darker(115));
             p.drawRect(QRectF(1.5, 3.5, 12, 10));
             p.drawRect(QRectF(1.5, 2.5, 5, 1));
             const QPainterPath flap = Closed({{1.5, 13.5}, {4.5, 6.5}, {15.5, 6.5}, {12.5, 13.5}});
             p.setBrush(Folder);
             p.drawPath(flap);
         }},
        {"Save", [](QPainter& p) {
             p.setPen(Outline());
             p.setBrush(Blue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(Grey.lighter(130));
             p.drawRect(QRectF(3.5, 9.5, 9, 5));
             // The small Ink notch is drawn with no pen, so it stays a solid block on the label.
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             p.drawRect(QRectF(9, 2.5, 1.5, 3));
         }},
        {"Cut", [](QPainter& p) {
             p.setPen(Outline(Ink, 1.3));
             p.drawLine(QPointF(4.5, 1.5), QPointF(10.5, 10));
             p.drawLine(QPointF(11.5, 1.5), QPointF(5.5, 10));
             p.setPen(Outline(Red, 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(2, 10, 4.5, 4.5));
             p.drawEllipse(QRectF(9.5, 10, 4.5, 4.5));
         }},
        {"Copy", [](QPainter& p) {
             Page(p, 1.5, 1.5, 8, 10);
             // The second page is drawn after the first and overlaps it, so it appears in front.
             Page(p, 6.5, 4.5, 8, 10);
         }},
        {"Paste", [](QPainter& p) {
             p.setPen(Outline());
             p.setBrush(Folder.darker(130));
             p.drawRect(QRectF(1.5, 2.5, 10, 12));
             p.setBrush(Grey);
             p.drawRect(QRectF(4.5, 1.5, 4, 2));
             // The page goes last so it covers the clipboard's lower right.
             Page(p, 6.5, 6.5, 8, 8.5);
         }},
        {"Undo", [](QPainter& p) { CurvedArrow(p, false); }},
        {"Repeat", [](QPainter& p) { CurvedArrow(p, true); }},
        {"Add Icon", [](QPainter& p) {
             IconFrame(p, 1.5, 1.5, 10);
             // A thick green plus in the lower right, over the frame's corner.
             p.setPen(Outline(Green, 2.2));
             p.drawLine(QPointF(12, 8.5), QPointF(12, 15));
             p.drawLine(QPointF(8.75, 11.75), QPointF(15.25, 11.75));
         }},
        {"Delete Icon", [](QPainter& p) {
             IconFrame(p, 1.5, 1.5, 10);
             Cross(p, Red, 2.2, 9.5, 14.5);
         }},
        {"Preview", [](QPainter& p) {
             // The handle is drawn first, so the lens's filled circle hides its upper end.
             p.setPen(Outline(Ink, 2.2));
             p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
             p.setPen(Outline());
             p.setBrush(QColor(190, 222, 250));
             p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
         }},
        {"Grid", [](QPainter& p) {
             p.setPen(Outline());
             p.setBrush(Paper);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setPen(Outline(Grey));
             // Three lines split the 13-unit square that starts at 1.5 into quarters: 1.5 + 3.25 =
             // 4.75, then 8 and 11.25.
             for (double line : {4.75, 8.0, 11.25}) {
                 p.drawLine(QPointF(line, 2), QPointF(line, 14));
                 p.drawLine(QPointF(2, line), QPointF(14, line));
             }
         }},
        {"Sequence", [](QPainter& p) {
             p.setPen(Outline());
             p.setBrush(Ink);
             p.drawRect(QRectF(0.5, 3.5, 15, 9));
             p.setPen(Qt::NoPen);
             p.setBrush(Paper);
             // Five holes along the top and five along the bottom of the strip, with two frames
             // between them.
             for (double x : {1.5, 4.5, 7.5, 10.5, 13.5}) {
                 p.drawRect(QRectF(x, 4.5, 1.3, 1.3));
                 p.drawRect(QRectF(x, 10.2, 1.3, 1.3));
             }
             p.setBrush(Folder);
             p.drawRect(QRectF(2, 6.5, 5, 3));
             p.drawRect(QRectF(9, 6.5, 5, 3));
         }},
        {"Hotspot", [](QPainter& p) {
             p.setPen(Outline(Ink, 1.2));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(3, 3, 10, 10));
             // Each tick stops 2.5 units from the centre at 8, leaving a gap around the red dot.
             p.drawLine(QPointF(8, 0.5), QPointF(8, 5.5));
             p.drawLine(QPointF(8, 10.5), QPointF(8, 15.5));
             p.drawLine(QPointF(0.5, 8), QPointF(5.5, 8));
             p.drawLine(QPointF(10.5, 8), QPointF(15.5, 8));
             p.setPen(Qt::NoPen);
             p.setBrush(Red);
             p.drawEllipse(QRectF(6.5, 6.5, 3, 3));
         }},
        {"PreviewANI", [](QPainter& p) {
             p.setPen(Outline());
             p.setBrush(Paper);
             p.drawRect(QRectF(1.5, 2.5, 13, 11));
             const QPainterPath play = Closed({{6, 5}, {11.5, 8}, {6, 11}});
             p.setPen(Outline(Green));
             p.setBrush(Green);
             p.drawPath(play);
         }},
        {"Favicon", [](QPainter& p) {
             p.setPen(Outline());
             p.setBrush(QColor(190, 222, 250));
             p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Qt::NoBrush);
             p.setPen(Outline(Blue));
             p.drawEllipse(QRectF(5, 1.5, 6, 13));
             p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
             // Ten points alternate outer and inner corners, making a five-pointed star over the
             // globe's lower right.
             const QPainterPath star = Closed({{12, 8.5}, {13.2, 11}, {15.8, 11.3}, {13.8, 13}, {14.4, 15.6},
                                               {12, 14.2}, {9.6, 15.6}, {10.2, 13}, {8.2, 11.3}, {10.8, 11}});
             p.setPen(Outline(Ink, 0.8));
             p.setBrush(Folder);
             p.drawPath(star);
         }},
        {"Warning", [](QPainter& p) {
             const QPainterPath sign = Closed({{8, 1.5}, {15, 14.5}, {1, 14.5}});
             p.setPen(Outline(Ink));
             p.setBrush(QColor(250, 200, 40));
             p.drawPath(sign);
             p.setPen(Outline(Ink, 1.8));
             p.drawLine(QPointF(8, 6), QPointF(8, 10));
             // With a 1.8-wide pen and round caps, the point shows as a dot below the bar.
             p.drawPoint(QPointF(8, 12.5));
         }},
        {"Check", [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawEllipse(QRectF(1, 1, 14, 14));
             // A Paper-coloured tick on the green disc.
             p.setPen(Outline(Paper, 2));
             p.drawLine(QPointF(4.5, 8.5), QPointF(7, 11));
             p.drawLine(QPointF(7, 11), QPointF(11.5, 5));
         }},
        {"Close", [](QPainter& p) { Cross(p, Ink, 1.5, 4, 12); }},
        {"Colors", [](QPainter& p) {
             p.setPen(Outline());
             const QColor swatches[] = {Red, Green, Blue, Folder};
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(swatches[i]);
                 // i % 2 picks the column and i / 2 the row, so i = 3 (Folder) sits at (8.5, 8.5).
                 // The squares are 6 wide with 1-unit gaps.
                 p.drawRect(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6));
             }
         }},
        {"Position", [](QPainter& p) {
             p.setPen(Outline(Grey));
             p.drawLine(QPointF(8, 1), QPointF(8, 15));
             p.drawLine(QPointF(1, 8), QPointF(15, 8));
             // A pointer arrow drawn over grey cross-hairs.
             const QPainterPath arrow = Closed({{4, 3}, {4, 13}, {6.5, 10.5}, {8.5, 14.5}, {10, 13.8}, {8, 10}, {11, 10}});
             p.setPen(Outline(Ink));
             p.setBrush(Paper);
             p.drawPath(arrow);
         }},
        {"Size", [](QPainter& p) {
             p.setPen(Outline(Grey));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(3.5, 3.5, 9, 9));
             p.setPen(Outline(Blue, 1.2));
             // A dimension line along the bottom and one up the right, each with end ticks, beside
             // a grey square.
             p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
             p.drawLine(QPointF(1.5, 12.5), QPointF(1.5, 15.5));
             p.drawLine(QPointF(14.5, 12.5), QPointF(14.5, 15.5));
             p.drawLine(QPointF(14.5, 1.5), QPointF(14.5, 12));
             p.drawLine(QPointF(12.5, 1.5), QPointF(15.5, 1.5));
         }},
    };
    return drawings;
}
} // namespace

QImage WindowPicture(const std::string& key)
{
    const auto drawing = Drawings().find(key);
    // An unknown key returns a null QImage.
    if (drawing == Drawings().end())
        return {};
    QImage picture(WindowPictureSide, WindowPictureSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not initialised, so this fill gives the transparent background the
    // drawings rely on.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // With antialiasing on, a 1-wide line on a whole coordinate spreads over two pixels; the .5
    // offsets used throughout centre such lines on one pixel row.
    painter.setRenderHint(QPainter::Antialiasing);
    drawing->second(painter);
    return picture;
}

} // namespace glimworth

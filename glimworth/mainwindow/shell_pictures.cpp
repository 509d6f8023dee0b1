/*
 * Draws the program's own pictures at run time with QPainter: the banner, the splash screen, the
 * program icon, one symbol for each ShellSymbol and the hover frame. Each picture starts from a
 * transparent premultiplied ARGB image from Blank, turns on antialiasing and combines the private
 * helpers. The helpers share the Navy-to-Teal band, the 4 x 4 pixel-tile motif and, for the
 * symbols, a 16 x 16 grid that scales with the box. Each helper sets its own pen and brush before
 * it draws.
 */
#include "glimworth/mainwindow/shell_pictures.h"

#include <initializer_list>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace glimworth {
namespace {

const QColor Navy(27, 42, 74);
const QColor Teal(31, 122, 140);

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The fill is needed because a new QImage's pixels are uninitialized; without it, parts no
    // painter touches would hold stray data instead of transparency.
    image.fill(Qt::transparent);
    return image;
}

// A square of 4 x 4 coloured cells, the motif of the program: an icon seen
// pixel by pixel.
void DrawPixelTile(QPainter& painter, const QRectF& box)
{
    // The sixteen colours are read row by row. Cell i sits in column i % 4 and row i / 4, so cell
    // 6 is column 2 of row 1.
    static const QColor cells[16] = {
        {237, 85, 59},  {246, 213, 92}, {60, 174, 163}, {32, 99, 155},  {246, 213, 92}, {237, 85, 59},
        {32, 99, 155},  {60, 174, 163}, {60, 174, 163}, {32, 99, 155},  {237, 85, 59},  {246, 213, 92},
        {32, 99, 155},  {60, 174, 163}, {246, 213, 92}, {237, 85, 59},
    };
    // Cells take the width for both sides, so the tile is square whatever the box's height.
    const qreal cell = box.width() / 4;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        painter.setBrush(cells[i]);
        painter.drawRect(QRectF(box.left() + (i % 4) * cell, box.top() + (i / 4) * cell, cell, cell));
    }
    // The border is a thirty-second of the width and never under one pixel: 1.25 pixels for the
    // banner's 40-pixel tile.
    painter.setPen(QPen(QColor(255, 255, 255, 200), qMax<qreal>(1, box.width() / 32)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void DrawPencil(QPainter& painter, const QRectF& box)
{
    // save and restore keep the translation and rotation from leaking into the caller's later
    // drawing.
    painter.save();
    painter.translate(box.center());
    // Qt turns clockwise for positive angles, so -45 tilts the pencil up toward the top right.
    painter.rotate(-45);
    const qreal length = box.width() * 0.9;
    const qreal thickness = box.width() * 0.16;
    painter.setPen(QPen(QColor(40, 40, 40), qMax<qreal>(1, box.width() / 40)));
    painter.setBrush(QColor(250, 190, 60));
    // The body runs from -length/2 to 0.28 * length, where the tip begins and narrows to a point
    // at length/2. With a 72-pixel box, length is 64.8 and the join falls at about 18.1.
    painter.drawRect(QRectF(-length / 2, -thickness / 2, length * 0.78, thickness));
    QPainterPath tip;
    tip.moveTo(length * 0.28, -thickness / 2);
    tip.lineTo(length / 2, 0);
    tip.lineTo(length * 0.28, thickness / 2);
    tip.closeSubpath();
    painter.setBrush(QColor(240, 220, 180));
    painter.drawPath(tip);
    painter.restore();
}

void DrawTitle(QPainter& painter, const QRectF& box, qreal pixelSize, const QString& text, int weight)
{
    QFont font(QStringLiteral("Sans Serif"));
    // The size is rounded to whole pixels, and the weight is cast to QFont::Weight, so callers can
    // pass QFont::Bold or QFont::Normal.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void FillBand(QPainter& painter, const QRectF& box)
{
    // The gradient runs along the top edge from left to right, so the colour changes only across
    // the width.
    QLinearGradient band(box.topLeft(), box.topRight());
    band.setColorAt(0, Navy);
    band.setColorAt(1, Teal);
    painter.fillRect(box, band);
}

// The symbols are drawn on a grid of 16 x 16 units over their box.
QPointF GridPoint(const QRectF& box, qreal x, qreal y)
{
    // One unit is a sixteenth of the box: in a 32-pixel box at the origin, grid point (4, 1) lands
    // at (8, 2).
    return {box.left() + x * box.width() / 16, box.top() + y * box.height() / 16};
}

// The width is given in grid units and is never under one pixel: 0.8 units in a 16-pixel box is
// 0.8, which is raised to 1.
qreal GridPen(const QRectF& box, qreal units) { return qMax<qreal>(1, box.width() / 16 * units); }

QPolygonF GridPolygon(const QRectF& box, std::initializer_list<QPointF> corners)
{
    QPolygonF polygon;
    for (const QPointF corner : corners)
        polygon << GridPoint(box, corner.x(), corner.y());
    return polygon;
}

void DrawArrow(QPainter& painter, const QRectF& box)
{
    painter.setPen(QPen(Qt::black, GridPen(box, 0.8)));
    painter.setBrush(Qt::white);
    // The corners trace the arrow from its tip at (4, 1) down the left edge, round the tail and
    // out to the right wing.
    painter.drawPolygon(GridPolygon(box, {{4, 1}, {4, 14}, {7, 11}, {9, 15.5}, {11, 14.5}, {9, 10}, {13, 10}}));
}

void DrawHourglass(QPainter& painter, const QRectF& box)
{
    painter.setPen(QPen(QColor(60, 60, 60), GridPen(box, 0.8)));
    painter.setBrush(QColor(235, 235, 245));
    // The glass narrows to a waist between 7.2 and 8.8 on row 8. The caps are drawn last so they
    // cover the glass's top and bottom edges.
    painter.drawPolygon(GridPolygon(box, {{4, 2}, {12, 2}, {8.8, 8}, {12, 14}, {4, 14}, {7.2, 8}})); // the glass
    painter.setBrush(QColor(230, 180, 60));
    painter.drawPolygon(GridPolygon(box, {{5.5, 13}, {10.5, 13}, {8, 10}})); // the sand
    painter.setBrush(QColor(120, 80, 40));
    painter.drawRect(QRectF(GridPoint(box, 3, 1), GridPoint(box, 13, 2.5)));
    painter.drawRect(QRectF(GridPoint(box, 3, 13.5), GridPoint(box, 13, 15)));
}

void DrawFolder(QPainter& painter, const QRectF& box)
{
    painter.setPen(QPen(QColor(150, 110, 20), GridPen(box, 0.6)));
    painter.setBrush(QColor(240, 200, 90));
    // The back is drawn before the front, so the front covers the lower part of the back.
    painter.drawPolygon(GridPolygon(box, {{1, 3}, {6, 3}, {7, 4.5}, {14, 4.5}, {14, 13}, {1, 13}})); // the back
    painter.setBrush(QColor(250, 222, 130));
    painter.drawPolygon(GridPolygon(box, {{3, 7}, {15.5, 7}, {13.5, 13}, {1, 13}})); // the front
}

void DrawPage(QPainter& painter, const QRectF& page)
{
    // The fold is a quarter of the page's width; the top-right corner is cut from one fold left of
    // the corner to one fold below it.
    const qreal fold = page.width() / 4;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(outline);
    painter.setPen(QPen(QColor(150, 170, 200), 1));
    // Rule lines start 1.6 folds below the top, clear of the cut corner. They step down a seventh
    // of the height, stop 2 pixels above the bottom and are inset 3 pixels on each side.
    for (qreal y = page.top() + fold * 1.6; y < page.bottom() - 2; y += page.height() / 7)
        painter.drawLine(QPointF(page.left() + 3, y), QPointF(page.right() - 3, y));
}

void DrawPhoto(QPainter& painter, const QRectF& box)
{
    painter.setPen(QPen(QColor(70, 70, 70), 1));
    painter.setBrush(QColor(150, 200, 240));
    painter.drawRect(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 160, 80));
    // The hill rises from the bottom left to a peak at 0.4 of the width on the vertical centre,
    // dips at 0.7 and ends at the bottom right. The sun drawn next has a radius of a ninth of the
    // width.
    const QPointF hill[] = {box.bottomLeft(), QPointF(box.left() + box.width() * 0.4, box.center().y()),
                            QPointF(box.left() + box.width() * 0.7, box.bottom() - box.height() * 0.3),
                            box.bottomRight()};
    painter.drawPolygon(hill, 4);
    painter.setBrush(QColor(250, 220, 80));
    painter.drawEllipse(QPointF(box.right() - box.width() * 0.25, box.top() + box.height() * 0.3), box.width() / 9,
                        box.width() / 9);
}

} // namespace

QImage BannerPicture()
{
    QImage image = Blank(500, BannerHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillBand(painter, image.rect());
    DrawPixelTile(painter, QRectF(14, 12, 40, 40));
    DrawTitle(painter, QRectF(68, 8, 420, 30), 22, QStringLiteral("Tarnwick Glimworth"), QFont::Bold);
    DrawTitle(painter, QRectF(70, 36, 420, 20), 12, QStringLiteral("Icons, cursors and animated cursors"),
              QFont::Normal);
    return image;
}

QImage SplashPicture()
{
    QImage image = Blank(420, 260);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillBand(painter, image.rect());
    // The faint tile reaches past the right and bottom edges (250 + 200 > 420, 70 + 200 > 260), so
    // only its upper-left part shows. The opacity is set back to 1 before the rest, or everything
    // after it would be faint too.
    painter.setOpacity(0.18);
    DrawPixelTile(painter, QRectF(250, 70, 200, 200));
    painter.setOpacity(1);
    DrawPixelTile(painter, QRectF(30, 40, 72, 72));
    // The pencil uses the same box as the tile, so it lies across the tile.
    DrawPencil(painter, QRectF(30, 40, 72, 72));
    DrawTitle(painter, QRectF(120, 44, 290, 40), 30, QStringLiteral("Glimworth"), QFont::Bold);
    DrawTitle(painter, QRectF(122, 82, 290, 24), 13, QStringLiteral("Tarnwick icon editor"), QFont::Normal);
    return image;
}

QImage ProgramIconPicture(int side)
{
    QImage image = Blank(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Margins of 6% leave a tile 88% of the side: 28.16 pixels for a 32-pixel icon.
    const QRectF tile(side * 0.06, side * 0.06, side * 0.88, side * 0.88);
    DrawPixelTile(painter, tile);
    DrawPencil(painter, tile);
    return image;
}

QImage SymbolPicture(ShellSymbol symbol, int side)
{
    QImage image = Blank(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset and the side - 1 size put one-pixel lines on pixel centres, so
    // antialiasing does not smear them across two pixels.
    const QRectF box(0.5, 0.5, side - 1, side - 1);
    switch (symbol) {
    case ShellSymbol::NewIcon: {
        const QRectF tile = box.adjusted(side * 0.12, side * 0.12, -side * 0.12, -side * 0.12);
        painter.fillRect(tile, Qt::white);
        painter.setPen(QPen(QColor(200, 200, 200), 1));
        // Three lines each way divide the tile into 4 x 4 cells.
        for (int i = 1; i < 4; ++i) {
            painter.drawLine(QPointF(tile.left() + tile.width() * i / 4, tile.top()),
                             QPointF(tile.left() + tile.width() * i / 4, tile.bottom()));
            painter.drawLine(QPointF(tile.left(), tile.top() + tile.height() * i / 4),
                             QPointF(tile.right(), tile.top() + tile.height() * i / 4));
        }
        // side / 24 is integer division, so the border stays 1 pixel wide below 48 pixels; a
        // 48-pixel side gives 2.
        painter.setPen(QPen(Teal, qMax(1, side / 24)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(tile);
        break;
    }
    case ShellSymbol::NewCursor: DrawArrow(painter, box); break;
    case ShellSymbol::ConvertImage:
        // The photo spans 5% to 55% of the width, and the tile starts at 45%. The tile is drawn
        // second, so it covers the photo's lower-right corner.
        DrawPhoto(painter, QRectF(box.left() + side * 0.05, box.top() + side * 0.1, side * 0.5, side * 0.4));
        DrawPixelTile(painter, QRectF(box.left() + side * 0.45, box.top() + side * 0.45, side * 0.48, side * 0.48));
        break;
    case ShellSymbol::OpenFile: DrawFolder(painter, box); break;
    case ShellSymbol::AnimatedCursor: DrawHourglass(painter, box); break;
    case ShellSymbol::Portrait:
        // The page boxes are fractions of side, not of box: the portrait page is taller than wide,
        // the landscape page wider than tall.
        DrawPage(painter, QRectF(side * 0.2, side * 0.05, side * 0.6, side * 0.85));
        break;
    case ShellSymbol::Landscape:
        DrawPage(painter, QRectF(side * 0.05, side * 0.2, side * 0.85, side * 0.6));
        break;
    }
    return image;
}

QImage HoverFramePicture(int side)
{
    QImage image = Blank(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(31, 122, 140, 220), 2));
    painter.setBrush(QColor(31, 122, 140, 40));
    // The 1-pixel inset for a 2-pixel pen keeps the stroke inside the image; the corner radius is
    // an eighth of the side.
    painter.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), side / 8.0, side / 8.0);
    return image;
}

} // namespace glimworth

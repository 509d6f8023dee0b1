/*
 * Draws icon sheets both for printing (PaintSheet) and for the dialog's preview (PreviewPage).
 * Each measures the title block, fills a SheetArea from the page geometry, runs LayOutSheet over
 * SheetCellSizes and draws one DrawCellSurface image per cell, placed CellSurfaceRise above its
 * row's top. PaintSheet works in layout pixels and calls newPage when cells reach later pages.
 * PreviewPage lays the sheet out near full size and shrinks everything by its reduction into a
 * PreviewBox image.
 */
#include "glimworth/shell/sheet_painter.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include "glimworth/document/depth_name.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/scale_to_fit.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {
namespace {

constexpr double PointsPerInch = 72;
constexpr int PreviewCellWidth = 260;  // the cell width that sets the first leftover
constexpr int TitleTop = 50;
constexpr int SubTitleGap = 70;
constexpr int TitleBlockGap = 90;
constexpr int CaptionTop = 2;       // below R
constexpr int SecondCaptionTop = 15;
constexpr int White = 0xFFFFFF;

QRgb PrintedColor(int32_t color, int32_t transparency)
{
    // An inverse pixel prints as 0, which is black. Any other colour is blended with white using
    // the value read from the image's plane 1, then split into channels.
    const int32_t printed = color == InverseColor ? 0 : BlendColors(color, White, transparency);
    return qRgb(GetRed(printed), GetGreen(printed), GetBlue(printed));
}

// Text with its top at y.
void DrawTextAt(QPainter& painter, const QFont& font, double x, double y, const std::string& text)
{
    painter.setFont(font);
    // drawText places text on its baseline, so the ascent is added to put the top of the text at
    // y.
    painter.drawText(QPointF(x, y + QFontMetricsF(font).ascent()), QString::fromStdString(text));
}

double TextWidth(const QFont& font, const std::string& text)
{
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
}

// The title and subtitle lines, their left edges given by the caller.
template <typename LeftOf>
void DrawTitleBlock(QPainter& painter, const SheetText& text, const TitleBlock& block, double divisor, LeftOf leftOf)
{
    painter.setPen(Qt::black);
    const QFont title = SheetFont(text.Fonts.Title, divisor);
    DrawTextAt(painter, title, leftOf(title, text.Title), TitleTop / divisor, text.Title);
    const QFont subTitle = SheetFont(text.Fonts.SubTitle, divisor);
    DrawTextAt(painter, subTitle, leftOf(subTitle, text.SubTitle), (block.TitleHeight + SubTitleGap) / divisor,
               text.SubTitle);
}

// What the page width leaves over beyond whole cells of width cellWidth.
double Leftover(double width, double cellWidth) { return width - FixTruncate(width / cellWidth) * cellWidth; }

} // namespace

QFont SheetFont(const FontChoice& font, double divisor)
{
    QFont sheetFont(QString::fromStdString(font.Name));
    // Points become pixels as size x 96 / 72: the 8.25-point caption gives 11 and the 18-point
    // title 24. With a divisor of 2, the subtitle's 19 becomes 9.5, which rounds half to even to
    // 10.
    const double pixels = font.Size * LayoutDotsPerInch / PointsPerInch / divisor;
    // The floor of 1 keeps a strong reduction from giving QFont a pixel size of 0.
    sheetFont.setPixelSize(std::max(1, RoundHalfEvenToInt(pixels)));
    sheetFont.setBold(font.Bold);
    sheetFont.setItalic(font.Italic);
    return sheetFont;
}

TitleBlock MeasureTitleBlock(const SheetText& text)
{
    TitleBlock block;
    if (!text.HasTitleBlock())
        return block;
    const auto height = [&](const FontChoice& font) {
        // Title and subtitle are measured with the caption's bold and italic, not their own.
        const FontChoice measured{font.Name, font.Size, text.Fonts.Caption.Bold, text.Fonts.Caption.Italic};
        return QFontMetrics(SheetFont(measured)).height(); // whole pixels, as the surface measures
    };
    block.TitleHeight = height(text.Fonts.Title);
    block.SubTitleHeight = height(text.Fonts.SubTitle);
    // Example: heights of 29 and 23 put the first row at 29 + 23 + 90 = 142.
    block.FirstRowTop = block.TitleHeight + block.SubTitleHeight + TitleBlockGap;
    return block;
}

double CaptionBlockHeight(const QFont& caption) { return SecondCaptionTop + QFontMetricsF(caption).height(); }

QImage DrawCellSurface(const IconDocument& document, const SheetCell& cell, const QFont& caption)
{
    const IconImageInfo& info = document.Info(cell.Image);
    const int rise = static_cast<int>(CellSurfaceRise);
    // The surface must hold the image rows, the rise and both caption lines. A RowHeight of 32 and
    // a caption block of 28.5 give ceil(62.5) + 1 = 64 rows.
    const int height = static_cast<int>(std::ceil(cell.RowHeight + rise + CaptionBlockHeight(caption))) + 1;
    QImage surface(cell.Width, height, QImage::Format_RGB32);
    surface.fill(Qt::white);

    // MaxX is the last column, so the image is MaxX + 1 wide. A 112-wide cell and a MaxX of 31
    // give a left of floor(40.5) = 40.
    const int left = static_cast<int>(IntFloor((cell.Width - info.MaxX) / 2.0));
    // Images shorter than the row are pushed down, so every image's last row lands on surface row
    // RowHeight.
    const int top = cell.RowHeight - info.MaxY; // 2 below the row's line, raised by the surface's rise
    for (int y = 0; y <= info.MaxY; ++y) {
        auto* line = reinterpret_cast<QRgb*>(surface.scanLine(top + y));
        for (int x = 0; x <= info.MaxX; ++x) {
            const int32_t color = document.Pixel(cell.Image, x, y, 0);
            if (color != TransparentColor)
                line[left + x] = PrintedColor(color, document.Pixel(cell.Image, x, y, 1));
        }
    }

    QPainter painter(&surface);
    painter.setPen(Qt::black);
    const std::string size = ImageSizeText(info);
    const std::string depth = GetDepthName(info.BitDepth);
    // Both caption lines are centred on the cell's middle, 2 and 15 pixels below RowHeight + rise.
    DrawTextAt(painter, caption, cell.Width / 2.0 - TextWidth(caption, size) / 2, cell.RowHeight + rise + CaptionTop,
               size);
    DrawTextAt(painter, caption, cell.Width / 2.0 - TextWidth(caption, depth) / 2,
               cell.RowHeight + rise + SecondCaptionTop, depth);
    return surface;
}

std::vector<SheetCellSize> SheetCellSizes(const IconDocument& document)
{
    std::vector<SheetCellSize> sizes;
    for (int i = 0; i <= document.LastIcon; ++i)
        sizes.push_back({document.Info(i).MaxX, document.Info(i).MaxY});
    return sizes;
}

bool PaintSheet(QPainter& painter, const std::function<bool()>& newPage, const IconDocument& document,
                const SheetText& text, const PageGeometry& page)
{
    const TitleBlock block = MeasureTitleBlock(text);
    SheetArea area;
    area.Width = page.PrintableWidth;
    area.Height = page.PrintableHeight;
    area.FirstRowTop = block.FirstRowTop;
    // This x stands only when every image fits in the first row; a row that closes sets its own x
    // inside LayOutSheet.
    area.InitialLeftover = Leftover(area.Width, PreviewCellWidth);
    area.InitialX = IntFloor(area.InitialLeftover / 2);
    const QFont caption = SheetFont(text.Fonts.Caption);
    // A nonzero RowFooter turns on LayOutSheet's check that moves a row to a new page when its
    // captions would cross the bottom.
    area.RowFooter = CaptionBlockHeight(caption);

    if (text.HasTitleBlock())
        DrawTitleBlock(painter, text, block, 1, [&](const QFont& font, const std::string& line) {
            // The title is centred on the whole sheet, less half of InitialX. A physical width of
            // 816, a 200-wide line and an InitialX of 124 give 408 - 100 - 62 = 246.
            return page.PhysicalWidth / 2 - TextWidth(font, line) / 2 - area.InitialX / 2;
        });

    // Pixels print as squares of their exact colour: no smoothing, and no
    // lossy compression where the target (a PDF file) would use it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    int currentPage = 0;
    for (const SheetCell& cell : LayOutSheet(SheetCellSizes(document), area)) {
        // Cells come in page order, so newPage runs once for each page boundary crossed. A refusal
        // stops printing at once.
        for (; currentPage < cell.Page; ++currentPage)
            if (!newPage())
                return false;
        painter.drawImage(QPointF(cell.X, cell.Y - CellSurfaceRise), DrawCellSurface(document, cell, caption));
    }
    return true;
}

QImage PreviewPage(const IconDocument& document, const SheetText& text, const PageGeometry& page)
{
    const int width = ScaleWidthToFit(page.PhysicalWidth, page.PhysicalHeight, PreviewBox);
    const int height = ScaleHeightToFit(page.PhysicalWidth, page.PhysicalHeight, PreviewBox);
    if (width <= 0 || height <= 0)
        return {};
    // Example: a preview width of 116 for an 816-wide page gives IntFloor(7.03), a reduction of 7.
    const double reduction = std::max(1.0, IntFloor(page.PhysicalWidth / width));
    QImage preview(width, height, QImage::Format_RGB32);
    preview.fill(Qt::white);

    const TitleBlock block = MeasureTitleBlock(text);
    SheetArea area;
    // The layout runs on the preview scaled back up by the reduction, close to full page size.
    // StopAtPageEnd keeps every cell on page 0.
    area.Width = width * reduction;
    area.Height = height * reduction;
    area.FirstRowTop = block.FirstRowTop;
    area.InitialLeftover = Leftover(area.Width, PreviewCellWidth / reduction) * reduction;
    area.InitialX = area.InitialLeftover;
    area.StopAtPageEnd = true;

    QPainter painter(&preview);
    if (text.HasTitleBlock())
        DrawTitleBlock(painter, text, block, reduction, [&](const QFont& font, const std::string& line) {
            return width / 2.0 - TextWidth(font, line) / 2;
        });
    const QFont caption = SheetFont(text.Fonts.Caption);
    // The preview shrinks each surface, so smoothing is turned on here, unlike in the print job.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const SheetCell& cell : LayOutSheet(SheetCellSizes(document), area)) {
        const QImage surface = DrawCellSurface(document, cell, caption);
        // Each full-size surface is drawn into its position and size divided by the reduction.
        painter.drawImage(QRectF(cell.X / reduction, (cell.Y - CellSurfaceRise) / reduction,
                                 surface.width() / reduction, surface.height() / reduction),
                          surface);
    }
    return preview;
}

} // namespace glimworth

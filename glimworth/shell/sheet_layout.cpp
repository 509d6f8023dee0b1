/*
 * Places the images of an icon sheet into cells, filling rows left to right and moving down, and
 * returns one SheetCell per placed image. A row is measured only when its first image comes up.
 * That measurement fixes where the next row starts (rowStart), the row height, and the leftover
 * that offsets the row. x, y, leftover and page carry across rows, so cells come out in image
 * order and their page numbers never go down.
 */
#include "glimworth/shell/sheet_layout.h"

#include <algorithm>

#include "glimworth/services/vb_rounding.h"

namespace glimworth {

// Images narrower than 64 still get 112-wide cells; a MaxX of 127 gives 175.
int SheetCellWidth(int maxX) { return std::max(maxX, SmallestCellMaxX) + CellMargin; }

std::vector<SheetCell> LayOutSheet(const std::vector<SheetCellSize>& images, const SheetArea& area)
{
    std::vector<SheetCell> cells;
    const int count = static_cast<int>(images.size());
    int rowStart = 0;
    int rowHeight = 0;
    double leftover = area.InitialLeftover;
    double x = area.InitialX;
    double y = area.FirstRowTop;
    int page = 0;
    const double pageEnd = area.Height - (area.StopAtPageEnd ? PreviewPageEnd : PrintPageEnd);

    for (int i = 0; i < count; ++i) {
        if (i == rowStart) {
            double rowWidth = 0;
            rowHeight = 0;
            for (int j = i; j < count; ++j) {
                const int width = SheetCellWidth(images[static_cast<std::size_t>(j)].MaxX);
                // The first cell always joins its row, however wide: a row is never empty.
                if (rowWidth > 0 && rowWidth + width > area.Width) {
                    rowStart = j;
                    // Example: a width of 768 and a closed row of six 112-wide cells (672) give
                    // 768 - 1 x 672 = 96 leftover and x = 48.
                    leftover = rowWidth > area.Width
                                   ? 0
                                   : area.Width - FixTruncate(area.Width / rowWidth) * rowWidth;
                    x = IntFloor(leftover / 2);
                    break;
                }
                rowWidth += width;
                rowHeight = std::max(rowHeight, images[static_cast<std::size_t>(j)].MaxY);
            }
            if (rowWidth > area.Width)
                x = 0;
            if (area.RowFooter > 0 && !area.StopAtPageEnd && y > 0 && y + rowHeight + area.RowFooter > area.Height) {
                ++page;
                y = 0;
            }
        }
        const int width = SheetCellWidth(images[static_cast<std::size_t>(i)].MaxX);
        cells.push_back({i, page, x, y, width, rowHeight});
        x += width;
        // rowStart already points at the next row's first image here, so i is the last cell of a
        // closed row. The unclosed last row never advances y.
        if (rowStart == i + 1) {
            y += rowHeight + RowGap;
            x = leftover / 2;
        }
        if (y > pageEnd) {
            if (area.StopAtPageEnd)
                break;
            ++page;
            y = 0;
            x = leftover / 2;
        }
    }
    return cells;
}

} // namespace glimworth

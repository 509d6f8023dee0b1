#pragma once
#include <vector>

namespace glimworth {

// The layout of an icon sheet: every image in a cell, cells left to right in
// rows, rows top to bottom on pages. All lengths are layout pixels (1/96 inch).
//
// A cell is max(MaxX, 64) + 48 wide. A row takes the cells that fit the page
// width; its height R is the tallest image's MaxY, and its images stand on a
// line 2 pixels above R with their captions below. A row starts at X =
// Int(leftover / 2), where leftover is what the page width leaves over
// beyond whole multiples of the row's width; a cell wider than the page takes
// a row of its own at X = 0, so nothing divides by an empty row. The last row, which is never measured as closed,
// starts where the previous row's leftover put it. After every image the
// page test runs: the print job then starts a new page at Y = 0, the preview
// stops. The print job also starts a new page before a row whose images and
// captions would run past the page's bottom, unless the row already starts
// a page: nothing is printed off the page.
struct SheetCellSize {
    int MaxX = 0;
    int MaxY = 0;
};

struct SheetArea {
    double Width = 0;  // W
    double Height = 0; // H
    double FirstRowTop = 48;
    double InitialX = 0;
    double InitialLeftover = 0;
    bool StopAtPageEnd = false; // the preview; the print job goes on to a new page
    double RowFooter = 0;       // the print job: the captions' height below R (0: not checked)
};

struct SheetCell {
    int Image = 0;
    int Page = 0;
    double X = 0;       // left of the cell
    double Y = 0;       // top of its row
    int Width = 0;      // the cell's width
    int RowHeight = 0;  // R: the tallest MaxY of the row
};

constexpr int SmallestCellMaxX = 64;
constexpr int CellMargin = 48;
constexpr int RowGap = 50;
constexpr int PrintPageEnd = 256;   // a new page when a row top passes H - 256
constexpr int PreviewPageEnd = 282; // the preview stops when a row top passes H - 282

int SheetCellWidth(int maxX);

std::vector<SheetCell> LayOutSheet(const std::vector<SheetCellSize>& images, const SheetArea& area);

} // namespace glimworth

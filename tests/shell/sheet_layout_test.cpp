#include "glimworth/shell/sheet_layout.h"

#include <gtest/gtest.h>

namespace glimworth {

bool operator==(const SheetCell& a, const SheetCell& b)
{
    return a.Image == b.Image && a.Page == b.Page && a.X == b.X && a.Y == b.Y && a.Width == b.Width &&
           a.RowHeight == b.RowHeight;
}
std::ostream& operator<<(std::ostream& out, const SheetCell& c)
{
    return out << "{" << c.Image << " p" << c.Page << " " << c.X << "," << c.Y << " w" << c.Width << " R" << c.RowHeight
               << "}";
}

namespace {

std::vector<SheetCellSize> Squares(std::initializer_list<int> sides)
{
    std::vector<SheetCellSize> sizes;
    for (const int side : sides)
        sizes.push_back({side - 1, side - 1});
    return sizes;
}

// The print job's start: the first row at Int(leftover / 2), leftover being
// what 260-pixel cells leave over.
SheetArea PrintArea(double width, double height, double firstRowTop = 48)
{
    SheetArea area;
    area.Width = width;
    area.Height = height;
    area.FirstRowTop = firstRowTop;
    area.InitialLeftover = width - static_cast<int>(width / 260) * 260;
    area.InitialX = static_cast<int>(area.InitialLeftover / 2);
    return area;
}

TEST(SheetLayout, ADocumentInOneRowStartsAtTheInitialXOnACommonRowHeight)
{
    // 700 - 2 x 260 = 180 left over: the row starts at 90, not centred on its own 336 pixels.
    EXPECT_EQ(LayOutSheet(Squares({16, 32, 48}), PrintArea(700, 1000)),
              (std::vector<SheetCell>{{0, 0, 90, 48, 112, 47}, {1, 0, 202, 48, 112, 47}, {2, 0, 314, 48, 112, 47}}));

    SheetArea preview = PrintArea(700, 1000);
    preview.InitialX = preview.InitialLeftover; // the preview does not halve it
    preview.StopAtPageEnd = true;
    EXPECT_EQ(LayOutSheet(Squares({16}), preview).at(0).X, 180);
}

TEST(SheetLayout, RowsCloseWhereTheNextCellWouldPassThePageAndTheLastRowKeepsTheXBeforeIt)
{
    // Four 112-pixel cells fit 500: leftover 500 - 448 = 52, rows at 26; the
    // last row is never measured closed and keeps 52 / 2.
    EXPECT_EQ(LayOutSheet(Squares({32, 32, 32, 32, 32, 256}), PrintArea(500, 2000)),
              (std::vector<SheetCell>{{0, 0, 26, 48, 112, 31},
                                      {1, 0, 138, 48, 112, 31},
                                      {2, 0, 250, 48, 112, 31},
                                      {3, 0, 362, 48, 112, 31},
                                      {4, 0, 26, 129, 112, 255},
                                      {5, 0, 138, 129, 303, 255}}));
    // A cell of the smallest width: 16, 32 and 64 pixels wide all take 112.
    EXPECT_EQ(SheetCellWidth(15), 112);
    EXPECT_EQ(SheetCellWidth(63), 112);
    EXPECT_EQ(SheetCellWidth(64), 112);
    EXPECT_EQ(SheetCellWidth(255), 303);
}

TEST(SheetLayout, TheLeftoverCountsWholeRowWidthsInThePage)
{
    // Two 303-pixel cells fit 700 once: 700 - 606 = 94 left over, X = 47.
    // Six 112-pixel cells (672) fit 700 once: 700 - 672 = 28, X = 14.
    const auto cells = LayOutSheet(Squares({256, 256, 16, 16, 16, 16, 16, 16, 16}), PrintArea(700, 4000));
    EXPECT_EQ(cells.at(0).X, 47);
    EXPECT_EQ(cells.at(1).X, 350);
    EXPECT_EQ(cells.at(2).X, 14);
    EXPECT_EQ(cells.at(2).Y, 48 + 255 + 50);
}

TEST(SheetLayout, ACellWiderThanThePageTakesARowOfItsOwnAtTheLeftEdge)
{
    const auto cells = LayOutSheet(Squares({256, 16, 256}), PrintArea(250, 4000));
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].X, 0);
    EXPECT_EQ(cells[1].X, 13) << "250 - 2 x 112 left over";
    EXPECT_EQ(cells[1].Y, 48 + 255 + 50);
    EXPECT_EQ(cells[2].X, 0) << "also as the last row";
    EXPECT_EQ(cells[2].Y, cells[1].Y + 15 + 50);
}

TEST(SheetLayout, ThePageTestRunsAfterEveryImage)
{
    // A title block below H - 256: the first image stays on page 1, the rest
    // of its row goes on page 2 from the row's start.
    const auto cells = LayOutSheet(Squares({32, 32, 32, 32, 32}), PrintArea(500, 600, 400));
    EXPECT_EQ(cells, (std::vector<SheetCell>{{0, 0, 26, 400, 112, 31},
                                             {1, 1, 26, 0, 112, 31},
                                             {2, 1, 138, 0, 112, 31},
                                             {3, 1, 250, 0, 112, 31},
                                             {4, 1, 26, 81, 112, 31}}));
}

TEST(SheetLayout, APrintedRowThatWouldRunOffThePageStartsTheNext)
{
    // Rows of 256 images need 255 + 30 below their top; at 600 - 256 = 344
    // the page test lets a row start at 333, which would end at 618.
    SheetArea area = PrintArea(320, 600, 28);
    area.RowFooter = 30;
    const auto cells = LayOutSheet(Squares({256, 256, 256, 16}), area);
    EXPECT_EQ(cells.at(0).Y, 28);
    EXPECT_EQ(cells.at(1).Page, 1) << "333 + 255 + 30 passes 600";
    EXPECT_EQ(cells.at(1).Y, 0);
    EXPECT_EQ(cells.at(2).Page, 1);
    EXPECT_EQ(cells.at(2).Y, 305);
    EXPECT_EQ(cells.at(3).Page, 2) << "the page test: 610 > 344";
    EXPECT_EQ(cells.at(3).Y, 0);

    area.RowFooter = 0;
    EXPECT_EQ(LayOutSheet(Squares({256, 256}), area).at(1).Page, 0) << "without the footer only the page test runs";
}

TEST(SheetLayout, ThePreviewStopsAtTheEndOfItsFirstPage)
{
    SheetArea preview = PrintArea(500, 400);
    preview.StopAtPageEnd = true;
    // The first row closes at 48 + 31 + 50 = 129, past 400 - 282.
    const auto cells = LayOutSheet(Squares({32, 32, 32, 32, 32, 32}), preview);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells.back().Image, 3);

    // The print job goes on: the second row closes at 210, past 400 - 256.
    const auto printed = LayOutSheet(Squares({32, 32, 32, 32, 32, 32, 32, 32, 32}), PrintArea(500, 400));
    EXPECT_EQ(printed.at(7).Page, 0);
    EXPECT_EQ(printed.at(8).Page, 1);
    EXPECT_EQ(printed.at(8).Y, 0);
}

TEST(SheetLayout, AnEmptyDocumentOrPageLaysOutWithoutDividingByZero)
{
    EXPECT_TRUE(LayOutSheet({}, PrintArea(500, 500)).empty());
    const auto cells = LayOutSheet(Squares({16, 16}), SheetArea{});
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].X, 0);
    EXPECT_EQ(cells[1].Page, 1) << "each image on a page of its own";
}

} // namespace
} // namespace glimworth

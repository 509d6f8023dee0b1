#pragma once
#include <functional>
#include <string>

#include <QFont>
#include <QImage>

#include "glimworth/document/icon_document.h"
#include "glimworth/services/questions.h"
#include "glimworth/shell/printer_model.h"
#include "glimworth/shell/sheet_layout.h"

class QPainter;

namespace glimworth {

// The fonts of an icon sheet, as the print dialog's sample labels hold them.
struct SheetFonts {
    FontChoice Title{"Verdana", 18, true, false};
    FontChoice SubTitle{"Verdana", 14.25, false, false};
    FontChoice Caption{"Verdana", 8.25, true, false};
};

struct SheetText {
    std::string Title;
    std::string SubTitle;
    SheetFonts Fonts;
    bool HasTitleBlock() const { return !Title.empty() || !SubTitle.empty(); }
};

// A font at 96 layout pixels per inch, its size divided by divisor (the
// preview's reduction), never below one pixel.
QFont SheetFont(const FontChoice& font, double divisor = 1);

// The heights of title and subtitle (measured in their font's name and size
// with the caption's bold and italic) and the first row's top below them:
// both heights + 90, or 48 when neither text is given.
struct TitleBlock {
    double TitleHeight = 0;
    double SubTitleHeight = 0;
    double FirstRowTop = 48;
};
TitleBlock MeasureTitleBlock(const SheetText& text);

// The cell surface of one image: the cell's width, starting 2 pixels above
// its row, so that nothing of the image or its caption is cut off. Pixels
// are blended toward white by their transparency; transparent pixels stay
// white, screen-inverse pixels print black. Below the image, "32 x 32" and
// the depth name, centred, in the caption font.
QImage DrawCellSurface(const IconDocument& document, const SheetCell& cell, const QFont& caption);
// Where a cell's surface goes: its cell's left, 2 pixels above its row's top.
constexpr double CellSurfaceRise = 2;
// The height the two caption lines take below a row's line.
double CaptionBlockHeight(const QFont& caption);

// The sizes of the document's images, for the layout.
std::vector<SheetCellSize> SheetCellSizes(const IconDocument& document);

// Prints the sheet with painter, whose units are layout pixels from the top
// left of the first page's printable area; newPage moves to the next page
// and says whether it could. False when a new page failed.
bool PaintSheet(QPainter& painter, const std::function<bool()>& newPage, const IconDocument& document,
                const SheetText& text, const PageGeometry& page);

// The first page, reduced into a 150-pixel square; a null image when the
// page has no size.
QImage PreviewPage(const IconDocument& document, const SheetText& text, const PageGeometry& page);
constexpr int PreviewBox = 150;

} // namespace glimworth

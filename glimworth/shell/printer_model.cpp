/*
 * Turns printer capabilities into the print dialog's choices and the page geometry a sheet is laid
 * out on. PdfPrinter builds the always-present PDF entry. PaperSupported, QualityResolution and
 * ChooseOrientation each read one PrinterModel. PageGeometryOf converts a paper size, orientation
 * and point margins into the layout pixels (1/96 inch) that the sheet layout uses.
 */
#include "glimworth/shell/printer_model.h"

#include <algorithm>

#include <QRectF>

#include "glimworth/shell/paper_sizes.h"

namespace glimworth {

PrinterModel PdfPrinter()
{
    PrinterModel printer;
    printer.Name = PdfPrinterName;
    printer.Port = "PDF";
    printer.Pdf = true;
    printer.Resolutions = {300, 600, 1200};
    // 18 points on each side is a quarter inch, or 24 layout pixels.
    printer.Margins = QMarginsF(18, 18, 18, 18);
    return printer;
}

bool PaperSupported(const PrinterModel& printer, int code)
{
    const QPageSize paper = PaperPageSize(code);
    // An invalid size is refused before the PDF shortcut, so even the PDF printer rejects a code
    // that PaperPageSize cannot map.
    if (!paper.isValid())
        return false;
    if (printer.Pdf)
        return true;
    return std::any_of(printer.PageSizes.begin(), printer.PageSizes.end(),
                       [&](const QPageSize& size) { return size.isEquivalentTo(paper); });
}

int QualityResolution(const PrinterModel& printer, PrintQuality quality)
{
    if (printer.Resolutions.empty())
        return 0;
    std::vector<int> sorted = printer.Resolutions;
    std::sort(sorted.begin(), sorted.end());
    switch (quality) {
    case PrintQuality::Highest: return sorted.back();
    // The middle is taken by index: {300, 600, 1200} gives 600, and with two resolutions {300,
    // 600} the upper one, 600, is chosen.
    case PrintQuality::Medium: return sorted[sorted.size() / 2];
    case PrintQuality::Draft: break;
    }
    return sorted.front();
}

OrientationChoice ChooseOrientation(const PrinterModel& printer)
{
    OrientationChoice choice;
    if (!printer.AcceptsPortrait && !printer.AcceptsLandscape)
        return choice;
    choice.Decided = true;
    choice.PortraitEnabled = printer.AcceptsPortrait;
    choice.LandscapeEnabled = printer.AcceptsLandscape;
    // Portrait is selected when both orientations are accepted.
    choice.Orientation = printer.AcceptsPortrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    return choice;
}

PageGeometry PageGeometryOf(const QPageSize& size, QPageLayout::Orientation orientation, const QMarginsF& margins)
{
    PageGeometry page;
    if (!size.isValid())
        return page;
    // Margins are given in points with empty minimum margins, so they are not clamped. For
    // example, Letter (8.5 x 11 in) with 18-point margins gives a sheet of 816 x 1056 and a
    // printable area at 24, 24 of 768 x 1008.
    const QPageLayout layout(size, orientation, margins, QPageLayout::Point, QMarginsF());
    const QRectF full = layout.fullRect(QPageLayout::Inch);
    const QRectF paint = layout.paintRect(QPageLayout::Inch);
    page.PhysicalWidth = full.width() * LayoutDotsPerInch;
    page.PhysicalHeight = full.height() * LayoutDotsPerInch;
    page.PrintableLeft = paint.left() * LayoutDotsPerInch;
    page.PrintableTop = paint.top() * LayoutDotsPerInch;
    page.PrintableWidth = paint.width() * LayoutDotsPerInch;
    page.PrintableHeight = paint.height() * LayoutDotsPerInch;
    return page;
}

} // namespace glimworth

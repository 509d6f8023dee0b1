#pragma once
#include <string>
#include <vector>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace glimworth {

// A printer as the print dialog sees it. The list of printers is the
// toolkit's printers and the PDF printer, which is always there and accepts
// every paper and both orientations.
struct PrinterModel {
    std::string Name;
    std::string Port;                  // the printer's location, "PDF" for the PDF printer
    bool Pdf = false;
    std::vector<QPageSize> PageSizes;  // the sizes it supports (the PDF printer: any)
    bool AcceptsPortrait = true;
    bool AcceptsLandscape = true;
    std::vector<int> Resolutions;      // dots per inch it supports
    QMarginsF Margins;                 // around the printable area, in points
};

constexpr const char* PdfPrinterName = "PDF File";

// The PDF printer: margins of a quarter inch, resolutions 300 to 1200.
PrinterModel PdfPrinter();

// Whether the printer accepts a paper code: a code among its supported
// sizes (any size of the same dimensions counts); the PDF printer accepts
// every code from 1 to 40.
bool PaperSupported(const PrinterModel& printer, int code);

enum class PrintQuality { Highest, Medium, Draft };
// The highest, the middle or the lowest of the printer's resolutions; 0
// (the printer's default) when it lists none.
int QualityResolution(const PrinterModel& printer, PrintQuality quality);

// The orientation options after a paper change: which options are enabled,
// which is selected; Decided is false when the printer accepts neither, and
// the options stay as they were.
struct OrientationChoice {
    bool Decided = false;
    bool PortraitEnabled = true;
    bool LandscapeEnabled = true;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
};
OrientationChoice ChooseOrientation(const PrinterModel& printer);

// The unit in which icon sheets are laid out, whatever the printer's
// resolution: layout pixels of 1/96 inch.
constexpr double LayoutDotsPerInch = 96;

// A page in layout pixels: the whole sheet and its printable area, whose
// origin is where printing starts.
struct PageGeometry {
    double PhysicalWidth = 0;
    double PhysicalHeight = 0;
    double PrintableLeft = 0;
    double PrintableTop = 0;
    double PrintableWidth = 0;
    double PrintableHeight = 0;
};
// Empty sizes when the page size is not valid.
PageGeometry PageGeometryOf(const QPageSize& size, QPageLayout::Orientation orientation, const QMarginsF& margins);

} // namespace glimworth

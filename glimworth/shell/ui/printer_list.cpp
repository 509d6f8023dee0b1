/*
 * Lists the printers the toolkit reports, each with its name, location, paper sizes, resolutions
 * and margins, and names the default printer; the PDF printer stands in where the toolkit has
 * none.
 */
#include "glimworth/shell/ui/printer_list.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace glimworth {

std::vector<PrinterModel> InstalledPrinters()
{
    std::vector<PrinterModel> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        PrinterModel printer;
        printer.Name = info.printerName().toStdString();
        printer.Port = info.location().toStdString();
        for (const QPageSize& size : info.supportedPageSizes())
            printer.PageSizes.push_back(size);
        for (const int resolution : info.supportedResolutions())
            printer.Resolutions.push_back(resolution);
        // The margins come from a printer set up from this printer's info, measured in points.
        printer.Margins = QPrinter(info).pageLayout().margins(QPageLayout::Point);
        printers.push_back(printer);
    }
    // Appended after the loop, so the list holds at least this entry even when no printer is
    // installed.
    printers.push_back(PdfPrinter());
    return printers;
}

std::string DefaultPrinterName()
{
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    return standard.isNull() ? std::string(PdfPrinterName) : standard.printerName().toStdString();
}

} // namespace glimworth

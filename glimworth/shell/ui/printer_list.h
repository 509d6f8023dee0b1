#pragma once
#include <string>
#include <vector>

#include "glimworth/shell/printer_model.h"

namespace glimworth {

// The toolkit's printers, then the PDF printer.
std::vector<PrinterModel> InstalledPrinters();

// The toolkit's default printer, else the PDF printer.
std::string DefaultPrinterName();

} // namespace glimworth

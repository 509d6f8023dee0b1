#pragma once
#include <string>

#include <QPageSize>

namespace glimworth {

// Paper sizes by their Windows codes 1 to 40, the only ones the print
// dialog offers.
constexpr int FirstPaperCode = 1;
constexpr int LastPaperCode = 40;

// "A4, 210 x 297 mm" and so on; "" for any other code.
std::string PaperName(int code);

// The page size of a code, through the toolkit's table of Windows codes;
// an invalid size for any other code.
QPageSize PaperPageSize(int code);

} // namespace glimworth

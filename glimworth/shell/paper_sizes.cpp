/*
 * Maps the Windows paper codes 1 to 40 to display names and page sizes. Names come from a fixed
 * table indexed by code minus one. Sizes come from QPageSize, which accepts the same Windows
 * codes; Folio is the one size built by hand.
 */
#include "glimworth/shell/paper_sizes.h"

#include <QSizeF>

namespace glimworth {

std::string PaperName(int code)
{
    // One entry per code, in code order: names[0] is code 1 (Letter) and names[8] is code 9 (A4).
    // The count must stay equal to LastPaperCode.
    static const char* const names[LastPaperCode] = {
        "Letter, 8 1/2 x 11 in.",
        "Letter Small, 8 1/2 x 11 in.",
        "Tabloid, 11 x 17 in.",
        "Ledger, 17 x 11 in.",
        "Legal, 8 1/2 x 14 in.",
        "Statement, 5 1/2 x 8 1/2 in.",
        "Executive, 7 1/2 x 10 1/2 in.",
        "A3, 297 x 420 mm",
        "A4, 210 x 297 mm",
        "A4 Small, 210 x 297 mm",
        "A5, 148 x 210 mm",
        "B4, 250 x 354 mm",
        "B5, 182 x 257 mm",
        "Folio, 8 1/2 x 13 in.",
        "Quarto, 215 x 275 mm",
        "10 x 14 in.",
        "11 x 17 in.",
        "Note, 8 1/2 x 11 in.",
        "Envelope #9, 3 7/8 x 8 7/8 in.",
        "Envelope #10, 4 1/8 x 9 1/2 in.",
        "Envelope #11, 4 1/2 x 10 3/8 in.",
        "Envelope #12, 4 1/2 x 11 in.",
        "Envelope #14, 5 x 11 1/2 in.",
        "C size sheet",
        "D size sheet",
        "E size sheet",
        "Envelope DL, 110 x 220 mm",
        "Envelope C5, 162 x 229 mm",
        "Envelope C3, 324 x 458 mm",
        "Envelope C4, 229 x 324 mm",
        "Envelope C6, 114 x 162 mm",
        "Envelope C65, 114 x 229 mm",
        "Envelope B4, 250 x 353 mm",
        "Envelope B5, 176 x 250 mm",
        "Envelope B6, 176 x 125 mm",
        "Envelope, 110 x 230 mm",
        "Envelope Monarch, 3 7/8 x 7 1/2 in.",
        "Envelope, 3 5/8 x 6 1/2 in.",
        "U.S. Standard Fanfold, 14 7/8 x 11 in.",
        "German Standard Fanfold, 8 1/2 x 12 in.",
    };
    if (code < FirstPaperCode || code > LastPaperCode)
        return {};
    return names[code - 1];
}

QPageSize PaperPageSize(int code)
{
    // A code outside 1 to 40 returns a default-constructed QPageSize, which is invalid.
    if (code < FirstPaperCode || code > LastPaperCode)
        return {};
    // The toolkit knows Folio by name but not its size.
    if (code == 14)
        return QPageSize(QSizeF(8.5, 13), QPageSize::Inch, QStringLiteral("Folio"), QPageSize::ExactMatch);
    // QPageSize::id turns a Windows paper code into the toolkit's size id; for example, code 9
    // gives A4.
    return QPageSize(QPageSize::id(code));
}

} // namespace glimworth

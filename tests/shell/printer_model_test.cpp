/*
 * Tests the paper and printer model. PaperName and PaperPageSize map the paper codes from
 * FirstPaperCode to LastPaperCode onto names and Qt page sizes. PaperSupported checks a code
 * against a printer's page sizes, with the PDF printer accepting every code. QualityResolution
 * picks from a printer's resolutions, ChooseOrientation follows the orientations the printer
 * accepts, and PageGeometryOf converts a page into ninety-sixths of an inch.
 */
#include "glimworth/shell/printer_model.h"

#include <QSizeF>
#include <gtest/gtest.h>

#include "glimworth/shell/paper_sizes.h"

namespace glimworth {
namespace {

// Codes 1 to 40 each have a name and a valid page size, while 0 and 41 give "" and an invalid
// size.
TEST(PaperSizes, NameTheFortyWindowsCodesAndNothingElse)
{
    EXPECT_EQ(PaperName(1), "Letter, 8 1/2 x 11 in.");
    EXPECT_EQ(PaperName(9), "A4, 210 x 297 mm");
    EXPECT_EQ(PaperName(40), "German Standard Fanfold, 8 1/2 x 12 in.");
    EXPECT_EQ(PaperName(0), "");
    EXPECT_EQ(PaperName(41), "");
    for (int code = FirstPaperCode; code <= LastPaperCode; ++code)
        EXPECT_TRUE(PaperPageSize(code).isValid()) << code << " " << PaperName(code);
    EXPECT_FALSE(PaperPageSize(41).isValid());
    // Code 14 is 8.5 by 13 inches.
    EXPECT_EQ(PaperPageSize(14).size(QPageSize::Inch), QSizeF(8.5, 13));
}

TEST(PrinterModel, APrinterAcceptsTheCodesOfItsSizesThePdfPrinterAll)
{
    PrinterModel office;
    office.PageSizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
    std::vector<int> accepted;
    for (int code = FirstPaperCode; code <= LastPaperCode; ++code)
        if (PaperSupported(office, code))
            accepted.push_back(code);
    // A printer with only A4 and Letter accepts five codes, because several codes share those two
    // sizes.
    EXPECT_EQ(accepted, (std::vector<int>{1, 2, 9, 10, 18})) << "Letter Small, A4 Small and Note share the sizes";

    const PrinterModel pdf = PdfPrinter();
    EXPECT_EQ(pdf.Port, "PDF");
    for (int code = FirstPaperCode; code <= LastPaperCode; ++code)
        EXPECT_TRUE(PaperSupported(pdf, code)) << code;
    EXPECT_FALSE(PaperSupported(pdf, 41));
}

TEST(PrinterModel, QualityPicksTheHighestMiddleOrLowestResolution)
{
    PrinterModel printer;
    // The resolutions are given out of order. Sorted, they are 150, 300, 600, 1200, and Medium
    // picks the third of the four, 600. A printer with no resolutions gives 0.
    printer.Resolutions = {600, 150, 1200, 300};
    EXPECT_EQ(QualityResolution(printer, PrintQuality::Highest), 1200);
    EXPECT_EQ(QualityResolution(printer, PrintQuality::Medium), 600);
    EXPECT_EQ(QualityResolution(printer, PrintQuality::Draft), 150);
    EXPECT_EQ(QualityResolution(PrinterModel{}, PrintQuality::Highest), 0);
}

TEST(PrinterModel, OrientationFollowsWhatThePrinterAccepts)
{
    PrinterModel printer;
    const struct {
        bool Portrait, Landscape, Decided, PortraitEnabled, LandscapeEnabled;
        // When exactly one orientation is accepted, it is chosen and only its button is enabled.
        // When neither is accepted, nothing is decided, both stay enabled and portrait is shown.
        QPageLayout::Orientation Chosen;
    } cases[] = {
        {true, true, true, true, true, QPageLayout::Portrait},
        {true, false, true, true, false, QPageLayout::Portrait},
        {false, true, true, false, true, QPageLayout::Landscape},
        {false, false, false, true, true, QPageLayout::Portrait},
    };
    for (const auto& c : cases) {
        printer.AcceptsPortrait = c.Portrait;
        printer.AcceptsLandscape = c.Landscape;
        const OrientationChoice choice = ChooseOrientation(printer);
        EXPECT_EQ(choice.Decided, c.Decided);
        EXPECT_EQ(choice.PortraitEnabled, c.PortraitEnabled);
        EXPECT_EQ(choice.LandscapeEnabled, c.LandscapeEnabled);
        EXPECT_EQ(choice.Orientation, c.Chosen);
    }
}

TEST(PrinterModel, PagesAreMeasuredInNinetySixthsOfAnInch)
{
    // A Letter page turned landscape is 11 by 8.5 inches, which is 1056 by 816 at 96 per inch. The
    // margins 18 and 36 become 24 and 48, a scale of 96/72. The printable area is 1056 - 48 = 1008
    // wide and 816 - 96 = 720 high.
    const PageGeometry letter = PageGeometryOf(PaperPageSize(1), QPageLayout::Landscape, QMarginsF(18, 36, 18, 36));
    EXPECT_DOUBLE_EQ(letter.PhysicalWidth, 1056);
    EXPECT_DOUBLE_EQ(letter.PhysicalHeight, 816);
    EXPECT_DOUBLE_EQ(letter.PrintableLeft, 24);
    EXPECT_DOUBLE_EQ(letter.PrintableTop, 48);
    EXPECT_DOUBLE_EQ(letter.PrintableWidth, 1008);
    EXPECT_DOUBLE_EQ(letter.PrintableHeight, 720);
}

} // namespace
} // namespace glimworth

/*
 * Drives the Print Icon dialog, frmPrint, with printer models supplied by each test. The current
 * printer's name is passed by reference, so the dialog can write the chosen printer back into it.
 * The paper list and orientation follow the chosen printer, a page preview shows the layout, and
 * PrintIcon writes the sheet after asking for a file when the PDF printer is chosen. The last two
 * tests render the written PDF with pdftoppm and compare its pixels with positions computed from
 * LayOutSheet and the page geometry. They are skipped when that tool is not installed.
 */
#include "glimworth/shell/ui/frm_print.h"

#include <filesystem>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/shell/paper_sizes.h"
#include "shell/shell_fixture.h"
#include "support/peer_tools.h"

namespace glimworth::test {
namespace {

struct PrintDialog : ShellFixture {
    // Held by the fixture so that it outlives each dialog that writes into it.
    std::string currentPrinter;

    PrinterModel Office(bool portrait = true, bool landscape = true) const
    {
        // A printer with two page sizes. Its orientation flags can be switched off one at a time.
        PrinterModel printer;
        printer.Name = "Office";
        printer.Port = "Room 4";
        printer.PageSizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::A5)};
        printer.AcceptsPortrait = portrait;
        printer.AcceptsLandscape = landscape;
        return printer;
    }
    void AddSquare(int side, int32_t color)
    {
        // Every pixel is opaque in the one colour, so the print shows it without any blend toward
        // white.
        IconDocument& document = state.Document;
        ASSERT_TRUE(document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                document.Pixel(document.LastIcon, x, y, 0) = color;
                document.Pixel(document.LastIcon, x, y, 1) = 0;
            }
    }
};

TEST_F(PrintDialog, ThePdfPrinterTakesEveryPaperAndOpensOnTheFirst)
{
    currentPrinter = "gone";
    // "gone" names no printer in the list, so the dialog opens on the PDF printer with its own
    // paper list.
    frmPrint dialog(nullptr, context, {Office(), PdfPrinter()}, currentPrinter);
    EXPECT_EQ(dialog.windowTitle(), "Print Icon");
    EXPECT_EQ(dialog.size(), QSize(417, 414));
    EXPECT_EQ(dialog.cboPrinters->currentText(), PdfPrinterName) << "a printer that has gone: the default";
    EXPECT_EQ(dialog.lblPPort->text(), "PDF");
    EXPECT_EQ(dialog.cboPaper->count(), 40);
    EXPECT_EQ(dialog.cboPaper->currentText(), "Letter, 8 1/2 x 11 in.");
    EXPECT_TRUE(dialog.optPortrait->isChecked());
    EXPECT_TRUE(dialog.optHighest->isChecked());
    EXPECT_FALSE(dialog.chkMonochrome->isChecked());

    // Choosing Office writes its name back through currentPrinter and rebuilds the paper list from
    // its page sizes. The list holds one more entry than the two sizes given.
    dialog.cboPrinters->setCurrentIndex(0);
    EXPECT_EQ(currentPrinter, "Office");
    EXPECT_EQ(dialog.lblPPort->text(), "Room 4");
    ASSERT_EQ(dialog.cboPaper->count(), 3) << "A4, A4 Small and A5";
    EXPECT_EQ(dialog.cboPaper->itemText(2), "A5, 148 x 210 mm");
    EXPECT_EQ(dialog.PaperCode(), 9);
}

TEST_F(PrintDialog, OrientationFollowsThePrinterAndAPaperChangeReturnsToPortrait)
{
    currentPrinter = "Office";
    // A printer that takes only landscape disables portrait and checks landscape, and the page
    // geometry becomes wider than high.
    frmPrint landscapeOnly(nullptr, context, {Office(false, true)}, currentPrinter);
    EXPECT_FALSE(landscapeOnly.optPortrait->isEnabled());
    EXPECT_TRUE(landscapeOnly.optLandscape->isChecked());
    EXPECT_EQ(landscapeOnly.Orientation(), QPageLayout::Landscape);
    EXPECT_GT(landscapeOnly.CurrentPage().PhysicalWidth, landscapeOnly.CurrentPage().PhysicalHeight);

    frmPrint both(nullptr, context, {Office()}, currentPrinter);
    both.optLandscape->click();
    EXPECT_EQ(both.Orientation(), QPageLayout::Landscape);
    const QSize wide = both.picPagePreview->size();
    EXPECT_GT(wide.width(), wide.height());
    both.cboPaper->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
    // dialog's paper-change handler, which returns to portrait.
    emit both.cboPaper->activated(2);
    EXPECT_TRUE(both.optPortrait->isChecked());
    EXPECT_EQ(both.Orientation(), QPageLayout::Portrait);
    EXPECT_EQ(both.PaperCode(), 11);
}

TEST_F(PrintDialog, APrinterWithoutKnownPapersOffersItsDefaultAndAnEmptyPreview)
{
    PrinterModel odd = Office();
    // With no page sizes, the list holds a single placeholder with code 0 and the preview is
    // hidden.
    odd.PageSizes.clear();
    currentPrinter = "Office";
    frmPrint dialog(nullptr, context, {odd}, currentPrinter);
    ASSERT_EQ(dialog.cboPaper->count(), 1);
    EXPECT_EQ(dialog.cboPaper->itemText(0), "(default)");
    EXPECT_EQ(dialog.PaperCode(), 0);
    EXPECT_TRUE(dialog.picPagePreview->isHidden()) << "no page size, nothing to preview";
}

TEST_F(PrintDialog, FontsComeFromTheFontDialogAndCancelKeepsThem)
{
    frmPrint dialog(nullptr, context, {PdfPrinter()}, currentPrinter);
    const QFont before = dialog.lblTitle->font();
    EXPECT_EQ(before.family(), "Verdana");
    EXPECT_TRUE(before.bold());
    // Queues a cancelled font dialog and then a choice of family, size, bold and italic. The title
    // click uses the cancel and the caption click uses the choice.
    questions.CancelFont().ChooseFont({"DejaVu Serif", 11, false, true});
    dialog.cmdChangeTitle->click();
    EXPECT_EQ(dialog.lblTitle->font(), before);
    dialog.cmdChangeCaption->click();
    EXPECT_EQ(dialog.lblCaption->font().family(), "DejaVu Serif");
    EXPECT_TRUE(dialog.lblCaption->font().italic());
    EXPECT_EQ(dialog.Text().Fonts.Caption, (FontChoice{"DejaVu Serif", 11, false, true}));
    const FontDialogRequest asked = questions.AskedOf<FontDialogRequest>().at(0);
    EXPECT_EQ(asked.Title, "Select Font");
    // The first request starts from the title font's current choice.
    EXPECT_EQ(asked.Initial, (FontChoice{"Verdana", 18, true, false}));
}

TEST_F(PrintDialog, TheTitleReachesThePreviewWhenItsBoxIsLeft)
{
    AddSquare(32, RGB(0, 0, 0));
    frmPrint dialog(nullptr, context, {PdfPrinter()}, currentPrinter);
    const QImage before = dialog.picPagePreview->pixmap().toImage();
    dialog.txtTitle->setText("A title");
    // The preview is redrawn on editingFinished, not on every text change.
    EXPECT_EQ(dialog.picPagePreview->pixmap().toImage(), before) << "typing alone does not refresh";
    emit dialog.txtTitle->editingFinished();
    EXPECT_NE(dialog.picPagePreview->pixmap().toImage(), before);
}

TEST_F(PrintDialog, PrintingToPdfAsksForTheFileAndReportsAFailureWithTheDialogOpen)
{
    AddSquare(16, RGB(255, 0, 0));
    frmPrint dialog(nullptr, context, {PdfPrinter()}, currentPrinter);
    dialog.show();
    // Cancelling the file dialog returns false and keeps the dialog open, with no message.
    questions.CancelFileDialog();
    EXPECT_FALSE(dialog.PrintIcon());
    EXPECT_TRUE(dialog.isVisible());

    // Writing into a folder that does not exist fails. PrintIcon returns false, reports the
    // failure as a critical message and keeps the dialog open.
    questions.ChooseFile(folder.File("no such folder/sheet.pdf")).AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(dialog.PrintIcon());
    EXPECT_TRUE(dialog.isVisible());
    const MessageBoxRequest failure = questions.AskedOf<MessageBoxRequest>().at(0);
    EXPECT_EQ(failure.Text, "Your icon could not be printed.  The file could not be written.");
    EXPECT_EQ(failure.Icon, MessageIcon::Critical);

    questions.ChooseFile(folder.File("sheet.pdf"));
    // On success the dialog hides and the PDF file is not empty.
    EXPECT_TRUE(dialog.PrintIcon());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_GT(std::filesystem::file_size(folder.File("sheet.pdf")), 0u);
    const FileDialogRequest asked = questions.AskedOf<FileDialogRequest>().at(0);
    EXPECT_EQ(asked.Kind, FileDialogKind::Save);
    EXPECT_EQ(asked.DefaultExtension, "pdf");
}

TEST_F(PrintDialog, MonochromePrintsInGrey)
{
    GLIMWORTH_REQUIRE_PEER(PeerInstalled(PdfToPpm), "pdftoppm");
    AddSquare(48, RGB(200, 0, 0));
    frmPrint dialog(nullptr, context, {PdfPrinter()}, currentPrinter);
    dialog.chkMonochrome->setChecked(true);
    // Monochrome is combined with draft quality, and only one pixel inside the first image is
    // checked.
    dialog.optDraft->setChecked(true);
    questions.ChooseFile(folder.File("grey.pdf"));
    ASSERT_TRUE(dialog.PrintIcon());
    ASSERT_TRUE(RunPeer(PdfToPpm, {"-r", "96", "-png", folder.File("grey.pdf"), folder.File("grey")}).Succeeded());
    const QImage page(QString::fromStdString(folder.File("grey-1.png")));
    const PageGeometry geometry = dialog.CurrentPage();
    // Recomputes where the first image lands from the printable area the dialog reports. It uses
    // the print job's leftover-halving start, with the other area fields left at their defaults.
    const std::vector<SheetCell> cells = LayOutSheet(SheetCellSizes(state.Document), [&] {
        SheetArea area;
        area.Width = geometry.PrintableWidth;
        area.Height = geometry.PrintableHeight;
        area.InitialLeftover = area.Width - static_cast<int>(area.Width / 260) * 260;
        area.InitialX = static_cast<int>(area.InitialLeftover / 2);
        return area;
    }());
    // In a 112 cell the 48 image's left is Int((112 - 47) / 2) = 32, and 24 more reaches its
    // middle column. 24 below the cell's top lies well inside its rows.
    const QRgb inside = page.pixel(static_cast<int>(geometry.PrintableLeft + cells[0].X) + 32 + 24,
                                   static_cast<int>(geometry.PrintableTop + cells[0].Y) + 24);
    // Equal channels mean grey, and a value under 200 rules out the white paper.
    EXPECT_EQ(qRed(inside), qGreen(inside));
    EXPECT_EQ(qGreen(inside), qBlue(inside));
    EXPECT_LT(qRed(inside), 200) << "a grey, not white";
}

// A sheet of 16, 32, 48 and 256 images and six more 256 images under a title,
// printed to PDF on Letter with quarter-inch margins and rendered at 96 dpi:
// one layout pixel is one rendered pixel. The rasteriser smooths images drawn
// at their own size, so an image's outermost pixels blend with their
// neighbours; the checks look two pixels inside and outside each corner, and
// the 256 image's top rows and last columns are two-pixel bands.
TEST_F(PrintDialog, APrintedSheetRendersPixelForPixel)
{
    GLIMWORTH_REQUIRE_PEER(PeerInstalled(PdfToPpm), "pdftoppm");
    // The four colours cycle by image index, so colours[i % 4] is each image's expected fill.
    const int32_t colors[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 200), RGB(200, 120, 0)};
    const int sides[] = {16, 32, 48, 256, 256, 256, 256, 256, 256, 256};
    for (std::size_t i = 0; i < std::size(sides); ++i)
        AddSquare(sides[i], colors[i % 4]);
    const int32_t band = RGB(0, 0, 0);
    // Paints black bands over image 3's top two rows and its last two columns. The checks below
    // use them to see that the 256 image is drawn whole and unscaled.
    for (int i = 0; i < 256; ++i)
        for (const int edge : {0, 1}) {
            state.Document.Pixel(3, i, edge, 0) = band;
            state.Document.Pixel(3, 255 - edge, i, 0) = band;
        }

    frmPrint dialog(nullptr, context, {PdfPrinter()}, currentPrinter);
    dialog.txtTitle->setText("Icon Sheet");
    questions.ChooseFile(folder.File("sheet.pdf"));
    ASSERT_TRUE(dialog.PrintIcon());
    const PeerResult rendered =
        RunPeer(PdfToPpm, {"-r", "96", "-png", folder.File("sheet.pdf"), folder.File("page")});
    ASSERT_TRUE(rendered.Succeeded()) << rendered.Errors;
    const QImage page1(QString::fromStdString(folder.File("page-1.png")));
    const QImage page2(QString::fromStdString(folder.File("page-2.png")));
    // Letter at 96 dpi is 8.5 x 96 = 816 by 11 x 96 = 1056 pixels.
    ASSERT_EQ(page1.size(), QSize(816, 1056));
    ASSERT_FALSE(page2.isNull()) << "two pages' worth";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.File("page-3.png"))));

    // Where each image must land, from the layout and the margins.
    SheetText text;
    text.Title = "Icon Sheet";
    const PageGeometry geometry = dialog.CurrentPage();
    // A quarter inch at 96 dpi is 24 pixels.
    EXPECT_EQ(geometry.PrintableLeft, 24);
    SheetArea area;
    area.Width = geometry.PrintableWidth;
    area.Height = geometry.PrintableHeight;
    // Mirrors the print job's area: the title block sets the first row's top and the caption
    // block's height is the row footer. The computed layout therefore matches the pages PrintIcon
    // wrote.
    area.FirstRowTop = MeasureTitleBlock(text).FirstRowTop;
    area.InitialLeftover = area.Width - static_cast<int>(area.Width / 260) * 260;
    area.InitialX = static_cast<int>(area.InitialLeftover / 2);
    area.RowFooter = CaptionBlockHeight(SheetFont(text.Fonts.Caption));
    const std::vector<SheetCell> cells = LayOutSheet(SheetCellSizes(state.Document), area);
    ASSERT_EQ(cells.size(), std::size(sides));
    EXPECT_EQ(cells[5].Page, 0);
    EXPECT_EQ(cells[6].Page, 1) << "a row of 256 images near the bottom moves to the next page whole";
    EXPECT_EQ(cells[6].Y, 0);

    // Allows each channel to differ by up to 8, for the rasteriser's smoothing.
    const auto near = [](QRgb actual, int32_t expected) {
        return std::abs(qRed(actual) - GetRed(expected)) <= 8 && std::abs(qGreen(actual) - GetGreen(expected)) <= 8 &&
               std::abs(qBlue(actual) - GetBlue(expected)) <= 8;
    };
    const int32_t white = RGB(255, 255, 255);
    for (const SheetCell& cell : cells) {
        const QImage& page = cell.Page == 0 ? page1 : page2;
        const int side = sides[cell.Image];
        // The image's left is the cell's left plus Int((Width - maximum index) / 2). For example,
        // a 256 image in a 303 cell starts 24 in.
        const int left = static_cast<int>(geometry.PrintableLeft + cell.X) + (cell.Width - (side - 1)) / 2;
        // The image's bottom row sits on the row's common line, RowHeight below the cell's top,
        // and the image rises from there. 2 is subtracted to match the rendered position. For a 16
        // image in a row of height 255, top = Y - 2 + 240.
        const int top = static_cast<int>(geometry.PrintableTop + cell.Y) - 2 + cell.RowHeight - (side - 1);
        const int right = left + side - 1;
        const int bottom = top + side - 1;
        // Image 3's top rows and last columns are black bands, so its inside checks sit 4 pixels
        // in from the top and right.
        const int inset = cell.Image == 3 ? 4 : 2; // inside the 256 image's bands
        const int32_t color = colors[cell.Image % 4];
        for (const auto& [x, y] : {std::pair{left + 2, top + inset}, {right - inset, top + inset},
                                   {left + 2, bottom - 2}, {right - inset, bottom - 2}})
            EXPECT_TRUE(near(page.pixel(x, y), color)) << "image " << cell.Image << " inside a corner at " << x << "," << y;
        // Each outside point lies 2 pixels to the left or right of the image, or above it.
        for (const auto& [x, y] : {std::pair{left - 2, top - 2}, {right + 2, top - 2}, {left - 2, bottom}, {right + 2, bottom}})
            EXPECT_TRUE(near(page.pixel(x, y), white)) << "image " << cell.Image << " outside a corner at " << x << "," << y;
    }
    const SheetCell& big = cells[3];
    // bigLeft is image 3's left, 24 into its 303 cell. bigTop is its top row, because the image is
    // as tall as its row. The bands are sampled every 40 pixels.
    const int bigLeft = static_cast<int>(geometry.PrintableLeft + big.X) + 24;
    const int bigTop = static_cast<int>(geometry.PrintableTop + big.Y) - 2;
    for (int i = 8; i < 250; i += 40) {
        EXPECT_TRUE(near(page1.pixel(bigLeft + i, bigTop + 1), band)) << "the top rows, column " << i;
        EXPECT_TRUE(near(page1.pixel(bigLeft + 255, bigTop + i), band)) << "the last column, row " << i;
    }
    // Captions: dark text below each image; the title above the rows of page 1 only.
    const auto darkIn = [](const QImage& page, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(page.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    for (const SheetCell& cell : cells) {
        const QImage& page = cell.Page == 0 ? page1 : page2;
        // Captions start 3 pixels below the row's common line. The size line and the depth line
        // are sought in 12-pixel boxes 14 apart, kept 8 pixels in from each side of the cell.
        const int captionTop = static_cast<int>(geometry.PrintableTop + cell.Y) + cell.RowHeight + 3;
        const int cellLeft = static_cast<int>(geometry.PrintableLeft + cell.X);
        EXPECT_TRUE(darkIn(page, QRect(cellLeft + 8, captionTop, cell.Width - 16, 12))) << "size of " << cell.Image;
        EXPECT_TRUE(darkIn(page, QRect(cellLeft + 8, captionTop + 14, cell.Width - 16, 12))) << "depth of " << cell.Image;
        // A 6-pixel strip at the cell's left edge stays blank because captions are centred.
        EXPECT_FALSE(darkIn(page, QRect(cellLeft, captionTop, 6, 26))) << "centred captions of " << cell.Image;
    }
    // The title is sought in a band 50 pixels below the top margin of page 1.
    EXPECT_TRUE(darkIn(page1, QRect(200, 24 + 50, 400, 20))) << "the title";
}

} // namespace
} // namespace glimworth::test

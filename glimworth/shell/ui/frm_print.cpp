/*
 * Builds and runs the Print dialog. The constructor builds the frames and fills the printer combo.
 * Choosing a printer fills the papers and calls cboPaperClick, which sets paperCode_ and the
 * orientation and ends in PreviewPage. Title edits, font changes and orientation clicks also
 * redraw the preview. paperCode_, orientation_ and text_ feed both the preview and PrintIcon.
 * currentPrinter_ refers to the caller's string and is updated at every printer choice. OK runs
 * PrintIcon, which closes the dialog only when printing succeeds.
 */
#include "glimworth/shell/ui/frm_print.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/services/language.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"
#include "glimworth/shell/paper_sizes.h"
#include "glimworth/shell/ui/printer_list.h"
#include "glimworth/shell/ui/shell_controls.h"

namespace glimworth {
namespace {

constexpr const char* DefaultPaper = "(default)";

// Copies each part of the choice, including a fractional point size, into a QFont for the sample
// labels.
QFont LabelFont(const FontChoice& choice)
{
    QFont font(QString::fromStdString(choice.Name));
    font.setPointSizeF(choice.Size);
    font.setBold(choice.Bold);
    font.setItalic(choice.Italic);
    return font;
}

QFrame* Box(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(shape);
    return box;
}

} // namespace

frmPrint::frmPrint(QWidget* owner, ShellContext& context, std::vector<PrinterModel> printers,
                   std::string& currentPrinter)
    : QDialog(owner), context_(context), printers_(std::move(printers)), currentPrinter_(currentPrinter)
{
    PrepareDialog(*this, "frmPrint", "Print Icon", 6255, 6210);

    BuildPrinterFrame();
    BuildPaperFrame();
    BuildTitleFrame();
    BuildFontFrame();
    BuildPreviewFrame();
    cmdOK = Place(new QPushButton("OK", this), "cmdOK", 3840, 5760, 1095, 345);
    cmdOK->setDefault(true);
    cmdCancel = Place(new QPushButton("Cancel", this), "cmdCancel", 5040, 5760, 1095, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrint::PrintIcon);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetFormFont(*this, context_.State.UseNewFont);

    // The printer chosen last, else (when it has gone) the default one.
    for (const PrinterModel& printer : printers_)
        cboPrinters->addItem(QString::fromStdString(printer.Name));
    // Finds the first printer whose name matches exactly, or printers_.end() when none does.
    const auto named = [&](const std::string& name) {
        return std::find_if(printers_.begin(), printers_.end(), [&](const PrinterModel& p) { return p.Name == name; });
    };
    // Search order: the last printer used, then the system default, then the first in the list.
    auto current = named(currentPrinter_);
    if (current == printers_.end())
        current = named(DefaultPrinterName());
    if (current == printers_.end())
        current = printers_.begin();
    // The signal is connected after the items are added, so filling the combo does not run
    // cboPrintersClick.
    connect(cboPrinters, &QComboBox::currentIndexChanged, this, &frmPrint::cboPrintersClick);
    // Choosing the printer fills the papers and draws the preview.
    if (current != printers_.end()) {
        // Adding the first item already made index 0 current. Resetting to -1 first guarantees
        // that the next set emits currentIndexChanged; the -1 itself is ignored by
        // cboPrintersClick's range check.
        cboPrinters->setCurrentIndex(-1);
        cboPrinters->setCurrentIndex(static_cast<int>(current - printers_.begin()));
    } else {
        // With no printers, CurrentPage returns an empty geometry and the preview is drawn from
        // that.
        PreviewPage();
    }
}

void frmPrint::BuildPrinterFrame()
{
    fraPrinter = Place(new QGroupBox("Printer", this), "fraPrinter", 120, 120, 6015, 1095);
    Place(new QLabel("Printer:", fraPrinter), "lblPrinter", 120, 300, 720, 255);
    cboPrinters = Place(new QComboBox(fraPrinter), "cboPrinters", 840, 290, 5055, 315);
    Place(new QLabel("Port:", fraPrinter), "lblPort", 120, 720, 720, 255);
    // The port text is replaced by the chosen printer's port in cboPrintersClick.
    lblPPort = Place(new QLabel("LPT1", fraPrinter), "lblPPort", 840, 720, 5055, 255);
}

void frmPrint::BuildPaperFrame()
{
    fraPaper = Place(new QGroupBox("Paper", this), "fraPaper", 120, 1320, 6015, 1455);
    auto* picPaper = Place(new QWidget(fraPaper), "picPaper", 120, 240, 5775, 1095);
    Place(new QLabel("Paper:", picPaper), "lblPaper", 0, 45, 720, 255);
    cboPaper = Place(new QComboBox(picPaper), "cboPaper", 720, 0, 3495, 315);
    Place(new QLabel("Quality:", picPaper), "lblQuality", 0, 480, 1095, 255);
    optHighest = Place(new QRadioButton("Highest", picPaper), "optHighest", 720, 480, 1215, 255);
    optMedium = Place(new QRadioButton("Medium", picPaper), "optMedium", 2040, 480, 1215, 255);
    optDraft = Place(new QRadioButton("Draft", picPaper), "optDraft", 3360, 480, 1095, 255);
    optHighest->setChecked(true);
    chkMonochrome = Place(new QCheckBox("Monochrome Printing", picPaper), "chkMonochrome", 0, 840, 3975, 255);
    // Lower than the quality row's top: the frame's border runs through the
    // top of the container, and the first option's circle would sit on it.
    auto* picContainer = Place(new QWidget(picPaper), "picContainer", 4440, 120, 1455, 495);
    optPortrait = Place(new QRadioButton("Portrait", picContainer), "optPortrait", 0, 0, 1095, 240);
    optLandscape = Place(new QRadioButton("Landscape", picContainer), "optLandscape", 0, 240, 1215, 255);
    optPortrait->setChecked(true);
    imgOre = Place(new QLabel(picPaper), "imgOre", 4800, 600, 480, 480);
    // The first picture shows portrait to match the checked Portrait option.
    imgOre->setPixmap(QPixmap::fromImage(SymbolPicture(ShellSymbol::Portrait, Twips(480))));

    // activated fires only on a user choice, not on setCurrentIndex, so cboPrintersClick calls
    // cboPaperClick itself.
    connect(cboPaper, &QComboBox::activated, this, &frmPrint::cboPaperClick);
    connect(optPortrait, &QRadioButton::clicked, this, [this] { SetOrientation(QPageLayout::Portrait); });
    connect(optLandscape, &QRadioButton::clicked, this, [this] { SetOrientation(QPageLayout::Landscape); });
}

void frmPrint::BuildTitleFrame()
{
    fraTitle = Place(new QGroupBox("Title", this), "fraTitle", 120, 2880, 3015, 975);
    Place(new QLabel("Title:", fraTitle), "lblTitleName", 120, 270, 800, 255);
    txtTitle = Place(new QLineEdit(fraTitle), "txtTitle", 960, 240, 1815, 285);
    Place(new QLabel("Sub Title:", fraTitle), "lblSubTitleName", 120, 600, 840, 255);
    txtSubTitle = Place(new QLineEdit(fraTitle), "txtSubTitle", 960, 600, 1815, 285);
    // The preview follows a title once its box is left, not at every key.
    connect(txtTitle, &QLineEdit::editingFinished, this, &frmPrint::PreviewPage);
    connect(txtSubTitle, &QLineEdit::editingFinished, this, &frmPrint::PreviewPage);
}

void frmPrint::BuildFontFrame()
{
    fraFont = Place(new QGroupBox("Font", this), "fraFont", 120, 3960, 3015, 1695);
    auto* picFont = Place(new QWidget(fraFont), "picFont", 120, 240, 2775, 1335);
    lblTitle = Place(new QLabel("Title", picFont), "lblTitle", 0, 0, 1600, 435);
    lblSubTitle = Place(new QLabel("Sub Title", picFont), "lblSubTitle", 0, 465, 1600, 345);
    lblCaption = Place(new QLabel("Icon Caption", picFont), "lblCaption", 0, 960, 1600, 300);
    cmdChangeTitle = Place(new QPushButton("Change", picFont), "cmdChangeTitle", 1680, 0, 1095, 345);
    cmdChangeSubTitle = Place(new QPushButton("Change", picFont), "cmdChangeSubTitle", 1680, 480, 1095, 345);
    cmdChangeCaption = Place(new QPushButton("Change", picFont), "cmdChangeCaption", 1680, 960, 1095, 345);
    lblTitle->setFont(LabelFont(text_.Fonts.Title));
    lblSubTitle->setFont(LabelFont(text_.Fonts.SubTitle));
    lblCaption->setFont(LabelFont(text_.Fonts.Caption));
    connect(cmdChangeTitle, &QPushButton::clicked, this, [this] { ChangeFont(lblTitle, text_.Fonts.Title); });
    connect(cmdChangeSubTitle, &QPushButton::clicked, this,
            [this] { ChangeFont(lblSubTitle, text_.Fonts.SubTitle); });
    connect(cmdChangeCaption, &QPushButton::clicked, this, [this] { ChangeFont(lblCaption, text_.Fonts.Caption); });
}

void frmPrint::BuildPreviewFrame()
{
    fraPreview = Place(new QGroupBox("Preview", this), "fraPreview", 3240, 2880, 2895, 2775);
    picPageShadow = Box(fraPreview, "picPageShadow", QFrame::NoFrame);
    picPageShadow->setStyleSheet("background-color: black");
    shpPage = Box(fraPreview, "shpPage", QFrame::Box);
    picPagePreview = new QLabel(fraPreview);
    picPagePreview->setObjectName("picPagePreview");
    picPagePreview->setStyleSheet("background-color: white");
}

const PrinterModel& frmPrint::Printer() const
{
    // A current index of -1 is read as 0, so at least one printer must exist. CurrentPage checks
    // this before it calls.
    return printers_[static_cast<std::size_t>(std::max(0, cboPrinters->currentIndex()))];
}

void frmPrint::cboPrintersClick(int index)
{
    // Index -1 comes from the reset in the constructor or from an emptied combo, and is ignored.
    if (index < 0 || index >= static_cast<int>(printers_.size()))
        return;
    const PrinterModel& printer = printers_[static_cast<std::size_t>(index)];
    currentPrinter_ = printer.Name;
    lblPPort->setText(QString::fromStdString(printer.Port));
    cboPaper->clear();
    // Paper codes are scanned in order and only those the printer supports are listed. "(default)"
    // is added when none are, so the combo is never empty.
    for (int code = FirstPaperCode; code <= LastPaperCode; ++code)
        if (PaperSupported(printer, code))
            cboPaper->addItem(QString::fromStdString(PaperName(code)));
    if (cboPaper->count() == 0)
        cboPaper->addItem(DefaultPaper);
    cboPaper->setCurrentIndex(0);
    cboPaperClick();
}

void frmPrint::cboPaperClick()
{
    const std::string name = cboPaper->currentText().toStdString();
    // paperCode_ takes the first code whose name matches. "(default)" stores 0.
    for (int code = FirstPaperCode; code <= LastPaperCode; ++code)
        if (PaperName(code) == name) {
            paperCode_ = code;
            break;
        }
    if (name == DefaultPaper)
        paperCode_ = 0;
    // When the printer decides the orientation, the options are enabled or disabled to match and
    // that orientation is applied. Otherwise the user's choice stays and only the preview is
    // redrawn.
    const OrientationChoice choice = ChooseOrientation(Printer());
    if (choice.Decided) {
        optPortrait->setEnabled(choice.PortraitEnabled);
        optLandscape->setEnabled(choice.LandscapeEnabled);
        (choice.Orientation == QPageLayout::Portrait ? optPortrait : optLandscape)->setChecked(true);
        SetOrientation(choice.Orientation);
    } else {
        PreviewPage();
    }
}

void frmPrint::SetOrientation(QPageLayout::Orientation orientation)
{
    // The stored orientation is used by both the preview and PrintIcon.
    orientation_ = orientation;
    const ShellSymbol symbol =
        orientation == QPageLayout::Portrait ? ShellSymbol::Portrait : ShellSymbol::Landscape;
    imgOre->setPixmap(QPixmap::fromImage(SymbolPicture(symbol, Twips(480))));
    PreviewPage();
}

void frmPrint::ChangeFont(QLabel* label, FontChoice& font)
{
    FontDialogRequest request;
    request.Title = GetLangString("Constants", "SelectFont", "Select Font");
    request.Initial = font;
    // Cancelling keeps the old font, but the preview is redrawn in either case.
    if (const std::optional<FontChoice> chosen = context_.Ask.FontDialog(request)) {
        font = *chosen;
        label->setFont(LabelFont(font));
    }
    PreviewPage();
}

PageGeometry frmPrint::CurrentPage() const
{
    if (printers_.empty())
        return {};
    const PrinterModel& printer = Printer();
    QPageSize size = PaperPageSize(paperCode_);
    // When the paper code gives no valid size, the printer's first listed page size is used.
    if (!size.isValid() && !printer.PageSizes.empty())
        size = printer.PageSizes.front();
    return PageGeometryOf(size, orientation_, printer.Margins);
}

void frmPrint::ReadTitles()
{
    text_.Title = txtTitle->text().toStdString();
    text_.SubTitle = txtSubTitle->text().toStdString();
}

void frmPrint::PreviewPage()
{
    // The titles are read first, so the preview shows the box texts even before editingFinished
    // has fired.
    ReadTitles();
    const QImage page = glimworth::PreviewPage(context_.State.Document, text_, CurrentPage());
    // A null page hides all three parts, so no empty frame or shadow is left showing.
    for (QWidget* part : std::initializer_list<QWidget*>{picPagePreview, picPageShadow, shpPage})
        part->setVisible(!page.isNull());
    if (page.isNull())
        return;
    // The page is centred in the frame: with a frame 200 pixels wide and a page 120 wide, left is
    // 100 - 60 = 40.
    const int left = fraPreview->width() / 2 - page.width() / 2;
    const int top = fraPreview->height() / 2 - page.height() / 2;
    picPagePreview->setPixmap(QPixmap::fromImage(page));
    picPagePreview->setGeometry(left, top, page.width(), page.height());
    // The shadow is offset 110 twips down and right. The border is 15 twips larger on every side.
    picPageShadow->setGeometry(left + Twips(110), top + Twips(110), page.width(), page.height());
    shpPage->setGeometry(left - Twips(15), top - Twips(15), page.width() + Twips(30), page.height() + Twips(30));
    // Each lower() sends a widget to the bottom, so the shadow ends up lowest, the border above
    // it, and the preview, created after both, on top.
    shpPage->lower();
    picPageShadow->lower();
}

void frmPrint::ReportFailure(const std::string& description)
{
    MessageBoxRequest failure;
    failure.Text =
        ReplaceText(GetLangString("Messages", "PrintError", "Your icon could not be printed.  %e"), "%e", description);
    failure.Icon = MessageIcon::Critical;
    context_.Ask.MessageBox(failure);
}

bool frmPrint::PrintIcon()
{
    ReadTitles();
    const PrinterModel& chosen = Printer();
    QPrinter printer(QPrinter::HighResolution);
    // For a PDF, cancelling the file dialog or giving an empty name returns false with no message,
    // and the dialog stays open.
    if (chosen.Pdf) {
        FileDialogRequest request;
        request.Kind = FileDialogKind::Save;
        request.Title = GetLangString("Constants", "SavePDF", "Save as PDF");
        request.Filter = "PDF Files (*.pdf)|*.pdf";
        request.DefaultExtension = "pdf";
        request.OverwritePrompt = true;
        const std::optional<FileDialogReply> file = context_.Ask.FileDialog(request);
        if (!file || file->FileName.empty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file->FileName));
    } else {
        printer.setPrinterName(QString::fromStdString(chosen.Name));
    }
    QPageSize size = PaperPageSize(paperCode_);
    // An invalid paper size falls back to the page size the printer already has.
    if (!size.isValid())
        size = printer.pageLayout().pageSize();
    printer.setPageLayout(QPageLayout(size, orientation_, chosen.Margins, QPageLayout::Point));
    const PrintQuality quality = optHighest->isChecked()  ? PrintQuality::Highest
                                 : optMedium->isChecked() ? PrintQuality::Medium
                                                          : PrintQuality::Draft;
    // A resolution of 0 leaves the printer's own resolution unchanged.
    if (const int resolution = QualityResolution(chosen, quality))
        printer.setResolution(resolution);
    printer.setColorMode(chkMonochrome->isChecked() ? QPrinter::GrayScale : QPrinter::Color);

    QPainter painter;
    // If the painter cannot start, the job is aborted and the failure is reported; the dialog
    // stays open.
    if (!painter.begin(&printer)) {
        printer.abort();
        ReportFailure(chosen.Pdf ? "The file could not be written." : "The printer could not be started.");
        return false;
    }
    // Layout pixels are 1/96 inch whatever the printer's resolution.
    const double scale = printer.resolution() / LayoutDotsPerInch;
    painter.scale(scale, scale);
    // The geometry is taken from the layout the printer ended up with, not from CurrentPage.
    const QPageLayout layout = printer.pageLayout();
    const PageGeometry page =
        PageGeometryOf(layout.pageSize(), layout.orientation(), layout.margins(QPageLayout::Point));
    const bool printed =
        PaintSheet(painter, [&] { return printer.newPage(); }, context_.State.Document, text_, page);
    if (!printed) {
        printer.abort();
        painter.end();
        ReportFailure("The printer refused a new page.");
        return false;
    }
    // A painter that fails to end, or a printer left in its error state, also counts as a failure.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        printer.abort();
        ReportFailure("The printer reported an error.");
        return false;
    }
    // The dialog is accepted only after every step has succeeded.
    accept();
    return true;
}

} // namespace glimworth

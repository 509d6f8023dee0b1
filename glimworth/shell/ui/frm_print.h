#pragma once
#include <string>
#include <vector>

#include <QDialog>
#include <QPageLayout>

#include "glimworth/shell/printer_model.h"
#include "glimworth/shell/sheet_painter.h"
#include "glimworth/shell/shell_context.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glimworth {

// The print dialog: printer, paper, orientation, quality and monochrome, a
// title and subtitle, the three fonts, and a preview of the first page. OK
// prints the icon sheet of the open document (to a PDF file through the PDF
// printer, after asking for its name) and closes; a failure is reported and
// leaves the dialog open.
class frmPrint : public QDialog {
    Q_OBJECT
public:
    // currentPrinter: the printer chosen last in this run, which the dialog
    // opens on and changes.
    frmPrint(QWidget* owner, ShellContext& context, std::vector<PrinterModel> printers, std::string& currentPrinter);

    QGroupBox* fraPrinter;
    QComboBox* cboPrinters;
    QLabel* lblPPort;
    QGroupBox* fraPaper;
    QComboBox* cboPaper;
    QRadioButton* optHighest;
    QRadioButton* optMedium;
    QRadioButton* optDraft;
    QCheckBox* chkMonochrome;
    QRadioButton* optPortrait;
    QRadioButton* optLandscape;
    QLabel* imgOre;
    QGroupBox* fraTitle;
    QLineEdit* txtTitle;
    QLineEdit* txtSubTitle;
    QGroupBox* fraFont;
    QLabel* lblTitle;
    QLabel* lblSubTitle;
    QLabel* lblCaption;
    QPushButton* cmdChangeTitle;
    QPushButton* cmdChangeSubTitle;
    QPushButton* cmdChangeCaption;
    QGroupBox* fraPreview;
    QLabel* picPagePreview;
    QFrame* picPageShadow;
    QFrame* shpPage;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The page as chosen now, in layout pixels.
    PageGeometry CurrentPage() const;
    QPageLayout::Orientation Orientation() const { return orientation_; }
    int PaperCode() const { return paperCode_; }
    const SheetText& Text() const { return text_; }

    void PreviewPage();
    // Prints; true when the sheet was printed and the dialog closed.
    bool PrintIcon();

private:
    void BuildPrinterFrame();
    void BuildPaperFrame();
    void BuildTitleFrame();
    void BuildFontFrame();
    void BuildPreviewFrame();
    void cboPrintersClick(int index);
    void cboPaperClick();
    void SetOrientation(QPageLayout::Orientation orientation);
    void ChangeFont(QLabel* label, FontChoice& font);
    void ReadTitles();
    const PrinterModel& Printer() const;
    void ReportFailure(const std::string& description);

    ShellContext& context_;
    std::vector<PrinterModel> printers_;
    std::string& currentPrinter_;
    int paperCode_ = 0; // 0: the printer's own paper
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    SheetText text_;
};

} // namespace glimworth

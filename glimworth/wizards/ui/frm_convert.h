#pragma once
#include <QDialog>

#include "glimworth/document/selection.h"
#include "glimworth/wizards/crop_rectangle.h"
#include "glimworth/wizards/ui/wizard_context.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

namespace glimworth {

class LinkLabel;
class MaskControls;
class PictureBox;

// "Convert Image to Icon": turns a picture into one image per chosen format
// of a template. The picture page loads the picture (browse or drop), crops
// it and keys out a mask colour; the formats page previews the clicked
// format. Finish replaces the open document; the caller asks about saving
// before it opens the wizard. The editor's selection is never touched.
class frmConvert : public QDialog {
    Q_OBJECT
public:
    explicit frmConvert(WizardContext context, QWidget* parent = nullptr);

    // Loads a picture file (the browse command and drops).
    void LoadConvert(const std::string& fileName);
    // True once Finish has built the new document.
    bool MadeIcons() const { return madeIcons_; }

    QPushButton* cmdOK;
    QPushButton* cmdBack;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;
    QWidget* picImage;
    QGroupBox* Frame1;
    QWidget* picConverCon;
    PictureBox* picConvert;
    QWidget* imgSelect;
    QFrame* shpSelect;
    QLabel* picNoImage;
    QPushButton* cmdBrowse;
    LinkLabel* lblBrowse;
    QLabel* lblPath;
    QCheckBox* chkCrop;
    QGroupBox* fraCrop;
    QLineEdit* txtLeft;
    QLineEdit* txtTop;
    QLineEdit* txtWidth;
    QLineEdit* txtHeight;
    MaskControls* mask;
    QPushButton* chkPickColor;
    QWidget* picWait;
    QProgressBar* barPicture;
    QWidget* picIcons;
    QComboBox* cboTemplates;
    QListWidget* lstTemplates;
    QLabel* picPreview;
    QCheckBox* chkGrid;
    QWidget* picIconWait;
    QWidget* picProcessing;
    QProgressBar* barProcess;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildPicturePage();
    void BuildFormatsPage();
    void BuildProgressPage();
    void cmdOKClick();
    void cmdBackClick();
    void Browse();
    void cboTemplatesClick();
    void PreviewIcons();
    void PreviewCurrentFormat();
    void RepaintPicture();
    void chkPickColorClick(bool down);
    void PickColorAt(QPoint at);
    void CropVis(bool show);
    void CropRelease();
    void SetTextBoxes();
    void ShowOutline(const CropRect& rect);
    void CropBoxChanged(QLineEdit* box);
    void UpdateFinish();
    void Finish();
    int ChosenTemplate() const;

    WizardContext context_;
    PixelBuffer picture_; // the fitted picture
    PixelBuffer source_;  // the prepared source of the formats
    bool hasPicture_ = false;
    bool madeIcons_ = false;
    CropRect crop_;        // the outline
    CropRect hitArea_;     // the outline at the last release
    CropDrag drag_ = CropDrag::None;
    QPoint dragStart_;
};

// Shows the wizard modally; true when it replaced the open document with
// new icons. The caller asks about saving the open document first.
bool RunConvertWizard(WizardContext context, QWidget* parent);

} // namespace glimworth

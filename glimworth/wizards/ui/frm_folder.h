#pragma once
#include <array>

#include <QDialog>

#include "glimworth/wizards/folder_art.h"
#include "glimworth/wizards/folder_formats.h"
#include "glimworth/wizards/ui/wizard_context.h"
#include "platform/desktop_folder_icon.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace glimworth {

class LinkLabel;
class MaskControls;
class PictureBox;

// "Create Windows Folder Icon". In wizard mode it turns a picture into a
// folder icon of nine formats, each adjustable, and replaces the open
// document with it (after the save question). In change-icon mode it gives
// a folder an icon file or takes the folder's icon away.
class frmFolder : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Wizard, ChangeIcon };

    frmFolder(WizardContext context, platform::DesktopFolderIcon& desktop, Mode mode, QWidget* parent = nullptr);

    // At least one format box is ticked (always, after any click).
    bool AnySelected() const;
    // The adjust panel's format; the settings of every format.
    int EditFormat() const { return edit_; }
    const FolderFormats& Formats() const { return formats_; }

    QWidget* picWelcome;
    QWidget* picPicture;
    QWidget* picEdit;
    QWidget* picProcess;
    QWidget* picAdjust;
    QWidget* picChange;
    QPushButton* cmdCancel;
    QPushButton* cmdBack;
    QPushButton* cmdNext;

    // Picture page.
    QLineEdit* txtPath;
    QPushButton* cmdBrowse;
    PictureBox* picConvert;
    QProgressBar* barPicture;
    MaskControls* mask;

    // Previews page, in format order.
    std::array<QCheckBox*, FolderFormatCount> chkFormats{};
    std::array<QLabel*, FolderFormatCount> picFormats{};
    std::array<LinkLabel*, FolderFormatCount> lblEdits{};
    QProgressBar* barProcess;

    // Adjust panel.
    QLabel* picPreview;
    QLabel* lblSize;
    QLabel* lblFormat;
    QLabel* picFolderPicture;
    LinkLabel* lblChangePicture;
    QLineEdit* txtWidth;
    QLineEdit* txtHeight;
    QLineEdit* txtDensity;
    QLineEdit* txtLeft;
    QLineEdit* txtTop;
    QLineEdit* txtAngle;
    QScrollBar* scrWidth;
    QScrollBar* scrHeight;
    QScrollBar* scrDensity;
    QScrollBar* scrLeft;
    QScrollBar* scrTop;
    QScrollBar* scrAngle;
    QCheckBox* chkChangeAll;

    // Change-icon page.
    QLineEdit* txtSelFolder;
    QPushButton* cmdChange;
    QLineEdit* txtIconPath;
    QPushButton* cmdIconBrowse;
    QLabel* picFolderIcon;
    QCheckBox* chkCopy;

private:
    // One adjustable value: its box, its bar, its field and its message.
    struct Adjuster {
        QLineEdit* Box;
        QScrollBar* Bar;
        int FolderFormat::*Field;
        const char* MessageKey;
        const char* MessageText;
    };

    void BuildWelcomePage();
    void BuildPicturePage();
    void BuildPreviewsPage();
    void BuildProcessPage();
    void BuildAdjustPanel();
    void BuildChangePage();
    QWidget* Page(const char* name);
    void ShowPage(QWidget* page);

    void cmdNextClick();
    void cmdBackClick();
    void cmdBrowseClick();
    void lblChangePictureClick();
    void FormatBoxClick(int format);
    void LayOutNewPicture();
    void LastStep();
    void LeaveAdjustPanel();
    void ShowEdit(int format);
    void UpdateIcon();
    void DrawPreview(int format, QLabel& target);
    void RepaintPicture();
    void AdjustBarChange(const Adjuster& adjuster);
    void AdjustBoxLostFocus(const Adjuster& adjuster);
    void SetCaption(const char* key, const char* text);
    void ShowFirstIcon(const std::string& path);
    void cmdChangeClick();
    void cmdIconBrowseClick();

    WizardContext context_;
    platform::DesktopFolderIcon& desktop_;
    FolderArt art_;
    FolderFormats formats_;
    std::vector<Adjuster> adjusters_;
    PixelBuffer picture_; // the picture last imported, fitted
    bool changingPicture_ = false;
    bool newPicture_ = false;
    int edit_ = 0;
};

} // namespace glimworth

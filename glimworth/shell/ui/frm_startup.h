#pragma once
#include <string>
#include <vector>

#include <QDialog>

#include "glimworth/shell/shell_context.h"
#include "glimworth/shell/start_dialog_commands.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace glimworth {

class HoverPicture;
class LinkLabel;

// The start dialog: a new icon from a template or of a custom format, a new
// cursor or animated cursor, a converted picture, or a file to open, and
// whether to show the dialog at the next start. Every way out stores that
// choice; the commands that build or open a document close the dialog first.
class frmStartup : public QDialog {
    Q_OBJECT
public:
    frmStartup(QWidget* owner, ShellContext& context);

    // Page buttons and the cursor page.
    HoverPicture* imgIcon;
    HoverPicture* imgCursor;
    HoverPicture* imgConvert;
    HoverPicture* imgOpen;
    HoverPicture* imgCUR;
    HoverPicture* imgANI;
    QFrame* picSep;
    // The welcome panel and the two pages over the cursor page.
    QWidget* picWelcome;
    QWidget* picIconTray;
    QWidget* picOpenTray;
    // The new-icon page.
    QRadioButton* optTemplate;
    QLabel* lblTemplates;
    QComboBox* cboTemplates;
    QRadioButton* optCustom;
    QLabel* lblWidth;
    QComboBox* cboWidth;
    QLabel* lblHeight;
    QComboBox* cboHeight;
    QLabel* lblColors;
    QComboBox* cboColors;
    QPushButton* cmdOK;
    // The open page.
    QListWidget* lstRecent;
    QLabel* picRecent;
    LinkLabel* lblOpen;
    // Always there.
    LinkLabel* lblTutorial;
    LinkLabel* lblUpdate;
    QLabel* lblVersion;
    QCheckBox* chkStartup;
    QPushButton* cmdClose;

    // The commands, as the controls run them.
    void ShowIconPage();
    void ShowCursorPage();
    void DoOpen();
    void cmdOKClick();
    void NewCursor(bool animated);
    void OpenRecent(int row);
    void BrowseForFile();
    void ConvertPicture();
    // The size box's check as it loses focus: an unacceptable text goes back
    // to the last accepted one.
    void CheckSize(QComboBox* box);

    void done(int result) override;

private:
    void BuildWelcome();
    void BuildPageButtons();
    void BuildIconPage();
    void BuildOpenPage();
    void BuildCursorPage();
    void BuildFooter();
    void FillTemplates();
    void FillRecentFiles();
    void CheckCustom();
    // Closes the dialog before its command goes on.
    void CloseFirst();

    ShellContext& context_;
    std::vector<RecentEntry> recent_;
    std::string acceptedWidth_ = "32";
    std::string acceptedHeight_ = "32";
    bool closed_ = false;
};

} // namespace glimworth

#pragma once
#include <QDialog>

#include "glimworth/shell/preferences.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace glimworth {

// The preferences: on "General" the export background, what start-up does,
// the format of a new icon, the splash, the file-type checks and the clear
// buttons; on "Templates" the user's templates. OK writes and saves the
// preferences; Cancel writes nothing. The clear buttons and the template
// commands act at once.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(QWidget* owner, ShellContext& context);

    QTabBar* Tabs;
    QWidget* picGeneral;
    QGroupBox* fraExport;
    QPushButton* cmdBackgroundColor;
    QGroupBox* fraStartup;
    QRadioButton* optNewForm;
    QRadioButton* optLoad;
    QRadioButton* optCreateIcon;
    QComboBox* cboNew;
    QCheckBox* chkSplash;
    QCheckBox* chkICO;
    QCheckBox* chkCUR;
    QCheckBox* chkANI;
    QGroupBox* fraSettings;
    QPushButton* cmdReset;
    QPushButton* cmdClearRecent;
    QPushButton* cmdClearMessages;
    QWidget* picTemplates;
    QListWidget* lstTemplates;
    QPushButton* cmdAddTemplate;
    QPushButton* cmdRemove;
    QPushButton* cmdEditTemplate;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The colour on the button's face.
    int32_t BackgroundColor() const { return backgroundColor_; }

    void cmdBackgroundColorClick();
    void cmdClearRecentClick();
    void cmdClearMessagesClick();
    void cmdResetClick();
    void cmdAddTemplateClick();
    void cmdEditTemplateClick();
    void cmdRemoveClick();
    void cmdOKClick();

private:
    void BuildGeneral();
    void BuildTemplates();
    void FillControls(const Preferences& preferences);
    void LoadTemplateListbox();
    void ShowBackgroundColor(int32_t color);
    void TemplateChosen();
    int ChosenTemplate() const;

    ShellContext& context_;
    int32_t backgroundColor_ = 0;
};

} // namespace glimworth

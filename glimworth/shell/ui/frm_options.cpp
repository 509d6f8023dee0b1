/*
 * Builds and runs the Preferences dialog. The constructor builds two pages as sibling widgets that
 * the tab bar swaps, loads the template list from a freshly reloaded table, and fills the controls
 * from the preferences read from the settings XML. The clear buttons and the template commands
 * change the shared state at once. OK gathers the controls into a Preferences value, writes it,
 * saves the files and refreshes the main window's recent list, while Cancel only rejects.
 * backgroundColor_ holds the picked colour until OK writes it.
 */
#include "glimworth/shell/ui/frm_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "glimworth/services/language.h"
#include "glimworth/services/ui/button_color.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/shell/ui/shell_controls.h"

namespace glimworth {
frmOptions::frmOptions(QWidget* owner, ShellContext& context) : QDialog(owner), context_(context)
{
    PrepareDialog(*this, "frmOptions", "Preferences", 6360, 6480);

    Tabs = Place(new QTabBar(this), "Tabs", 120, 120, 6120, 360);
    Tabs->addTab("General");
    Tabs->addTab("Templates");
    // Both pages cover the same rectangle, so the tab index alone decides which one is shown.
    connect(Tabs, &QTabBar::currentChanged, this, [this](int tab) {
        picGeneral->setVisible(tab == 0);
        picTemplates->setVisible(tab == 1);
    });
    BuildGeneral();
    BuildTemplates();
    // The Templates page is hidden so the start matches tab 0.
    picTemplates->hide();

    cmdOK = Place(new QPushButton("OK", this), "cmdOK", 3960, 5970, 1095, 345);
    cmdOK->setDefault(true);
    cmdCancel = Place(new QPushButton("Cancel", this), "cmdCancel", 5160, 5970, 1095, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // LoadTemplateListbox also reloads context_.State.Templates, so the list and the table agree
    // from the start.
    LoadTemplateListbox();
    FillControls(ReadPreferences(context_.State.SettingsXml));
    SetFormFont(*this, context_.State.UseNewFont);
}

void frmOptions::BuildGeneral()
{
    picGeneral = Place(new QWidget(this), "picGeneral", 120, 540, 6120, 5310);

    fraExport = Place(new QGroupBox("Exporting", picGeneral), "fraExport", 0, 0, 6120, 660);
    Place(new QLabel("Background Color:", fraExport), "lblBackgroundColor", 240, 300, 1800, 255);
    cmdBackgroundColor = Place(new QPushButton(fraExport), "cmdBackgroundColor", 2040, 240, 735, 315);
    connect(cmdBackgroundColor, &QPushButton::clicked, this, &frmOptions::cmdBackgroundColorClick);

    fraStartup = Place(new QGroupBox("Start Up", picGeneral), "fraStartup", 0, 780, 6120, 2340);
    auto* picStartup = Place(new QWidget(fraStartup), "picStartup", 240, 270, 5760, 1020);
    optNewForm = Place(new QRadioButton("Show the Welcome dialog", picStartup), "optNewForm", 0, 0, 5760, 285);
    optLoad = Place(new QRadioButton("Load the most recent icon", picStartup), "optLoad", 0, 330, 5760, 285);
    optCreateIcon = Place(new QRadioButton("Create a new icon", picStartup), "optCreateIcon", 0, 660, 2040, 285);
    cboNew = Place(new QComboBox(picStartup), "cboNew", 2040, 630, 2640, 315);
    // The combo lists BlankIconEntries in order, so a combo index is the value kept in
    // Preferences.BlankIcon.
    for (const std::string& entry : BlankIconEntries())
        cboNew->addItem(QString::fromStdString(entry));
    chkSplash = Place(new QCheckBox("Show Splash Screen", fraStartup), "chkSplash", 240, 1320, 5640, 285);
    chkICO = Place(new QCheckBox("Register Glimworth for Icons (*.ico)", fraStartup), "chkICO", 240, 1560, 5640, 255);
    chkCUR = Place(new QCheckBox("Register Glimworth for Cursors (*.cur)", fraStartup), "chkCUR", 240, 1800, 5640, 255);
    chkANI = Place(new QCheckBox("Register Glimworth for Animated Cursors (*.ani)", fraStartup), "chkANI", 240, 2040,
                   5640, 255);

    fraSettings = Place(new QGroupBox("Settings", picGeneral), "fraSettings", 0, 3240, 6120, 780);
    cmdReset = Place(new QPushButton("Clear &All", fraSettings), "cmdReset", 240, 300, 1695, 345);
    cmdClearRecent = Place(new QPushButton("Clear &Recent", fraSettings), "cmdClearRecent", 2160, 300, 1695, 345);
    cmdClearMessages = Place(new QPushButton("Clear &Messages", fraSettings), "cmdClearMessages", 4080, 300, 1815, 345);
    connect(cmdReset, &QPushButton::clicked, this, &frmOptions::cmdResetClick);
    connect(cmdClearRecent, &QPushButton::clicked, this, &frmOptions::cmdClearRecentClick);
    connect(cmdClearMessages, &QPushButton::clicked, this, &frmOptions::cmdClearMessagesClick);
}

void frmOptions::BuildTemplates()
{
    picTemplates = Place(new QWidget(this), "picTemplates", 120, 540, 6120, 5310);
    lstTemplates = Place(new QListWidget(picTemplates), "lstTemplates", 0, 0, 4680, 5160);
    cmdAddTemplate = Place(new QPushButton("&Add", picTemplates), "cmdAddTemplate", 4920, 0, 1095, 345);
    cmdRemove = Place(new QPushButton("&Delete", picTemplates), "cmdRemove", 4920, 480, 1095, 345);
    cmdEditTemplate = Place(new QPushButton("&Edit", picTemplates), "cmdEditTemplate", 4920, 960, 1095, 345);
    connect(cmdAddTemplate, &QPushButton::clicked, this, &frmOptions::cmdAddTemplateClick);
    connect(cmdRemove, &QPushButton::clicked, this, &frmOptions::cmdRemoveClick);
    connect(cmdEditTemplate, &QPushButton::clicked, this, &frmOptions::cmdEditTemplateClick);
    // A press makes a row current before it selects it, so the choice is
    // looked at again when the selection arrives.
    connect(lstTemplates, &QListWidget::currentRowChanged, this, &frmOptions::TemplateChosen);
    connect(lstTemplates, &QListWidget::itemSelectionChanged, this, &frmOptions::TemplateChosen);
    // Add and Edit open the template editor, which the window may not have yet.
    cmdAddTemplate->setEnabled(static_cast<bool>(context_.Wizards.EditTemplate));
}

void frmOptions::FillControls(const Preferences& preferences)
{
    // Startup 1 checks Load, 2 checks Create, and any other value checks the Welcome dialog
    // option.
    cboNew->setCurrentIndex(preferences.BlankIcon);
    chkICO->setChecked(preferences.CheckICO);
    chkANI->setChecked(preferences.CheckANI);
    chkCUR->setChecked(preferences.CheckCUR);
    chkSplash->setChecked(preferences.Splash);
    ShowBackgroundColor(preferences.ExportBackcolor);
    (preferences.Startup == 1   ? optLoad
     : preferences.Startup == 2 ? optCreateIcon
                                : optNewForm)
        ->setChecked(true);
}

void frmOptions::LoadTemplateListbox()
{
    // The list is emptied first, so a reload never leaves stale rows behind.
    lstTemplates->clear();
    ReloadTemplates(context_);
    const TemplateTable& templates = context_.State.Templates;
    for (int i = 0; i < templates.Count(); ++i)
        lstTemplates->addItem(QString::fromStdString(templates.TemplateList[static_cast<std::size_t>(i)].TemplateName));
    // No row is current, so Edit and Delete start disabled. After clear the row is already -1 and
    // no signal fires, so TemplateChosen is called directly.
    lstTemplates->setCurrentRow(-1);
    TemplateChosen();
}

// Edit and Delete act on the chosen template: without one they are disabled.
void frmOptions::TemplateChosen()
{
    const bool chosen = ChosenTemplate() >= 0;
    cmdRemove->setEnabled(chosen);
    // Edit also needs the editor callable; an empty one keeps the button disabled even when a
    // template is chosen.
    cmdEditTemplate->setEnabled(chosen && context_.Wizards.EditTemplate);
}

int frmOptions::ChosenTemplate() const
{
    const int row = lstTemplates->currentRow();
    // The current row counts only if it is inside the table and its item is selected. A current
    // row that is not selected counts as none.
    return row >= 0 && row < context_.State.Templates.Count() && lstTemplates->currentItem() &&
                   lstTemplates->currentItem()->isSelected()
               ? row
               : -1;
}

void frmOptions::ShowBackgroundColor(int32_t color)
{
    // The colour is kept so OK can write it and the colour dialog can start from it.
    backgroundColor_ = color;
    PaintButtonColor(*cmdBackgroundColor, color);
}

void frmOptions::cmdBackgroundColorClick()
{
    ColorDialogRequest request;
    request.Title = GetLangString("Constants", "PickColor", "Pick Color");
    request.Initial = backgroundColor_;
    // Cancel keeps the colour the button shows.
    if (const std::optional<int32_t> chosen = context_.Ask.ColorDialog(request))
        ShowBackgroundColor(*chosen);
}

void frmOptions::cmdClearRecentClick()
{
    ClearRecentFiles(context_.State.SettingsXml);
    // The button is disabled after one use, and no code in this dialog enables it again.
    cmdClearRecent->setEnabled(false);
}

void frmOptions::cmdClearMessagesClick()
{
    ClearMessages(context_.State);
    cmdClearMessages->setEnabled(false);
}

void frmOptions::cmdResetClick()
{
    // ClearAll may ask the user. When it returns false, the dialog keeps its controls and buttons
    // as they were.
    if (!ClearAll(context_.State, context_.Ask))
        return;
    for (QPushButton* button : {cmdReset, cmdClearRecent, cmdClearMessages})
        button->setEnabled(false);
    // The controls are refilled from the cleared settings, and the list is refilled from the
    // reloaded table.
    FillControls(ReadPreferences(context_.State.SettingsXml));
    LoadTemplateListbox();
}

void frmOptions::cmdAddTemplateClick()
{
    // The editor check repeats the button's enabled state, and MayAddTemplate can still refuse.
    if (!context_.Wizards.EditTemplate || !MayAddTemplate(context_))
        return;
    // TemplateFile is set before the editor runs: "NEW" here, the template's path in Edit. The
    // list reload afterwards also leaves no row chosen.
    context_.State.Dialogs.TemplateFile = "NEW";
    context_.Wizards.EditTemplate();
    LoadTemplateListbox();
}

void frmOptions::cmdEditTemplateClick()
{
    const int index = ChosenTemplate();
    // The chosen index is checked again at the click, because the selection can change while the
    // button stays enabled.
    if (index < 0 || !context_.Wizards.EditTemplate || !MayEditTemplate(context_, index))
        return;
    context_.State.Dialogs.TemplateFile =
        context_.State.Templates.TemplateList[static_cast<std::size_t>(index)].TemplatePath;
    context_.Wizards.EditTemplate();
    LoadTemplateListbox();
}

void frmOptions::cmdRemoveClick()
{
    const int index = ChosenTemplate();
    // The list is reloaded only when DeleteTemplate reports that it deleted the template.
    if (index >= 0 && DeleteTemplate(context_, index))
        LoadTemplateListbox();
}

void frmOptions::cmdOKClick()
{
    // The value is built fresh from the controls, so any field no control sets keeps its default.
    Preferences preferences;
    preferences.Splash = chkSplash->isChecked();
    preferences.CheckICO = chkICO->isChecked();
    preferences.CheckCUR = chkCUR->isChecked();
    preferences.CheckANI = chkANI->isChecked();
    preferences.ExportBackcolor = backgroundColor_;
    // An empty combo choice (-1) is stored as 0.
    preferences.BlankIcon = std::max(0, cboNew->currentIndex());
    preferences.Startup = optLoad->isChecked() ? 1 : optCreateIcon->isChecked() ? 2 : 0;
    // The order matters: the XML is written first, the files are saved from it, and then the main
    // window reloads its recent list, which Clear Recent may have emptied.
    WritePreferences(preferences, context_.State.SettingsXml);
    SavePreferenceFiles(context_.State);
    context_.View.LoadRecentList();
    accept();
}

} // namespace glimworth

/*
 * Drives the Preferences dialog, frmOptions, on a ShellFixture that has one built-in template and
 * one user template on disk. The controls are filled from state.SettingsXml when the dialog is
 * constructed, so tests set settings before building it. They then call the click handlers
 * directly and read back either the in-memory settings or, through Stored, the settings file that
 * OK writes. Answers are queued on questions before each handler that opens a message box or
 * colour dialog.
 */
#include "glimworth/shell/ui/frm_options.h"

#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/services/xml_store.h"
#include "shell/shell_fixture.h"

namespace glimworth::test {
namespace {

struct PreferencesWindow : ShellFixture {
    PreferencesWindow()
    {
        // One template in each folder gives lstTemplates two rows. Row 0 is the built-in one, as
        // the refusal checks below show.
        WriteTemplate(true, "Windows Vista", "16,16,4,0\n");
        WriteTemplate(false, "Mine", "32,32,4,0\n");
    }
    // A setting's text in the settings file.
    std::string Stored(const std::string& key) const { return SettingIn(TempFolder::Read(state.SettingsFile), key); }
    static void Choose(QListWidget* list, int row)
    {
        // Makes the row both current and selected, as a user's choice would.
        list->setCurrentRow(row);
        list->item(row)->setSelected(true);
    }
};

TEST_F(PreferencesWindow, WithoutSettingsShowsTheDefaultsAndOKWritesThem)
{
    frmOptions dialog(nullptr, context);
    EXPECT_EQ(dialog.windowTitle(), "Preferences");
    EXPECT_EQ(dialog.BackgroundColor(), RGB(255, 255, 255));
    EXPECT_TRUE(dialog.optNewForm->isChecked());
    // BlankIcon stores the combo's index, so the default "0" shows the first entry, "32 x 32
    // Alpha", out of six.
    EXPECT_EQ(dialog.cboNew->count(), 6);
    EXPECT_EQ(dialog.cboNew->currentText(), "32 x 32 Alpha");
    for (QCheckBox* ticked : {dialog.chkSplash, dialog.chkICO, dialog.chkCUR, dialog.chkANI})
        EXPECT_TRUE(ticked->isChecked());
    // The templates page stays hidden until the second tab is current, and then the general page
    // hides.
    EXPECT_FALSE(dialog.picTemplates->isVisibleTo(&dialog));
    dialog.Tabs->setCurrentIndex(1);
    EXPECT_TRUE(dialog.picTemplates->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.picGeneral->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.lstTemplates->count(), 2);

    // OK writes every default into the settings file and reloads the main window's recent list
    // once. The messages document is empty, so it is not saved.
    dialog.cmdOKClick();
    ExpectDefaultPreferencesIn(TempFolder::Read(state.SettingsFile));
    EXPECT_FALSE(std::filesystem::exists(state.MessagesFile)) << "an empty messages document is not written";
    EXPECT_EQ(view.RecentListLoads, 1);
}

TEST_F(PreferencesWindow, OKStoresTheChangedChoices)
{
    // Startup "1" checks optLoad when the dialog is built. Once optCreateIcon is chosen, OK stores
    // "2", so the stored value follows the radio buttons and not the value that was read.
    SetXMLString("Settings\\Startup", "1", state.SettingsXml);
    SetXMLString("Settings\\CheckCUR", "False", state.SettingsXml);
    frmOptions dialog(nullptr, context);
    EXPECT_TRUE(dialog.optLoad->isChecked());
    EXPECT_FALSE(dialog.chkCUR->isChecked());

    dialog.cboNew->setCurrentIndex(4);
    dialog.chkCUR->setChecked(true);
    dialog.chkANI->setChecked(false);
    dialog.chkSplash->setChecked(false);
    dialog.optCreateIcon->setChecked(true);
    // Queues a cancelled colour dialog and then one that picks a colour. The two clicks below use
    // them in that order.
    questions.CancelColor().ChooseColor(RGB(10, 20, 30));
    dialog.cmdBackgroundColorClick();
    EXPECT_EQ(dialog.BackgroundColor(), RGB(255, 255, 255)) << "Cancel keeps the colour";
    dialog.cmdBackgroundColorClick();
    EXPECT_EQ(questions.AskedOf<ColorDialogRequest>().at(0).Title, "Pick Color");
    dialog.cmdOKClick();
    EXPECT_EQ(Stored("BlankIcon"), "4");
    EXPECT_EQ(Stored("CheckCUR"), "True");
    EXPECT_EQ(Stored("CheckANI"), "False");
    EXPECT_EQ(Stored("Splash"), "0");
    EXPECT_EQ(Stored("Startup"), "2");
    EXPECT_EQ(Stored("ExportBackcolor"), std::to_string(RGB(10, 20, 30)));
}

TEST_F(PreferencesWindow, ClearButtonsActAtOnceAndCancelWritesNothing)
{
    SetXMLString("Settings\\RecentFile1", "/icons/a.ico", state.SettingsXml);
    SetXMLString("Messages\\DeleteIcon", "True", state.MessagesXml);
    SaveXMLFile(state.SettingsXml, state.SettingsFile);
    SaveXMLFile(state.MessagesXml, state.MessagesFile);
    {
        frmOptions dialog(nullptr, context);
        // Clear Recent edits the in-memory settings at once and disables its own button. reject
        // does not undo this, and the file keeps the old entry.
        dialog.cmdClearRecentClick();
        EXPECT_FALSE(dialog.cmdClearRecent->isEnabled());
        dialog.reject();
        EXPECT_EQ(Setting("RecentFile1"), "");
        EXPECT_EQ(Stored("RecentFile1"), "/icons/a.ico") << "written when the editor saves its settings";
    }

    frmOptions dialog(nullptr, context);
    dialog.optLoad->setChecked(true);
    // Clear All asks first. A No answer leaves both files and the button enabled.
    questions.AnswerMessageBox(AnswerNo);
    dialog.cmdResetClick();
    EXPECT_TRUE(std::filesystem::exists(state.SettingsFile)) << "Clear All asks first";
    EXPECT_TRUE(dialog.cmdReset->isEnabled());

    questions.AnswerMessageBox(AnswerYes);
    // A Yes answer deletes both files, empties both documents, disables all three clear buttons
    // and refills the controls with defaults. The reject that follows writes nothing back.
    dialog.cmdResetClick();
    EXPECT_FALSE(std::filesystem::exists(state.SettingsFile));
    EXPECT_FALSE(std::filesystem::exists(state.MessagesFile));
    EXPECT_EQ(state.SettingsXml, "");
    EXPECT_EQ(state.MessagesXml, "");
    for (QPushButton* button : {dialog.cmdReset, dialog.cmdClearRecent, dialog.cmdClearMessages})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(dialog.optNewForm->isChecked()) << "the controls show the defaults again";
    EXPECT_EQ(dialog.cboNew->count(), 6);
    EXPECT_EQ(dialog.lstTemplates->count(), 2);
    dialog.reject();
    EXPECT_FALSE(std::filesystem::exists(state.SettingsFile));
}

TEST_F(PreferencesWindow, TemplateCommandsNeedAChoiceAndRefuseBuiltInTemplates)
{
    frmOptions dialog(nullptr, context);
    // Remove and Edit wait for a chosen template. Add stays disabled while
    // context.Wizards.EditTemplate is unset.
    EXPECT_FALSE(dialog.cmdRemove->isEnabled()) << "no template chosen";
    EXPECT_FALSE(dialog.cmdEditTemplate->isEnabled());
    EXPECT_FALSE(dialog.cmdAddTemplate->isEnabled()) << "no template editor yet";

    // Row 0 is the built-in template, so Remove answers with a refusal and the list keeps both
    // rows.
    Choose(dialog.lstTemplates, 0);
    EXPECT_TRUE(dialog.cmdRemove->isEnabled());
    questions.AnswerMessageBox(AnswerOK);
    dialog.cmdRemoveClick();
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().back().Text, "This template cannot be deleted.");
    EXPECT_EQ(dialog.lstTemplates->count(), 2);

    Choose(dialog.lstTemplates, 1);
    // Row 1 is the user's template. A Yes answer deletes its .ini file and reloads the list
    // without a current choice.
    questions.AnswerMessageBox(AnswerYes);
    dialog.cmdRemoveClick();
    EXPECT_EQ(dialog.lstTemplates->count(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.File("data/Templates/Mine.ini")));
    EXPECT_FALSE(dialog.cmdRemove->isEnabled()) << "the list starts without a choice again";
}

TEST_F(PreferencesWindow, AMouseClickOnATemplateEnablesEditAndDelete)
{
    // An empty editor hook is enough to enable the commands. The dialog is shown so that clicks
    // reach the list's viewport.
    context.Wizards.EditTemplate = [] {};
    frmOptions dialog(nullptr, context);
    dialog.Tabs->setCurrentIndex(1);
    dialog.show();
    QListWidget* list = dialog.lstTemplates;
    // The built-in template too: its commands answer with a refusal.
    for (int row : {1, 0}) {
        // Clicks the centre of the row's rectangle in viewport coordinates. Row 1 goes first, so
        // each click changes the current row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        EXPECT_EQ(list->currentRow(), row);
        EXPECT_TRUE(dialog.cmdEditTemplate->isEnabled()) << row;
        EXPECT_TRUE(dialog.cmdRemove->isEnabled()) << row;
    }
}

TEST_F(PreferencesWindow, TheTemplateEditorAddsAndEditsThroughItsHook)
{
    std::vector<std::string> edited;
    // The hook records state.Dialogs.TemplateFile, which is "NEW" for Add and the chosen
    // template's path for Edit. On Add it writes a new user template, so the reloaded list grows
    // to three.
    context.Wizards.EditTemplate = [&] {
        edited.push_back(state.Dialogs.TemplateFile);
        if (state.Dialogs.TemplateFile == "NEW")
            WriteTemplate(false, "Added", "48,48,4,0\n");
    };
    frmOptions dialog(nullptr, context);
    EXPECT_TRUE(dialog.cmdAddTemplate->isEnabled());
    dialog.cmdAddTemplateClick();
    EXPECT_EQ(dialog.lstTemplates->count(), 3);

    // After the reload, row 0 is still the built-in template and row 2 is the user's "Mine".
    Choose(dialog.lstTemplates, 0);
    questions.AnswerMessageBox(AnswerOK);
    dialog.cmdEditTemplateClick();
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().back().Text, "This template cannot be edited.");
    Choose(dialog.lstTemplates, 2);
    dialog.cmdEditTemplateClick();
    EXPECT_EQ(edited, (std::vector<std::string>{"NEW", folder.File("data/Templates/Mine.ini")}));

    for (int i = 0; i < 15; ++i)
        WriteTemplate(false, "Z" + std::to_string(10 + i), "16,16,4,0\n");
    frmOptions full(nullptr, context);
    questions.AnswerMessageBox(AnswerOK);
    // With that many templates listed, Add answers with a message box that takes the queued OK,
    // and the hook is not called.
    full.cmdAddTemplateClick();
    EXPECT_EQ(edited.size(), 2u) << "seventeen listed already: the editor does not open";
}

} // namespace
} // namespace glimworth::test

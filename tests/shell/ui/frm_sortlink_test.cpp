/*
 * Tests the file-type registration dialog, which has three pages and does its work only on the
 * last Next. Next moves from the register page to the online page and then to the help page. Only
 * the Next on the help page writes registry classes, calls the notifier and stores the Check
 * settings. Closing early leaves registry, notifier and settings untouched. The fixture builds the
 * dialog against the shared shell context. Registered reads back what the dialog wrote.
 */
#include "glimworth/shell/ui/frm_sortlink.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"
#include "glimworth/shell/registry_procedures.h"
#include "shell/shell_fixture.h"

namespace glimworth::test {
namespace {

struct FileTypesDialog : ShellFixture {
    frmSortlink dialog{context, QPixmap()};

    bool Registered(const std::string& extension) const
    {
        // A missing key reads as the empty default, so only a non-empty value under the per-user
        // class key counts as registered.
        return !GetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\." + extension, "").empty();
    }
};

TEST_F(FileTypesDialog, StepsThroughThreePagesAndActsOnlyOnTheLast)
{
    EXPECT_EQ(dialog.windowTitle(), "Register File Types");
    EXPECT_EQ(dialog.cmdNext->text(), "&Next >");
    EXPECT_TRUE(dialog.cmdNext->isDefault());
    // The defaults tick every file type and both checks, but leave help unticked.
    for (QCheckBox* ticked : {dialog.chkICO, dialog.chkANI, dialog.chkCUR, dialog.chkCheck, dialog.chkOnline})
        EXPECT_TRUE(ticked->isChecked()) << ticked->objectName().toStdString();
    EXPECT_FALSE(dialog.chkHelp->isChecked());

    dialog.show();
    EXPECT_TRUE(dialog.picRegister->isVisible());
    dialog.cmdNextClick();
    EXPECT_TRUE(dialog.picOnline->isVisible());
    EXPECT_FALSE(dialog.picRegister->isVisible());
    dialog.cmdNextClick();
    EXPECT_TRUE(dialog.picHelp->isVisible());
    // After two Nexts the dialog is on its last page, and still nothing has been written.
    EXPECT_FALSE(Registered("ico")) << "nothing before the last Next";
    EXPECT_TRUE(opener.Opened.empty());

    // Unticking ANI, the check and online before the final Next should leave ANI unregistered,
    // store CheckANI as "0" and open no page.
    dialog.chkANI->setChecked(false);
    dialog.chkCheck->setChecked(false);
    dialog.chkOnline->setChecked(false);
    dialog.cmdNextClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Registered("ico") && Registered("cur"));
    EXPECT_FALSE(Registered("ani"));
    // With ICO and CUR ticked, this path is expected to reach the notifier twice.
    EXPECT_EQ(notifier.Calls, 2);
    EXPECT_EQ(GetXMLString("Settings\\CheckANI", state.SettingsXml, ""), "0");
    EXPECT_TRUE(opener.Opened.empty());
}

// Closing after one Next must leave the settings XML exactly empty, not merely free of
// registrations.
TEST_F(FileTypesDialog, ClosingBeforeTheLastPageDoesNothing)
{
    dialog.show();
    dialog.cmdNextClick();
    dialog.close();
    EXPECT_FALSE(Registered("ico"));
    EXPECT_EQ(notifier.Calls, 0);
    EXPECT_EQ(state.SettingsXml, "");
    EXPECT_TRUE(opener.Opened.empty());
}

} // namespace
} // namespace glimworth::test

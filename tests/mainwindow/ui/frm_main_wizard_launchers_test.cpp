/*
 * Checks that each Tools menu entry opens its wizard dialog, identified by object name. A modal
 * hook records the dialog that appears and rejects it, so `trigger()` returns and the loop goes on
 * to the next pair.
 */
#include <QAction>
#include <QDialog>
#include <gtest/gtest.h>

#include "glimworth/mainwindow/ui/frm_main.h"
#include "support/scripted_questions.h"
#include "support/ui/main_window_fixture.h"
#include "support/ui/modal.h"

using namespace glimworth;

using WizardLaunchers = test::EditorWindowFixture;

TEST_F(WizardLaunchers, TheToolsMenuOpensTheWizards)
{
    // Questions are wired in before any wizard is opened.
    window.SetQuestions(questions);
    const std::pair<const char*, const char*> launchers[] = {
        {"mnuCreateFolderIcon", "frmFolder"}, {"mnuFolder", "frmFolder"}, {"mnuFavicon", "frmFavicon"}};
    for (const auto& [action, form] : launchers) {
        QAction* launcher = Action(action);
        ASSERT_TRUE(launcher->isEnabled()) << action;
        std::string opened;
        // The hook is installed before the trigger because the dialog runs modally and `trigger()`
        // would not return until it closed.
        WhenModal<QDialog>([&opened](QDialog& dialog) {
            opened = dialog.objectName().toStdString();
            dialog.reject();
        });
        launcher->trigger();
        EXPECT_EQ(opened, form) << action;
    }
}

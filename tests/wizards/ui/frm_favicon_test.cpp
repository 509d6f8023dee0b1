/*
 * Checks that the favicon dialog starts with a default link line, copies whatever the line box
 * then holds to the clipboard, saves favicon.ico into the given folder after one OK answer, and is
 * accepted when closed.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "glimworth/wizards/ui/frm_favicon.h"
#include "wizard_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

TEST_F(WizardFixture, FaviconCopiesTheEditedLineAndSaves)
{
    AddFilledImage(16, 16, 32);
    const std::string desktop = folder.File("Desktop");
    std::filesystem::create_directory(desktop);
    frmFavicon wizard(Context(), desktop, QPixmap());
    EXPECT_EQ(wizard.txtCode->text(), "<link rel=\"shortcut icon\" href=\"/favicon.ico\"/>");
    wizard.txtCode->setText("<link rel=\"icon\" href=\"/favicon.ico\">");
    wizard.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "<link rel=\"icon\" href=\"/favicon.ico\">");
    // Save shows one message box, answered with OK.
    questions.AnswerMessageBox(AnswerOK);
    wizard.cmdSave->click();
    EXPECT_TRUE(std::filesystem::exists(desktop + "/favicon.ico"));
    wizard.cmdClose->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

/*
 * Tests the start dialog. It switches among the welcome, icon, cursor and open trays. It chooses
 * between templates and custom sizes, and checks the size boxes when editing ends and again on
 * Create. It records the Startup setting and lists recent files. Its links and image buttons light
 * up and act when clicked. The fixture writes two built-in templates and loads them into
 * state.Templates before any dialog is built, because the dialog reads them when it is
 * constructed. IconFile writes real ICO files with the editor's own writer, so the recent list has
 * files to find and open.
 */
#include "glimworth/shell/ui/frm_startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/services/template_loader.h"
#include "glimworth/services/xml_store.h"
#include "glimworth/services/program_version.h"
#include "glimworth/shell/version_texts.h"
#include "glimworth/shell/ui/shell_controls.h"
#include "glimworth/services/web_pages.h"
#include "glimworth/shell/start_dialog_commands.h"
#include "shell/shell_fixture.h"

namespace glimworth::test {
namespace {

struct StartDialogWindow : ShellFixture {
    StartDialogWindow()
    {
        WriteTemplate(true, "Favicon", "16,16,3,0\n32,32,3,0\n");
        WriteTemplate(true, "Windows Vista", "16,16,4,0\n256,256,4,1\n");
        ReloadTemplates();
    }
    void ReloadTemplates()
    {
        LoadTemplates(state.Templates, questions, context.BuiltInTemplatesFolder, context.UserTemplatesFolder);
    }
    // The "(none)" default lets a test tell an unwritten setting apart from a stored "0".
    std::string Startup() const { return GetXMLString("Settings\\Startup", state.SettingsXml, "(none)"); }
    // A one-image icon file written by the editor itself.
    std::string IconFile(const std::string& name)
    {
        // A separate EditorState keeps the fixture's own document untouched. AddImage(15, 15, …)
        // yields the MaxX of 15 checked when the file is reopened.
        EditorState other;
        other.Document.AddImage(15, 15, 24, 0);
        DocumentView nowhere;
        const std::string path = folder.File(name);
        EXPECT_TRUE(WriteICOFile(other, nowhere, path).Ok());
        return path;
    }
};

TEST_F(StartDialogWindow, OpensOnTheWelcomeWithTheTemplatesAndTheVersion)
{
    // Index 1 of the two loaded templates is "Windows Vista", which is what the combo shows once
    // the dialog is built.
    view.ChosenTemplate = 1;
    frmStartup dialog(nullptr, context);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Welcome to Tarnwick Glimworth!");
    EXPECT_TRUE(dialog.picWelcome->isVisible());
    EXPECT_EQ(dialog.lblVersion->text().toStdString(), "Version " + VersionText());
    ASSERT_EQ(dialog.cboTemplates->count(), 2);
    EXPECT_EQ(dialog.cboTemplates->currentText(), "Windows Vista");
    EXPECT_TRUE(dialog.optTemplate->isChecked());
    EXPECT_FALSE(dialog.cboWidth->isEnabled());
    EXPECT_EQ(dialog.cboColors->currentText(), "Alpha");
    EXPECT_TRUE(dialog.chkStartup->isChecked());
    // context.Wizards.ConvertPicture is unset here. The last test sets it before construction to
    // enable this button.
    EXPECT_FALSE(dialog.imgConvert->isEnabled()) << "no wizard yet";

    // Choosing custom enables the size boxes and disables the template combo.
    dialog.optCustom->setChecked(true);
    EXPECT_TRUE(dialog.cboWidth->isEnabled());
    EXPECT_FALSE(dialog.cboTemplates->isEnabled());

    dialog.ShowIconPage();
    EXPECT_TRUE(dialog.picIconTray->isVisible());
    dialog.ShowCursorPage();
    // The cursor page hides all three trays and shows only the cursor choices.
    EXPECT_FALSE(dialog.picIconTray->isVisible() || dialog.picOpenTray->isVisible() || dialog.picWelcome->isVisible());
    EXPECT_TRUE(dialog.imgCUR->isVisible());
    dialog.DoOpen();
    EXPECT_TRUE(dialog.picOpenTray->isVisible());
    // With no recent files, the open tray shows picRecent instead of a list.
    EXPECT_TRUE(dialog.picRecent->isVisible()) << "(no recent files)";
}

TEST_F(StartDialogWindow, WithoutTemplatesTheCustomIconIsPreselected)
{
    // An empty table disables the template option, so custom is preselected with its boxes
    // enabled.
    state.Templates = TemplateTable{};
    frmStartup dialog(nullptr, context);
    EXPECT_FALSE(dialog.optTemplate->isEnabled());
    EXPECT_TRUE(dialog.optCustom->isChecked());
    EXPECT_TRUE(dialog.cboColors->isEnabled());
    EXPECT_FALSE(dialog.cboTemplates->isEnabled());
}

TEST_F(StartDialogWindow, SizeBoxesFallBackToTheirLastAcceptedTextAlsoWhenCreating)
{
    frmStartup dialog(nullptr, context);
    dialog.optCustom->setChecked(true);
    // "300" is above the accepted 256, "0" is below the accepted 1 and "abc" is no number, so each
    // one reverts to "32", the last accepted text.
    for (const char* bad : {"300", "0", "abc"}) {
        dialog.cboWidth->setCurrentText(bad);
        // setCurrentText does not end editing, so the signal is emitted by hand to run the check.
        emit dialog.cboWidth->lineEdit()->editingFinished();
        EXPECT_EQ(dialog.cboWidth->currentText(), "32") << bad;
    }
    dialog.cboWidth->setCurrentText("1");
    emit dialog.cboWidth->lineEdit()->editingFinished();
    dialog.cboWidth->setCurrentText("256");
    emit dialog.cboWidth->lineEdit()->editingFinished();
    EXPECT_EQ(dialog.cboWidth->currentText(), "256");

    // Enter presses Create while a bad height is still being typed.
    dialog.cboHeight->setCurrentText("999");
    dialog.cboColors->setCurrentIndex(2);
    dialog.show();
    // Create must run the same check on the height box as editing does. The image it creates comes
    // from width 256 and the height's fallback, not from 999.
    dialog.cmdOK->click();
    ASSERT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.Info(0), (IconImageInfo{31, 255, 8, 0, 0}));
    // Index 2 follows the two templates and stands for Custom.
    EXPECT_EQ(view.SelectedTemplates, std::vector<int>{2}) << "Custom";
    EXPECT_FALSE(dialog.isVisible());
    // With chkStartup ticked as by default, Create stores "0". Unticked, it stores "2", as the
    // next test shows.
    EXPECT_EQ(Startup(), "0");
}

TEST_F(StartDialogWindow, CreatingFromATemplateAndClosingStoreTheStartupChoice)
{
    {
        frmStartup dialog(nullptr, context);
        dialog.cboTemplates->setCurrentIndex(1);
        dialog.chkStartup->setChecked(false);
        dialog.cmdOKClick();
        // The Vista template has two lines, so the new document ends at image 1.
        EXPECT_EQ(state.Document.LastIcon, 1);
        EXPECT_EQ(state.Document.Info(1).Compressed, 1);
        EXPECT_EQ(Startup(), "2");
    }
    // A second dialog is built after the first is destroyed. Its Close overwrites the stored "2"
    // with "0" and leaves the document as it is.
    frmStartup closed(nullptr, context);
    closed.show();
    closed.cmdClose->click();
    EXPECT_EQ(Startup(), "0");
    EXPECT_EQ(state.Document.LastIcon, 1) << "Close keeps the document";
}

TEST_F(StartDialogWindow, RecentFilesThatExistAreListedAndOpen)
{
    const std::string second = IconFile("second file with a long name.ico");
    // RecentFile1 names a file that does not exist, so only RecentFile2 is listed.
    SetXMLString("Settings\\RecentFile1", folder.File("gone.ico"), state.SettingsXml);
    SetXMLString("Settings\\RecentFile2", second, state.SettingsXml);
    frmStartup dialog(nullptr, context);
    ASSERT_EQ(dialog.lstRecent->count(), 1);
    // The title drops the extension and is cut to 13 characters followed by "...".
    EXPECT_EQ(dialog.lstRecent->item(0)->text(), "second file w...");
    EXPECT_FALSE(dialog.lstRecent->item(0)->icon().isNull());
    // A non-empty list hides the "(no recent files)" picture.
    EXPECT_FALSE(dialog.picRecent->isVisibleTo(&dialog));

    dialog.show();
    dialog.OpenRecent(0);
    EXPECT_FALSE(dialog.isVisible()) << "closed before the file opens";
    EXPECT_EQ(state.Document.FileName, second);
    EXPECT_EQ(state.Document.Info(0).MaxX, 15);
    dialog.OpenRecent(-1);
    dialog.OpenRecent(3);
}

TEST_F(StartDialogWindow, RecentTitlesAreShownWholeInLinedUpCells)
{
    // Wide non-ASCII letters, a one-letter name and wide W glyphs test that every title fits its
    // cell.
    const std::vector<std::string> paths = {IconFile("ÄÖÜäöüÄÖÜäöüÄÖÜ.ico"), IconFile("a.ico"),
                                            IconFile("WWWWWWWWWWW.ico")};
    for (std::size_t i = 0; i < paths.size(); ++i)
        SetXMLString("Settings\\RecentFile" + std::to_string(i + 1), paths[i], state.SettingsXml);
    frmStartup dialog(nullptr, context);
    dialog.show();
    dialog.DoOpen();
    QListWidget* list = dialog.lstRecent;
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    ASSERT_EQ(list->count(), 3);
    // The focus-frame margin plus one pixel is taken off each side of the cell before the text
    // width is compared.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < list->count(); ++row) {
        const QString shown = list->item(row)->text();
        EXPECT_EQ(shown.toStdString(), RecentTitle(paths[static_cast<std::size_t>(row)]));
        EXPECT_GE(list->visualItemRect(list->item(row)).width() - 2 * textMargin,
                  list->fontMetrics().horizontalAdvance(shown))
            << shown.toStdString();
    }
    // Cells of one width: a short title stands a whole cell further on, on the same line.
    const QRect longCell = list->visualItemRect(list->item(0));
    const QRect shortCell = list->visualItemRect(list->item(1));
    EXPECT_EQ(shortCell.top(), longCell.top());
    // All cells share the grid width, so the centres of neighbouring cells lie exactly one grid
    // width apart on one row.
    EXPECT_EQ(shortCell.center().x() - longCell.center().x(), list->gridSize().width());
}

TEST_F(StartDialogWindow, LinksAndPageButtonsLightUpUnderTheMouse)
{
    frmStartup dialog(nullptr, context);
    // When the mouse enters, lblOpen turns to the tutorial link's idle orange and the tutorial
    // link turns a brighter orange. Leaving restores the idle colour.
    EXPECT_EQ(dialog.lblOpen->CurrentColor(), QColor(0x40, 0x40, 0x40));
    EXPECT_EQ(dialog.lblTutorial->CurrentColor(), QColor(192, 64, 0));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(dialog.lblOpen, &enter);
    QApplication::sendEvent(dialog.lblTutorial, &enter);
    EXPECT_EQ(dialog.lblOpen->CurrentColor(), QColor(192, 64, 0));
    EXPECT_EQ(dialog.lblTutorial->CurrentColor(), QColor(255, 128, 0));
    QApplication::sendEvent(dialog.lblOpen, &leave);
    EXPECT_EQ(dialog.lblOpen->CurrentColor(), QColor(0x40, 0x40, 0x40));

    QApplication::sendEvent(dialog.imgIcon, &enter);
    EXPECT_TRUE(dialog.imgIcon->FrameShown());
    QApplication::sendEvent(dialog.imgIcon, &leave);
    EXPECT_FALSE(dialog.imgIcon->FrameShown());
    QApplication::sendEvent(dialog.imgConvert, &enter);
    // A disabled image button shows no hover frame.
    EXPECT_FALSE(dialog.imgConvert->FrameShown()) << "disabled without a wizard";
}

TEST_F(StartDialogWindow, CursorsLinksAndTheBrowserCloseOrStayAsTheyShould)
{
    frmStartup dialog(nullptr, context);
    dialog.show();
    // Emitting Clicked directly bypasses mouse handling. Both links open pages and keep the dialog
    // open.
    emit dialog.lblTutorial->Clicked();
    emit dialog.lblUpdate->Clicked();
    EXPECT_TRUE(dialog.isVisible()) << "the links keep the dialog";
    ASSERT_EQ(opener.Opened.size(), 2u);
    EXPECT_EQ(opener.Opened[1], ActionPage("update"));

    // Even when the format question is cancelled, the cursor button closes the dialog and stores
    // Startup "0".
    questions.CancelFormat();
    emit dialog.imgANI->Clicked();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Startup(), "0");
    EXPECT_EQ(questions.AskedOf<FormatRequest>().size(), 1u);

    frmStartup browsing(nullptr, context);
    browsing.show();
    // Cancelling the file dialog still leaves the start dialog closed.
    questions.CancelFileDialog();
    emit browsing.lblOpen->Clicked();
    EXPECT_FALSE(browsing.isVisible());
    EXPECT_EQ(questions.AskedOf<FileDialogRequest>().size(), 1u);
}

TEST_F(StartDialogWindow, ConvertImageOpensTheWizardOnceThereIsOne)
{
    bool converted = false;
    // The callback is set before construction, because the dialog decides whether to enable
    // imgConvert when it is built.
    context.Wizards.ConvertPicture = [&] { converted = true; };
    frmStartup dialog(nullptr, context);
    EXPECT_TRUE(dialog.imgConvert->isEnabled());
    dialog.show();
    emit dialog.imgConvert->Clicked();
    EXPECT_TRUE(converted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace glimworth::test

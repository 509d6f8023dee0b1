/*
 * Tests frmEditTemplate and EditTemplate, the editor for template files. Each line in those files
 * holds four comma-separated numbers ending in CRLF: the first two are the sizes, the last is the
 * compression flag. SetUp points XDG_DATA_HOME at the test folder so GetTemplatesFolder resolves
 * inside it, and sets TemplateFile to NEW. OK writes the rows to the named file and records its
 * full path in TemplateFile; Cancel writes nothing.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "glimworth/services/data_folders.h"
#include "glimworth/wizards/ui/frm_edit_template.h"
#include "support/ui/pointer_input.h"
#include "support/ui/wheel_steps.h"
#include "wizard_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

struct TemplateEditor : WizardFixture {
    void SetUp() override
    {
        ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
        // Read after XDG_DATA_HOME is set; the path ends in a separator, as file names are
        // appended to it directly.
        templates = GetTemplatesFolder();
        state.Dialogs.TemplateFile = "NEW";
    }
    std::string templates;
};

// A new template is called New Template and holds one uncompressed 32 x 32 Alpha row, which OK
// writes as a single line.
TEST_F(TemplateEditor, ANewTemplateIsOneAlphaRow)
{
    frmEditTemplate editor(Context(), {});
    EXPECT_EQ(editor.txtTemplateName->text(), "New Template");
    ASSERT_EQ(editor.RowSet().size(), 1u);
    EXPECT_EQ(editor.RowSet()[0].lblSize->text(), "32 x 32");
    EXPECT_EQ(editor.RowSet()[0].cboColor->currentText(), "Alpha");
    EXPECT_EQ(editor.RowSet()[0].cboCompressed->currentText(), "No");
    editor.cmdOK->click();
    EXPECT_EQ(TempFolder::Read(templates + "New Template.ini"), "32,32,4,0\r\n");
    EXPECT_EQ(state.Dialogs.TemplateFile, templates + "New Template.ini");
}

TEST_F(TemplateEditor, RefusedNamesKeepTheFormOpen)
{
    frmEditTemplate editor(Context(), {});
    // Empty, blank, slash-containing and dot-leading names each bring the same message and leave
    // the dialog not accepted, with nothing written.
    for (const char* name : {"", "  ", "a/b", ".x"}) {
        questions.AnswerMessageBox(AnswerOK);
        editor.txtTemplateName->setText(name);
        editor.cmdOK->click();
        EXPECT_EQ(editor.result(), QDialog::Rejected) << name;
    }
    EXPECT_EQ(questions.Transcript().back(),
              "message box: Please enter a name for the template.  It cannot be empty, contain \"/\" or begin with \".\".");
    EXPECT_TRUE(std::filesystem::is_empty(templates));

    // The existing file is written through TempFolder, which takes a path relative to its own
    // root.
    folder.Write(std::filesystem::path(templates).lexically_relative(folder.Path()).string() + "Mine.ini", "16,16,1,0\r\n");
    // Surrounding spaces are trimmed, so the name collides with Mine.ini: No keeps the old file,
    // Yes overwrites it with the form's one row.
    editor.txtTemplateName->setText(" Mine ");
    questions.AnswerMessageBox(AnswerNo);
    editor.cmdOK->click();
    EXPECT_EQ(questions.Transcript().back(), "message box: A template named \"Mine\" already exists.  Do you want to replace it?");
    EXPECT_EQ(TempFolder::Read(templates + "Mine.ini"), "16,16,1,0\r\n");
    questions.AnswerMessageBox(AnswerYes);
    editor.cmdOK->click();
    EXPECT_EQ(TempFolder::Read(templates + "Mine.ini"), "32,32,4,0\r\n");
}

TEST_F(TemplateEditor, SeventyLinesOpenAsSixtyFiveRows)
{
    std::string text;
    for (int line = 1; line <= 70; ++line)
        text += std::to_string(line) + "," + std::to_string(line) + ",1,0\r\n";
    state.Dialogs.TemplateFile = folder.Write("Long.ini", text);
    // The first 65 lines: everything before the line that starts 66,66.
    const std::string first65 = text.substr(0, text.find("66,66"));
    // EditTemplate shows the editor modally, so the checks are queued on a zero-delay timer and
    // run once it is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* editor = qobject_cast<frmEditTemplate*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->RowSet().size(), 65u);
        // A template opened from a file keeps its name box disabled; with 65 rows Add is disabled
        // and the bar enabled.
        EXPECT_FALSE(editor->txtTemplateName->isEnabled());
        EXPECT_EQ(editor->txtTemplateName->text(), "Long");
        EXPECT_TRUE(editor->scrItems->isEnabled());
        EXPECT_FALSE(editor->cmdAddIcon->isEnabled()) << "at most 65 rows";
        editor->cmdOK->click();
    });
    EXPECT_TRUE(EditTemplate(Context(), nullptr));
    EXPECT_EQ(TempFolder::Read(folder.File("Long.ini")), first65);
}

TEST_F(TemplateEditor, RowsEditMoveAndCancel)
{
    const std::string path = folder.Write("Three.ini", "16,16,1,0\r\n32,32,4,0\r\n256,256,4,1\r\n");
    state.Dialogs.TemplateFile = path;
    frmEditTemplate editor(Context(), {{16, 16, 1, 0}, {32, 32, 4, 0}, {256, 256, 4, 1}});
    EXPECT_EQ(editor.RowSet()[2].lblCompressed->text(), "Yes");
    EXPECT_FALSE(editor.scrItems->isEnabled());
    QLineEdit* width = editor.RowSet()[0].txtWidth;
    // Of the three widths typed in turn, only the end result is checked: 12.5 is cut to 12.
    for (const char* typed : {"300", "abc", "12.5"}) {
        width->setText(typed);
        emit width->editingFinished();
    }
    EXPECT_EQ(editor.RowSet()[0].lblSize->text(), "12 x 16");
    // Move Down takes the selected first row to second place and keeps it selected. Delete then
    // removes it, so 256 x 256 becomes the second of two rows.
    editor.cmdMoveDown->click();
    EXPECT_EQ(editor.Rows().Selected(), 1);
    editor.cmdDeleteIcon->click();
    EXPECT_EQ(editor.RowSet().size(), 2u);
    EXPECT_EQ(editor.RowSet()[1].lblSize->text(), "256 x 256");
    // Ten added rows enable the scroll bar, which stays at 0.
    for (int i = 0; i < 10; ++i)
        editor.cmdAddIcon->click();
    EXPECT_TRUE(editor.scrItems->isEnabled());
    EXPECT_EQ(editor.scrItems->value(), 0);
    // Cancel leaves the file as it was.
    editor.cmdCancel->click();
    EXPECT_EQ(TempFolder::Read(path), "16,16,1,0\r\n32,32,4,0\r\n256,256,4,1\r\n");
}

TEST_F(TemplateEditor, TheWheelMovesWholeRowsButNotWithCtrl)
{
    // Twenty default rows are enough to enable the bar.
    frmEditTemplate editor(Context(), std::vector<TemplateRow>(20));
    editor.show();
    ASSERT_TRUE(editor.scrItems->isEnabled());
    const QPoint caption = editor.RowSet()[1].lblSize->mapTo(&editor, QPoint(5, 5));
    // Ctrl with the wheel over a row caption leaves the bar at 0.
    Wheel(&editor, caption, -120, Qt::ControlModifier);
    EXPECT_EQ(editor.scrItems->value(), 0);
    // A row is 21 pixels high, the bar's step 10; over the bar itself the
    // wheel moves the same.
    const QPoint bar = editor.scrItems->mapTo(&editor, editor.scrItems->rect().center());
    for (const QPoint at : {caption, bar})
        ExpectWheelMovesWholeEntries(&editor, at,
                                     {editor.scrItems, 10, [&] { return -editor.picTray->y(); },
                                      [](int row) { return row * 21; }});
}

TEST_F(TemplateEditor, AnUnreadableTemplateIsReported)
{
    state.Dialogs.TemplateFile = folder.File("gone.ini");
    questions.AnswerMessageBox(AnswerOK);
    // A missing file makes EditTemplate return false and report the file by its name alone.
    EXPECT_FALSE(EditTemplate(Context(), nullptr));
    EXPECT_EQ(questions.Transcript().back(), "message box: The template gone.ini could not be read.");
}

} // namespace

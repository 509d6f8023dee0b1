/*
 * Checks EditorQuestions, which turns message box, file, folder, change icon and format requests
 * into Qt dialogs and hands the answers back as plain values. Each test registers a WhenModal
 * handler before the call, because the call returns only after its dialog has closed. The handler
 * inspects the dialog and then closes it the way a user would.
 */
#include "glimworth/dialogs/ui/editor_questions.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/frm_attributes.h"
#include "glimworth/services/ui/message_icons.h"
#include "support/temp_folder.h"
#include "support/ui/modal.h"

namespace glimworth {
namespace {

class EditorQuestionsTest : public ::testing::Test {
protected:
    // Declared before questions because members are built in declaration order and questions is
    // built from this flag.
    bool useNewFont = false;
    EditorQuestions questions{nullptr, useNewFont};
};

TEST_F(EditorQuestionsTest, MessageBoxesAnswerWithTheirButtons)
{
    MessageBoxRequest request;
    request.Text = "Save changes to untitled?";
    request.Buttons = MessageButtons::YesNoCancel;
    request.Icon = MessageIcon::Exclamation;
    WhenModal<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Save changes to untitled?");
        // The request sets no title, yet the box is titled with the program name.
        EXPECT_EQ(box.windowTitle(), "Glimworth");
        EXPECT_EQ(box.iconPixmap().toImage(), MessageIconPixmap(MessageIcon::Exclamation, box).toImage());
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(questions.MessageBox(request), AnswerNo);

    // The box may wrap a long text, but not inside a menu path.
    request.Text = "Select the icon, and click Icon->Delete Icon.";
    WhenModal<QMessageBox>([](QMessageBox& box) {
        // Walks every line-break opportunity in the shown text and fails on any that falls between
        // the start of "Icon-" and "Delete".
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, box.text());
        const qsizetype pathStart = box.text().indexOf("Icon-");
        const qsizetype pathEnd = box.text().indexOf("Delete");
        for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary())
            EXPECT_FALSE(at > pathStart && at < pathEnd) << "a break at " << at;
        box.button(QMessageBox::Ok)->click();
    });
    request.Buttons = MessageButtons::OK;
    questions.MessageBox(request);

    struct Case {
        MessageButtons Buttons;
        int16_t Escaped;
    };
    // Escape gives the answer of the box's cancelling button: OK when OK is the only button, No
    // for Yes/No, and Cancel where there is one.
    for (const Case c : {Case{MessageButtons::OK, AnswerOK}, Case{MessageButtons::YesNo, AnswerNo},
                         Case{MessageButtons::YesNoCancel, AnswerCancel}, Case{MessageButtons::OKCancel, AnswerCancel}}) {
        request.Buttons = c.Buttons;
        WhenModal<QMessageBox>([](QMessageBox& box) { PressKey(box, Qt::Key_Escape); });
        EXPECT_EQ(questions.MessageBox(request), c.Escaped);
    }
}

TEST_F(EditorQuestionsTest, FileDialogsReturnTheChosenFileOrNothing)
{
    TempFolder folder;
    const auto existing = folder.Write("a.ico", "x");
    FileDialogRequest request;
    request.Kind = FileDialogKind::Open;
    request.Title = "Open";
    // Filters are pipe-separated pairs of description and pattern. They become Qt name filters,
    // with *.* shown as *, and FilterIndex counts from 1, so 2 starts on All Files.
    request.Filter = "Icons (*.ico)|*.ico|All Files (*.*)|*.*";
    request.FilterIndex = 2;
    request.FileMustExist = true;
    request.FileName = folder.Path().string() + "/";
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open");
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Icons (*.ico)", "All Files (*)"}));
        EXPECT_EQ(dialog.selectedNameFilter(), "All Files (*)");
        dialog.selectFile(QString::fromStdString(existing));
        static_cast<QDialog&>(dialog).accept(); // public there
    });
    const auto chosen = questions.FileDialog(request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->FileName, existing);
    // The filter left selected comes back in the same 1-based form.
    EXPECT_EQ(chosen->FilterIndex, 2);

    request.Kind = FileDialogKind::Save;
    request.DefaultExtension = "ico";
    WhenModal<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.defaultSuffix(), "ico");
        dialog.reject();
    });
    // Rejecting gives an empty result rather than a file name.
    EXPECT_FALSE(questions.FileDialog(request));
}

TEST_F(EditorQuestionsTest, EveryFileDialogOpensWithTheFocusInItsFileNameBox)
{
    TempFolder folder;
    const auto existing = folder.Write("a.ico", "x");
    FileDialogRequest open;
    open.FileName = existing;
    open.FileMustExist = true;
    FileDialogRequest save = open;
    save.Kind = FileDialogKind::Save;
    // Covers the four requests that open a QFileDialog.
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"open", [&] { questions.FileDialog(open); }},
        {"save", [&] { questions.FileDialog(save); }},
        {"change icon", [&] { questions.ChangeIconDialog({"Change Icon", existing, 0, "Icons (*.ico)|*.ico"}); }},
        {"folder", [&] { questions.FolderDialog({"Choose a folder", folder.Path().string()}); }},
    };
    for (const auto& [kind, ask] : kinds) {
        bool asked = false;
        WhenModal<QFileDialog>([&, kind = kind](QFileDialog& dialog) {
            asked = true;
            Activate(dialog);
            // Activate first makes the dialog the active window, so focusWidget reports the focus
            // inside it; the name box is found by its object name.
            const QWidget* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
            EXPECT_NE(nameBox, nullptr) << kind;
            EXPECT_EQ(QApplication::focusWidget(), nameBox) << kind;
            dialog.reject();
        });
        ask();
        // asked shows that a file dialog really opened; a call that returned without one would
        // otherwise pass unnoticed.
        EXPECT_TRUE(asked) << kind;
    }
}

TEST_F(EditorQuestionsTest, TheFormatDialogShowsTheImageFormatDialogAsTheOpenerAsked)
{
    FormatRequest request;
    // Proposed values are last indexes, so 31 means 32 pixels.
    request.ProposedMaxX = request.ProposedMaxY = 31;
    request.ProposedBitDepth = 4;
    // Use Current is offered only because OfferCurrentImage is set for this opening.
    request.OfferCurrentImage = true;
    request.Disable16 = request.Disable48 = request.Disable256 = true;
    WhenModal<frmAttributes>([](frmAttributes& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Icon Attributes");
        EXPECT_TRUE(dialog.chkUseCurrent->isEnabled());
        EXPECT_FALSE(dialog.optSz16->isEnabled());
        EXPECT_TRUE(dialog.optSz32->isEnabled());
        EXPECT_FALSE(dialog.optSzCustom->isEnabled()) << "only 32 x 32 stays selectable";
        dialog.opt256->setChecked(true);
        dialog.cmdOK->click();
    });
    questions.FormatDialog(request);
    // Choosing 256 colours answers with a bit depth of 8.
    EXPECT_FALSE(request.AttributesCancel);
    EXPECT_EQ(request.NewBitDepth, 8);
    EXPECT_FALSE(request.OfferCurrentImage || request.Disable16 || request.Disable48 || request.Disable256)
        << "the next opening starts afresh";

    // With the flags cleared, the second opening leaves Use Current disabled and the 16 size
    // enabled; closing the window counts as cancel.
    WhenModal<frmAttributes>([](frmAttributes& dialog) {
        EXPECT_FALSE(dialog.chkUseCurrent->isEnabled()) << "offered only when asked";
        EXPECT_TRUE(dialog.optSz16->isEnabled());
        dialog.close();
    });
    questions.FormatDialog(request);
    EXPECT_TRUE(request.AttributesCancel);
}

TEST_F(EditorQuestionsTest, TheChangeIconDialogOffersIconFilesFromTheCurrentOneAndAnswersIndexZero)
{
    TempFolder folder;
    const auto current = folder.Write("current.ico", "x");
    const auto chosen = folder.Write("chosen.ico", "x");
    // The request names the current file and asks for index 3; the dialog starts in that file's
    // folder.
    ChangeIconRequest request{"Change Icon", current, 3, "Icon Files (*.ico)|*.ico"};
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Change Icon");
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Icon Files (*.ico)"});
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.Path().string());
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.selectFile(QString::fromStdString(chosen));
        static_cast<QDialog&>(dialog).accept();
    });
    const auto reply = questions.ChangeIconDialog(request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->FileName, chosen);
    // The reply index is 0 although 3 was asked for.
    EXPECT_EQ(reply->Index, 0);

    WhenModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(questions.ChangeIconDialog(request));
}

} // namespace
} // namespace glimworth

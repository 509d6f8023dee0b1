/*
 * Tests that the main window's commands open the preview, properties, sequence and new-image
 * dialogs, and refuse them when the document does not fit. LauncherFixture shows an empty 1000 x
 * 700 window and adds 32-bit images with a frame rate. Its Opened helper polls for an active modal
 * dialog, records that dialog's object name, lets an optional callback inspect it and rejects it,
 * so every command returns to the test. The other tests use WhenModal to drive a dialog from
 * inside it before triggering its command, and the last test builds its own window and state.
 */
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/frm_attributes.h"
#include "glimworth/dialogs/ui/frm_preview.h"
#include "glimworth/dialogs/ui/frm_properties.h"
#include "glimworth/dialogs/ui/frm_seq.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"
#include "glimworth/dialogs/ui/editor_questions.h"
#include "support/recording_opener.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"
#include "support/ui/main_window_fixture.h"
#include "support/ui/modal.h"

using namespace glimworth;

namespace {
struct LauncherFixture : test::EditorWindowFixture {
    void SetUp() override { ShowEmpty({1000, 700}); }
    // Adds a width x height 32-bit image, then gives the image just added (LastIcon) the frame
    // rate, 6 unless told otherwise.
    void Add(int width, int height, int16_t rate = 6)
    {
        ASSERT_NO_FATAL_FAILURE(AddImage(width, height, 32));
        state.Document.Info(state.Document.LastIcon).Rate = rate;
    }
    // Wraps an action so that Opened can run it as its command.
    static std::function<void()> Trigger(QAction* action)
    {
        return [action] { action->trigger(); };
    }
    // Runs the command and reports which dialog it opened (closing it at
    // once), or "" when it opened none.
    template <typename Dialog>
    std::string Opened(std::function<void()> command, std::function<void(Dialog&)> look = {})
    {
        // Stays "" when no modal dialog becomes active while the command runs.
        std::string opened;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Any QDialog that is the active modal widget counts, whatever its type; the type only
            // decides whether look is run.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                opened = dialog->objectName().toStdString();
                // look runs only when the dialog is of the requested type and a callback was
                // given; any other dialog is closed without inspection.
                if (auto* wanted = qobject_cast<Dialog*>(dialog); wanted && look)
                    look(*wanted);
                // Rejecting ends the dialog's modal loop, so command() returns and the recorded
                // name can be returned.
                dialog->reject();
            }
        });
        // The 5 ms timer must start before the command, because a modal dialog blocks inside
        // command() and the poll can only run from that dialog's own event loop.
        poll.start(5);
        command();
        return opened;
    }
};
} // namespace

TEST_F(LauncherFixture, PreviewOpensForImagesUpTo64x64)
{
    // 64 x 64 is the largest size the preview accepts in both directions.
    Add(64, 64);
    EXPECT_TRUE(Action("mnuPreview")->isEnabled());
    EXPECT_EQ(Action("mnuPreview")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(Opened<frmPreview>(Trigger(Action("mnuPreview")),
                                 [](frmPreview& preview) { EXPECT_EQ(preview.windowTitle(), "Preview Icon"); }),
              "frmPreview");
    EXPECT_EQ(Opened<frmPreview>(Trigger(window.MainToolbarButton(MainButton::Preview))), "frmPreview");

    // Double-clicking the preview box is a third way to open the preview.
    EXPECT_EQ(Opened<frmPreview>([this] { emit window.findChild<ImageBox*>("picPreview")->DoubleClicked(); }),
              "frmPreview");

    // One side of 65 is enough for a refusal; the OK answer is queued before each trigger so that
    // the message box is answered.
    for (const auto& [width, height] : {std::pair{65, 64}, std::pair{64, 65}}) {
        Add(width, height);
        questions.AnswerMessageBox(AnswerOK);
        window.MainToolbarButton(MainButton::Preview)->trigger();
        const auto refusals = questions.AskedOf<MessageBoxRequest>();
        ASSERT_FALSE(refusals.empty());
        EXPECT_EQ(refusals.back().Text, "You cannot preview icons that are larger than 64 x 64.");
        EXPECT_EQ(refusals.back().Icon, MessageIcon::Information);
    }
}

TEST_F(LauncherFixture, PreviewAnimatedCursorPlaysFramesOfAnySize)
{
    // A 128 x 128 image, which an icon preview refuses, plays here because the document is in
    // animated-cursor mode.
    Add(128, 128);
    state.Document.Pixel(0, 0, 0, 0) = RGB(255, 0, 0);
    state.Document.ANIMode = true;
    WhenModal<frmPreview>([](frmPreview& preview) {
        EXPECT_EQ(preview.windowTitle(), "Preview Animated Cursor");
        // A 50 ms local event loop lets the preview draw its first frame before the pixel is read.
        QEventLoop wait;
        QTimer::singleShot(50, &wait, &QEventLoop::quit);
        wait.exec();
        EXPECT_EQ(preview.picTest[3]->pixmap().toImage().pixel(16, 16), qRgb(255, 0, 0)) << "the first frame plays";
        preview.accept();
    });
    window.MainToolbarButton(MainButton::PreviewANI)->trigger();
}

TEST_F(LauncherFixture, PropertiesOpens)
{
    Add(32, 32);
    EXPECT_TRUE(Action("mnuProperties")->isEnabled());
    EXPECT_EQ(Opened<frmProperties>(Trigger(Action("mnuProperties"))), "frmProperties");
}

TEST_F(LauncherFixture, TheSequenceEditorNeedsAnAnimatedCursorOfSeveralFrames)
{
    Add(32, 32);
    EXPECT_EQ(Opened<frmSeq>(Trigger(window.MainToolbarButton(MainButton::Sequence))), "")
        << "nothing outside animated-cursor mode";

    // In animated-cursor mode a single frame gets a message instead of the dialog.
    SwitchANIMode(state, window);
    questions.AnswerMessageBox(AnswerOK);
    window.MainToolbarButton(MainButton::Sequence)->trigger();
    EXPECT_EQ(questions.Transcript().back(),
              "message box: You must have more than one frame to set sequence information.");

    // A second frame is enough for the menu entry and the toolbar button to open frmSeq.
    Add(32, 32);
    EXPECT_EQ(Opened<frmSeq>(Trigger(Action("mnuSeq"))), "frmSeq");
    EXPECT_EQ(Opened<frmSeq>(Trigger(window.MainToolbarButton(MainButton::Sequence))), "frmSeq");
}

TEST_F(LauncherFixture, TheSequenceEditorsHelpOpensThroughTheWindowsShellServices)
{
    TempFolder help;
    help.Write("Animated Cursors.htm", "<html></html>");
    // RecordingOpener only records the paths it is asked to open, so the test sees the help file
    // the dialog asked for.
    RecordingOpener opener;
    frmMain::ShellServices services;
    services.Opener = &opener;
    services.HelpFolder = help.Path().string();
    window.SetShellServices(services);
    SwitchANIMode(state, window);
    Add(32, 32);
    Add(32, 32);
    // The Help click is made from inside the dialog through look, before Opened rejects it.
    Opened<frmSeq>(Trigger(Action("mnuSeq")), [](frmSeq& dialog) { dialog.cmdHelp->click(); });
    EXPECT_EQ(opener.Opened, std::vector<std::string>{help.File("Animated Cursors.htm")});
}

TEST(LauncherNew, NewAsksForTheFormatInTheRealDialog)
{
    EditorState state;
    frmMain window{state};
    // Real EditorQuestions instead of scripted ones, so the genuine frmAttributes dialog appears.
    EditorQuestions questions(&window, state.UseNewFont, &state.MessagesXml);
    window.SetQuestions(questions);
    state.Document.ClearImages();
    ASSERT_TRUE(AddIcon(state, window, 47, 47, 8, 0));
    SwitchCURMode(state, window);
    window.show();

    // The dialog starts on 32 x 32 true colour although the current image is a 48 x 48 8-bit
    // cursor; choosing 16 x 16 monochrome gives an image with MaxX 15 and BitDepth 1.
    WhenModal<frmAttributes>([](frmAttributes& dialog) {
        EXPECT_TRUE(dialog.optSz32->isChecked());
        EXPECT_TRUE(dialog.optTrueColor->isChecked());
        dialog.optSz16->click();
        dialog.optMono->setChecked(true);
        dialog.cmdOK->click();
    });
    window.findChild<QAction*>("mnuNew")->trigger();
    ASSERT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.Info(0).MaxX, 15);
    EXPECT_EQ(state.Document.Info(0).BitDepth, 1);
    EXPECT_FALSE(state.Document.CURMode) << "an icon";

    // Escape cancels the second New, so the 16 x 16 image stays.
    WhenModal<frmAttributes>([](frmAttributes& dialog) { PressKey(dialog, Qt::Key_Escape); });
    window.MainToolbarButton(MainButton::New)->trigger();
    EXPECT_EQ(state.Document.Info(0).MaxX, 15) << "Cancel leaves the document";
}

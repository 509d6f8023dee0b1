/*
 * Tests that commands which pump events while they work on the document, a save and a sort, hold
 * back input and a close request that arrive during the work. InterruptWork queues, by a
 * zero-delay timer, a close event and optionally a mouse press and a key press; the timer fires in
 * the command's first event pump, and the events it posts are handled only once the command has
 * finished and RunUntilIdle runs. PressLog records the input events it filters, and SaveLogLines
 * counts exact matches in the lstLog list.
 */
#include <QCloseEvent>
#include <QListWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

#include "glimworth/document/formats/icon_file_reader.h"
#include "main_window_fixture.h"
#include "support/temp_folder.h"
#include "support/ui/modal.h"
#include "support/ui/press_log.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Work on the document pumps events so that its progress repaints; the user
// who clicks, types or closes the window meanwhile waits for the work.
struct WindowAtWork : WindowFixture {
    TempFolder folder;
    PressLog presses;

    // From inside the first pump of the next command the window system
    // delivers a close request (and, with input, a key and a click); they
    // arrive with the pump after.
    void InterruptWork(bool withInput)
    {
        // A zero-delay timer fires at the next event pump, which here happens inside the command
        // started right after.
        QTimer::singleShot(0, &window, [this, withInput] {
            if (withInput) {
                // The filters go in before the events are posted, so PressLog sees them when they
                // are finally delivered.
                Canvas()->installEventFilter(&presses);
                window.installEventFilter(&presses);
                PostMousePress(*Canvas());
                PostKeyPress(window);
            }
            // The close event is posted to the native window handle, as the window system would
            // send it, not to the widget.
            QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
        });
    }
    long SaveLogLines(const QString& line) const
    {
        const auto* log = Child<QListWidget>("lstLog");
        return static_cast<long>(log->findItems(line, Qt::MatchExactly).size());
    }
};

} // namespace

TEST_F(WindowAtWork, ACloseDuringASaveWaitsAndThenMeetsTheSavedDocument)
{
    const std::vector<int32_t> colours{RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(9, 9, 9)};
    // Four images of 256, 128, 64 and 32 pixels a side, each in its own colour.
    for (int i = 0; i < 4; ++i)
        Add(256 >> i, 256 >> i, 32, colours[static_cast<std::size_t>(i)]);
    const std::string path = folder.File("big.ico");
    state.Document.FileName = path;
    state.Document.FileNamed = true;
    state.Document.Saved = false;

    InterruptWork(true);
    window.mnuSaveClick();
    EXPECT_TRUE(questions.Asked().empty()) << "no question during the save";
    EXPECT_TRUE(presses.Seen.empty()) << "the click and the key wait for the save";
    EXPECT_TRUE(window.isVisible());

    EditorState reread;
    DocumentView nowhere;
    // Reading the file back during the test, before the deferred events run, shows the save
    // finished first.
    ASSERT_TRUE(ReadIconFile(reread, nowhere, path).Succeeded());
    ASSERT_EQ(reread.Document.ImageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // MaxX is the last column, so the 256 x 256 image reads 255; the pixel checked is at the
        // centre, (128, 128) for the first image.
        EXPECT_EQ(reread.Document.Info(i).MaxX, (256 >> i) - 1);
        EXPECT_EQ(reread.Document.Pixel(i, (128 >> i), (128 >> i), PixelSlab::ColourPlane),
                  colours[static_cast<std::size_t>(i)]);
    }

    RunUntilIdle();
    EXPECT_EQ(presses.Seen, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::KeyPress}));
    EXPECT_FALSE(window.isVisible()) << "the saved document closes without a question";
    EXPECT_TRUE(questions.Asked().empty());
    EXPECT_EQ(SaveLogLines("S_ST"), 1) << "one save, none inside it";
}

TEST_F(WindowAtWork, ACloseDuringASortAsksAboutTheChangesAfterTheCommandsOwnMessage)
{
    Add(16, 16, 32);
    Add(48, 48, 32);
    state.Document.Saved = true;
    // OK answers the sort's own message; Cancel answers the save question raised by the delayed
    // close.
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerCancel);

    InterruptWork(false);
    window.mnuSortClick();
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: Your icon is sorted correctly."});
    // The 48 x 48 image now comes first, so the sort ran before the close was handled.
    EXPECT_EQ(state.Document.Info(0).MaxX, 47);

    RunUntilIdle();
    // The close asks about saving even though Saved was set before the sort, so the sort marked
    // the document changed.
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"message box: Your icon is sorted correctly.",
                                                                "message box: Save changes to untitled?"}));
    EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window";
}

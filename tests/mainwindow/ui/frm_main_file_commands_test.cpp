/*
 * Tests the file commands, Save As, Save, New, Open and Close, through menus and toolbar buttons,
 * with scripted answers for the file dialogs, format choices and message boxes.
 * FileCommandsFixture shows an empty window, owns a temporary folder for the files, triggers
 * actions by object name, reads the lines of lstLog as the save log and counts the icon strip's
 * entries. Files written directly with the ICO, CUR and ANI writers are opened through the menu to
 * check the mode, the strip, the list caption and the title.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "glimworth/document/document_operations.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/document/formats/ani_writer.h"
#include "glimworth/document/formats/cursor_writer.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/services/path_procedures.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"
#include "support/ui/main_window_fixture.h"

using namespace glimworth;

namespace {
struct FileCommandsFixture : test::EditorWindowFixture {
    TempFolder folder;

    void SetUp() override { ShowEmpty({1000, 700}); }
    void Trigger(const char* name) { Action(name)->trigger(); }
    // Copies every line of lstLog, in order.
    std::vector<std::string> SaveLog() const
    {
        std::vector<std::string> lines;
        const auto* log = window.findChild<QListWidget*>("lstLog");
        for (int i = 0; i < log->count(); ++i)
            lines.push_back(log->item(i)->text().toStdString());
        return lines;
    }
    int ListEntries() const { return Strip()->Count(); }
};
} // namespace

TEST_F(FileCommandsFixture, SaveAsThenOpenThroughTheMenus)
{
    ASSERT_TRUE(AddIcon(state, window, 47, 47, 24, 0));
    ASSERT_TRUE(AddIcon(state, window, 15, 15, 24, 0));
    for (int image : {0, 1})
        state.Document.Pixel(image, 0, 0, PixelSlab::ColourPlane) = RGB(1, 2, 3);
    state.Document.Saved = false;
    const std::string path = folder.File("menu.ico");
    // Queues the path that the next file dialog returns.
    questions.ChooseFile(path);
    Trigger("mnuSaveAs");

    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(window.windowTitle(), "menu.ico - Tarnwick Glimworth");
    // The save log begins with S_ST and ends with S_FS.
    EXPECT_EQ(SaveLog().front(), "S_ST");
    EXPECT_EQ(SaveLog().back(), "S_FS");
    EXPECT_FALSE(window.findChild<QListWidget*>("lstLog")->isVisible()) << "the save log stays hidden";

    questions.AnswerMessageBox(AnswerNo).ChooseFormat(47, 47, 8); // New: the changes are dropped, then the format
    state.Document.Saved = false;
    // New leaves one 48 x 48 image, the format chosen, and an untitled document.
    Trigger("mnuNew");
    EXPECT_EQ(window.windowTitle(), "untitled - Tarnwick Glimworth");
    EXPECT_EQ(ListEntries(), 1);
    EXPECT_EQ(state.Document.Info(0).MaxX, 47);

    questions.ChooseFile(path);
    window.MainToolbarButton(MainButton::Open)->trigger(); // Open
    // Both images come back, LastIcon 1 and two entries, with the first entry highlighted.
    EXPECT_EQ(state.Document.LastIcon, 1);
    EXPECT_EQ(ListEntries(), 2);
    EXPECT_EQ(window.HighlightedIcon(), 0);
    EXPECT_EQ(window.windowTitle(), "menu.ico - Tarnwick Glimworth");
    // Each question is recorded in the order asked; the save question names the file the document
    // was saved to.
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"save dialog: Save As",
                                                                "message box: Save changes to menu.ico?",
                                                                "format dialog", "open dialog: Open"}));
}

TEST_F(FileCommandsFixture, ToolbarSaveWritesABoundDocumentWithoutAsking)
{
    ASSERT_TRUE(AddIcon(state, window, 31, 31, 24, 0));
    state.Document.Pixel(0, 0, 0, PixelSlab::ColourPlane) = RGB(1, 2, 3);
    const std::string path = folder.File("bound.ico");
    state.Document.FileName = path;
    state.Document.FileNamed = true;
    window.MainToolbarButton(MainButton::Save)->trigger();
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(questions.Asked().empty());
    // The pointer is checked after the save to show the busy shape was undone.
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor) << "the busy pointer is gone";
}

TEST_F(FileCommandsFixture, CloseLeavesAnUntitledDefaultDocument)
{
    ASSERT_TRUE(AddIcon(state, window, 15, 15, 8, 0));
    state.Document.FileName = "/somewhere/old.ico";
    state.Document.FileNamed = true;
    window.CaptionChanged();
    questions.CancelFormat(); // the second step asks for a new image's format
    // Even with the format question cancelled, Close leaves one 32-bit image and an untitled
    // document.
    Trigger("mnuClose");
    EXPECT_EQ(window.windowTitle(), "untitled - Tarnwick Glimworth");
    ASSERT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.Info(0).BitDepth, 32);
}

TEST_F(FileCommandsFixture, OpenedPNGStoredImagesGetEntriesOfTheirTrueSize)
{
    // The directory stores 256 as 0, so the list first records the entry
    // without its size; opening must place the later entries below it.
    EditorState written;
    DocumentView nowhere;
    written.Document.ClearImages();
    // The first image is 256 x 256, since 255 is its largest coordinate.
    ASSERT_TRUE(written.Document.AddImage(255, 255, 32, 1));
    ASSERT_TRUE(written.Document.AddImage(15, 15, 32, 0));
    const std::string path = folder.File("large.ico");
    ASSERT_TRUE(WriteICOFile(written, nowhere, path));

    questions.ChooseFile(path);
    Trigger("mnuOpen");
    const auto* strip = window.findChild<IconStrip*>("picButtons");
    ASSERT_EQ(strip->Count(), 2);
    // The second entry starts at least 256 pixels below the first, the height of the large image.
    EXPECT_GE(strip->EntryTop(1), strip->EntryTop(0) + 256);
}

TEST_F(FileCommandsFixture, OpenCursorsAndAnimatedCursorsThroughTheMenu)
{
    EditorState written;
    DocumentView nowhere;
    written.Document.ClearImages();
    // Three frames at rates 6, 12 and 30.
    for (int16_t rate : {6, 12, 30}) {
        ASSERT_TRUE(written.Document.AddImage(31, 31, 24, 0));
        written.Document.Info(written.Document.LastIcon).Rate = rate;
    }
    const std::string cursor = folder.File("arrow.cur");
    const std::string animated = folder.File("busy.ani");
    // The cursor file takes image 0 with 3 and 4; opening it reads back a HotspotX of 3.
    ASSERT_TRUE(WriteCURFile(written, nowhere, cursor, 0, 3, 4));
    ASSERT_TRUE(WriteANIFile(written, nowhere, animated));
    const auto* strip = window.findChild<IconStrip*>("picButtons");
    const auto* caption = window.findChild<QLabel*>("lblIconList");

    questions.ChooseFile(cursor);
    Trigger("mnuOpen");
    EXPECT_TRUE(state.Document.CURMode);
    EXPECT_EQ(ListEntries(), 1);
    EXPECT_EQ(state.Document.DocProps.HotspotX, 3);
    EXPECT_EQ(window.windowTitle(), "arrow.cur - Tarnwick Glimworth");

    questions.ChooseFile(animated);
    Trigger("mnuOpen");
    EXPECT_TRUE(state.Document.ANIMode);
    EXPECT_EQ(ListEntries(), 3);
    // The list caption counts the frames.
    EXPECT_EQ(caption->text(), "Frame List (3):");
    // The third frame's delay box shows its rate, 30, and is visible in animated-cursor mode.
    EXPECT_EQ(strip->DelayBox(2)->text(), "30");
    EXPECT_TRUE(strip->DelayBox(2)->isVisible());
    EXPECT_EQ(window.windowTitle(), "busy.ani - Tarnwick Glimworth");
}

/*
 * Tests SaveFavicon, which writes the open icon as favicon.ico in a given Desktop folder, asks
 * before overwriting and reports the outcome in a message box. It also tests the template-file
 * helpers that read, write and check rows of four numbers, and TemplateRowList, which edits such
 * rows and keeps a selection. The Favicon fixture first binds the document to another file, so
 * each test can check whether a save moved that binding or left it in place.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/command_fixture.h"
#include "glimworth/wizards/favicon.h"
#include "glimworth/wizards/template_file.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

struct Favicon : CommandFixture {
    std::string desktop = folder.File("Desktop");
    Favicon()
    {
        std::filesystem::create_directory(desktop);
        AddFilledImage(16, 16, 32);
        state.Document.FileName = "/old/place.ico";
        state.Document.FileNamed = true;
    }
    void ExpectBoundToTheOldFile() const
    {
        EXPECT_EQ(state.Document.FileName, "/old/place.ico");
        EXPECT_TRUE(state.Document.FileNamed);
    }
};

TEST_F(Favicon, SavesToTheDesktopAndStaysBound)
{
    // One OK answers the success message, and the document ends bound to the new favicon.ico.
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_TRUE(SaveFavicon(state, view, questions, desktop));
    EXPECT_EQ(questions.Transcript(),
              (std::vector<std::string>{"message box: Your icon has been saved as 'favicon.ico' on your Desktop."}));
    EXPECT_TRUE(std::filesystem::file_size(desktop + "/favicon.ico") > 0);
    EXPECT_EQ(state.Document.FileName, desktop + "/favicon.ico");
}

TEST_F(Favicon, NoToTheOverwriteWritesNothing)
{
    const std::string old = folder.Write("Desktop/favicon.ico", "OLD");
    // No to the overwrite question leaves both the old bytes and the old binding.
    questions.AnswerMessageBox(AnswerNo);
    EXPECT_FALSE(SaveFavicon(state, view, questions, desktop));
    EXPECT_EQ(questions.Transcript(),
              (std::vector<std::string>{"message box: " + old + "\r\nThis file already exists.  Would you like to overwrite it?"}));
    EXPECT_EQ(TempFolder::Read(old), "OLD");
    ExpectBoundToTheOldFile();
}

TEST_F(Favicon, AFailedSaveRestoresTheBinding)
{
    // A folder in the way: the save cannot replace it.
    std::filesystem::create_directory(desktop + "/favicon.ico");
    // Two OK answers are queued for the messages of the failed save; only the last one is checked.
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(SaveFavicon(state, view, questions, desktop));
    EXPECT_EQ(questions.Transcript().back(), "message box: Your icon was not saved.");
    ExpectBoundToTheOldFile();
}

TEST_F(Favicon, WithoutADesktopNothingIsSaved)
{
    questions.AnswerMessageBox(AnswerOK).AnswerMessageBox(AnswerOK);
    // An empty path and a path that does not exist fail alike, with one message for each call.
    for (const std::string& none : {std::string(), folder.File("missing")})
        EXPECT_FALSE(SaveFavicon(state, view, questions, none));
    EXPECT_EQ(questions.Transcript(),
              std::vector<std::string>(2, "message box: Your Desktop folder could not be found.  Your icon was not saved."));
    ExpectBoundToTheOldFile();
}

TEST(TemplateFile, ReadsAtMost65FormatsAndWritesThemBack)
{
    TempFolder folder;
    std::string text;
    // 70 rows are written, but only the first 65 are read; writing them back gives the text up to
    // row 66, the first to start with "66,67".
    for (int line = 1; line <= 70; ++line)
        text += std::to_string(line) + "," + std::to_string(line + 1) + ",2,1\r\n";
    const auto rows = ReadTemplateRows(folder.Write("Long.ini", text));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 65u);
    EXPECT_EQ(rows->back(), (TemplateRow{65, 66, 2, 1}));
    std::string reason;
    ASSERT_TRUE(WriteTemplateRows(folder.File("Long.ini"), *rows, reason));
    EXPECT_EQ(TempFolder::Read(folder.File("Long.ini")), text.substr(0, text.find("66,67")));

    const auto three = ReadTemplateRows(folder.Write("Three.ini", "16,16,1,0\r\n32,32,4,0\r\n256,256,4,1\r\n"));
    EXPECT_EQ(*three, (std::vector<TemplateRow>{{16, 16, 1, 0}, {32, 32, 4, 0}, {256, 256, 4, 1}}));
    // TemplateText gives the same CRLF text; a row's width and height may differ, and a file with
    // bare LF line ends reads too.
    EXPECT_EQ(TemplateText(*three), "16,16,1,0\r\n32,32,4,0\r\n256,256,4,1\r\n");
    EXPECT_EQ(*ReadTemplateRows(folder.Write("Tall.ini", "16,32,3,0\n")), (std::vector<TemplateRow>{{16, 32, 3, 0}}));
    // A missing file reads as no rows, and a failed write fills reason.
    EXPECT_FALSE(ReadTemplateRows(folder.File("missing.ini")));
    EXPECT_FALSE(WriteTemplateRows(folder.File("no/such/folder.ini"), *three, reason));
    EXPECT_FALSE(reason.empty());
}

TEST(TemplateFile, NamesAndSizes)
{
    // Names are trimmed; empty, blank, slash-holding and dot-leading names are refused, the dot
    // checked after trimming, as " .x" shows.
    EXPECT_EQ(CheckedTemplateName("  My Icons "), "My Icons");
    for (const char* refused : {"", "   ", "a/b", ".hidden", " .x"})
        EXPECT_FALSE(CheckedTemplateName(refused)) << refused;

    struct Case {
        const char* text;
        int value; // 0: refused
    };
    // Sides run from 1 to 256; fractions round half to even, as 12.5 to 12 and 13.5 to 14 show, so
    // 0.4 rounds to 0 and is refused.
    for (const Case& c : {Case{"300", 0}, Case{"0", 0}, Case{"0.4", 0}, Case{"abc", 0}, Case{"", 0}, Case{"1", 1},
                          Case{"256", 256}, Case{"12.5", 12}, Case{"13.5", 14}, Case{" 48 ", 48}})
        EXPECT_EQ(TemplateSideValue(c.text).value_or(0), c.value) << c.text;
}

TEST(TemplateFile, RowListKeepsOneToSixtyFiveRowsAndFollowsTheSelection)
{
    TemplateRowList list;
    for (int16_t width : {10, 20, 30})
        ASSERT_TRUE(list.Add({width, 1, 0, 0}));
    const auto widths = [&] {
        std::vector<int> found;
        for (const TemplateRow& row : list.Rows())
            found.push_back(row.Width);
        return found;
    };
    // Moving the first row up or the last row down changes nothing.
    list.MoveUp(0);
    list.MoveDown(2);
    EXPECT_EQ(widths(), (std::vector<int>{10, 20, 30}));
    // The selection follows the moved row, from 0 to 1.
    list.MoveDown(0);
    EXPECT_EQ(widths(), (std::vector<int>{20, 10, 30}));
    EXPECT_EQ(list.Selected(), 1);
    list.Select(1);
    // Removing the selected row selects the row that takes its place, or the new last row when it
    // was the last; the final row cannot be removed.
    list.Remove(1);
    EXPECT_EQ(widths(), (std::vector<int>{20, 30}));
    EXPECT_EQ(list.Selected(), 1) << "the row that moved into its place";
    list.Remove(1);
    EXPECT_EQ(list.Selected(), 0) << "the new last row";
    list.Remove(0);
    EXPECT_EQ(widths(), (std::vector<int>{20})) << "a template keeps one row";
    // Add returns false once the list holds 65 rows, so LastRow is 64.
    while (list.Add({}))
        ;
    EXPECT_EQ(list.LastRow(), 64);
}

} // namespace

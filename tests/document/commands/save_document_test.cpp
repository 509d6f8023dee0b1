/*
 * Tests SaveDocument through the command fixture: each test sets up the document, scripts the
 * answers to dialogs and questions, calls Save, and then checks what was asked, the order of the
 * view's SaveLog lines, the recent-file list, and the file read back with ReadIconFile. Busy and
 * Status on the view must be cleared again after every save, including failed ones. The
 * parameterised suites run one body over several document modes. They check which file type the
 * dialog proposes and which icon checks are asked.
 */
#include "document/command_fixture.h"

#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/document/commands/save_document.h"
#include "glimworth/services/path_procedures.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
using Lines = std::vector<std::string>;

// Every test starts from exactly one filled 32x32 24-bit image and a full four-entry recent list,
// so a newly saved path can be seen pushed to the front with the last entry dropped (path, r1, r2,
// r3).
struct SaveFixture : CommandFixture {
    SaveFixture()
    {
        state.Document.ClearImages();
        AddFilledImage(32, 32, 24);
        SetRecent({"/r1.ico", "/r2.ico", "/r3.ico", "/r4.ico"});
    }
    // Makes the document titled and dirty, so that Save() without saveAs writes straight to the
    // path instead of opening the Save As dialog.
    void Bind(const std::string& path)
    {
        state.Document.FileName = path;
        state.Document.FileNamed = true;
        state.Document.Saved = false;
    }
    bool Save(bool saveAs = false) { return SaveDocument(state, view, questions, saveAs); }

    // The log split around the icon writer's own lines, which all start with "I".
    static Lines WithoutWriterLines(const Lines& log)
    {
        Lines rest;
        for (const std::string& line : log)
            if (line.front() != 'I')
                rest.push_back(line);
        return rest;
    }
    // True exactly when the filter above dropped at least one line.
    static bool HasWriterLines(const Lines& log) { return WithoutWriterLines(log).size() < log.size(); }

    // Reads into a fresh EditorState and a separate view so the fixture's state and SaveLog stay
    // untouched. A failed read is reported with the path, but the document is still returned.
    IconDocument ReadBack(const std::string& path) const
    {
        EditorState other;
        DocumentView quiet;
        EXPECT_TRUE(ReadIconFile(other, quiet, path).Succeeded()) << path;
        return other.Document;
    }
    // Checks a save that ended early: the name and flag are as given, the document is still
    // unsaved, the recent list's first entry is still the fixture's, and the view is idle with no
    // status text.
    void ExpectUnsavedAndUnmoved(const std::string& fileName, bool fileNamed) const
    {
        EXPECT_EQ(state.Document.FileName, fileName);
        EXPECT_EQ(state.Document.FileNamed, fileNamed);
        EXPECT_FALSE(state.Document.Saved);
        EXPECT_EQ(Recent()[0], "/r1.ico");
        EXPECT_FALSE(view.Busy);
        EXPECT_EQ(view.Status, "");
    }
};
} // namespace

// The bound 24-bit image from the constructor is written and read back. The recent list gains the
// path at its front, and the File menu's list is reloaded once.
TEST_F(SaveFixture, BoundIconIsWrittenWithoutADialog)
{
    const std::string path = folder.File("bound.ico");
    Bind(path);
    ASSERT_TRUE(Save());

    EXPECT_TRUE(questions.Asked().empty());
    EXPECT_EQ(view.SaveLog.front(), "S_ST");
    EXPECT_EQ(view.SaveLog[1], "S_PT");
    EXPECT_EQ(view.SaveLog[2], "I_ST") << "the writer's lines come next";
    EXPECT_EQ(WithoutWriterLines(view.SaveLog), (Lines{"S_ST", "S_PT", "S_FT", "S_RS", "S_FS"}));
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_TRUE(state.Document.FileNamed);
    EXPECT_EQ(Recent(), (RecentList{path, "/r1.ico", "/r2.ico", "/r3.ico"}));
    EXPECT_EQ(view.RecentListLoads, 1) << "the File menu follows";
    EXPECT_EQ(ReadBack(path).Info(0).BitDepth, 24);
    EXPECT_FALSE(view.Busy);
    EXPECT_EQ(view.Status, "");
}

// Contrast with the test above: when the chosen path is already first in the recent list, the list
// is left unchanged and is not reloaded.
TEST_F(SaveFixture, SaveAsOfTheRecentFirstEntryLeavesTheListAlone)
{
    const std::string path = folder.File("again.ico");
    SetRecent({path, "/r2.ico", "", ""});
    Bind(path);
    questions.ChooseFile(path);
    ASSERT_TRUE(Save(true));
    EXPECT_EQ(Recent(), (RecentList{path, "/r2.ico", "", ""}));
    EXPECT_EQ(view.RecentListLoads, 0);
}

namespace {
// FilterIndex counts from 1 into the filter string checked below: 1 is .ico, 2 is .ani and 3 is
// .cur.
struct DialogCase {
    const char* Name;
    bool CursorMode, AnimatedMode;
    int FilterIndex;
    const char* Extension;
};
class SaveDialogPreset : public SaveFixture, public ::testing::WithParamInterface<DialogCase> {};
} // namespace

// Without Bind, FileNamed stays false, so even a plain Save asks. The old FileName is still
// proposed in the dialog. Cancelling returns false after the log "S_ST", "E_32755".
TEST_P(SaveDialogPreset, UntitledSaveAsksWithTheModesFileType)
{
    const DialogCase& c = GetParam();
    state.Document.CURMode = c.CursorMode;
    state.Document.ANIMode = c.AnimatedMode;
    state.Document.FileName = "/old/proposal.ico";
    state.Document.Saved = false;
    questions.CancelFileDialog();

    EXPECT_FALSE(Save());
    const auto dialogs = questions.AskedOf<FileDialogRequest>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs[0].Title, "Save As");
    EXPECT_EQ(dialogs[0].FileName, "/old/proposal.ico") << "an old path is proposed";
    EXPECT_EQ(dialogs[0].FilterIndex, c.FilterIndex);
    EXPECT_EQ(dialogs[0].DefaultExtension, c.Extension);
    EXPECT_TRUE(dialogs[0].OverwritePrompt);
    EXPECT_EQ(dialogs[0].Filter, "Icon Files (*.ico)|*.ico|Animated Cursor Files (*.ani)|*.ani|Cursor Files "
                                 "(*.cur)|*.cur|All Files (*.*)|*.*");
    EXPECT_EQ(view.SaveLog, (Lines{"S_ST", "E_32755"}));
    ExpectUnsavedAndUnmoved("/old/proposal.ico", false);
}

// The lambda names each instance after DialogCase::Name, for example
// SaveDialogPreset.UntitledSaveAsksWithTheModesFileType/Cursor.
INSTANTIATE_TEST_SUITE_P(Cases, SaveDialogPreset,
                         ::testing::Values(DialogCase{"Icon", false, false, 1, "ico"},
                                           DialogCase{"Cursor", true, false, 3, "cur"},
                                           DialogCase{"AnimatedCursor", false, true, 2, "ani"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The bound path has a non-icon extension (.DLL, upper case). Answering No leaves the bytes "MZ"
// and logs only "S_ST". The second Save is answered Yes and replaces the file.
TEST_F(SaveFixture, SavingOverAnotherKindOfFileAsksFirst)
{
    const std::string path = folder.Write("library.DLL", "MZ");
    Bind(path);
    questions.AnswerMessageBox(AnswerNo);
    EXPECT_FALSE(Save());
    EXPECT_EQ(questions.Transcript(),
              (Lines{"message box: You are about to overwrite a .DLL file.  This file will be replaced with an icon "
                     "file containing the icons in the icon list.  Continue?"}));
    EXPECT_EQ(view.SaveLog, Lines{"S_ST"});
    EXPECT_EQ(TempFolder::Read(path), "MZ");

    questions.AnswerMessageBox(AnswerYes);
    EXPECT_TRUE(Save());
    EXPECT_EQ(TempFolder::Read(path).substr(0, 4), std::string("\0\0\1\0", 4)) << "an icon file now";
}

// Save As to a .ico target asks only the file dialog, even though the bound file is a .dll.
TEST_F(SaveFixture, SaveAsOfAnotherKindOfFileDoesNotAsk)
{
    Bind(folder.Write("library.dll", "MZ"));
    const std::string target = folder.File("copy.ico");
    questions.ChooseFile(target);
    EXPECT_TRUE(Save(true));
    EXPECT_EQ(questions.Asked().size(), 1u);
}

// A 32-bit image in an untitled document raises the "SaveAlpha" window, and No stops the save
// before "S_PT". The count of 1 covers both calls, so the later save as of a titled document asked
// nothing.
TEST_F(SaveFixture, AlphaQuestionOnlyForAnUntitledDocument)
{
    state.Document.Info(0).BitDepth = 32;
    state.Document.Saved = false;
    questions.PressInMessageWindow(AnswerNo);
    EXPECT_FALSE(Save());
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().at(0).Key, "SaveAlpha");
    EXPECT_EQ(view.SaveLog, Lines{"S_ST"});

    Bind(folder.File("alpha.ico"));
    questions.ChooseFile(folder.File("alpha2.ico"));
    EXPECT_TRUE(Save(true));
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().size(), 1u) << "asked once, when untitled";
}

namespace {
// Keys lists the check windows expected in order. The test scripts one Yes for each key.
struct CheckCase {
    const char* Name;
    bool CursorMode;
    Lines Keys; // the questions asked, in order; all answered Yes
};
class IconChecks : public SaveFixture, public ::testing::WithParamInterface<CheckCase> {};
} // namespace

// Template entry 0 is given one 47x47 32-bit format that the document lacks. The blank 47x47 image
// added after the 32x32 one is both blank and out of order, so all three checks have a cause. In
// cursor mode one extra Yes is scripted, and the last asked key is dropped before comparing, so
// cursor mode must ask none of the three.
TEST_P(IconChecks, AreAskedInIconModeOnly)
{
    const CheckCase& c = GetParam();
    // Missing a template format, a blank image and out of order.
    TemplateEntry& entry = state.Templates.TemplateList[0];
    state.Templates.TemplateCount = 0;
    entry.LastFormat = 0;
    entry.Formats[0] = TemplateFormat{47, 47, 32, 0};
    view.ChosenTemplate = 0;
    ASSERT_TRUE(state.Document.AddImage(47, 47, 24, 0)); // blank, and taller after a shorter one
    state.Document.CURMode = c.CursorMode;
    Bind(folder.File(c.CursorMode ? "checked.cur" : "checked.ico"));
    for (std::size_t i = 0; i < c.Keys.size(); ++i)
        questions.PressInMessageWindow(AnswerYes);
    if (c.CursorMode)
        questions.PressInMessageWindow(AnswerYes); // the cursor's own question

    EXPECT_TRUE(Save());
    Lines asked;
    for (const MessageWindowRequest& request : questions.AskedOf<MessageWindowRequest>())
        asked.push_back(request.Key);
    if (c.CursorMode)
        asked.pop_back();
    EXPECT_EQ(asked, c.Keys);
}

// Cursor mode expects an empty key list, so the only window in that case is the cursor's own
// question.
INSTANTIATE_TEST_SUITE_P(Cases, IconChecks,
                         ::testing::Values(CheckCase{"IconMode", false, {"MissingIcons", "BlankIcons", "SortIcons"}},
                                           CheckCase{"CursorMode", true, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each loop pass rebuilds the document to have exactly one fault. SortIcons gets 16 then 48
// (smaller first), while the others get the sorted order 48 then 16. BlankIcons appends a blank
// 15x15 image, which keeps the order descending. Only MissingIcons chooses template 0, whose 63x63
// format is missing; the others choose -1.
TEST_F(SaveFixture, EachIconCheckAnsweredNoEndsTheSave)
{
    TemplateEntry& entry = state.Templates.TemplateList[0];
    state.Templates.TemplateCount = 0;
    entry.LastFormat = 0;
    entry.Formats[0] = TemplateFormat{63, 63, 24, 0};
    for (const std::string key : {"MissingIcons", "BlankIcons", "SortIcons"}) {
        SCOPED_TRACE(key);
        // Complete, without blank images and sorted, but for the one fault.
        state.Document.ClearImages();
        AddFilledImage(key == "SortIcons" ? 16 : 48, key == "SortIcons" ? 16 : 48, 24);
        AddFilledImage(key == "SortIcons" ? 48 : 16, key == "SortIcons" ? 48 : 16, 24);
        if (key == "BlankIcons") {
            ASSERT_TRUE(state.Document.AddImage(15, 15, 24, 0));
        }
        view.ChosenTemplate = key == "MissingIcons" ? 0 : -1;
        Bind(folder.File("checked.ico"));
        // The fixture's view is shared by every pass, so its log is cleared here. A fresh
        // ScriptedQuestions per pass makes each count start at zero.
        view.SaveLog.clear();

        ScriptedQuestions asked;
        asked.PressInMessageWindow(AnswerNo);
        EXPECT_FALSE(SaveDocument(state, view, asked, false));
        ASSERT_EQ(asked.AskedOf<MessageWindowRequest>().size(), 1u);
        EXPECT_EQ(asked.AskedOf<MessageWindowRequest>()[0].Key, key);
        EXPECT_EQ(view.SaveLog, Lines{"S_ST"});
    }
}

// Save As to .ani from icon mode asks "SaveANI". Answering Yes adapts both images to 32x32 at 4
// bits. The 250-grey pixel becomes white, and (20,20) of the former 16x16 image, outside its old
// 0..15 range, becomes transparent. The .ani write adds no writer lines.
TEST_F(SaveFixture, AnimatedCursorFromIconModeIsAdaptedAfterTheQuestion)
{
    state.Document.ClearImages();
    AddFilledImage(16, 16, 4, RGB(255, 0, 0));
    AddFilledImage(48, 48, 24, RGB(250, 250, 250));
    state.Document.CurrentIcon = 0;
    state.Document.Saved = false;
    const std::string path = folder.File("frames.ani");
    questions.ChooseFile(path).PressInMessageWindow(AnswerYes);

    ASSERT_TRUE(Save(true));
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().at(0).Key, "SaveANI");
    const IconDocument& document = state.Document;
    ASSERT_EQ(document.LastIcon, 1);
    for (int image : {0, 1}) {
        EXPECT_EQ(document.Info(image).MaxX, 31);
        EXPECT_EQ(document.Info(image).MaxY, 31);
        EXPECT_EQ(document.Info(image).BitDepth, 4);
    }
    EXPECT_EQ(document.Pixel(1, 0, 0, PixelSlab::ColourPlane), RGB(255, 255, 255)) << "reduced to the 16 colours";
    EXPECT_EQ(document.Pixel(0, 20, 20, PixelSlab::ColourPlane), TransparentColor);
    EXPECT_EQ(document.CurrentIcon, 1);
    EXPECT_TRUE(document.ANIMode);
    EXPECT_EQ(WithoutWriterLines(view.SaveLog), (Lines{"S_ST", "S_PT", "S_FT", "S_RS", "S_FS"}));
    EXPECT_FALSE(HasWriterLines(view.SaveLog));
    EXPECT_EQ(ReadBack(path).LastIcon, 1);
}

// Answering No to "SaveANI" leaves image 1 at 16 wide (MaxX 15) and the mode off. The log stops
// after "S_PT" and no file is created.
TEST_F(SaveFixture, AnimatedCursorQuestionAnsweredNoLeavesTheDocument)
{
    AddFilledImage(16, 16, 24);
    Bind(folder.File("a.ico"));
    const std::string path = folder.File("frames.ani");
    questions.ChooseFile(path).PressInMessageWindow(AnswerNo);
    EXPECT_FALSE(Save(true));
    EXPECT_EQ(state.Document.Info(1).MaxX, 15);
    EXPECT_FALSE(state.Document.ANIMode);
    EXPECT_EQ(view.SaveLog, (Lines{"S_ST", "S_PT"}));
    EXPECT_FALSE(PathExists(path));
    ExpectUnsavedAndUnmoved(folder.File("a.ico"), true);
}

// The target's folder does not exist, so the write fails with the cursor message and "E_0". The
// images are checked to be unadapted, so adapting must not happen before a successful write. The
// document stays untitled with an empty name.
TEST_F(SaveFixture, FailedAnimatedCursorWriteLeavesTheDocumentAsItWas)
{
    AddFilledImage(16, 16, 24);
    state.Document.Saved = false;
    questions.ChooseFile(folder.File("missing-folder/frames.ani")).PressInMessageWindow(AnswerYes).AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Save(true));
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().at(0).Text,
              "Glimworth was unable to save your cursor.  The file could not be written.");
    EXPECT_EQ(state.Document.Info(1).MaxX, 15) << "not adapted";
    EXPECT_EQ(state.Document.Info(0).BitDepth, 24);
    EXPECT_FALSE(state.Document.ANIMode);
    EXPECT_EQ(view.SaveLog, (Lines{"S_ST", "S_PT", "E_0"}));
    ExpectUnsavedAndUnmoved("", false);
}

// The document holds 32, 16 and 48 images in cursor mode. Answering Yes to "CurIcons" keeps only
// image 0 (MaxX 31), and the written file carries hotspot (7, 9).
TEST_F(SaveFixture, CursorKeepsTheFirstImageWithTheHotspot)
{
    AddFilledImage(16, 16, 24);
    AddFilledImage(48, 48, 24);
    state.Document.CURMode = true;
    state.Document.DocProps.HotspotX = 7;
    state.Document.DocProps.HotspotY = 9;
    Bind(folder.File("old.ico"));
    const std::string path = folder.File("pointer.cur");
    questions.ChooseFile(path).PressInMessageWindow(AnswerYes);

    ASSERT_TRUE(Save(true));
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().at(0).Key, "CurIcons");
    EXPECT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.Info(0).MaxX, 31);
    EXPECT_EQ(view.SaveLog, (Lines{"S_ST", "S_PT", "S_FT", "S_RS", "S_FS"}));
    const IconDocument written = ReadBack(path);
    EXPECT_EQ(written.LastIcon, 0);
    EXPECT_EQ(written.DocProps.HotspotX, 7);
    EXPECT_EQ(written.DocProps.HotspotY, 9);
}

// Answering No to "CurIcons" keeps both images, stops the log after "S_FT", and leaves the old
// name bound.
TEST_F(SaveFixture, CursorQuestionAnsweredNoKeepsEveryImage)
{
    AddFilledImage(16, 16, 24);
    state.Document.CURMode = true;
    Bind(folder.File("old.cur"));
    questions.ChooseFile(folder.File("pointer.cur")).PressInMessageWindow(AnswerNo);
    EXPECT_FALSE(Save(true));
    EXPECT_EQ(state.Document.LastIcon, 1);
    EXPECT_EQ(view.SaveLog, (Lines{"S_ST", "S_PT", "S_FT"}));
    ExpectUnsavedAndUnmoved(folder.File("old.cur"), true);
}

// An icon write into a missing folder still produces writer lines before "E_0". The failed path
// stays as the bound name because Bind set it.
TEST_F(SaveFixture, FailedIconWriteLogsTheWriterAndTheError)
{
    Bind(folder.File("missing-folder/icon.ico"));
    questions.AnswerMessageBox(AnswerOK);
    EXPECT_FALSE(Save());
    EXPECT_EQ(questions.Transcript(),
              (Lines{"message box: Glimworth was unable to save your icon.  The file could not be written."}));
    EXPECT_TRUE(HasWriterLines(view.SaveLog));
    EXPECT_EQ(WithoutWriterLines(view.SaveLog), (Lines{"S_ST", "S_PT", "E_0"}));
    ExpectUnsavedAndUnmoved(folder.File("missing-folder/icon.ico"), true);
}

// A blue pixel in the floating selection appears in the written file and the selection is cleared,
// so the selection is committed into the image before the write.
TEST_F(SaveFixture, FloatingSelectionIsCommittedBeforeTheWrite)
{
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.SelPixels.at(0, 0, PixelSlab::ColourPlane) = RGB(0, 0, 255);
    state.Sel.Selected = true;
    const std::string path = folder.File("committed.ico");
    Bind(path);
    ASSERT_TRUE(Save());
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(ReadBack(path).Pixel(0, 0, 0, PixelSlab::ColourPlane), RGB(0, 0, 255));
}

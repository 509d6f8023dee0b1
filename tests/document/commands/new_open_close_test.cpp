/*
 * Tests the document life-cycle commands AskSaveChanges, NewDocument, ResetDocument, CloseDocument
 * and OpenDocument, plus IsPictureFile. Each test starts with two 8-bit images, old document
 * properties, a sequence and cursor mode set. OpenFixture writes real icon, cursor and
 * animated-cursor files into the temporary folder from a separate EditorState, and bitmaps through
 * QImage. The tests then check what each command leaves: the images, the mode, the file binding,
 * the Saved flag, the recent list and the template box. Answers to message boxes, message windows
 * and file and format dialogs are queued on questions in the order the command asks, and the
 * transcript records what was asked.
 */
#include "document/command_fixture.h"

#include <filesystem>

#include <QImage>

#include "glimworth/document/formats/ani_writer.h"
#include "glimworth/document/formats/cursor_writer.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/imports/picture_file.h"
#include "glimworth/services/path_procedures.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
constexpr const char* Corrupt = "Glimworth cannot read this file.  This file is corrupt, or it's format is currently "
                                "not supported.";

struct OpenFixture : CommandFixture {
    OpenFixture()
    {
        // The editor's document before the command: two saved images, with
        // what an animated cursor left behind.
        state.Document.ClearImages();
        AddFilledImage(48, 48, 8);
        AddFilledImage(16, 16, 8);
        // Every field is given a non-empty or non-zero value, so ExpectNothingCarriedOver can tell
        // that a command cleared it.
        state.Document.DocProps = DocumentProperties{"Old title", "Old author", 5, 6, "1,0,"};
        state.Document.HasSequence = true;
        state.Document.CURMode = true;
    }

    // Writes a file of the given kind holding images of the given sides
    // (24-bit), made in a document of its own.
    std::string WriteFile(const std::string& name, std::initializer_list<int> sides,
                          const DocumentProperties& props = {}, bool hasSequence = false)
    {
        // A separate editor state, so writing the file leaves the tested document as it was.
        EditorState other;
        other.Document.ClearImages();
        for (int side : sides) {
            other.Document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 24, 0);
            // Only pixel (0, 0) of each image is set here.
            other.Document.Pixel(other.Document.LastIcon, 0, 0, PixelSlab::ColourPlane) = RGB(9, 9, 9);
        }
        other.Document.DocProps = props;
        other.Document.HasSequence = hasSequence;
        // The writers get a plain DocumentView, whose calls these tests do not inspect.
        DocumentView quiet;
        const std::string path = folder.File(name);
        // The writer is picked by a case-sensitive extension test; any other name, such as
        // odd.Ico, is written as an icon.
        const bool written = name.ends_with(".ani")   ? WriteANIFile(other, quiet, path).Ok()
                             : name.ends_with(".cur") ? WriteCURFile(other, quiet, path, 0, 3, 4).Ok()
                                                      : WriteICOFile(other, quiet, path).Ok();
        EXPECT_TRUE(written) << name;
        return path;
    }
    std::string WritePicture(const std::string& name)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const std::string path = folder.File(name);
        // Always saved as BMP whatever the name, so a .ico name can hold a picture.
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        return path;
    }
    // The path is taken by value because OpenDocument may write the chosen path back into it, as
    // the first Open test shows.
    void Open(std::string path) { OpenDocument(state, view, questions, path); }

    void ExpectOneImage(int side, int16_t depth) const
    {
        const IconDocument& document = state.Document;
        // LastIcon is the index of the last image, so 0 means exactly one.
        ASSERT_EQ(document.LastIcon, 0);
        EXPECT_EQ(document.Info(0).MaxX, side - 1);
        EXPECT_EQ(document.Info(0).MaxY, side - 1);
        EXPECT_EQ(document.Info(0).BitDepth, depth);
        EXPECT_EQ(document.Info(0).Compressed, 0);
        EXPECT_EQ(document.CurrentIcon, 0);
        // The bottom-right pixel of the new image must be transparent.
        EXPECT_EQ(document.Pixel(0, side - 1, side - 1, PixelSlab::ColourPlane), TransparentColor);
    }
    void ExpectNothingCarriedOver() const
    {
        const IconDocument& document = state.Document;
        EXPECT_EQ(document.DocProps.Title, "");
        EXPECT_EQ(document.DocProps.Author, "");
        EXPECT_EQ(document.DocProps.HotspotX, 0);
        EXPECT_EQ(document.DocProps.HotspotY, 0);
        EXPECT_EQ(document.DocProps.Sequence, "");
        EXPECT_FALSE(document.HasSequence);
    }
    // Checks two markers of the fixture's document: still two images and the old title.
    void ExpectUntouched() const
    {
        EXPECT_EQ(state.Document.LastIcon, 1);
        EXPECT_EQ(state.Document.DocProps.Title, "Old title");
    }
};
} // namespace

// --- the save question ---

namespace {
struct SaveQuestionCase {
    const char* Name;
    bool Saved;
    std::string FileName; // bound when not empty
    int16_t Reply;        // 0: no question expected
    int16_t Result;
    // Every line questions should have recorded, in order.
    std::vector<std::string> Transcript;
};
class SaveQuestion : public OpenFixture, public ::testing::WithParamInterface<SaveQuestionCase> {};
} // namespace

TEST_P(SaveQuestion, AsksOnlyWhenUnsaved)
{
    const SaveQuestionCase& c = GetParam();
    // FileNamed follows FileName: a non-empty name binds the document.
    state.Document.Saved = c.Saved;
    state.Document.FileName = c.FileName;
    state.Document.FileNamed = !c.FileName.empty();
    if (c.Reply != 0)
        questions.AnswerMessageBox(c.Reply);
    // Yes on an unbound document leads to the Save As dialog; cancelling it turns the result into
    // Cancel.
    if (c.Reply == AnswerYes)
        questions.CancelFileDialog();
    EXPECT_EQ(AskSaveChanges(state, view, questions), c.Result);
    EXPECT_EQ(state.Dialogs.Answer, c.Result);
    EXPECT_EQ(questions.Transcript(), c.Transcript);
}

// A saved document is asked nothing and gives No; a bound one is named by its file name only,
// tray.ico from /home/a/tray.ico; each case's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveQuestion,
    ::testing::Values(
        SaveQuestionCase{"Saved", true, "", 0, AnswerNo, {}},
        SaveQuestionCase{"UntitledNo", false, "", AnswerNo, AnswerNo, {"message box: Save changes to untitled?"}},
        SaveQuestionCase{"UntitledCancel", false, "", AnswerCancel, AnswerCancel,
                         {"message box: Save changes to untitled?"}},
        SaveQuestionCase{"BoundNo", false, "/home/a/tray.ico", AnswerNo, AnswerNo,
                         {"message box: Save changes to tray.ico?"}},
        SaveQuestionCase{"YesButTheDialogIsCancelled", false, "", AnswerYes, AnswerCancel,
                         {"message box: Save changes to untitled?", "save dialog: Save As"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(OpenFixture, SaveQuestionYesSavesABoundDocument)
{
    const std::string path = folder.File("kept.ico");
    state.Document.FileName = path;
    state.Document.FileNamed = true;
    state.Document.Saved = false;
    // The fixture leaves cursor mode on; it is turned off so the document is in icon mode for
    // kept.ico.
    state.Document.CURMode = false;
    questions.AnswerMessageBox(AnswerYes);
    EXPECT_EQ(AskSaveChanges(state, view, questions), AnswerYes);
    // Yes on a bound document writes the file at its path and marks the document saved.
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(state.Document.Saved);
}

// --- New, Reset and Close ---

TEST_F(OpenFixture, NewMakesTheDefaultDocumentWithNothingOfTheOldOne)
{
    state.Document.FileName = "/home/a/old.cur";
    state.Document.FileNamed = true;
    state.Document.Saved = false;
    questions.AnswerMessageBox(AnswerNo);
    // After No to the unsaved question, New with these flags asks for no format and builds the
    // default 32 x 32, 32-bit icon.
    NewDocument(state, view, questions, true, false);

    ExpectOneImage(32, 32);
    ExpectNothingCarriedOver();
    EXPECT_FALSE(state.Document.CURMode || state.Document.ANIMode) << "icon mode";
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_FALSE(state.Document.FileNamed);
    EXPECT_EQ(state.Document.FileName, "/home/a/old.cur") << "the old path stays for the Save As dialog";
}

TEST_F(OpenFixture, NewAnsweredCancelChangesNothing)
{
    state.Document.Saved = false;
    questions.AnswerMessageBox(AnswerCancel);
    // Cancel on the unsaved question leaves the document and its unsaved state.
    NewDocument(state, view, questions, false, true);
    ExpectUntouched();
    EXPECT_FALSE(state.Document.Saved);
}

TEST_F(OpenFixture, NewWithTheFormatDialogTakesTheChosenFormatInThePresentMode)
{
    // The format answer gives the largest coordinates, so 15, 15 yields a 16 x 16 image.
    questions.ChooseFormat(15, 15, 8);
    NewDocument(state, view, questions, false, false);
    const std::vector<FormatRequest> asked = questions.AskedOf<FormatRequest>();
    ASSERT_EQ(asked.size(), 1u);
    // The format dialog proposes 31, 31 at 24 bits, though the old document held 8-bit images.
    EXPECT_EQ(asked[0].ProposedMaxX, 31);
    EXPECT_EQ(asked[0].ProposedMaxY, 31);
    EXPECT_EQ(asked[0].ProposedBitDepth, 24);
    ExpectOneImage(16, 8);
    EXPECT_TRUE(state.Document.CURMode) << "the mode is not switched on this road";
    ExpectNothingCarriedOver();
}

TEST_F(OpenFixture, NewWithTheFormatDialogCancelledChangesNothing)
{
    questions.CancelFormat();
    NewDocument(state, view, questions, false, false);
    ExpectUntouched();
}

TEST_F(OpenFixture, NewThroughTheStartDialogAsksForTheFormatOfAnIconForNow)
{
    state.Format.ProposedCompressed = 1; // left by an earlier Attributes
    questions.ChooseFormat(255, 255, 32, 1);
    NewDocument(state, view, questions, false, true);
    const std::vector<FormatRequest> asked = questions.AskedOf<FormatRequest>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ProposedMaxX, 31);
    EXPECT_EQ(asked[0].ProposedMaxY, 31);
    EXPECT_EQ(asked[0].ProposedBitDepth, 24);
    EXPECT_EQ(asked[0].ProposedCompressed, 0) << "proposed uncompressed";
    ASSERT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.Info(0).MaxX, 255);
    EXPECT_EQ(state.Document.Info(0).Compressed, 1) << "the chosen compression";
    EXPECT_FALSE(state.Document.CURMode || state.Document.ANIMode) << "an icon";
    ExpectNothingCarriedOver();

    // Second run: the format dialog is cancelled while in cursor mode.
    questions.CancelFormat();
    state.Document.CURMode = true;
    NewDocument(state, view, questions, false, true);
    EXPECT_EQ(state.Document.Info(0).MaxX, 255) << "Cancel leaves the document";
    EXPECT_TRUE(state.Document.CURMode) << "and its mode";
}

TEST_F(OpenFixture, RequestModeResetKeepsTheBindingWhileNewUnbinds)
{
    // In request mode Reset leaves no images, LastIcon -1, yet keeps the binding; New afterwards
    // unbinds but keeps the path.
    state.RequestMode = true;
    state.Document.FileName = "/requests/out.ico";
    state.Document.FileNamed = true;
    ResetDocument(state, view);
    EXPECT_EQ(state.Document.LastIcon, -1);
    EXPECT_TRUE(state.Document.FileNamed);
    EXPECT_EQ(state.Document.FileName, "/requests/out.ico");

    NewDocument(state, view, questions, true, false);
    EXPECT_FALSE(state.Document.FileNamed);
    EXPECT_EQ(state.Document.FileName, "/requests/out.ico");
}

TEST_F(OpenFixture, CloseOfASavedDocumentAsksOnlyForTheNewFormat)
{
    state.Document.FileName = "/home/a/old.ico";
    state.Document.FileNamed = true;
    // A saved document raises no save question; only the format dialog is asked, and cancelling it
    // still leaves the default 32 x 32 image and an unbound document.
    questions.CancelFormat();
    CloseDocument(state, view, questions);
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"format dialog"}));
    ExpectOneImage(32, 32);
    EXPECT_FALSE(state.Document.FileNamed);
}

TEST_F(OpenFixture, CloseOfAnUnsavedUntitledDocumentAsksTwice)
{
    state.Document.Saved = false;
    // The first Cancel does not end the command: a second question follows, and only a second
    // Cancel leaves the document.
    questions.AnswerMessageBox(AnswerCancel).AnswerMessageBox(AnswerCancel);
    CloseDocument(state, view, questions);
    EXPECT_EQ(questions.Transcript().size(), 2u);
    ExpectUntouched();
}

TEST_F(OpenFixture, CloseAnsweredCancelThenNoMakesANewDocument)
{
    state.Document.Saved = false;
    // No on the second question goes on to the format dialog, which here picks 16 x 16 at 4 bits.
    questions.AnswerMessageBox(AnswerCancel).AnswerMessageBox(AnswerNo).ChooseFormat(15, 15, 4);
    CloseDocument(state, view, questions);
    ExpectOneImage(16, 4);
    EXPECT_TRUE(state.Document.Saved);
}

// --- Open ---

TEST_F(OpenFixture, OpensAnIconPickedInTheDialog)
{
    const std::string path = WriteFile("pair.ico", {32, 16});
    // Entry 0 is given 16 x 16 and 32 x 32 formats, the sides of the file's two images; the open
    // selects entry 0.
    TemplateEntry& entry = state.Templates.TemplateList[0];
    state.Templates.TemplateCount = 0;
    entry.LastFormat = 1;
    entry.Formats[0] = TemplateFormat{15, 15, 24, 0};
    entry.Formats[1] = TemplateFormat{31, 31, 24, 0};
    // Four recent entries: the opened path goes first and the last one drops off.
    SetRecent({"/r1.ico", "/r2.ico", "/r3.ico", "/r4.ico"});
    questions.ChooseFile(path);

    std::string fileName;
    // fileName starts empty, so OpenDocument shows the Open dialog and writes the chosen path
    // back.
    OpenDocument(state, view, questions, fileName);

    EXPECT_EQ(fileName, path) << "the caller learns the chosen path";
    const std::vector<FileDialogRequest> dialogs = questions.AskedOf<FileDialogRequest>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs[0].Title, "Open");
    EXPECT_EQ(dialogs[0].FilterIndex, 1);
    EXPECT_TRUE(dialogs[0].FileMustExist);
    // Only the start of the filter is compared.
    EXPECT_EQ(dialogs[0].Filter.substr(0, 40), "All Supported Files (*.ico, *.ani, *.cur");

    const IconDocument& document = state.Document;
    ASSERT_EQ(document.LastIcon, 1);
    // The file's first image, 32 x 32, comes first and becomes current.
    EXPECT_EQ(document.Info(0).MaxX, 31);
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_FALSE(document.CURMode || document.ANIMode);
    EXPECT_EQ(document.FileName, path);
    EXPECT_TRUE(document.FileNamed);
    EXPECT_TRUE(document.Saved);
    ExpectNothingCarriedOver();
    EXPECT_EQ(view.SelectedTemplates, std::vector<int>{0});
    EXPECT_EQ(Recent(), (RecentList{path, "/r1.ico", "/r2.ico", "/r3.ico"}));
    EXPECT_FALSE(view.Busy);
    EXPECT_EQ(view.Status, "");
}

TEST_F(OpenFixture, IconExtensionInAnyCaseAndNoTemplateFitSelectsCustom)
{
    // The mixed-case .Ico name is still opened as an icon.
    Open(WriteFile("odd.Ico", {24}));
    ASSERT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(view.SelectedTemplates, std::vector<int>{0}) << "no templates: entry 0";
}

TEST_F(OpenFixture, CursorOpenLeavesTheTemplateBoxAndTakesTheFilesHotspot)
{
    Open(WriteFile("arrow.cur", {32}));
    EXPECT_TRUE(state.Document.CURMode);
    EXPECT_TRUE(view.SelectedTemplates.empty());
    // HotspotX comes from the file, not from the fixture's old value of 5.
    EXPECT_EQ(state.Document.DocProps.HotspotX, 3);
    EXPECT_EQ(state.Document.DocProps.Title, "");
    EXPECT_FALSE(state.Document.HasSequence);
}

TEST_F(OpenFixture, AnimatedCursorWithSequenceAndTitleShowsBothNotices)
{
    const std::string path = WriteFile("busy.ani", {32, 32}, DocumentProperties{"Spin", "", 0, 0, "1,0,1,"}, true);
    // Two message windows are answered, first for the sequence, then for the title.
    questions.PressInMessageWindow(AnswerOK).PressInMessageWindow(AnswerOK);
    Open(path);
    EXPECT_TRUE(state.Document.ANIMode);
    EXPECT_EQ(state.Document.DocProps.Title, "Spin");
    const auto notices = questions.AskedOf<MessageWindowRequest>();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].Key, "SeqAni");
    EXPECT_EQ(notices[1].Key, "AniInfo");
    EXPECT_TRUE(notices[1].OKOnly);
}

TEST_F(OpenFixture, PlainAnimatedCursorShowsNoNotice)
{
    // A file with neither a sequence nor a title raises no notice.
    Open(WriteFile("plain.ani", {32}));
    EXPECT_TRUE(state.Document.ANIMode);
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(OpenFixture, CancelledDialogOrUnsavedCancelChangesNothing)
{
    // Only the first recent slot is filled, to see that it stays first.
    SetRecent({"/r1.ico", "", "", ""});
    questions.CancelFileDialog();
    // An empty path makes the command show the Open dialog, which is cancelled here.
    Open("");
    ExpectUntouched();

    state.Document.Saved = false;
    // The unsaved question comes before the file is read; Cancel stops the open and leaves the
    // recent list.
    questions.AnswerMessageBox(AnswerCancel);
    Open(WriteFile("never.ico", {16}));
    ExpectUntouched();
    EXPECT_EQ(Recent()[0], "/r1.ico");
}

TEST_F(OpenFixture, MissingFileIsReportedBeforeTheRecentList)
{
    SetRecent({"/r1.ico", "", "", ""});
    questions.AnswerMessageBox(AnswerOK);
    const std::string path = folder.File("gone.ico");
    Open(path);
    // The missing file is reported with its path first, and the recent list is left as it was.
    EXPECT_EQ(questions.Transcript(),
              std::vector<std::string>{"message box: " + path + "\r\nThis file could not be found."});
    ExpectUntouched();
    EXPECT_EQ(Recent()[0], "/r1.ico");
}

TEST_F(OpenFixture, AnotherExtensionIsOpenedOnlyWhenTheUserAgrees)
{
    const std::string ico = WriteFile("in.ico", {32});
    const std::string other = folder.File("library.dll");
    // An icon copied under a .dll name: the content is readable, only the extension is foreign.
    std::filesystem::copy_file(ico, other);

    // No in the OpenExe window stops the open.
    questions.PressInMessageWindow(AnswerNo);
    Open(other);
    ASSERT_EQ(questions.AskedOf<MessageWindowRequest>().size(), 1u);
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>()[0].Key, "OpenExe");
    EXPECT_TRUE(questions.AskedOf<MessageWindowRequest>()[0].YesIsDefault);
    ExpectUntouched();

    // With the switch off no window is shown and the file is read.
    SwitchOff("OpenExe");
    Open(other);
    // Asked() still holds the earlier window, so a size of 1 shows nothing new was asked.
    EXPECT_EQ(questions.Asked().size(), 1u) << "switched off: read without asking";
    EXPECT_EQ(state.Document.LastIcon, 0);
    EXPECT_EQ(state.Document.FileName, other);
    // As with cursors, the template box is left untouched for this extension.
    EXPECT_TRUE(view.SelectedTemplates.empty());
}

TEST_F(OpenFixture, FailedReadShowsOneMessageAndLeavesOneBlankImage)
{
    SetRecent({"/r1.ico", "", "", ""});
    // A short file that is not a readable icon; the length is passed so the NUL bytes are written
    // too.
    const std::string path = folder.Write("broken.ico", std::string("\0\0\1\0\5\0garbage", 13));
    questions.AnswerMessageBox(AnswerOK);
    Open(path);

    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: " + path + "\r\n" + Corrupt});
    // After the failed read the document is one blank 32 x 32, 24-bit image, unbound, saved and in
    // icon mode.
    ExpectOneImage(32, 24);
    ExpectNothingCarriedOver();
    EXPECT_FALSE(state.Document.CURMode || state.Document.ANIMode);
    EXPECT_FALSE(state.Document.FileNamed);
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_EQ(Recent()[0], path) << "the list is updated before the read";
    EXPECT_FALSE(view.Busy);
    EXPECT_EQ(view.Status, "");
}

TEST_F(OpenFixture, EmptyIconGetsTheFallbackDocumentWithoutTheFormatDialog)
{
    questions.AnswerMessageBox(AnswerOK);
    // An empty .ico raises the one message and falls back to the same 32 x 32, 24-bit image, with
    // no format dialog.
    Open(folder.Write("empty.ico", ""));
    EXPECT_EQ(questions.Asked().size(), 1u);
    ExpectOneImage(32, 24);
}

TEST_F(OpenFixture, PictureUnderAnIconNameIsCalledARenamedPicture)
{
    // A BMP under an icon name gets the renamed-picture text and an exclamation icon instead of
    // the corrupt-file text.
    const std::string path = WritePicture("photo.ico");
    questions.AnswerMessageBox(AnswerOK);
    Open(path);
    ASSERT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[0].Text,
              path + "\r\nGlimworth cannot read this file.  This file is a renamed picture file.  Use the Convert an "
                     "Image feature, or click File->Import and Export->Import Image.");
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[0].Icon, MessageIcon::Exclamation);
}

TEST_F(OpenFixture, RequestModeFailedOpenKeepsTheRequestPath)
{
    state.RequestMode = true;
    state.Document.FileName = "/requests/out.ico";
    state.Document.FileNamed = true;
    questions.AnswerMessageBox(AnswerOK);
    // In request mode a failed open still leaves the request path bound.
    Open(folder.Write("bad.cur", "not a cursor"));
    ExpectOneImage(32, 24);
    EXPECT_EQ(state.Document.FileName, "/requests/out.ico");
    EXPECT_TRUE(state.Document.FileNamed);
}

TEST_F(OpenFixture, RequestModeGoodOpenBindsToTheOpenedFile)
{
    state.RequestMode = true;
    state.Document.FileName = "/requests/out.ico";
    const std::string path = WriteFile("in.ico", {16});
    Open(path);
    EXPECT_EQ(state.Document.FileName, path);
    EXPECT_TRUE(state.Document.FileNamed);
}

TEST_F(OpenFixture, PictureFilesAreToldByTheirContent)
{
    // IsPictureFile goes by content: a BMP named .ico is a picture; a real icon, an absent file
    // and a .bmp holding a few text bytes are not.
    EXPECT_TRUE(IsPictureFile(WritePicture("photo.ico")));
    EXPECT_FALSE(IsPictureFile(WriteFile("real.ico", {16})));
    EXPECT_FALSE(IsPictureFile(folder.File("missing.bmp")));
    EXPECT_FALSE(IsPictureFile(folder.Write("fake.bmp", "BM but nothing more")));
}

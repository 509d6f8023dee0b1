// A cursor file of several images (as desktop cursor themes ship them) opens
// as its first image; the user is told, and the file's other images are not
// written away without a question.
#include "document/command_fixture.h"

#include <sstream>

#include "document/file_bytes.h"
#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/commands/save_document.h"
#include "support/peer_tools.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// The expected notice for MakeGrabCursor's file: its first image is the 96-side one, stored with
// alpha because of the translucent pixels.
constexpr const char* Notice = "This cursor file holds 5 images.  Glimworth edits one image per cursor and has opened "
                               "the first one (96 x 96, Alpha).  Saving over this file will remove the other images.";

struct SeveralImageCursor : CommandFixture {
    // Every test in this fixture needs the icotool program and the Pillow library, and the checks
    // run before any test body builds a cursor.
    void SetUp() override
    {
        GLIMWORTH_REQUIRE_PEER(PeerInstalled(IcoTool), IcoTool);
        GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    }

    // A cursor made by icotool from images of the given sides, hotspot
    // (5, 6); partly translucent, so that every image is stored at 32 bits.
    std::string MakeCursor(const std::string& name, const std::vector<int>& sides)
    {
        // The PNG source paths are appended after the output file in the order of sides, so the
        // cursor's first image is sides[0].
        std::vector<std::string> arguments = {"-c", "--cursor", "--hotspot-x=5", "--hotspot-y=6", "-o",
                                              folder.File(name)};
        for (const int side : sides) {
            RgbaImage image{side, side, {}};
            // Four bytes per pixel (red, green, blue, alpha). The red value is i cast to uint8_t,
            // so it wraps every 256 pixels. Every seventh pixel gets alpha 128.
            for (int i = 0; i < side * side; ++i)
                image.Pixels.insert(image.Pixels.end(),
                                    {static_cast<uint8_t>(i), 40, 200, i % 7 == 0 ? uint8_t{128} : uint8_t{255}});
            arguments.push_back(folder.File("source" + std::to_string(side) + ".png"));
            EXPECT_TRUE(WritePNGWithPillow(image, arguments.back()));
        }
        const PeerResult made = RunPeer(IcoTool, arguments);
        EXPECT_TRUE(made.Succeeded()) << made.Errors;
        return folder.File(name);
    }
    // Five images with the largest first, so the opened first image is 96 x 96.
    std::string MakeGrabCursor() { return MakeCursor("grab.cur", {96, 64, 48, 32, 24}); }

    void Open(std::string path) { OpenDocument(state, view, questions, path); }
    bool Save(bool saveAs = false) { return SaveDocument(state, view, questions, saveAs); }
    // Opens the file, answering its notice, and draws a pixel.
    void OpenAndDraw(const std::string& path)
    {
        questions.PressInMessageWindow(AnswerOK);
        Open(path);
        state.Document.Pixel(0, 10, 10, PixelSlab::ColourPlane) = RGB(1, 2, 3);
        state.Document.Saved = false;
    }
    std::vector<std::string> MessageBoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& request : questions.AskedOf<MessageBoxRequest>())
            texts.push_back(request.Text);
        return texts;
    }
    // How many images icotool lists in the file.
    static int ImagesListedByIcotool(const std::string& path)
    {
        const PeerResult listed = RunPeer(IcoTool, {"-l", path});
        EXPECT_TRUE(listed.Succeeded()) << listed.Errors;
        std::istringstream lines(listed.Output);
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.starts_with("--cursor") ? 1 : 0;
        return count;
    }
};

} // namespace

// The second argument to PressInMessageWindow ticks the notice's box. Opening the same file again
// then asks nothing, leaving one question in total. The image info is 95, 95 because Max values
// are the last index of a 96 side.
TEST_F(SeveralImageCursor, OpensAsItsFirstImageWithANoticeUntilItIsTicked)
{
    const std::string path = MakeGrabCursor();
    ASSERT_EQ(ImagesListedByIcotool(path), 5);
    questions.PressInMessageWindow(AnswerOK, true);
    Open(path);

    const IconDocument& document = state.Document;
    ASSERT_EQ(document.ImageCount(), 1);
    EXPECT_EQ(document.Info(0), (IconImageInfo{95, 95, 32, 0, 0}));
    EXPECT_TRUE(document.CURMode);
    EXPECT_EQ(document.DocProps.HotspotX, 5);
    EXPECT_EQ(document.DocProps.HotspotY, 6);
    ASSERT_EQ(questions.Transcript(), std::vector<std::string>{std::string("message window CurOneImage: ") + Notice});
    const MessageWindowRequest notice = questions.AskedOf<MessageWindowRequest>().front();
    EXPECT_TRUE(notice.OKOnly);
    EXPECT_EQ(notice.IconKind, 0);
    EXPECT_EQ(notice.Title, "Tarnwick Glimworth");

    Open(path);
    EXPECT_EQ(questions.Asked().size(), 1u) << "ticked: not shown again";
    EXPECT_EQ(state.Document.ImageCount(), 1);
}

// No leaves the file byte for byte as made. Yes writes a one-image cursor. The third save asks
// nothing, so there are two message boxes in total.
TEST_F(SeveralImageCursor, FirstSaveOverTheFileAsksAndNoLeavesItAsItWas)
{
    const std::string path = MakeGrabCursor();
    const std::vector<uint8_t> original = ReadBytes(path);
    OpenAndDraw(path);

    questions.AnswerMessageBox(AnswerNo);
    EXPECT_FALSE(Save());
    const std::string question = "grab.cur holds 5 images, and only the first one is open.  Saving will replace the "
                                 "file with a cursor of this one image, and the other images will be lost.  Continue?";
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{question});
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[0].Buttons, MessageButtons::YesNo);
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[0].Icon, MessageIcon::Exclamation);
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_FALSE(view.Busy);

    questions.AnswerMessageBox(AnswerYes);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ImagesListedByIcotool(path), 1);
    EXPECT_TRUE(state.Document.Saved);

    state.Document.Saved = false;
    ASSERT_TRUE(Save());
    EXPECT_EQ(MessageBoxTexts().size(), 2u) << "agreed once: the next save does not ask";
}

// Save As to a new name asks nothing. Going back to the original file under the spelling
// "/./grab.cur" is still recognised and asked. No keeps both the file's bytes and the name
// copy.cur.
TEST_F(SeveralImageCursor, SaveElsewhereDoesNotAskButSaveAsBackUnderAnyNameDoes)
{
    const std::string path = MakeGrabCursor();
    const std::vector<uint8_t> original = ReadBytes(path);
    OpenAndDraw(path);

    questions.ChooseFile(folder.File("copy.cur"));
    ASSERT_TRUE(Save(true));
    EXPECT_TRUE(MessageBoxTexts().empty());
    EXPECT_EQ(ImagesListedByIcotool(folder.File("copy.cur")), 1);

    state.Document.Saved = false;
    questions.ChooseFile(folder.Path().string() + "/./grab.cur").AnswerMessageBox(AnswerNo);
    EXPECT_FALSE(Save(true));
    EXPECT_EQ(MessageBoxTexts().size(), 1u);
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(state.Document.FileName, folder.File("copy.cur"));
}

namespace {
enum class Replacement { New, NewInRequestMode, OpenAnotherFile };
struct ReplacedDocument : SeveralImageCursor, ::testing::WithParamInterface<Replacement> {};
// The names array must follow the enum's order, since the value is used as its index.
std::string ReplacementName(const ::testing::TestParamInfo<Replacement>& info)
{
    const char* names[] = {"New", "NewInRequestMode", "OpenAnotherFile"};
    return names[static_cast<int>(info.param)];
}
} // namespace

// After the document is replaced by New (plain or in request mode) or by opening a one-image
// cursor, the several-image question is no longer asked. The single No answers the save-changes
// question. The check keys are switched off so that the new document's save runs through.
TEST_P(ReplacedDocument, SavesOverTheFileWithoutTheQuestion)
{
    const std::string path = MakeGrabCursor();
    OpenAndDraw(path);
    state.RequestMode = GetParam() == Replacement::NewInRequestMode;
    questions.AnswerMessageBox(AnswerNo); // the save-changes question
    if (GetParam() == Replacement::OpenAnotherFile)
        Open(MakeCursor("single.cur", {32}));
    else
        NewDocument(state, view, questions, true, false);
    for (const char* key : {"SaveAlpha", "BlankIcons", "SortIcons", "MissingIcons"})
        SwitchOff(key);

    questions.ChooseFile(path);
    EXPECT_TRUE(Save(true));
    EXPECT_EQ(MessageBoxTexts().size(), 1u) << "only the save-changes question";
    EXPECT_EQ(ImagesListedByIcotool(path), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacedDocument,
                         ::testing::Values(Replacement::New, Replacement::NewInRequestMode,
                                           Replacement::OpenAnotherFile),
                         ReplacementName);

// A cursor with one image opens and saves with no notice and no question.
TEST_F(SeveralImageCursor, OneImageCursorOpensAndSavesWithoutAWord)
{
    const std::string path = MakeCursor("arrow.cur", {32});
    Open(path);
    ASSERT_EQ(state.Document.ImageCount(), 1);
    state.Document.Saved = false;
    EXPECT_TRUE(Save());
    EXPECT_TRUE(questions.Asked().empty());
}

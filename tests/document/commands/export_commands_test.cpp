/*
 * Tests ExportCurrentIcon and ExportAllIcons end to end against files in a temporary folder.
 * Bitmaps are composited over the configured back colour, while icon and PNG exports keep the
 * pixels as they are. Export-all writes numbered files beside the chosen name. Overwrite answers,
 * wrong extensions, failed writes and a back-colour setting that is no colour each end in the
 * message shown. Every test starts on an emptied document with the export notice switched off,
 * unless a test turns it back on. Tests that decode the output with Pillow or list it with icotool
 * are skipped when those tools are absent.
 */
#include <filesystem>

#include "document/command_fixture.h"
#include "document/icon_fixtures.h"
#include "glimworth/document/commands/export_commands.h"
#include "support/document_pixels.h"
#include "support/peer_tools.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
// The export notice's transcript line, exactly as ScriptedQuestions records it.
constexpr const char* ExportNotice =
    "message window Export: To change the exporting background color to a custom color when exporting as a .bmp, "
    "click File->Options.  This will be applied to all exports.";
constexpr const char* SaveDialog = "save dialog: Export Icon";

struct Exporting : CommandFixture {
    void SetUp() override
    {
        // Emptied so each test's images start at index 0.
        state.Document.ClearImages();
        // With the notice off, the transcripts begin with the save dialog.
        SwitchOff("Export");
    }
    // A 16 x 16 32-bit image: black at transparency 128 in the corner, a
    // transparent pixel at (1, 0), a screen-inverse one at (2, 0), red elsewhere.
    void AddMarkedImage()
    {
        AddFilledImage(16, 16, 32, RGB(255, 0, 0));
        IconDocument& document = state.Document;
        const int image = document.LastIcon;
        document.Pixel(image, 0, 0, PixelSlab::ColourPlane) = RGB(0, 0, 0);
        document.Pixel(image, 0, 0, PixelSlab::TransparencyPlane) = 128;
        document.Pixel(image, 1, 0, PixelSlab::ColourPlane) = TransparentColor;
        document.Pixel(image, 2, 0, PixelSlab::ColourPlane) = InverseColor;
    }
    static std::vector<uint8_t> PixelOf(const RgbaImage& image, int x, int y)
    {
        // Only the first three channels are compared, so any alpha in a decoded image does not
        // matter.
        return {image.at(x, y)[0], image.at(x, y)[1], image.at(x, y)[2]};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder.File(name)); }
};
} // namespace

TEST_F(Exporting, ABitmapIsCompositedOverTheBackColour)
{
    GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    AddMarkedImage();
    // A copy of the first image's pixels, compared after the export to show the document was left
    // unchanged.
    const PixelSlab before = state.Document.IconPixels[0];
    questions.ChooseFile(folder.File("picture.BMP"));
    ExportCurrentIcon(state, view, questions);
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{SaveDialog});
    EXPECT_FALSE(questions.AskedOf<FileDialogRequest>()[0].OverwritePrompt) << "each file is asked about once";
    EXPECT_EQ(questions.AskedOf<FileDialogRequest>()[0].Filter,
              "Bitmap Images (*.bmp)|*.bmp|Icon Files (*.ico)|*.ico|PNG Image (*.png)|*.png");

    const std::vector<RgbaImage> white = DecodeWithPillow(folder.File("picture.BMP"));
    ASSERT_EQ(white.size(), 1u);
    ASSERT_EQ(white[0].Width, 16);
    // With the default white back colour, black at transparency 128 gives 128 grey, the
    // transparent pixel shows white, and the inverse pixel shows white's inverse, black.
    EXPECT_EQ(PixelOf(white[0], 0, 0), (std::vector<uint8_t>{128, 128, 128}));
    EXPECT_EQ(PixelOf(white[0], 1, 0), (std::vector<uint8_t>{255, 255, 255}));
    EXPECT_EQ(PixelOf(white[0], 2, 0), (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(PixelOf(white[0], 5, 5), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(state.Document.IconPixels[0], before) << "the export only reads";

    // The setting holds the colour as a decimal number; with blue, the transparent pixel turns
    // blue and the inverse one turns yellow.
    SetXMLString("Settings\\ExportBackcolor", std::to_string(RGB(0, 0, 255)), state.SettingsXml);
    questions.ChooseFile(folder.File("blue.bmp"));
    ExportCurrentIcon(state, view, questions);
    const std::vector<RgbaImage> blue = DecodeWithPillow(folder.File("blue.bmp"));
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(PixelOf(blue[0], 1, 0), (std::vector<uint8_t>{0, 0, 255}));
    EXPECT_EQ(PixelOf(blue[0], 2, 0), (std::vector<uint8_t>{255, 255, 0}));
}

TEST_F(Exporting, IconAndPngFilesKeepTheImageAsItIs)
{
    GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    GLIMWORTH_REQUIRE_PEER(PeerInstalled(IcoTool), "icotool");
    AddFilledImage(48, 48, 32);
    AddPatternImage(state.Document, 32, 32, 32, 0, 7);
    // Two file choices are queued for the two exports and are used in order.
    questions.ChooseFile(folder.File("one.ico")).ChooseFile(folder.File("one.png"));
    ExportCurrentIcon(state, view, questions);
    ExportCurrentIcon(state, view, questions);
    for (const char* name : {"one.ico", "one.png"}) {
        const std::vector<RgbaImage> read = DecodeWithPillow(folder.File(name));
        ASSERT_EQ(read.size(), 1u) << name;
        // The current image, the 32 x 32 pattern at index 1, is what each file must hold.
        EXPECT_TRUE(SameVisiblePixels(DocumentImageAsRgba(state.Document, 1), read[0])) << name;
    }
    const PeerResult listed = RunPeer(IcoTool, {"-l", folder.File("one.ico")});
    ASSERT_TRUE(listed.Succeeded()) << listed.Errors;
    // icotool's listing must show the single entry as 32 x 32 at 32 bits.
    EXPECT_NE(listed.Output.find("--width=32 --height=32 --bit-depth=32"), std::string::npos) << listed.Output;
    EXPECT_EQ(state.Document.CurrentIcon, 1);
}

TEST_F(Exporting, AllImagesGoToNumberedFilesBesideTheChosenName)
{
    AddFilledImage(16, 16, 32);
    AddFilledImage(32, 32, 8);
    AddFilledImage(48, 48, 4);
    // The middle image is made current to show that export-all covers every image and leaves the
    // current one as it was.
    state.Document.CurrentIcon = 1;
    questions.ChooseFile(folder.File("set.bmp"));
    ExportAllIcons(state, view, questions);
    // Image i is written under the chosen stem, a space and i in three digits, then the extension:
    // set.bmp gives set 000.bmp for image 0.
    for (const char* name : {"set 000.bmp", "set 001.bmp", "set 002.bmp"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_FALSE(Exists("set.bmp")) << "the chosen name itself is never written";
    // Export-all's filter offers no PNG, which single export does.
    EXPECT_EQ(questions.AskedOf<FileDialogRequest>()[0].Filter, "Bitmap Images (*.bmp)|*.bmp|Icon Files (*.ico)|*.ico");

    questions.ChooseFile(folder.File("x.ico"));
    ExportAllIcons(state, view, questions);
    for (const char* name : {"x 000.ico", "x 001.ico", "x 002.ico"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_EQ(state.Document.CurrentIcon, 1);
}

TEST_F(Exporting, NoSkipsOneFileAndCancelStopsTheRest)
{
    for (int i = 0; i < 4; ++i)
        AddFilledImage(16, 16, 32);
    // Files 001 and 002 exist already, so the command must ask before writing each of them.
    folder.Write("set 001.ico", "old");
    folder.Write("set 002.ico", "old");
    // No on file 001 skips it; Cancel on file 002 stops the loop, so 003 is never written.
    questions.ChooseFile(folder.File("set.ico")).AnswerMessageBox(AnswerNo).AnswerMessageBox(AnswerCancel);
    ExportAllIcons(state, view, questions);
    EXPECT_EQ(questions.Transcript().back(),
              "message box: The file " + folder.File("set 002.ico") + " already exists.  OK to overwrite?");
    EXPECT_TRUE(Exists("set 000.ico"));
    EXPECT_EQ(TempFolder::Read(folder.File("set 001.ico")), "old");
    EXPECT_EQ(TempFolder::Read(folder.File("set 002.ico")), "old");
    EXPECT_FALSE(Exists("set 003.ico"));

    folder.Write("one.png", "old");
    questions.ChooseFile(folder.File("one.png")).AnswerMessageBox(AnswerNo);
    ExportCurrentIcon(state, view, questions);
    // A single export asks Yes or No only, without Cancel.
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().back().Buttons, MessageButtons::YesNo);
    EXPECT_EQ(TempFolder::Read(folder.File("one.png")), "old");
}

TEST_F(Exporting, AnotherExtensionIsNamedInAMessage)
{
    AddFilledImage(16, 16, 32);
    // Export-all refuses all.png since it writes only .bmp and .ico; single export refuses
    // one.gif. Neither writes anything.
    questions.ChooseFile(folder.File("all.png")).AnswerMessageBox(AnswerOK);
    ExportAllIcons(state, view, questions);
    questions.ChooseFile(folder.File("one.gif")).AnswerMessageBox(AnswerOK);
    ExportCurrentIcon(state, view, questions);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    const std::vector<MessageBoxRequest> messages = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Text, "Glimworth exports all icons as .bmp or .ico files.  Please choose a file name with "
                                "one of these extensions.");
    EXPECT_EQ(messages[1].Text, "Glimworth exports icons as .bmp, .ico or .png files.  Please choose a file name with "
                                "one of these extensions.");
}

TEST_F(Exporting, AFailedWriteShowsOneMessageAndStops)
{
    AddFilledImage(16, 16, 32);
    AddFilledImage(32, 32, 32);
    state.Document.CurrentIcon = 1;
    // The folder named missing does not exist, so every write into it fails.
    const std::string missingFolder = folder.File("missing/set.ico");
    // One failing single export per format.
    for (const char* name : {"missing/one.bmp", "missing/one.ico", "missing/one.png"}) {
        questions.ChooseFile(folder.File(name)).AnswerMessageBox(AnswerOK);
        ExportCurrentIcon(state, view, questions);
    }
    questions.ChooseFile(missingFolder).AnswerMessageBox(AnswerOK);
    ExportAllIcons(state, view, questions);
    const std::vector<MessageBoxRequest> messages = questions.AskedOf<MessageBoxRequest>();
    ASSERT_EQ(messages.size(), 4u) << "one per command: the loop stops at the first failure";
    for (const MessageBoxRequest& message : messages) {
        EXPECT_EQ(message.Text, "Glimworth was unable to export your icon.  The file could not be written.");
        EXPECT_EQ(message.Icon, MessageIcon::Critical);
    }
    EXPECT_EQ(state.Document.CurrentIcon, 1);
}

TEST_F(Exporting, TheNoticeComesFirstAndABackColourThatIsNoColourStopsBeforeTheDialog)
{
    AddFilledImage(16, 16, 32);
    // False under the Export key lets the notice show, before the save dialog.
    SetXMLString("Messages\\Export", "False", state.MessagesXml);
    questions.PressInMessageWindow(AnswerOK).CancelFileDialog();
    ExportCurrentIcon(state, view, questions);
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{ExportNotice, SaveDialog}));

    SwitchOff("Export");
    // A back colour that is not a number is caught before any file is chosen; the one save dialog
    // counted below comes from the first half of the test.
    SetXMLString("Settings\\ExportBackcolor", "white", state.SettingsXml);
    questions.AnswerMessageBox(AnswerOK);
    ExportAllIcons(state, view, questions);
    EXPECT_EQ(questions.Transcript().back(),
              "message box: Glimworth was unable to export your icon.  The export background color \"white\" is not a "
              "color.");
    EXPECT_EQ(questions.AskedOf<FileDialogRequest>().size(), 1u);
}

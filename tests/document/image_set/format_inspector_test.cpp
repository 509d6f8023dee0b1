/*
 * Tests the format inspector against a template named Small, which needs a 32 x 32 and a 16 x 16
 * image, both at 32 bits; the tests address it as template 0. Report asks ReportOn about the
 * document as it stands for a chosen template index. Template -1, and an index past the table, are
 * expected to be judged as a custom icon. Each test fills the document through the fixture's named
 * or blank images. It then checks the single finding reported, the panel's visibility, or the
 * helpers that find, show and remove duplicate and extra formats.
 */
#include "glimworth/document/image_set/format_inspector.h"

#include "image_set_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct FormatInspector : ImageSetFixture {
    void SetUp() override
    {
        ImageSetFixture::SetUp();
        // Square subtracts one from the side, so these formats are stored as maxima 31 and 15.
        AddTemplate("Small", {Square(32, 32), Square(16, 32)});
    }
    InspectorReport Report(int templateIndex = 0) const
    {
        // The templates and document are read at each call, so a report reflects every image added
        // since the last one.
        return ReportOn(state.Document, state.Templates, templateIndex);
    }
};
} // namespace

// Each case expects exactly one finding, the one ranked first. The first case has a blank, a
// duplicate and no 16 x 16 image, yet only the missing format is reported.
TEST_F(FormatInspector, EachFindingInItsOrder)
{
    // Side serves as both width and height; a Blank image is added empty instead of being filled
    // with a name's colour.
    struct Image {
        int Side;
        int16_t Depth;
        bool Blank = false;
    };
    const struct {
        const char* What;
        std::vector<Image> Images;
        // -1 selects the custom check; 1 lies beyond the single template the fixture adds.
        int Template;
        FixMode Mode;
        const char* Text;
        const char* Caption;
    } cases[] = {
        {"missing comes before duplicates and blanks", {{32, 32, true}, {32, 32}}, 0, FixMode::AddMissing,
         "Your icon is missing required formats.", "Add Icons"},
        {"unneeded", {{32, 32}, {16, 32}, {48, 32}}, 0, FixMode::RemoveExtra, "Your icon contains unneeded formats.",
         "Remove"},
        {"duplicates", {{32, 32}, {16, 32}, {16, 32}}, 0, FixMode::ShowDuplicates,
         "Your icon contains duplicate formats.", "Show"},
        {"order", {{16, 32}, {32, 32}}, 0, FixMode::Sort, "Your icon is not sorted correctly.", "Sort Icons"},
        {"all blank", {{32, 32, true}, {16, 32, true}}, 0, FixMode::AllBlank, "All your icons are blank.", "Fix"},
        {"some blank", {{32, 32}, {16, 32, true}}, 0, FixMode::FillBlanks, "Some icons are blank.", "Copy Image"},
        {"all well", {{32, 32}, {16, 32}}, 0, FixMode::None,
         "Your icon contains all required formats and is in the correct order.", ""},
        {"custom: no formats judged", {{48, 32}, {48, 32}}, -1, FixMode::None,
         "Your custom icon is in the correct order.", ""},
        {"custom: order", {{16, 32}, {48, 32}}, -1, FixMode::Sort, "Your icon is not sorted correctly.", "Sort Icons"},
        {"past the table counts as custom", {{48, 32}}, 1, FixMode::None,
         "Your custom icon is in the correct order.", ""},
    };
    for (const auto& c : cases) {
        // Clearing keeps the previous case's images out of this one; the template table is left as
        // it is.
        state.Document.ClearImages();
        for (const Image& image : c.Images)
            if (image.Blank)
                AddBlank(image.Side, image.Side, image.Depth);
            else
                Add('A', image.Side, image.Side, image.Depth);
        const InspectorReport report = Report(c.Template);
        EXPECT_FALSE(report.PanelHidden) << c.What;
        EXPECT_EQ(report.Mode, c.Mode) << c.What;
        EXPECT_EQ(report.Text, c.Text) << c.What;
        EXPECT_EQ(report.FixCaption, c.Caption) << c.What;
        // The fix button is expected to be off when there is nothing to fix, and also when every
        // image is blank, even though that finding still shows the caption Fix.
        EXPECT_EQ(report.FixEnabled, c.Mode != FixMode::None && c.Mode != FixMode::AllBlank) << c.What;
    }
}

// Twenty-five images leave the panel shown and a twenty-sixth hides it. Cursor mode and
// animated-cursor mode each hide it whatever the images are.
TEST_F(FormatInspector, CursorsAndLargeSetsHideThePanel)
{
    for (int i = 0; i < 25; ++i)
        Add('A', 16, 16, 32);
    EXPECT_FALSE(Report().PanelHidden);
    Add('A', 16, 16, 32);
    EXPECT_TRUE(Report().PanelHidden) << "a 26th image";
    state.Document.ClearImages();
    Add('A', 32, 32, 32);
    // Each mode flag is set alone, with the previous one cleared, so each is shown to hide the
    // panel by itself.
    state.Document.CURMode = true;
    EXPECT_TRUE(Report().PanelHidden);
    state.Document.CURMode = false;
    state.Document.ANIMode = true;
    EXPECT_TRUE(Report().PanelHidden);
}

// The image is 48 x 48 at 32 bits and compressed. CheckIcon takes maxima (47 for 48) and a depth,
// and is expected to match on size and depth alone.
TEST_F(FormatInspector, CheckIconIgnoresCompression)
{
    Add('A', 48, 48, 32, 1);
    EXPECT_TRUE(CheckIcon(state.Document, 47, 47, 32));
    EXPECT_FALSE(CheckIcon(state.Document, 47, 47, 8));
    EXPECT_FALSE(CheckIcon(state.Document, 31, 31, 32));
}

TEST_F(FormatInspector, DuplicatesAreListedOncePerImageWidthFirst)
{
    // Wide becomes template 1. It asks for a 16 x 32 format that no image here has, so only
    // duplicates matter.
    AddTemplate("Wide", {{15, 31, 32, 0}});
    Add('A', 32, 32, 32);
    Add('B', 32, 32, 32);
    Add('C', 32, 16, 4, 1);
    Add('D', 32, 16, 4, 1);
    Add('E', 32, 16, 4, 0);
    // Each image that shares size, depth and compression with another is listed once, as width x
    // height and then a depth name. C and D pair up as compressed 4-bit images, while E,
    // uncompressed, has no twin and is left out.
    EXPECT_EQ(DuplicateFormats(state.Document, state.Templates, 1),
              (std::vector<std::string>{"32 x 32  Alpha", "32 x 32  Alpha", "32 x 16  16 Colors Compressed",
                                        "32 x 16  16 Colors Compressed"}));
    // With the custom index there is no template to judge against, so no duplicate is reported.
    EXPECT_TRUE(DuplicateFormats(state.Document, state.Templates, -1).empty()) << "only against a template";

    questions.AnswerMessageBox(AnswerOK);
    // The whole list goes into one information box: the fixed heading, then each entry on its own
    // line.
    ShowDuplicateFormats(questions, DuplicateFormats(state.Document, state.Templates, 1));
    ASSERT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);
    const MessageBoxRequest shown = questions.AskedOf<MessageBoxRequest>()[0];
    EXPECT_EQ(shown.Text, "The following icons are duplicate formats.  Please select which ones to remove manually by "
                          "selecting the icon, and clicking Icon->Delete Icon.\n32 x 32  Alpha\n32 x 32  Alpha\n"
                          "32 x 16  16 Colors Compressed\n32 x 16  16 Colors Compressed\n");
    EXPECT_EQ(shown.Icon, MessageIcon::Information);
}

// Against Small, A (48 x 48), C (24 x 24) and D (a compressed 32 x 32 beside the uncompressed B)
// are extra, which leaves B and E. A second call finds nothing to remove and returns false.
TEST_F(FormatInspector, RemoveDeletesEveryUnneededImageButNeverTheLast)
{
    Add('A', 48, 48, 32);
    Add('B', 32, 32, 32);
    Add('C', 24, 24, 32);
    Add('D', 32, 32, 32, 1);
    Add('E', 16, 16, 32);
    EXPECT_TRUE(HasExtraFormats(state.Document, state.Templates, 0));
    EXPECT_FALSE(HasExtraFormats(state.Document, state.Templates, -1));
    EXPECT_TRUE(RemoveExtraFormats(state, view, 0));
    EXPECT_EQ(Names(), "BE");
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_FALSE(RemoveExtraFormats(state, view, 0));

    // Nothing is template 1 and lists no format, so every image is extra; the last one, E, is
    // still kept.
    AddTemplate("Nothing", {});
    EXPECT_TRUE(RemoveExtraFormats(state, view, 1));
    EXPECT_EQ(Names(), "E") << "one image stays even when the template lists none";
}

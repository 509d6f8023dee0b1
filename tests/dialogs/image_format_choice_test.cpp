/*
 * Checks the image format dialog's logic. PresetFormatChoice turns a FormatRequest's proposed
 * size, depth and compression into the dialog's starting choice and copies the proposal into the
 * New fields. CheckSizeBox tidies a custom size box when it is left. AcceptFormatChoice writes a
 * choice back, first asking about compression for some sizes, and CancelFormatChoice restores the
 * proposal.
 */
#include "glimworth/dialogs/image_format_choice.h"

#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"
#include "support/scripted_questions.h"

namespace glimworth {
namespace {

// Only the Proposed fields are set here; PresetFormatChoice fills the New fields.
FormatRequest Proposal(int16_t maxX, int16_t maxY, int16_t depth, int16_t compressed = 0)
{
    FormatRequest request;
    request.ProposedMaxX = maxX;
    request.ProposedMaxY = maxY;
    request.ProposedBitDepth = depth;
    request.ProposedCompressed = compressed;
    return request;
}

TEST(ImageFormatChoice, OpensOnTheProposal)
{
    struct Case {
        int16_t MaxX, MaxY, Depth, Compressed;
        SizeOption Size;
        const char* Width;
        const char* Height;
        bool Square;
        int16_t ShownDepth;
    };
    // Square sides of 16, 32 and 256 select their own option and leave the custom boxes at 64. The
    // sides 16 x 32, 40 and 24 are Custom, with the boxes holding max + 1.
    const Case cases[] = {
        {15, 15, 8, 0, SizeOption::Size16, "64", "64", true, 8},
        {15, 31, 24, 0, SizeOption::Custom, "16", "32", false, 24},
        {39, 39, 4, 0, SizeOption::Custom, "40", "40", true, 4},
        {23, 23, 32, 0, SizeOption::Custom, "24", "24", true, 32},
        {255, 255, 32, 1, SizeOption::Size256, "64", "64", true, 32},
        {255, 255, 1, 0, SizeOption::Size256, "64", "64", true, 1},
        {31, 31, 0, 0, SizeOption::Size32, "64", "64", true, 32}, // an unset depth shows Alpha
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.MaxX << "," << c.MaxY << " at " << c.Depth);
        FormatRequest request = Proposal(c.MaxX, c.MaxY, c.Depth, c.Compressed);
        const FormatChoice choice = PresetFormatChoice(request);
        EXPECT_EQ(choice.Size, c.Size);
        EXPECT_EQ(choice.Width, c.Width);
        EXPECT_EQ(choice.Height, c.Height);
        EXPECT_EQ(choice.Square, c.Square);
        EXPECT_EQ(choice.BitDepth, c.ShownDepth);
        // Compress is ticked only when the proposal's compressed flag is 1.
        EXPECT_EQ(choice.Compress, c.Compressed == 1);
        // Until OK or Cancel, the result is the proposal.
        EXPECT_EQ(request.NewMaxX, c.MaxX);
        EXPECT_EQ(request.NewMaxY, c.MaxY);
        EXPECT_EQ(request.NewBitDepth, c.Depth);
        EXPECT_EQ(request.NewCompressed, c.Compressed);
    }
}

TEST(ImageFormatChoice, ChecksACustomBoxAsItIsLeft)
{
    struct Case {
        const char* Typed;
        const char* Shown;
        int Value;
        bool Message;
    };
    // A number is rounded to a whole side and held to the range 1 to 256. Text that is not a
    // number, is empty, or is too large for a 16-bit number gives 64 with no message. The range is
    // checked before rounding, so 256.4 raises the message even though it rounds to 256.
    const Case cases[] = {
        {"120", "120", 120, false}, {"300", "256", 256, true},  {"abc", "64", 64, false},
        {"", "64", 64, false},      {"64.6", "65", 65, false},  {"0", "1", 1, true},
        {"-5", "1", 1, true},       {"0.4", "1", 1, true},      {"256.4", "256", 256, true},
        {"40000", "64", 64, false}, // no 16-bit number
        {" 7 ", "7", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const SizeBoxCheck check = CheckSizeBox(c.Typed);
        EXPECT_EQ(check.Text, c.Shown);
        EXPECT_EQ(check.Value, c.Value);
        EXPECT_EQ(check.OutOfRange, c.Message);
    }
}

struct AcceptFixture : ::testing::Test {
    // Gives the queued answers to the questions asked, in order, and records each question.
    ScriptedQuestions questions;
    // A new XML document, so no question starts switched off.
    std::string messages = NewXMLDocument();

    bool Accept(FormatRequest& request, FormatChoice choice) { return AcceptFormatChoice(request, choice, messages, questions); }
};

TEST_F(AcceptFixture, OKWritesTheChosenFormat)
{
    FormatRequest request = Proposal(31, 31, 32);
    FormatChoice choice = PresetFormatChoice(request);
    // Set beforehand to show that OK clears it.
    request.AttributesCancel = true;
    choice.Size = SizeOption::Custom;
    choice.Width = "16";
    choice.Height = "100";
    choice.BitDepth = 4;
    choice.UseCurrent = false;
    // Sides become last indexes, so 16 x 100 gives 15 and 99, and an uncompressed custom image
    // asks nothing.
    ASSERT_TRUE(Accept(request, choice));
    EXPECT_EQ(request.NewMaxX, 15);
    EXPECT_EQ(request.NewMaxY, 99);
    EXPECT_EQ(request.NewBitDepth, 4);
    EXPECT_EQ(request.NewCompressed, 0);
    EXPECT_FALSE(request.UseCurrentImage);
    EXPECT_FALSE(request.AttributesCancel);
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(AcceptFixture, CompressionQuestions)
{
    struct Case {
        SizeOption Size;
        const char* Width;
        bool Compress;
        const char* Key; // nullptr: nothing asked
    };
    // Compression is asked about when it is ticked for a size other than 256 and when it is off at
    // 256. A custom size with one side of 256 counts as 256.
    const Case cases[] = {
        {SizeOption::Size48, "64", true, "256Compression"},
        {SizeOption::Size256, "64", false, "256NoCompression"},
        {SizeOption::Size256, "64", true, nullptr},
        {SizeOption::Size32, "64", false, nullptr},
        {SizeOption::Custom, "256", true, nullptr}, // 256 x 100: one side is 256
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key ? c.Key : "none");
        FormatRequest request = Proposal(31, 31, 32);
        FormatChoice choice = PresetFormatChoice(request);
        choice.Size = c.Size;
        choice.Square = false;
        choice.Width = c.Width;
        choice.Height = "100";
        choice.Compress = c.Compress;
        ScriptedQuestions asked;
        if (c.Key)
            asked.PressInMessageWindow(AnswerYes);
        ASSERT_TRUE(AcceptFormatChoice(request, choice, messages, asked));
        const auto windows = asked.AskedOf<MessageWindowRequest>();
        ASSERT_EQ(windows.size(), c.Key ? 1u : 0u);
        if (c.Key) {
            EXPECT_EQ(windows[0].Key, c.Key);
            EXPECT_FALSE(windows[0].OKOnly);
            // The window has Yes and No buttons, with Yes as the default.
            EXPECT_TRUE(windows[0].YesIsDefault);
            EXPECT_EQ(windows[0].Title, "Tarnwick Glimworth");
        }
        EXPECT_EQ(request.NewCompressed, c.Compress ? 1 : 0);
    }
}

TEST_F(AcceptFixture, NoOrAClosedQuestionKeepsTheDialogOpenAndASwitchedOffOneCountsAsYes)
{
    struct Case {
        SizeOption Size;
        bool Compress;
        const char* Key;
        int16_t Side;
    };
    for (const Case c : {Case{SizeOption::Size48, true, "256Compression", 47},
                         Case{SizeOption::Size256, false, "256NoCompression", 255}}) {
        SCOPED_TRACE(c.Key);
        // The proposal's compression is the opposite of the choice, so any write of it would show.
        FormatRequest request = Proposal(15, 15, 32, c.Compress ? 0 : 1);
        FormatChoice choice = PresetFormatChoice(request);
        choice.Size = c.Size;
        choice.Compress = c.Compress;
        request.AttributesCancel = true;

        ScriptedQuestions asked;
        // The first call gets No and the second a closed window; both return false, which keeps
        // the dialog open.
        asked.PressInMessageWindow(AnswerNo).CloseMessageWindow();
        EXPECT_FALSE(AcceptFormatChoice(request, choice, messages, asked));
        EXPECT_FALSE(AcceptFormatChoice(request, choice, messages, asked));
        EXPECT_EQ(request.NewMaxX, c.Side) << "the size is written before the question";
        EXPECT_EQ(request.NewCompressed, c.Compress ? 0 : 1) << "the rest is not";
        EXPECT_TRUE(request.AttributesCancel);

        // Marking the question's key True under Messages switches the question off, and the choice
        // is then accepted as if the answer were Yes.
        SetXMLString(std::string("Messages\\") + c.Key, "True", messages);
        EXPECT_TRUE(AcceptFormatChoice(request, choice, messages, asked));
        EXPECT_FALSE(request.AttributesCancel);
        EXPECT_EQ(request.NewCompressed, c.Compress ? 1 : 0);
        EXPECT_EQ(asked.AskedOf<MessageWindowRequest>().size(), 2u) << "the switched-off question is not shown";
    }
}

TEST(ImageFormatChoice, CancelGivesBackTheProposal)
{
    // Preset copies the proposal into the New fields before they are changed.
    FormatRequest request = Proposal(47, 47, 8, 1);
    (void)PresetFormatChoice(request);
    request.NewMaxX = 15;
    request.NewBitDepth = 32;
    request.NewCompressed = 0;
    request.UseCurrentImage = true;
    // Size and depth go back to 47, 47 and 8, and AttributesCancel is set.
    CancelFormatChoice(request);
    EXPECT_TRUE(request.AttributesCancel);
    EXPECT_EQ(request.NewMaxX, 47);
    EXPECT_EQ(request.NewMaxY, 47);
    EXPECT_EQ(request.NewBitDepth, 8);
    EXPECT_EQ(request.NewCompressed, 0) << "left as it was";
    EXPECT_TRUE(request.UseCurrentImage);
}

} // namespace
} // namespace glimworth

/*
 * Tests the effect commands built on the buffer effects: filters, colour effects, flips, quarter
 * turns and nudges. A parameterised suite runs every command in the Commands table on three
 * targets. On the current image the command must leave one undo step, clear Saved, keep the
 * image's depth and redraw once. A floating selection is changed in place with no undo, and the
 * batch workspace is changed with neither undo nor drawing. Further tests pin the quarter turn's
 * framing, diagonal nudges, ColorizeAllIcons across images of different depths, and depths below
 * eight bits.
 */
#include <gtest/gtest.h>

#include <utility>

#include "canvas/buffer_fixtures.h"
#include "glimworth/canvas/effects/effect_commands.h"
#include "glimworth/services/colour_procedures.h"
#include "support/document_pixels.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

constexpr int32_t Orange = RGB(250, 120, 10);

// Records each DrawIconEntry call as its index and highlight flag, alongside RecordingView's
// counters, so the order of entry redraws can be compared.
struct EntryView : RecordingView {
    void DrawIconEntry(int index, bool highlight) override { Entries.emplace_back(index, highlight); }
    std::vector<std::pair<int, bool>> Entries;
};

using Command = void (*)(EditorState&, DocumentView&);

// Name becomes the gtest parameter name, so it may hold only letters, digits and underscores.
struct NamedCommand {
    const char* Name;
    Command Run;
    const char* Status; // "" for the moves, which show none
};

// The turns and nudges take a direction, so lambdas adapt them to the Command signature. A lambda
// without captures converts to a plain function pointer.
const NamedCommand Commands[] = {
    {"Blur", Blur, "Blurring..."},
    {"Sharpen", Sharpen, "Sharpening..."},
    {"SmoothAlpha", SmoothAlpha, "Smoothing Alpha..."},
    {"TwoTone", TwoTone, "Colorizing Icon..."},
    {"Colorize", Colorize, "Colorizing Icon..."},
    {"Greyscale", ConvertToGreyscale, "Converting to Greyscale..."},
    {"Invert", InvertColors, "Inverting Colors..."},
    {"FlipHorizontal", FlipHorizontal, ""},
    {"FlipVertical", FlipVertical, ""},
    {"RotateClockwise", [](EditorState& s, DocumentView& v) { RotateQuarter(s, v, QuarterTurn::Clockwise); }, ""},
    {"RotateCounterClockwise",
     [](EditorState& s, DocumentView& v) { RotateQuarter(s, v, QuarterTurn::CounterClockwise); }, ""},
    {"NudgeLeft", [](EditorState& s, DocumentView& v) { Nudge(s, v, NudgeDirection::Left); }, ""},
    {"NudgeDown", [](EditorState& s, DocumentView& v) { Nudge(s, v, NudgeDirection::Down); }, ""},
};

// Distinct colours, transparencies that no filter keeps, and a few
// transparent cells.
PixelBuffer Varied(int width, int height)
{
    return MakeBuffer(width, height, [](int x, int y) {
        // About one cell in eleven is TransparentColor; the others get distinct colours and
        // transparencies (7x² + 11y) mod 256.
        return (x * 3 + y) % 11 == 5 ? Cell{TransparentColor, 0} : Cell{Distinct(x, y), (x * x * 7 + y * 11) % 256};
    });
}

class EffectCommand : public ::testing::TestWithParam<NamedCommand> {
protected:
    // A square image of distinct colours with graded transparency and a few
    // special cells.
    void AddImage(int16_t depth, int side = 8)
    {
        // AddImage takes the largest coordinates, so side 8 gives 0 to 7. ASSERT inside a void
        // method stops only this method on failure.
        ASSERT_TRUE(state.Document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), depth, 0));
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) {
                const bool special = (x * 3 + y) % 11 == 5;
                // Cells where (3x + y) mod 11 is 5, such as (1, 2) and (3, 7), are
                // TransparentColor. The others get RGB(30x, 30y, 255 - xy), which differs for
                // every x and y below 8.
                Pixel(x, y, ColourPlane) = special ? TransparentColor : RGB(x * 30, y * 30, 255 - x * y);
                Pixel(x, y, TransparencyPlane) = (x * 37 + y * 11) % 256;
            }
        state.Document.Saved = true;
    }
    // Reads and writes the current icon's cell, so CurrentIcon must point at the image being
    // filled.
    int32_t& Pixel(int x, int y, int plane) { return state.Document.Pixel(state.Document.CurrentIcon, x, y, plane); }

    EditorState state;
    EntryView view;
};

} // namespace

TEST_P(EffectCommand, OnTheImageIsOneUndoStepAtTheImagesDepth)
{
    state.Document.ClearImages();
    AddImage(8);
    const PixelSlab before = state.Document.IconPixels[0];
    GetParam().Run(state, view);
    EXPECT_FALSE(state.Document.Saved);
    // Level 0 is one step, and that step holds the whole 8 x 8 image as it was.
    EXPECT_EQ(state.Undo.Undo.Level(), 0) << "one undo step";
    EXPECT_EQ(state.Undo.Undo.Newest(), SlabRectangle(before, 7, 7));
    EXPECT_NE(state.Document.IconPixels[0], before);
    EXPECT_EQ(view.Redraws, 1);
    // The fixture's graded transparencies must all be gone, because an 8-bit result keeps only
    // one-bit transparency, stored here as 0.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            ASSERT_EQ(Pixel(x, y, TransparencyPlane), 0) << "8 bits keep one-bit transparency";
    // An empty Status string marks the moves, which must show no status text at all. The filters
    // show their text and then clear it.
    if (*GetParam().Status)
        EXPECT_EQ(view.StatusTexts, (std::vector<std::string>{GetParam().Status, ""}));
    else
        EXPECT_TRUE(view.StatusTexts.empty());
    EXPECT_FALSE(view.Busy);
}

TEST_P(EffectCommand, OnAFloatingSelectionLeavesTheImage)
{
    state.Document.ClearImages();
    AddImage(32);
    const PixelSlab image = state.Document.IconPixels[0];
    // The 6 x 5 selection sits at (1, 2) on a 32-bit image. Each command must change it, but must
    // neither move it nor touch the image.
    const PixelBuffer selection = Varied(6, 5);
    state.Sel.SelPixels = selection;
    state.Sel.SelMaxX = 5;
    state.Sel.SelMaxY = 4;
    state.Sel.SelLeft = 1;
    state.Sel.SelTop = 2;
    state.Sel.Selected = true;

    GetParam().Run(state, view);
    EXPECT_EQ(state.Document.IconPixels[0], image);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_NE(state.Sel.SelPixels, selection);
    EXPECT_EQ(view.SelectionDraws, 1);
    EXPECT_EQ(view.Redraws, 0);
    EXPECT_EQ(state.Sel.SelLeft, 1);
    EXPECT_EQ(state.Sel.SelTop, 2);
}

TEST_P(EffectCommand, InABatchWorksOnTheWorkspaceOnly)
{
    state.Document.ClearImages();
    AddImage(32);
    const PixelSlab image = state.Document.IconPixels[0];
    const PixelBuffer workspace = Varied(9, 9);
    state.Sel.SelPixels = workspace;
    state.Sel.SelMaxX = state.Sel.SelMaxY = 8;
    // In batch mode SelPixels is the workspace, even though Selected stays false.
    state.Sel.BatchMode = true;
    GetParam().Run(state, view);
    EXPECT_EQ(state.Document.IconPixels[0], image);
    EXPECT_NE(state.Sel.SelPixels, workspace);
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_EQ(view.Redraws + view.SelectionDraws, 0);
}

// The name generator turns each entry's Name into the test's suffix, for example
// EveryCommand/EffectCommand.OnAFloatingSelectionLeavesTheImage/Blur.
INSTANTIATE_TEST_SUITE_P(EveryCommand, EffectCommand, ::testing::ValuesIn(Commands),
                         [](const auto& info) { return std::string(info.param.Name); });

namespace {

class EffectCommands : public ::testing::Test {
protected:
    void SetUp() override { state.Document.ClearImages(); }
    // Writes both planes of every cell of an image, MaxX and MaxY included.
    void Fill(int image, const std::function<Cell(int, int)>& cell)
    {
        const IconImageInfo& info = state.Document.Info(image);
        for (int x = 0; x <= info.MaxX; ++x)
            for (int y = 0; y <= info.MaxY; ++y) {
                const Cell c = cell(x, y);
                state.Document.Pixel(image, x, y, ColourPlane) = c.Colour;
                state.Document.Pixel(image, x, y, TransparencyPlane) = c.Transparency;
            }
    }
    Cell Image(int image, int x, int y) const
    {
        return {state.Document.Pixel(image, x, y, ColourPlane), state.Document.Pixel(image, x, y, TransparencyPlane)};
    }
    EditorState state;
    EntryView view;
};

} // namespace

TEST_F(EffectCommands, AQuarterTurnOfAWideImageKeepsItsSizeAndFillsWithTransparency)
{
    // The image is 48 x 32 (largest coordinates 47 and 31), with distinct colours and
    // transparencies (x + y) mod 200.
    state.Document.AddImage(47, 31, 32, 0);
    Fill(0, [](int x, int y) { return Cell{Distinct(x, y), (x + y) % 200}; });
    const PixelSlab before = state.Document.IconPixels[0];
    RotateQuarter(state, view, QuarterTurn::Clockwise);
    // Cell (x, y) of the turned 32 x 48 picture is old (y, 31 - x).
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 32; ++y) {
            // The turned 32 x 48 picture is framed back into 48 x 32: its rows 32 to 47 are
            // dropped and columns 32 to 47 become TransparentColor. For example, new (0, 0) is old
            // (0, 31), the bottom left cell.
            const Cell expected = x < 32 ? Cell{before.at(y, 31 - x, 0), before.at(y, 31 - x, 1)} : Cell{TransparentColor, 0};
            ASSERT_EQ(Image(0, x, y), expected) << x << "," << y;
        }
    // The selection bounds follow the image and stay 47 by 31.
    EXPECT_EQ(state.Sel.SelMaxX, 47);
    EXPECT_EQ(state.Sel.SelMaxY, 31);
}

TEST_F(EffectCommands, AQuarterTurnOfAFloatingSelectionSwapsItsShape)
{
    state.Document.AddImage(15, 15, 32, 0);
    // A 300 x 5 selection (largest coordinates 299 and 4) on a 16 x 16 image becomes 5 x 300, and
    // the turn keeps its left edge.
    state.Sel.ResizeBuffer(299, 4);
    state.Sel.SelLeft = 3;
    state.Sel.Selected = true;
    RotateQuarter(state, view, QuarterTurn::CounterClockwise);
    EXPECT_EQ(state.Sel.SelMaxX, 4);
    EXPECT_EQ(state.Sel.SelMaxY, 299);
    EXPECT_EQ(state.Sel.SelPixels.MaxY(), 299) << "a selection may be larger than any image";
    EXPECT_EQ(state.Sel.SelLeft, 3);
}

TEST_F(EffectCommands, ADiagonalNudgeIsTwoSteps)
{
    // A 4 x 1 image whose red channel is the column. Up on a single row wraps it onto itself, then
    // Right brings column 3 round to column 0.
    state.Document.AddImage(3, 0, 32, 0);
    Fill(0, [](int x, int) { return Cell{RGB(x, 0, 0), 0}; });
    Nudge(state, view, NudgeDirection::Up);
    Nudge(state, view, NudgeDirection::Right);
    // Each nudge records an undo step, even the one that leaves the pixels unchanged, so level 1
    // means two steps.
    EXPECT_EQ(state.Undo.Undo.Level(), 1);
    EXPECT_EQ(Image(0, 0, 0).Colour, RGB(3, 0, 0));
}

TEST_F(EffectCommands, ColorizeAllCommitsTheSelectionColorizesEveryImageAndEmptiesTheHistory)
{
    // Images 0, 1 and 2 at 32, 4 and 32 bits, all filled with grey 128.
    for (int16_t depth : {32, 4, 32}) {
        state.Document.AddImage(3, 3, depth, 0);
        Fill(state.Document.LastIcon, [](int, int) { return Cell{RGB(128, 128, 128), 0}; });
    }
    state.Document.CurrentIcon = 2;
    // A 1 x 1 black selection at (0, 0) over image 2, which ColorizeAllIcons must commit before
    // colorizing.
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.SelPixels.at(0, 0, ColourPlane) = RGB(0, 0, 0);
    state.Sel.Selected = true;
    state.Drawing.ForeColor = Orange;

    ColorizeAllIcons(state, view);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Document.CurrentIcon, 2);
    // Grey 128 maps to the fore colour itself, as in ColorizeBuffer.
    EXPECT_EQ(Image(0, 1, 1).Colour, Orange);
    EXPECT_NE(Image(1, 1, 1).Colour, RGB(128, 128, 128));
    // On the 4-bit image every result colour must already be one of the 16 standard colours, so
    // GetNearest16Color returns it unchanged.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(GetNearest16Color(Image(1, x, y).Colour), Image(1, x, y).Colour) << "each image's own depth";
    EXPECT_EQ(Image(2, 1, 1).Colour, Orange);
    EXPECT_EQ(Image(2, 0, 0).Colour, RGB(0, 0, 0)) << "the committed selection, colorized: black stays black";
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_TRUE(state.Undo.Repeat.Empty());
    // Each image's entry is drawn unhighlighted in turn, then the current image, 2, is drawn
    // highlighted.
    EXPECT_EQ(view.Entries, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}, {2, true}}));
}

TEST_F(EffectCommands, ColorizeAllOfOneImageEqualsColorizeWithoutUndo)
{
    state.Document.AddImage(5, 5, 24, 0);
    Fill(0, [](int x, int y) { return Cell{Distinct(x, y), 0}; });
    state.Drawing.ForeColor = Orange;
    // Colorize records an undo step. ColorizeAllIcons on the restored original must give the same
    // pixels and leave the history empty, dropping that earlier step too.
    const PixelSlab original = state.Document.IconPixels[0];
    Colorize(state, view);
    const PixelSlab colorized = state.Document.IconPixels[0];
    EXPECT_FALSE(state.Undo.Undo.Empty());

    state.Document.IconPixels[0] = original;
    ColorizeAllIcons(state, view);
    EXPECT_EQ(state.Document.IconPixels[0], colorized);
    EXPECT_TRUE(state.Undo.Undo.Empty());
}

TEST_F(EffectCommands, DepthsBelowEightBitsAreReappliedToTheResult)
{
    // A 1-bit 8 x 8 image with a black left half and a white right half. With red and blue as fore
    // and back colours, two-tone must still leave only black and white.
    state.Document.AddImage(7, 7, 1, 0);
    Fill(0, [](int x, int) { return Cell{x < 4 ? RGB(0, 0, 0) : RGB(255, 255, 255), 0}; });
    state.Drawing.ForeColor = RGB(255, 0, 0);
    state.Drawing.BackColor = RGB(0, 0, 255);
    TwoTone(state, view);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const int32_t colour = Image(0, x, y).Colour;
            ASSERT_TRUE(colour == RGB(0, 0, 0) || colour == RGB(255, 255, 255)) << x << "," << y;
        }
}

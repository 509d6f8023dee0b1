/*
 * Checks ApplyAdjustments, which writes an adjusted copy of a backup PixelBuffer into a second
 * buffer for one AdjustSettings and one bit depth. Each test builds a one-row buffer of cells and
 * moves one slider away from its default with With. It then compares single cells, or the whole
 * result, with expected colours. Left at their defaults, the sliders leave every channel
 * unchanged.
 */
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/dialogs/adjustments.h"
#include "glimworth/services/colour_procedures.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// All three channels are equal, so the grey level of Grey(n) is n.
constexpr int32_t Grey(int level) { return RGB(level, level, level); }

// One row, with cell x taken from cells[x].
PixelBuffer Cells(const std::vector<Cell>& cells)
{
    return MakeBuffer(static_cast<int>(cells.size()), 1, [&](int x, int) { return cells[static_cast<std::size_t>(x)]; });
}

// The target starts as an empty 0 x 0 buffer, so the result's size has to come from the backup,
// which the tests comparing whole buffers rely on.
PixelBuffer Adjusted(const PixelBuffer& backup, const AdjustSettings& settings, int16_t depth = 32)
{
    PixelBuffer buffer(0, 0);
    ApplyAdjustments(backup, buffer, settings, depth);
    return buffer;
}

// The pointer to member picks which slider to set. Every other field keeps its default, and
// NeutralSlidersGiveTheBackupOnEveryChannel shows that the defaults change nothing.
AdjustSettings With(int AdjustSettings::*slider, int value, AdjustChannel channel = AdjustChannel::All)
{
    AdjustSettings settings;
    settings.*slider = value;
    settings.Channel = channel;
    return settings;
}

} // namespace

// The grey level is the truncated mean of the channels: (250 + 10 + 10) / 3 = 90 and (200 + 200 +
// 10) / 3 = 136. Contrast 100 doubles each channel's distance from the mean, so 143 becomes (143 -
// 128) x 2 + 128 = 158.
TEST(Adjustments, ContrastBalancesChannelsThatLeaveTheRange)
{
    // Grey levels 90, 136, 143 and 143: the mean is 128.
    const PixelBuffer backup =
        Cells({{RGB(250, 10, 10), 0}, {RGB(200, 200, 10), 0}, {Grey(143), 0}, {Grey(143), 0}});
    const PixelBuffer result = Adjusted(backup, With(&AdjustSettings::Contrast, 100));
    // Taken alone, red would reach (250 - 128) x 2 + 128 = 372 and blue would fall to -108. A
    // plain clamp would therefore give 255, not 159.
    EXPECT_EQ(At(result, 0, 0).Colour, RGB(159, 0, 0));
    EXPECT_EQ(At(result, 1, 0).Colour, RGB(218, 218, 0));
    EXPECT_EQ(At(result, 2, 0).Colour, Grey(158));

    // Contrast 0 removes every distance from the mean.
    const PixelBuffer flat = Adjusted(backup, With(&AdjustSettings::Contrast, 0));
    EXPECT_TRUE(EveryCell(flat, [](int, int, const Cell& cell) { return cell.Colour == Grey(128); }));
}

TEST(Adjustments, SpecialCellsStayButCountInTheContrastMean)
{
    const PixelBuffer backup = Cells({{TransparentColor, 40}, {Grey(100), 0}, {InverseColor, 7}, {EmptyColor, 3}});
    const PixelBuffer result = Adjusted(backup, With(&AdjustSettings::Contrast, 100));
    // Mean of 252, 100, 250 and 247 is 212: 100 goes to (100 - 212) x 2 + 212 < 0.
    EXPECT_EQ(At(result, 1, 0).Colour, Grey(0));
    // With two cells the mean is (252 + 200) / 2 = 226, and 200 becomes 187. That is a factor of
    // 1.5 at contrast 75, which together with factors 0 and 2 at contrast 0 and 100 fits value /
    // 50.
    const PixelBuffer lighter = Adjusted(Cells({{TransparentColor, 40}, {Grey(200), 0}}), With(&AdjustSettings::Contrast, 75));
    EXPECT_EQ(At(lighter, 1, 0).Colour, Grey(187));
    // The transparent, inverse and empty cells keep both their colour and their transparency.
    for (int x : {0, 2, 3})
        EXPECT_EQ(At(result, x, 0), At(backup, x, 0));
}

// Both brightness ends shift each channel by 250 before clamping: 5 + 250 = 255, 3 + 250 = 253,
// and 255 - 250 = 5. Gamma 100 gives 255 x (c / 255)^0.5, so 128 becomes 180.7, rounded to 181,
// and 64 becomes 128.
TEST(Adjustments, BrightnessAndGammaAtTheirEnds)
{
    const PixelBuffer backup = Cells({{RGB(5, 3, 250), 0}, {RGB(255, 128, 64), 0}});
    EXPECT_EQ(At(Adjusted(backup, With(&AdjustSettings::Brightness, 100)), 0, 0).Colour, RGB(255, 253, 255));
    EXPECT_EQ(At(Adjusted(backup, With(&AdjustSettings::Brightness, 0)), 1, 0).Colour, RGB(5, 0, 0));
    EXPECT_EQ(At(Adjusted(backup, With(&AdjustSettings::Gamma, 0)), 1, 0).Colour, RGB(255, 0, 0))
        << "exponent 100";
    EXPECT_EQ(At(Adjusted(backup, With(&AdjustSettings::Gamma, 100)), 1, 0).Colour, RGB(255, 181, 128))
        << "exponent 0.5";
}

// Saturation 0 sets each channel to the grey level, here (250 + 10 + 10) / 3 = 90.
TEST(Adjustments, SaturationZeroGivesTheGreyLevel)
{
    const PixelBuffer result = Adjusted(Cells({{RGB(250, 10, 10), 0}}), With(&AdjustSettings::Saturation, 0));
    EXPECT_EQ(At(result, 0, 0).Colour, Grey(90));
}

TEST(Adjustments, OneChannelChangesOnlyThatChannel)
{
    const PixelBuffer backup = Cells({{RGB(250, 10, 10), 0}, {RGB(20, 200, 60), 0}, {RGB(90, 90, 200), 0}});
    for (int AdjustSettings::*slider : {&AdjustSettings::Contrast, &AdjustSettings::Saturation,
                                        &AdjustSettings::Brightness, &AdjustSettings::Gamma}) {
        // A value of 90 is away from the default for all four sliders, so the NE check proves that
        // something changed.
        const PixelBuffer result = Adjusted(backup, With(slider, 90, AdjustChannel::Blue));
        EXPECT_NE(result, backup);
        EXPECT_TRUE(EveryCell(result, [&](int x, int y, const Cell& cell) {
            const int32_t before = At(backup, x, y).Colour;
            return GetRed(cell.Colour) == GetRed(before) && GetGreen(cell.Colour) == GetGreen(before);
        }));
    }
}

// On the Alpha channel only the transparency byte moves. Brightness 52 adds 10, which fits (value
// - 50) x 5 as the colour ends do, and 250 + 10 is held at 255.
TEST(Adjustments, AlphaChangesOnlyTheTransparencyAndSaturationNotEvenThat)
{
    const PixelBuffer backup = Cells({{RGB(250, 10, 10), 100}, {RGB(20, 200, 60), 250}});
    const PixelBuffer brighter = Adjusted(backup, With(&AdjustSettings::Brightness, 52, AdjustChannel::Alpha));
    EXPECT_EQ(At(brighter, 0, 0), (Cell{RGB(250, 10, 10), 110}));
    EXPECT_EQ(At(brighter, 1, 0), (Cell{RGB(20, 200, 60), 255}));
    EXPECT_EQ(Adjusted(backup, With(&AdjustSettings::Saturation, 100, AdjustChannel::Alpha)), backup);
}

TEST(Adjustments, NeutralSlidersGiveTheBackupOnEveryChannel)
{
    const PixelBuffer backup = Cells({{RGB(250, 10, 10), 100}, {TransparentColor, 0}});
    for (AdjustChannel channel : {AdjustChannel::All, AdjustChannel::Red, AdjustChannel::Alpha}) {
        AdjustSettings settings;
        settings.Channel = channel;
        EXPECT_EQ(Adjusted(backup, settings), backup);
    }
}

// Depth 1 leaves only black or white, and depth 4 leaves only the 16 colours that
// GetNearest16Color maps to themselves.
TEST(Adjustments, ResultsStayWithinTheDepth)
{
    const PixelBuffer backup = Cells({{RGB(250, 10, 10), 0}, {RGB(90, 200, 60), 0}, {Grey(140), 0}});
    const AdjustSettings settings = With(&AdjustSettings::Saturation, 80);
    EXPECT_TRUE(EveryCell(Adjusted(backup, settings, 1), [](int, int, const Cell& cell) {
        return cell.Colour == Grey(0) || cell.Colour == Grey(255);
    }));
    EXPECT_TRUE(EveryCell(Adjusted(backup, settings, 4),
                          [](int, int, const Cell& cell) { return GetNearest16Color(cell.Colour) == cell.Colour; }));
}

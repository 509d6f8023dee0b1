/*
 * Tests the colour texts and the colour value boxes. It checks the hex and decimal forms of
 * ordinary and special colours and the names of the sixteen standard colours. It also checks how a
 * box's text becomes a slider value, and which texts are repaired when the box is left.
 */
#include <gtest/gtest.h>

#include "glimworth/canvas/colours/colour_value_boxes.h"
#include "glimworth/canvas/colours/standard_color_names.h"
#include "glimworth/document/standard_palette.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_texts.h"

using namespace glimworth;

TEST(ColourTexts, HexAndLongCopies)
{
    struct Case {
        int32_t color;
        const char* hex;
        const char* number;
    };
    // The decimal text is the whole int32 with red in the low byte: RGB(255, 128, 0) is 255 + 128
    // × 256 = 33023, while hex lists red first. The special colours are negative and keep their
    // sign.
    const Case cases[] = {
        {RGB(255, 128, 0), "#FF8000", "33023"},  {RGB(10, 11, 12), "#0A0B0C", "789258"},
        {RGB(255, 255, 255), "#FFFFFF", "16777215"}, {TransparentColor, "#F8FFFF", "-8"},
        {InverseColor, "#F0FFFF", "-16"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorHexText(c.color), c.hex);
        EXPECT_EQ(ColorLongText(c.color), c.number);
    }
}

TEST(ColourTexts, StandardColourNames)
{
    // The names follow the order of Standard16Colors, one per entry.
    const char* names[] = {"Black", "White", "Grey", "Dark Grey", "Red",  "Maroon", "Yellow",  "Olive",
                           "Lime",  "Green", "Aqua", "Teal",      "Blue", "Navy",   "Fuchisa", "Purple"};
    for (std::size_t i = 0; i < Standard16Colors.size(); ++i) {
        const int32_t c = Standard16Colors[i];
        EXPECT_EQ(Convert16toName(GetRed(c), GetGreen(c), GetBlue(c)), names[i]);
    }
    // Only exact channel values have a name: one channel off by one, or a channel outside 0 to
    // 255, gives none.
    EXPECT_EQ(Convert16toName(192, 192, 192), "Grey");
    EXPECT_EQ(Convert16toName(128, 128, 128), "Dark Grey");
    EXPECT_EQ(Convert16toName(192, 192, 191), std::nullopt);
    EXPECT_EQ(Convert16toName(256, 0, 0), std::nullopt);
}

TEST(ColourValueBoxes, ATextMovesItsSliderOnlyWhenItIsAValueOfTheSlider)
{
    // Fractions round half to even (7.5 gives 8, 8.5 gives 8), a fraction just above 255 still
    // gives 255, and spaces around the number are trimmed. 256, 300, negatives, letters and empty
    // text give no value.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},     {"255", 255},          {"7.4", 7},           {"7.5", 8},   {"8.5", 8},
        {"255.4", 255}, {"255.7", 255},      {"255.5", 255},       {" 12 ", 12}, {"300", std::nullopt},
        {"256", std::nullopt}, {"-0.3", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ValueBoxSliderValue(text), value) << '"' << text << '"';
}

TEST(ColourValueBoxes, LeavingABoxRepairsOnlyTextsThatAreNoNumber)
{
    ColourPanelState panel;
    // The repair takes each colour channel from the fore swatch's record; the alpha box repairs to
    // 255 here.
    panel.Fore.Tag = RGB(10, 20, 30);
    EXPECT_EQ(RepairedValueBoxText(panel, ColourChannel::Red, "abc"), "10");
    EXPECT_EQ(RepairedValueBoxText(panel, ColourChannel::Green, ""), "20");
    EXPECT_EQ(RepairedValueBoxText(panel, ColourChannel::Blue, "1e9"), "30");
    EXPECT_EQ(RepairedValueBoxText(panel, ColourChannel::Alpha, "x"), "255");
    // Any text that reads as a number is left as typed, even when it lies outside the slider or
    // has a fraction.
    EXPECT_EQ(RepairedValueBoxText(panel, ColourChannel::Red, "300"), std::nullopt) << "a number stays";
    EXPECT_EQ(RepairedValueBoxText(panel, ColourChannel::Red, "7.4"), std::nullopt);
}

/*
 * Checks how typed colour text becomes a colour value. It covers hex strings, hexadecimal digits,
 * the three channel boxes and the signed decimal box, and how a value is split back into channel
 * texts.
 */
#include <gtest/gtest.h>

#include "glimworth/dialogs/typed_colour_values.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;

TEST(TypedColourValues, HexTextInPiecesOfTwo)
{
    // Pairs are read as red, green, blue and an optional top byte: "#f80" gives f8 and 0, and a
    // bad pair such as GG reads 0. In "##12" only one # is dropped, so "#1" reads 0 and green is
    // 2. A top byte of 0x80, or a fifth pair FF, makes the whole result 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"#FF8000", RGB(255, 128, 0)}, {"ff8000", RGB(255, 128, 0)},  {"#f80", RGB(248, 0, 0)},
        {"#GG8000", RGB(0, 128, 0)},   {"#FF80007F", RGB(255, 128, 0) + 0x7F000000},
        {"#FF800080", 0},              {"#FF8000FFFF", 0},            {"#FF80000000", RGB(255, 128, 0)},
        {"", 0},                       {"#", 0},                      {"##12", 2 * 256},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(HexToLong(text), value) << text;
}

TEST(TypedColourValues, DecReadsHexadecimalDigits)
{
    EXPECT_EQ(Dec("FF"), 255);
    EXPECT_EQ(Dec("a0"), 160);
    EXPECT_EQ(Dec("7FFFFFFF"), 0x7FFFFFFF);
    EXPECT_EQ(Dec("80000000"), 0) << "beyond the signed range";
    EXPECT_EQ(Dec("G1"), 0);
    EXPECT_EQ(Dec(""), 0);
    // Length counts as well: 255 characters still read, while 256 give 0.
    EXPECT_EQ(Dec(std::string(256, '0')), 0);
    EXPECT_EQ(Dec(std::string(254, '0') + "A"), 10);
}

TEST(TypedColourValues, ChannelBoxesAreCheckedAndClamped)
{
    struct Case {
        std::array<std::string, 3> typed, shown;
        int32_t color;
    };
    // A box outside 0 to 255 before rounding is rewritten with the bound, as 255.4 and -0.4 are.
    // 40000 and text that is no number become 0. In-range boxes keep their text, spaces included.
    // Halves round to the even neighbour: 0.5 to 0, 1.5 to 2, 12.5 to 12.
    const Case cases[] = {
        {{"300", "-5", "abc"}, {"255", "0", "0"}, RGB(255, 0, 0)},
        {{"", "40000", "7"}, {"0", "0", "7"}, RGB(0, 0, 7)},
        {{"12.5", "12.5", "12.5"}, {"12.5", "12.5", "12.5"}, RGB(12, 12, 12)},
        {{"255.4", "-0.4", " 13 "}, {"255", "0", " 13 "}, RGB(255, 0, 13)},
        {{"0.5", "1.5", "254.5"}, {"0.5", "1.5", "254.5"}, RGB(0, 2, 254)},
    };
    for (const Case& c : cases) {
        std::array<std::string, 3> texts = c.typed;
        EXPECT_EQ(ApplyChannelTexts(texts), c.color) << c.typed[0];
        EXPECT_EQ(texts, c.shown) << c.typed[0];
    }
}

TEST(TypedColourValues, DecimalBoxTakesSigned32BitNumbers)
{
    // Fractions are truncated, so 2.5 gives 2; 2147483648 is one past the signed range and is
    // refused.
    EXPECT_EQ(LongBoxValue("255"), 255);
    EXPECT_EQ(LongBoxValue("-1"), -1);
    EXPECT_EQ(LongBoxValue("16777216"), 16777216);
    EXPECT_EQ(LongBoxValue("2.5"), 2);
    EXPECT_EQ(LongBoxValue("-2147483648"), -2147483648LL);
    EXPECT_EQ(LongBoxValue("2147483648"), std::nullopt);
    EXPECT_EQ(LongBoxValue("abc"), std::nullopt);
    EXPECT_EQ(LongBoxValue(""), std::nullopt);
    // ChannelTextsOf reads the low three bytes: -1 gives 255 in each box, and 16777216 has only
    // bit 24 set, so it gives zeros.
    EXPECT_EQ(ChannelTextsOf(-1), (std::array<std::string, 3>{"255", "255", "255"}));
    EXPECT_EQ(ChannelTextsOf(16777216), (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(ChannelTextsOf(255), (std::array<std::string, 3>{"255", "0", "0"}));
}

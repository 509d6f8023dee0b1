/*
 * Tests ControlTable, which maps each enum value of a fixed range to one control pointer. Fill
 * sets a slot once and CheckFilled looks for an empty one; a broken rule throws std::logic_error
 * naming the table and the slot number, which Failure turns into a string.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "glimworth/mainwindow/control_table.h"

using namespace glimworth;

namespace {
// Counted from 1, as the main toolbar counts its buttons.
enum class Button { First = 1, Second, Third, Fourth };
using ButtonTable = ControlTable<Button, int, 4, 1>;

// The message the first failing check in run gives, or "" when none fails.
template <typename Run>
std::string Failure(Run run)
{
    try {
        run();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}
} // namespace

// Each slot is left out in turn, so the first and the last position must both be named.
TEST(ControlTable, NamesEverySlotLeftEmpty)
{
    int controls[4] = {};
    for (int missing = 1; missing <= 4; ++missing) {
        ButtonTable table("button");
        for (int number = 1; number <= 4; ++number)
            if (number != missing)
                table.Fill(static_cast<Button>(number), &controls[number - 1]);
        EXPECT_EQ(Failure([&] { table.CheckFilled(); }), "button " + std::to_string(missing) + " was never made");
    }

    ButtonTable full("button");
    for (int number = 1; number <= 4; ++number)
        full.Fill(static_cast<Button>(number), &controls[number - 1]);
    EXPECT_EQ(Failure([&] { full.CheckFilled(); }), "");
    EXPECT_EQ(full[Button::First], &controls[0]);
    EXPECT_EQ(full[Button::Fourth], &controls[3]);
}

TEST(ControlTable, RefusesASlotMadeTwiceOrOutsideTheTable)
{
    int control = 0;
    ButtonTable table("button");
    table.Fill(Button::Third, &control);
    EXPECT_EQ(Failure([&] { table.Fill(Button::Third, &control); }), "button 3 is made twice");
    // Both neighbours of the range 1 to 4 are refused, so the lower bound is checked as well as
    // the upper.
    EXPECT_EQ(Failure([&] { table.Fill(static_cast<Button>(5), &control); }), "button 5 is outside the table");
    EXPECT_EQ(Failure([&] { table.Fill(static_cast<Button>(0), &control); }), "button 0 is outside the table");
}

/*
 * Tests ProgressRange, whose position starts at 0 with a maximum of 100. UpdateProgress adds when
 * its flag is true and sets when it is false, ignoring any result outside 0 to the maximum.
 * SetProgressMax refuses zero, negative and huge maxima, and it pulls the position down to a
 * smaller new maximum.
 */
#include "glimworth/services/progress.h"

#include <gtest/gtest.h>

namespace glimworth {
namespace {

TEST(Progress, SetsAndAdvancesWithinTheRange)
{
    ProgressRange bar;
    bar.UpdateProgress(10, true);
    bar.UpdateProgress(10, true);
    EXPECT_EQ(bar.Position(), 20);
    bar.UpdateProgress(5, false);
    EXPECT_EQ(bar.Position(), 5);
    // 5 plus 96 is 101, past 100, so the step is ignored rather than clamped.
    bar.UpdateProgress(96, true);
    EXPECT_EQ(bar.Position(), 5) << "past the maximum: the bar stays";
    bar.UpdateProgress(-1, false);
    EXPECT_EQ(bar.Position(), 5);
    // 5 plus 95 reaches exactly 100, which is allowed.
    bar.UpdateProgress(95, true);
    EXPECT_EQ(bar.Position(), 100);
}

TEST(Progress, MaximumAndFractionalSteps)
{
    ProgressRange bar;
    bar.SetProgressMax(0);
    bar.SetProgressMax(-3);
    bar.SetProgressMax(1e300);
    EXPECT_EQ(bar.Max(), 100) << "refused maxima leave the bar as it was";
    bar.UpdateProgress(50, false);
    // A position of 50 is pulled down to the new maximum of 3.
    bar.SetProgressMax(3);
    EXPECT_EQ(bar.Position(), 3);
    bar.UpdateProgress(0, false);
    for (int step = 0; step < 10; ++step)
        bar.UpdateProgress(0.25, true);
    // Ten steps of 0.25 from 0 give 2.5, so positions are not rounded. The fraction is the
    // position over the maximum, 2.5 over 3.
    EXPECT_FLOAT_EQ(bar.Position(), 2.5f);
    EXPECT_FLOAT_EQ(bar.Fraction(), 2.5f / 3);
}

} // namespace
} // namespace glimworth

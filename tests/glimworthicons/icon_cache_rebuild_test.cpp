/*
 * Tests RebuildIcons. It lowers the stored shell icon depth and then the size by one, announces
 * each write, puts each value back, and announces again. A progress window shows bars 0 and 25 for
 * the depth and 50 and 75 for the size. The announcement log snapshots both values as "depth/size"
 * at each announcement, so the cases show every intermediate state. Values that cannot be lowered
 * skip their two steps, and on every exit the stored values must be as they began.
 */
#include "glimworthicons/icon_cache_rebuild.h"

#include "glimworthicons/rebuild_fixture.h"

namespace glimworth::icons::test {
namespace {

// MetricsStore supplies the registry and the Store, Both and Raw helpers; the fixture adds a
// recording progress window and announcement log.
struct Rebuild : ::testing::Test, MetricsStore {
    RecordingProgress progress;
    AnnouncementLog announcements;

    Rebuild()
    {
        announcements.Snapshot = [this] { return Both(); };
    }
    void Run() { RebuildIcons(registry, announcements, progress); }
};

TEST_F(Rebuild, NudgesEachValueAndPutsItBackExactly)
{
    using Text = std::optional<std::string>;
    const struct {
        const char* Case;
        Text Depth, Size;
        std::vector<std::string> Seen;
        std::vector<int> Bars;
    } cases[] = {
        {"both 32", "32", "32", {"31/32", "32/32", "32/31", "32/32"}, {0, 25, 50, 75}},
        {"neither", {}, {}, {"-1/absent", "absent/absent"}, {0, 25}},
        {"no size", "32", {}, {"31/absent", "32/absent"}, {0, 25}},
        {"size 0", "24", "0", {"23/0", "24/0"}, {0, 25}},
        {"depth 0 stays", "0", "48", {"-1/48", "0/48", "0/47", "0/48"}, {0, 25, 50, 75}},
        {"empty depth stays empty", "", {}, {"-1/absent", "/absent"}, {0, 25}},
        {"text depth is left alone", "deep", "32", {"deep/31", "deep/32"}, {50, 75}},
        {"text size is left alone", "16", "1.5", {"15/1.5", "16/1.5"}, {0, 25}},
        {"the least number has none below it", "-9223372036854775808", "-9223372036854775807",
         {"-9223372036854775808/-9223372036854775808", "-9223372036854775808/-9223372036854775807"}, {50, 75}},
    };
    // Each case resets the log and progress so that only its own run is compared.
    for (const auto& c : cases) {
        Store(ShellIconDepth, c.Depth);
        Store(ShellIconSize, c.Size);
        const std::string before = Both();
        announcements.Seen.clear();
        progress = RecordingProgress();
        Run();
        EXPECT_EQ(announcements.Seen, c.Seen) << c.Case;
        EXPECT_EQ(progress.Bars, c.Bars) << c.Case;
        EXPECT_EQ(Both(), before) << c.Case;
        EXPECT_EQ(progress.Events,
                  (std::vector<std::string>{"open: Please Wait...Rebuilding System Icons", "close"}))
            << c.Case;
        EXPECT_EQ(announcements.AssociationNotices, 0);
    }
}

TEST_F(Rebuild, KeepsTheStoredBytesAsTheyWere)
{
    // Raw compares the stored type and bytes, so restoring must write back exactly this value, not
    // a string rebuilt from the number.
    const platform::RegistryValue unterminated{platform::RegistryType::String, "32"};
    ASSERT_TRUE(registry.SetValue(RegistryRoot::CurrentUser, WindowMetricsKey, ShellIconDepth, unterminated));
    Run();
    EXPECT_EQ(Raw(ShellIconDepth), unterminated);
}

// Write k of four fails while the others go through: the value is put back
// all the same.
TEST_F(Rebuild, AFailedWriteLeavesTheValuesAsTheyBegan)
{
    // A write is blocked from the given bar on; the first announcement that finds the lock
    // directory beside the user hive records the values and lifts the block.
    for (const int failing : {0, 25, 50, 75}) {
        Store(ShellIconDepth, "32");
        Store(ShellIconSize, "32");
        std::vector<std::string> refused;
        progress.AtBar = [&](int bar) {
            if (bar == failing)
                BlockWrites();
        };
        announcements.At = [&](int) {
            if (std::filesystem::is_directory(hives.UserFile + ".lock")) {
                refused.push_back(Both());
                UnblockWrites();
            }
        };
        Run();
        EXPECT_EQ(refused.size(), 1u) << failing;
        EXPECT_EQ(Both(), "32/32") << "write at bar " << failing << " refused";
        EXPECT_FALSE(progress.IsOpen);
    }
}

TEST_F(Rebuild, AFailedAnnouncementIsPassedOver)
{
    // Each run makes a different one of the four announcements fail.
    for (const int failing : {1, 2, 3, 4}) {
        Store(ShellIconDepth, "32");
        Store(ShellIconSize, {});
        Store(ShellIconSize, "32");
        announcements.Seen.clear();
        announcements.Failing = failing;
        Run();
        EXPECT_EQ(announcements.Seen.size(), 4u) << "every step still runs";
        EXPECT_EQ(Both(), "32/32") << failing;
        EXPECT_FALSE(progress.IsOpen);
    }
}

// The exception at bar 75 comes during the size step; the depth stays absent and the window still
// closes before the exception leaves Run.
TEST_F(Rebuild, AnyOtherWayOutPutsTheValuesBackAndClosesTheWindow)
{
    Store(ShellIconDepth, {});
    Store(ShellIconSize, "32");
    progress.AtBar = [&](int bar) {
        if (bar == 75)
            throw std::runtime_error("gone");
    };
    EXPECT_THROW(Run(), std::runtime_error);
    EXPECT_EQ(Both(), "absent/32");
    EXPECT_FALSE(progress.IsOpen);
}

} // namespace
} // namespace glimworth::icons::test

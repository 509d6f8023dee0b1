/*
 * Checks PutRecentFileFirst on the four-entry recent-file list kept in the settings XML, using the
 * command fixture's SetRecent and Recent helpers. The cases show the path moving to the front
 * while the entries before it shift down one, a new path pushing out the last entry, paths
 * compared with letter case, and the recent-file menu reloaded only when the order changes.
 */
#include "command_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct RecentCase {
    const char* Name;
    RecentList Before;
    std::string Path;
    RecentList After;
    // Whether the view's recent-file list is expected to be reloaded exactly once.
    bool MenuRefreshed;
};

class RecentFileOrder : public CommandFixture, public ::testing::WithParamInterface<RecentCase> {};
} // namespace

TEST_P(RecentFileOrder, PutsThePathFirst)
{
    const RecentCase& c = GetParam();
    SetRecent(c.Before);
    PutRecentFileFirst(state.SettingsXml, view, c.Path);
    EXPECT_EQ(Recent(), c.After);
    // An unchanged order must not reload the menu at all.
    EXPECT_EQ(view.RecentListLoads, c.MenuRefreshed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFileOrder,
    ::testing::Values(RecentCase{"AlreadyFirst", {"/a", "/b", "/c", "/d"}, "/a", {"/a", "/b", "/c", "/d"}, false},
                      RecentCase{"Second", {"/a", "/b", "/c", "/d"}, "/b", {"/b", "/a", "/c", "/d"}, true},
                      RecentCase{"Third", {"/a", "/b", "/c", "/d"}, "/c", {"/c", "/a", "/b", "/d"}, true},
                      RecentCase{"Fourth", {"/a", "/b", "/c", "/d"}, "/d", {"/d", "/a", "/b", "/c"}, true},
                      RecentCase{"NewDropsTheLast", {"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}, true},
                      RecentCase{"LetterCaseCounts", {"/a", "/b", "/c", "/d"}, "/A", {"/A", "/a", "/b", "/c"}, true},
                      RecentCase{"EmptyList", {"", "", "", ""}, "/x.ico", {"/x.ico", "", "", ""}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CommandFixture, RecentListStartsEmptyInAnEmptySettingsDocument)
{
    EXPECT_EQ(Recent(), (RecentList{"", "", "", ""}));
    PutRecentFileFirst(state.SettingsXml, view, "/tmp/one.ico");
    // The first entry is stored under the key Settings\RecentFile1.
    EXPECT_EQ(GetXMLString("Settings\\RecentFile1", state.SettingsXml, "missing"), "/tmp/one.ico");
}

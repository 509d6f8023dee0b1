/*
 * Tests the recent-files list kept in a settings XML text. AddRecentFile puts a path at the top
 * and keeps the four latest, moving an entry that is already listed. MoveRecentToTop takes a
 * one-based index. RecentMenu turns a list into menu items, with a single disabled placeholder
 * when the list is empty.
 */
#include "glimworth/services/recent_files.h"

#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

RecentList Listed(const std::string& settings) { return ReadRecentList(settings); }

TEST(RecentFiles, KeepsTheFourLatestAndMovesAChosenEntryToTheTop)
{
    std::string settings;
    for (const char* path : {"/icons/A.ico", "/icons/B.ico", "/icons/C.ico", "/icons/D.ico", "/icons/E.ico"})
        AddRecentFile(settings, path);
    // Five adds keep the four latest, newest first, so A is dropped.
    EXPECT_EQ(Listed(settings), (RecentList{"/icons/E.ico", "/icons/D.ico", "/icons/C.ico", "/icons/B.ico"}));

    // In E, D, C, B, index 3 is C, so the index is one-based. C moves to the top, and the others
    // keep their order.
    EXPECT_TRUE(MoveRecentToTop(settings, 3));
    EXPECT_EQ(Listed(settings), (RecentList{"/icons/C.ico", "/icons/E.ico", "/icons/D.ico", "/icons/B.ico"}));
    EXPECT_TRUE(MoveRecentToTop(settings, 4));
    EXPECT_EQ(Listed(settings), (RecentList{"/icons/B.ico", "/icons/C.ico", "/icons/E.ico", "/icons/D.ico"}));
    EXPECT_TRUE(MoveRecentToTop(settings, 2));
    EXPECT_EQ(Listed(settings), (RecentList{"/icons/C.ico", "/icons/B.ico", "/icons/E.ico", "/icons/D.ico"}));

    const std::string before = settings;
    // Index 1 is already the top, and 0 and 5 are out of range. Each returns false and leaves the
    // settings text untouched.
    EXPECT_FALSE(MoveRecentToTop(settings, 1));
    EXPECT_FALSE(MoveRecentToTop(settings, 5));
    EXPECT_FALSE(MoveRecentToTop(settings, 0));
    EXPECT_EQ(settings, before);

    // Listed already: moved, nothing dropped; the top entry: nothing changes.
    AddRecentFile(settings, "/icons/E.ico");
    EXPECT_EQ(Listed(settings), (RecentList{"/icons/E.ico", "/icons/C.ico", "/icons/B.ico", "/icons/D.ico"}));
    AddRecentFile(settings, "/icons/E.ico");
    EXPECT_EQ(Listed(settings), (RecentList{"/icons/E.ico", "/icons/C.ico", "/icons/B.ico", "/icons/D.ico"}));
    // Paths compare exactly: another letter case is another file.
    AddRecentFile(settings, "/icons/e.ico");
    // The lower-case path is a new entry, so D, the oldest, is dropped.
    EXPECT_EQ(Listed(settings), (RecentList{"/icons/e.ico", "/icons/E.ico", "/icons/C.ico", "/icons/B.ico"}));
}

TEST(RecentFiles, TheMenuShowsFileNamesAndAnEmptyListAsDisabled)
{
    // Captions are the file names only, and an empty slot is hidden rather than shown blank.
    const auto full = RecentMenu({"/a/one.ico", "/b/two.cur", "", "/d/four.ani"});
    EXPECT_EQ(full[0].Caption, "one.ico");
    EXPECT_TRUE(full[0].Enabled && full[0].Visible);
    EXPECT_EQ(full[1].Caption, "two.cur");
    EXPECT_FALSE(full[2].Visible);
    EXPECT_EQ(full[3].Caption, "four.ani");
    EXPECT_TRUE(full[3].Visible);

    // A list holding only "C:" is treated like an empty one and shows the disabled "Recent List"
    // item alone.
    for (const RecentList& empty : {RecentList{}, RecentList{"C:", "", "", ""}}) {
        const auto menu = RecentMenu(empty);
        EXPECT_EQ(menu[0].Caption, "Recent List");
        EXPECT_TRUE(menu[0].Visible);
        EXPECT_FALSE(menu[0].Enabled);
        for (int i = 1; i < RecentFileCount; ++i)
            EXPECT_FALSE(menu[static_cast<std::size_t>(i)].Visible);
    }
}

} // namespace
} // namespace glimworth

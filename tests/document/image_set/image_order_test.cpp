/*
 * Tests reordering the images by dragging one to another place and by sorting. Every image is
 * filled with the colour of a letter, so Names shows the order after each move. The recording view
 * captures which list entries were redrawn and whether each was highlighted. It also captures the
 * working and progress display a sort shows.
 */
#include "glimworth/document/image_set/image_order.h"

#include "image_set_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct ImageOrder : ImageSetFixture {};

struct Sized {
    char Name;
    int Width;
    int Height;
    int16_t Depth;
};
} // namespace

// RepositionIcon moves the image at From to To and shifts those between, rather than swapping
// them: 0 onto 2 turns ABC into BCA. The moved image becomes current and its entry is the last one
// drawn, highlighted.
TEST_F(ImageOrder, DraggingMovesWholeImagesAndMakesTheDroppedOneCurrent)
{
    const struct {
        int From, To;
        const char* Names;
    } cases[] = {{0, 2, "BCA"}, {2, 0, "CAB"}, {1, 1, "ABC"}, {0, 1, "BAC"}};
    for (const auto& move : cases) {
        SetUp();
        Add('A', 16, 16, 32, 1);
        Add('B', 32, 32, 8);
        Add('C', 48, 24, 4);
        view.DrawnEntries.clear();
        RepositionIcon(state, view, move.From, move.To, false);
        EXPECT_EQ(Names(), move.Names) << move.From << " onto " << move.To;
        EXPECT_EQ(state.Document.CurrentIcon, move.To);
        EXPECT_FALSE(state.Document.Saved) << "a move onto its own place counts too";
        ASSERT_FALSE(view.DrawnEntries.empty());
        EXPECT_EQ(view.DrawnEntries.back(), std::make_pair(move.To, true));
    }
    // Size, compression and delay travel with the image.
    EXPECT_EQ(state.Document.Info(1), (IconImageInfo{15, 15, 32, 'A', 1}));
}

// With the bulk flag set, the current index stays and no entry is drawn highlighted. A target past
// the last image moves nothing.
TEST_F(ImageOrder, BulkMovesLeaveTheCurrentImageAlone)
{
    Add('A', 16, 16, 32);
    Add('B', 32, 32, 32);
    state.Document.CurrentIcon = 0;
    RepositionIcon(state, view, 1, 0, true);
    EXPECT_EQ(Names(), "BA");
    EXPECT_EQ(state.Document.CurrentIcon, 0);
    for (const auto& [index, highlight] : view.DrawnEntries)
        EXPECT_FALSE(highlight) << index;
    RepositionIcon(state, view, 0, 5, false);
    EXPECT_EQ(Names(), "BA") << "no such place";
}

// As traced in the cases, known depths (1, 4, 8, 24, 32) go up and each depth lists its tallest
// image first. Depths 16 and 2 come after, in their original order. Equal images keep their order,
// so ABCD with ties gives BDAC.
TEST_F(ImageOrder, SortingPutsDepthsUpThenTheTallestFirstKeepingTies)
{
    const struct {
        std::vector<Sized> Images;
        const char* Sorted;
    } cases[] = {
        {{{'A', 16, 16, 32}, {'B', 32, 32, 8}, {'C', 48, 48, 32}, {'D', 32, 32, 1}}, "DBCA"},
        {{{'A', 32, 32, 32}, {'B', 32, 32, 32}}, "AB"},
        {{{'A', 1, 1, 4}, {'B', 16, 16, 4}, {'C', 2, 2, 4}}, "BCA"},
        {{{'A', 16, 48, 24}, {'B', 48, 16, 24}}, "AB"},          // height decides, not width
        {{{'A', 16, 16, 16}, {'B', 16, 16, 1}, {'C', 8, 8, 2}}, "BAC"}, // odd depths last, in their order
        {{{'A', 16, 16, 32}, {'B', 32, 32, 32}, {'C', 16, 16, 32}, {'D', 32, 32, 32}}, "BDAC"},
    };
    for (const auto& sort : cases) {
        SetUp();
        view = RecordingView();
        for (const Sized& image : sort.Images)
            Add(image.Name, image.Width, image.Height, image.Depth);
        const std::string before = Names();
        const bool sorted = before == sort.Sorted;
        state.Document.CurrentIcon = 1;
        // With the test flag set, SortIcons only reports whether the order is already sorted:
        // nothing moves and no working display appears.
        EXPECT_EQ(SortIcons(state, view, true), sorted) << before;
        EXPECT_EQ(Names(), before) << "the test moves nothing";
        EXPECT_EQ(state.Document.CurrentIcon, 1);
        EXPECT_TRUE(view.WorkingShown.empty());

        // A real sort returns true, makes image 0 current and clears Saved, even when nothing
        // moved.
        EXPECT_TRUE(SortIcons(state, view, false));
        EXPECT_EQ(Names(), sort.Sorted) << before;
        EXPECT_EQ(state.Document.CurrentIcon, 0);
        EXPECT_FALSE(state.Document.Saved);
        EXPECT_TRUE(SortIcons(state, view, true)) << "sorted after the sort";
    }
    // The view is reset in each case, so these checks concern only the last case of four images.
    // The working display is shown and hidden once, the progress range is 5 with 4 steps, and the
    // list scrolls to the top once.
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.ProgressMax, 5);
    EXPECT_EQ(view.ProgressAdded, 4);
    EXPECT_EQ(view.ScrollTops, 1);
}

// Depth 1 already comes before 32, so nothing moves. The command still reports the order as
// correct and clears Saved.
TEST_F(ImageOrder, TheSortCommandConfirmsAlsoWhenNothingMoved)
{
    Add('A', 32, 32, 1);
    Add('B', 32, 32, 32);
    questions.AnswerMessageBox(AnswerOK);
    SortIconsCommand(state, view, questions);
    EXPECT_EQ(Names(), "AB");
    EXPECT_FALSE(state.Document.Saved);
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: Your icon is sorted correctly."});
}

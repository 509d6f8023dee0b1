/*
 * Reorders the document's images by applying the same move or permutation to both parallel
 * vectors, IconPixels and IconInfo. This keeps an image's slab and record at one index.
 * RepositionIcon moves one image; SortIcons applies StandardOrder's permutation behind a progress
 * window; SortIconsCommand wraps that with a message.
 */
#include "glimworth/document/image_set/image_order.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "glimworth/document/image_set_checks.h"
#include "glimworth/document/working_window.h"

namespace glimworth {

namespace {
// One rotation shifts the images in between by one place. With from 3 and to 1, the range [1, 4)
// rotates around 3, so item 3 lands at 1 and items 1 and 2 move right. With from equal to to, the
// range holds one item and nothing moves.
template <typename Items>
void Move(Items& items, int from, int to)
{
    const auto at = [&](int index) { return items.begin() + index; };
    if (from > to)
        std::rotate(at(to), at(from), at(from + 1));
    else
        std::rotate(at(from), at(from + 1), at(to + 1));
}

// order[k] is the index of the item that goes to position k, and it must name every index once.
// The items are moved into the new vector and then moved back in place.
template <typename Items>
void Permute(Items& items, const std::vector<int>& order)
{
    Items sorted;
    sorted.reserve(items.size());
    for (int index : order)
        sorted.push_back(std::move(items[static_cast<std::size_t>(index)]));
    std::move(sorted.begin(), sorted.end(), items.begin());
}

// The sort reports its progress in five steps, one per depth of the order;
// the bar advances after each but the last.
constexpr int SortSteps = 5;
} // namespace

void RepositionIcon(EditorState& state, DocumentView& view, int from, int to, bool bulkUpdate)
{
    IconDocument& document = state.Document;
    if (!document.HasImage(from) || !document.HasImage(to))
        return;
    document.Saved = false;
    // Both vectors take the same move, or slabs and records would part.
    Move(document.IconPixels, from, to);
    Move(document.IconInfo, from, to);
    // Every entry is redrawn unhighlighted because every position between from and to changed.
    for (int i = 0; i <= document.LastIcon; ++i)
        view.DrawIconEntry(i, false);
    if (bulkUpdate)
        return;
    view.DrawIconEntry(to, true);
    document.CurrentIcon = static_cast<int16_t>(to);
}

bool SortIcons(EditorState& state, DocumentView& view, bool checkOnly)
{
    IconDocument& document = state.Document;
    if (checkOnly)
        return IconsAreSorted(document);

    {
        const WorkingWindow working(view);
        view.SetProgressMax(SortSteps);
        view.UpdateProgress(0, false);
        view.PumpEvents();
        // An empty document skips the permutation but still shows the progress steps.
        if (document.LastIcon >= 0) {
            const std::vector<int> order = StandardOrder(document);
            Permute(document.IconPixels, order);
            Permute(document.IconInfo, order);
            document.Saved = false;
            document.CurrentIcon = 0;
        }
        for (int step = 1; step < SortSteps; ++step)
            view.UpdateProgress(1, true);
        view.ImagesChanged(false);
    }
    view.ScrollTop();
    return true;
}

void SortIconsCommand(EditorState& state, DocumentView& view, Questions& questions)
{
    SortIcons(state, view, false);
    MessageBoxRequest sorted;
    sorted.Text = "Your icon is sorted correctly.";
    sorted.Icon = MessageIcon::Information;
    questions.MessageBox(sorted);
}

} // namespace glimworth

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Geometry of the image list: one entry per image, stacked top to bottom.
constexpr int IconEntryWidth = 256;
// A frame-delay box is centred on its entry, at least this wide and wider
// where its font needs more room for the largest rate.
constexpr int DelayBoxWidth = 24;
constexpr int DelayBoxHeight = 19;
constexpr int IconListScrollStep = 10; // pixels per step of the list's scroll bar

[[nodiscard]] int IconEntryHeight(const IconImageInfo& info);
// The whole list's height: the sum of every entry's height.
[[nodiscard]] int GetIconListHeight(const IconDocument& document);
// Top of each entry in the list strip.
[[nodiscard]] std::vector<int> IconEntryTops(const IconDocument& document);
// The scroll value that shows an entry from top to bottom in a view of the
// given height, the list now scrolled offset pixels: the one nearest to the
// offset, within 0..maximum; an entry taller than the view shows its top.
// None when the entry shows already.
[[nodiscard]] std::optional<int> ScrollValueShowing(int top, int bottom, int offset, int view, int maximum);
// Top of an entry's frame-delay box, inside the strip.
[[nodiscard]] int DelayBoxTop(int entryTop, int entryHeight);

// "Icon List (3):", or "Frame List (3):" for an animated cursor.
[[nodiscard]] std::string IconListCaption(int imageCount, bool aniMode);

struct EntryText {
    std::string Text;
    int Top = 0;
};
// The texts under an entry's picture: its size and depth name (with
// " - Compressed"), or "Frame n" for an animated cursor's frame.
[[nodiscard]] std::vector<EntryText> IconEntryTexts(const IconDocument& document, int index, bool aniMode);

struct EntryColors {
    int32_t Background = 0; // RGB
    int32_t Text = 0;
};

// One entry: the image at actual size, centred, on the background
// (transparent pixels show it, screen-inverse pixels its inverse, the rest
// faded toward it by their transparency), and the texts centred below it.
// Null when index is no image.
[[nodiscard]] QImage PaintIconEntry(const IconDocument& document, int index, bool aniMode, EntryColors colors,
                                    const QFont& font);

} // namespace glimworth

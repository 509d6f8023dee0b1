#pragma once
#include <optional>
#include <string>
#include <vector>

#include "glimworth/shell/shell_context.h"

namespace glimworth {

// What the start dialog does; the form shows the controls and calls these.

// A recent file the dialog lists: the stored path and the title shown.
struct RecentEntry {
    std::string Path;
    std::string Title;
};
// "Settings\RecentFile1" to 4, in order, leaving out the files that no
// longer exist.
std::vector<RecentEntry> RecentEntries(const std::string& settingsXml);
// The file name, cut to its first 13 characters and "..." when longer than
// 15 characters (characters, not bytes).
std::string RecentTitle(const std::string& path);

// A size box accepts a number from 1 to 256 that is a 16-bit integer.
bool AcceptableSize(const std::string& text);

// The depths of the colour box's entries, in order.
constexpr int16_t StartDialogDepths[] = {1, 4, 8, 24, 32};

// Empties the document and adds one image per format of the template, in
// order (a format marked compressed gives a compressed image), chooses the
// template in the main window's template box, selects image 0 in icon mode.
void CreateFromTemplate(ShellContext& context, int templateIndex);

// Empties the document and adds one image of the sizes (accepted size texts)
// and depth, with "Custom" in the template box; image 0 in icon mode.
void CreateCustomIcon(ShellContext& context, const std::string& widthText, const std::string& heightText,
                      int16_t bitDepth);

// Asks for the format of a new cursor (32 x 32 only, 16 colours proposed);
// unless cancelled, the document becomes one 32 x 32 image of the chosen
// depth in cursor mode, or a frame of rate 10 in animated-cursor mode, and the
// switchable note "CreateCursor" or "CreateANI" follows.
void CreateCursor(ShellContext& context, bool animated);

// What the dialog stores as it closes: "0" (show it at the next start) when
// ticked, "2" (a new icon of the default format) when not.
void StoreStartupChoice(std::string& settingsXml, bool showAtStart);

} // namespace glimworth

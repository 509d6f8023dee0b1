#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

enum class IconReadStatus {
    Read,        // the document holds the file's images
    CorruptFile, // broken or unsupported content; a picture under an icon's name also ends here
    NoImage,     // an empty file, or an icon directory without one usable entry
};

// What a reader hands back. The readers show nothing: the open command shows
// the failure message and the notice.
struct [[nodiscard]] IconReadResult {
    IconReadStatus Status = IconReadStatus::Read;
    // Some 16-colour images used colours outside the standard palette and
    // were made 8-bit; the open command shows the switchable notice.
    bool ConvertedNonStandard16ColorImages = false;
    // A cursor file of several images: how many it holds. The document keeps
    // the first only, so the open command tells the user and a save over
    // the file asks first. 0 for every other read.
    int CursorImagesHeld = 0;

    bool Succeeded() const { return Status == IconReadStatus::Read; }
};

// The message for a failed read: the file's path, a line break and the text.
// fileIsPicture: the file loads as a picture (asked only for CorruptFile).
std::string ReadFailureMessage(IconReadStatus status, const std::string& path, bool fileIsPicture);

// The switchable notice about 16-colour images made 8-bit.
inline constexpr const char* NonStandard16ColorNoticeKey = "Bad16Icons";
std::string NonStandard16ColorNoticeText();

// Ends a failed read: the document is left without images, unbound and in
// icon mode, for the open command to build its fallback document.
IconReadResult FailedRead(EditorState& state, DocumentView& view, IconReadStatus status);

} // namespace glimworth

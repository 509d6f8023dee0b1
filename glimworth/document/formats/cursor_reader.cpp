/*
 * Reads the cursor parts of a cursor file from its directory, which is a 6-byte header followed by
 * 16-byte entries. It takes the hotspot from the first entry and finds the image count.
 */
#include "glimworth/document/formats/cursor_reader.h"

#include "glimworth/document/document_operations.h"

namespace glimworth {

namespace {
constexpr uint64_t DirectorySize = 6;
constexpr uint64_t EntrySize = 16;
} // namespace

bool ReadCURInfo(EditorState& state, DocumentView& view, ByteView file)
{
    constexpr uint64_t FirstEntry = DirectorySize;
    if (!file.Contains(FirstEntry, EntrySize))
        return false;
    IconDocument& document = state.Document;
    document.DocProps.HotspotX = static_cast<int16_t>(file.Word(FirstEntry + 4));
    document.DocProps.HotspotY = static_cast<int16_t>(file.Word(FirstEntry + 6));
    // Deletes images from the last one down until LastIcon reaches 0, so only image 0 stays; the
    // loop relies on each deletion lowering LastIcon.
    while (document.LastIcon > 0)
        DeleteCurrentIcon(state, view, document.LastIcon);
    SwitchCURMode(state, view);
    return true;
}

int CursorFileImageCount(ByteView file, int found)
{
    const uint16_t count = file.Word(4);
    // Example: a count of 3 needs bytes 6 to 53, so a file of at least 54 bytes gives 3. A count
    // of 0 always falls back to found.
    if (count >= 1 && file.Contains(DirectorySize, EntrySize * count))
        return count;
    return found;
}

} // namespace glimworth

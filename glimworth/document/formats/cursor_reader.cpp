#include "glimworth/document/formats/cursor_reader.h"

#include "glimworth/document/document_operations.h"

namespace glimworth {

bool ReadCURInfo(EditorState& state, DocumentView& view, ByteView file)
{
    constexpr uint64_t FirstEntry = 6;
    if (!file.Contains(FirstEntry, 16))
        return false;
    IconDocument& document = state.Document;
    document.DocProps.HotspotX = static_cast<int16_t>(file.Word(FirstEntry + 4));
    document.DocProps.HotspotY = static_cast<int16_t>(file.Word(FirstEntry + 6));
    while (document.LastIcon > 0)
        DeleteCurrentIcon(state, view, document.LastIcon);
    SwitchCURMode(state, view);
    return true;
}

} // namespace glimworth

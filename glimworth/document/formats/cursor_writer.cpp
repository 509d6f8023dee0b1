/*
 * Saves one image as a cursor file. The single-image builder makes the bytes with the hotspot,
 * then the file is replaced, and only after that are the status cleared and cursor mode set.
 */
#include "glimworth/document/formats/cursor_writer.h"

#include "glimworth/document/document_operations.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/document/formats/single_image_file.h"

namespace glimworth {

WriteResult WriteCURFile(EditorState& state, DocumentView& view, const std::string& path, int index, int16_t hotspotX,
                         int16_t hotspotY)
{
    const SingleImageFile file = BuildSingleImageFile(state.Document, index, view, CursorHotspot{hotspotX, hotspotY});
    // A build error returns before anything is written, so the file at path stays as it was.
    if (file.Error != WriteError::None)
        return WriteResult{file.Error};
    if (!WriteFileReplacing(path, file.Bytes))
        return WriteResult{WriteError::FileNotWritten};
    view.SetStatusText("");
    SwitchCURMode(state, view);
    return {};
}

} // namespace glimworth

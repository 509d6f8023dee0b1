/*
 * Builds the main window's caption: the file part of the document's path or the localised word for
 * untitled, followed by the editor's title suffix.
 */
#include "glimworth/mainwindow/window_caption.h"

#include "glimworth/document/editor_state.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"

namespace glimworth {

std::string WindowCaption(const IconDocument& document)
{
    if (!document.FileNamed)
        return GetLangString("Constants", "Untitled", "untitled") + EditorState::TitleSuffix;
    return GetFileName(document.FileName) + EditorState::TitleSuffix;
}

} // namespace glimworth

#include "glimworth/mainwindow/window_caption.h"

#include "glimworth/document/editor_state.h"
#include "glimworth/services/language.h"

namespace glimworth {

std::string WindowCaption(const IconDocument& document)
{
    if (!document.FileNamed)
        return GetLangString("Constants", "Untitled", "untitled") + EditorState::TitleSuffix;
    const std::size_t separator = document.FileName.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? document.FileName : document.FileName.substr(separator + 1);
    return name + EditorState::TitleSuffix;
}

} // namespace glimworth

#pragma once
#include <string>

#include "glimworth/document/drawing_state.h"
#include "glimworth/services/format_request.h"
#include "glimworth/document/icon_document.h"
#include "glimworth/document/selection.h"
#include "glimworth/document/undo_stack.h"
#include "glimworth/services/template_table.h"

namespace glimworth {

// Everything the editor's windows and commands share, one per process. Tests
// create a fresh one for each case.
struct EditorState {
    static constexpr const char* TitleSuffix = " - Tarnwick Glimworth";

    IconDocument Document;
    Selection Sel;
    UndoStack Undo;
    DrawingState Drawing;
    FormatRequest Format;
    DialogResults Dialogs;
    TemplateTable Templates;

    // XML documents held as text (see xml_store.h), and the files behind them.
    std::string SettingsXml;
    std::string MessagesXml;
    std::string RequestXml;
    std::string SettingsFile;
    std::string MessagesFile;

    bool RequestMode = false; // serving a request file
    std::string RequestName;  // the application that sent the request
    bool UseNewFont = false;  // switch "Tahoma" controls to "Segoe UI"
};

} // namespace glimworth

#pragma once
#include <functional>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// What a wizard form works with: the editor's shared state, the window that
// shows the document, the questions, and the help topics.
struct WizardContext {
    EditorState& State;
    DocumentView& View;
    Questions& Ask;
    std::function<void(const std::string&)> ShowHelp = [](const std::string&) {};
};

} // namespace glimworth

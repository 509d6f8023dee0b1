#pragma once
#include <optional>
#include <string>

#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The ways the document commands talk to the user.

// A switchable Yes/No question (Yes the default button, the warning icon);
// true unless the user answers No. A message switched off counts as Yes.
bool AgreesTo(EditorState& state, Questions& questions, const std::string& key, const std::string& text);

// A switchable notice with an OK button and the warning icon.
void Notify(EditorState& state, Questions& questions, const std::string& key, const std::string& text);

// A plain message box with an OK button and the exclamation icon.
void ShowFailure(Questions& questions, const std::string& text);

// The failure shown when the document holds as many images as it can.
void ShowIconLimit(Questions& questions);

// The open dialog ("Open", the file must exist) with the filter; the chosen
// file, or nothing when the user cancelled.
std::optional<std::string> AskFileToOpen(Questions& questions, const std::string& filter);

} // namespace glimworth

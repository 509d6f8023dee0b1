/*
 * Commits any floating selection before the save question, so a save includes it; only an
 * AnswerCancel reply returns false.
 */
#include "glimworth/wizards/replace_document.h"

#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/commit_selection.h"

namespace glimworth {

bool AgreeToReplaceDocument(EditorState& state, DocumentView& view, Questions& questions)
{
    SetSelection(state, view);
    return AskSaveChanges(state, view, questions) != AnswerCancel;
}

} // namespace glimworth

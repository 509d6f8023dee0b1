#include "glimworth/document/image_set/image_commands.h"

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/services/language.h"

namespace glimworth {

void DeleteIconCommand(EditorState& state, DocumentView& view, Questions& questions)
{
    IconDocument& document = state.Document;
    if (document.LastIcon < 1)
        return;
    document.Saved = false;
    SetSelection(state, view);
    const bool agreed = AgreesTo(state, questions, "DeleteIcon",
                                 GetLangString("Messages", "DeleteIcon",
                                               "Are you sure you want to delete this icon?  This action cannot be "
                                               "undone."));
    state.Dialogs.Answer = agreed ? AnswerYes : AnswerNo;
    if (agreed)
        DeleteCurrentIcon(state, view, document.CurrentIcon);
}

} // namespace glimworth

/*
 * Wraps the editor's prompts to the user. Switchable messages go through ShowMessage with the
 * program's own title and the warning icon, while plain failures and the open dialog go straight
 * to Questions.
 */
#include "glimworth/document/commands/command_questions.h"

#include "glimworth/services/language.h"
#include "glimworth/services/message_box.h"

namespace glimworth {

namespace {
constexpr const char* MessageTitle = "Tarnwick Glimworth";
constexpr int WarningIcon = 0;
} // namespace

bool AgreesTo(EditorState& state, Questions& questions, const std::string& key, const std::string& text)
{
    // Any result other than AnswerNo counts as agreement.
    return ShowMessage(state.MessagesXml, questions, key, text, false, WarningIcon, AnswerYes, true, MessageTitle,
                       false) != AnswerNo;
}

void Notify(EditorState& state, Questions& questions, const std::string& key, const std::string& text)
{
    // The result is ignored; the notice only informs.
    ShowMessage(state.MessagesXml, questions, key, text, true, WarningIcon, AnswerOK, true, MessageTitle, false);
}

void ShowFailure(Questions& questions, const std::string& text)
{
    MessageBoxRequest request;
    request.Text = text;
    request.Icon = MessageIcon::Exclamation;
    questions.MessageBox(request);
}

void ShowIconLimit(Questions& questions)
{
    ShowFailure(questions, GetLangString("Messages", "IconLimit", "You cannot add anymore icons."));
}

std::optional<std::string> AskFileToOpen(Questions& questions, const std::string& filter)
{
    FileDialogRequest request;
    request.Title = GetLangString("Constants", "Open", "Open");
    request.Filter = filter;
    request.FileMustExist = true;
    const auto chosen = questions.FileDialog(request);
    // A reply with an empty file name is treated the same as no reply.
    if (!chosen || chosen->FileName.empty())
        return std::nullopt;
    return chosen->FileName;
}

} // namespace glimworth

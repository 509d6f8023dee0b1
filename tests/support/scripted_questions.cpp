#include "support/scripted_questions.h"

namespace glimworth::testing {

namespace {
template <typename Value>
Value Next(std::deque<Value>& script, Value fallback)
{
    if (script.empty())
        return fallback;
    Value value = script.front();
    script.pop_front();
    return value;
}

int16_t FirstButton(MessageButtons buttons)
{
    return buttons == MessageButtons::OK || buttons == MessageButtons::OKCancel ? AnswerOK : AnswerYes;
}
} // namespace

int16_t ScriptedQuestions::MessageBox(const MessageBoxRequest& request)
{
    MessageBoxes.push_back(request);
    return Next(MessageBoxAnswers, FirstButton(request.Buttons));
}

MessageWindowReply ScriptedQuestions::MessageWindow(const MessageWindowRequest& request)
{
    MessageWindows.push_back(request);
    MessageWindowReply first;
    first.Button = request.OKOnly ? AnswerOK : AnswerYes;
    return Next(MessageWindowAnswers, first);
}

std::optional<FileDialogReply> ScriptedQuestions::FileDialog(const FileDialogRequest& request)
{
    FileDialogs.push_back(request);
    return Next(FileDialogAnswers, std::optional<FileDialogReply>());
}

void ScriptedQuestions::FormatDialog(FormatRequest& request)
{
    ++FormatDialogs;
    request.AttributesCancel = true;
}

} // namespace glimworth::testing

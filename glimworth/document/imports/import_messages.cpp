#include "glimworth/document/imports/import_messages.h"

#include "glimworth/services/language.h"

namespace glimworth {

std::string CorruptFileText()
{
    return GetLangString("Messages", "CorruptFile",
                         "Glimworth cannot read this file.  This file is corrupt, or it's format is currently not supported.");
}

void ShowExclamation(Questions& questions, const std::string& text)
{
    MessageBoxRequest request;
    request.Text = text;
    request.Icon = MessageIcon::Exclamation;
    questions.MessageBox(request);
}

void ShowFileFailure(Questions& questions, const std::string& path, const std::string& text)
{
    ShowExclamation(questions, path + "\r\n" + text);
}

} // namespace glimworth

/*
 * Builds the failure text that picture imports share, taken from the language table with a
 * built-in fallback, and shows a failure box with the file's path on its first line.
 */
#include "glimworth/document/imports/import_messages.h"

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/language.h"

namespace glimworth {

std::string CorruptFileText()
{
    return GetLangString("Messages", "CorruptFile",
                         "Glimworth cannot read this file.  This file is corrupt, or it's format is currently not supported.");
}

void ShowFileFailure(Questions& questions, const std::string& path, const std::string& text)
{
    ShowFailure(questions, path + "\r\n" + text);
}

} // namespace glimworth

/*
 * Asks before an export replaces path: FileExists decides whether there is anything to ask, and
 * the localised overwrite message names the path in place of "%f", with Cancel offered only when
 * allowCancel is set.
 */
#include "glimworth/document/commands/ask_overwrite.h"

#include "glimworth/services/format_request.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"

namespace glimworth {

int16_t AskOverwrite(Questions& questions, const std::string& path, bool allowCancel)
{
    if (!FileExists(path))
        return AnswerYes;
    MessageBoxRequest request;
    request.Text = ReplaceText(
        GetLangString("Messages", "OverwriteFile", "The file %f already exists.  OK to overwrite?"), "%f", path);
    request.Buttons = allowCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo;
    request.Icon = MessageIcon::Exclamation;
    return questions.MessageBox(request);
}

} // namespace glimworth

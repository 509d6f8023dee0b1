/*
 * Returns AnswerYes at once unless path names a regular file that opens for reading; otherwise the
 * user answers the localised overwrite message, with Yes/No/Cancel when allowCancel is set.
 */
#include "glimworth/document/ask_overwrite.h"

#include <filesystem>
#include <fstream>

#include "glimworth/document/format_request.h"
#include "glimworth/services/language.h"

namespace glimworth {

int16_t AskOverwrite(Questions& questions, const std::string& path, bool allowCancel)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || !std::ifstream(path, std::ios::binary).is_open())
        return AnswerYes;
    std::string text = GetLangString("Messages", "OverwriteFile", "The file %f already exists.  OK to overwrite?");
    // Searching resumes past the inserted path, so a "%f" inside the path itself is never replaced
    // again.
    for (std::size_t at = text.find("%f"); at != std::string::npos; at = text.find("%f", at + path.size()))
        text.replace(at, 2, path);
    MessageBoxRequest request;
    request.Text = text;
    request.Buttons = allowCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo;
    request.Icon = MessageIcon::Exclamation;
    return questions.MessageBox(request);
}

} // namespace glimworth

/*
 * Builds the no-home-folder notice and shows it. NoHomeFolderText fills "%p" in the looked-up text
 * with the program name, and TellNoHomeFolder puts that text into an exclamation message box
 * titled with the same name.
 */
#include "glimworth/services/no_home_notice.h"

#include "glimworth/services/language.h"
#include "glimworth/services/text_procedures.h"

namespace glimworth {

std::string NoHomeFolderText(const std::string& program)
{
    return ReplaceText(GetLangString("Messages", "NoHomeFolder",
                                     "No home folder was found for your account, so %p cannot save your settings.  "
                                     "They are kept only until %p closes."),
                       "%p", program);
}

void TellNoHomeFolder(Questions& questions, const std::string& program)
{
    MessageBoxRequest notice;
    notice.Text = NoHomeFolderText(program);
    notice.Icon = MessageIcon::Exclamation;
    notice.Title = program;
    questions.MessageBox(notice);
}

} // namespace glimworth

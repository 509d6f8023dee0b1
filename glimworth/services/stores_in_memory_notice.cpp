/*
 * Builds the notice that settings last only while the program runs, and shows it in an exclamation
 * message box titled with the program name. When no unusable folder is named it uses the
 * no-home-folder text; otherwise it uses the cannot-create-or-write text.
 */
#include "glimworth/services/stores_in_memory_notice.h"

#include "glimworth/services/language.h"
#include "glimworth/services/text_procedures.h"

namespace glimworth {

std::string StoresInMemoryText(const std::string& program, const std::vector<std::string>& unusableFolders)
{
    std::string folders;
    // Empty names are skipped and the rest are joined with " and ": "", "/a", "/b" gives "/a and
    // /b".
    for (const std::string& folder : unusableFolders)
        if (!folder.empty())
            folders += (folders.empty() ? "" : " and ") + folder;
    // An empty list, or one with only empty names, falls back to the same text that
    // NoHomeFolderText builds.
    if (folders.empty())
        return ReplaceText(GetLangString("Messages", "NoHomeFolder",
                                         "No home folder was found for your account, so %p cannot save your settings.  "
                                         "They are kept only until %p closes."),
                           "%p", program);
    // The program's name first: a folder's name may hold "%p".
    return ReplaceText(ReplaceText(GetLangString("Messages", "NoStoreFolder",
                                                 "%p cannot create or write %f, so it cannot save your settings.  "
                                                 "They are kept only until %p closes."),
                                   "%p", program),
                       "%f", folders);
}

void TellStoresInMemory(Questions& questions, const std::string& program,
                        const std::vector<std::string>& unusableFolders)
{
    MessageBoxRequest notice;
    notice.Text = StoresInMemoryText(program, unusableFolders);
    notice.Icon = MessageIcon::Exclamation;
    notice.Title = program;
    questions.MessageBox(notice);
}

} // namespace glimworth

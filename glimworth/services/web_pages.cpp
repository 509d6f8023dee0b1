/*
 * Builds the maker site's page addresses from MakerSite and opens them through ShellOpen.
 */
#include "glimworth/services/web_pages.h"

#include "glimworth/services/help_and_shell.h"
#include "glimworth/services/program_version.h"

namespace glimworth {

std::string ActionPage(const std::string& action)
{
    // The action text is appended as given, followed by the fixed app key and VersionNumbers().
    return std::string(MakerSite) + "/do/action.aspx?action=" + action + "&app=gw&version=" + VersionNumbers();
}

// The update page is the action page with action "update".
std::string UpdatePageAddress() { return ActionPage("update"); }

std::string SupportPageAddress() { return std::string(MakerSite) + "/support/"; }

void UpdateWeb(platform::Opener& opener, Questions& questions) { ShellOpen(UpdatePageAddress(), opener, questions); }

void OpenSupportPage(platform::Opener& opener, Questions& questions)
{
    ShellOpen(SupportPageAddress(), opener, questions);
}

} // namespace glimworth

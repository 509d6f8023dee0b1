/*
 * Builds addresses of the maker site's action script and opens the update page in the browser
 * through the platform opener.
 */
#include "glimworth/shell/web_pages.h"

#include "glimworth/services/help_and_shell.h"
#include "glimworth/shell/program_version.h"

namespace glimworth {

std::string ActionPage(const std::string& action)
{
    // For "update" the query reads action=update&app=gw&version= followed by the version numbers.
    return std::string(MakerSite) + "/do/action.aspx?action=" + action + "&app=gw&version=" + VersionNumbers();
}

void UpdateWeb(platform::Opener& opener) { ShellOpen(ActionPage("update"), opener); }

} // namespace glimworth

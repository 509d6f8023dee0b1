#pragma once
#include <string>

#include "glimworth/services/questions.h"
#include "platform/opener.h"

namespace glimworth {

// The pages of the maker's web site that the editor opens in the browser.

// The maker's web site; every page address starts with it. A reserved name
// until the maker's own address is known, so that no link leads to a stranger.
inline constexpr const char* MakerSite = "https://www.tarnwick.example";

// A page of the site's action script: "/do/action.aspx" with the query keys
// action, app ("gw") and version (the running version's major, minor and
// revision numbers), in this order.
[[nodiscard]] std::string ActionPage(const std::string& action);
[[nodiscard]] std::string UpdatePageAddress();
[[nodiscard]] std::string SupportPageAddress();

// Help > Check for Update's page (also offered by the update reminder and
// the start dialog) and Help > Technical Support; a page that no program
// could show is reported (ShellOpen).
void UpdateWeb(platform::Opener& opener, Questions& questions);
void OpenSupportPage(platform::Opener& opener, Questions& questions);

} // namespace glimworth

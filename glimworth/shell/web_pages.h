#pragma once
#include <string>

#include "platform/opener.h"

namespace glimworth {

// The maker's web site.
constexpr const char* MakerSite = "https://www.tarnwick.com";

// A page of the site's action script: "/do/action.aspx" with the query keys
// action, app ("gw") and version (the running version's numbers), in this order.
std::string ActionPage(const std::string& action);

// Opens the update page ("update") in the browser.
void UpdateWeb(platform::Opener& opener);

} // namespace glimworth

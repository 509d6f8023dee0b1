#pragma once
#include <string>

#include "glimworth/services/questions.h"
#include "platform/help_viewer.h"
#include "platform/opener.h"

namespace glimworth {

// Opens a help topic ("Welcome.htm") in the browser; a missing page is
// reported at once as a missing help file, a page that no program could show
// as such, naming the page's file, whenever the desktop's opener gives up.
// questions must outlive the opener.
void ShowHelpTopic(const std::string& topic, Questions& questions, platform::HelpViewer& viewer);

// Hands a web address or a file to the desktop; when no program could show
// it, says so, naming it, whenever that is found out. questions must outlive
// the opener.
void ShellOpen(const std::string& target, platform::Opener& opener, Questions& questions);

} // namespace glimworth

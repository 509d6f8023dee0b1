#pragma once
#include <string>

namespace glimworth {

// The version lines of the shell's windows (the numbers come from
// services/program_version.h).

// The language of the program's texts.
constexpr const char* LanguageName = "English";

// Major, minor and revision joined by points, followed by one blank, as the
// splash and start dialog show it.
std::string VersionText();
// "Version " and VersionText(), the start dialog's line.
std::string StartDialogVersionLine();
// "Version 3.2.3" and two blanks, the About window's line.
std::string AboutVersionLine();

} // namespace glimworth

#pragma once
#include <string>

namespace glimworth {

// The running program's version, from the project's version number.
struct ProgramVersion {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};
ProgramVersion RunningVersion();

// The language of the program's texts.
constexpr const char* LanguageName = "English";

// Major, minor and revision joined by points: "3.2.3".
std::string VersionNumbers();
// The same followed by one blank, as the splash and start dialog show it.
std::string VersionText();
// "Version 3.2.3" and two blanks, the About window's line.
std::string AboutVersionLine();

} // namespace glimworth

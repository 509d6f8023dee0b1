#pragma once
#include <string>

namespace glimworth {

// The program's version, from the project's version number.
struct ProgramVersion {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};
[[nodiscard]] ProgramVersion CurrentVersion();

// Major, minor and revision joined by ".": "0.1.0".
[[nodiscard]] std::string VersionNumbers(const ProgramVersion& version = CurrentVersion());

} // namespace glimworth

/*
 * Builds the version texts from the three GLIMWORTH_VERSION_* macros, which the build has to
 * define.
 */
#include "glimworth/shell/program_version.h"

#include "glimworth/services/language.h"

namespace glimworth {

ProgramVersion RunningVersion()
{
    return {GLIMWORTH_VERSION_MAJOR, GLIMWORTH_VERSION_MINOR, GLIMWORTH_VERSION_REVISION};
}

std::string VersionNumbers()
{
    const ProgramVersion version = RunningVersion();
    return std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
           std::to_string(version.Revision);
}

std::string VersionText() { return VersionNumbers() + " "; }

// The label is looked up through GetLangString, with "Version" passed as its fallback text.
std::string AboutVersionLine() { return GetLangString("Constants", "Version", "Version") + " " + VersionNumbers() + "  "; }

} // namespace glimworth

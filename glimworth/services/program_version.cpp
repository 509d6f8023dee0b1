/*
 * Reads the version from the GLIMWORTH_VERSION_MAJOR, _MINOR and _REVISION macros and joins its
 * parts with dots: 1, 2, 3 gives "1.2.3".
 */
#include "glimworth/services/program_version.h"

namespace glimworth {

ProgramVersion CurrentVersion()
{
    return {GLIMWORTH_VERSION_MAJOR, GLIMWORTH_VERSION_MINOR, GLIMWORTH_VERSION_REVISION};
}

std::string VersionNumbers(const ProgramVersion& version)
{
    return std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." + std::to_string(version.Revision);
}

} // namespace glimworth

#include "glimworth/shell/version_texts.h"

#include "glimworth/services/language.h"
#include "glimworth/services/program_version.h"

namespace glimworth {

std::string VersionText() { return VersionNumbers() + " "; }

std::string AboutVersionLine() { return GetLangString("Constants", "Version", "Version") + " " + VersionNumbers() + "  "; }

} // namespace glimworth

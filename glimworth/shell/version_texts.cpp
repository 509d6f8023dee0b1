/*
 * Builds the version lines from the program's version numbers and the language file's word for
 * Constants/Version, with "Version" as the default.
 */
#include "glimworth/shell/version_texts.h"

#include "glimworth/services/language.h"
#include "glimworth/services/program_version.h"

namespace glimworth {

namespace {

// The trailing blank separates the word from the numbers.
std::string VersionWord() { return GetLangString("Constants", "Version", "Version") + " "; }

} // namespace

std::string VersionText() { return VersionNumbers() + " "; }

std::string StartDialogVersionLine() { return VersionWord() + VersionText(); }

std::string AboutVersionLine() { return VersionWord() + VersionNumbers() + "  "; }

} // namespace glimworth

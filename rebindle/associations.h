#pragma once
#include <string>

#include "glimworth/shell/file_type_registration.h"

namespace glimworth::rebindle {

// Writes the editor's per-user associations of .ico, .cur and .ani, the open
// command naming the editor in where.ProgramFolder, then tells the desktop
// once.
void CreateAssociations(const FileTypeRegistration& where);

// Removes the editor's per-user associations of the three types, keys
// deepest first, then tells the desktop once. An extension key goes only
// while it names the editor's ProgID: another program's mapping stays.
void RemoveAssociations(const FileTypeRegistration& where);

// The program: the command line trimmed of spaces, its first two characters
// in any case: "/R" removes, "/C" creates, anything else does nothing.
void RunRebindle(const std::string& commandLine, const FileTypeRegistration& where);

} // namespace glimworth::rebindle

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace glimworth::sortlink {

// The stored list's section and its switch entry: empty means that the open
// commands are to be removed, any other text that they are to be written
// from the entries "icocommand", "anicommand" and "curcommand".
inline constexpr const char* ParamSection = "Sortlink";
inline constexpr const char* SwitchEntry = "command";

// Puts back or removes the open command of one file type ("ico", "ani" or
// "cur") as the stored list says. It acts only when the extension names one
// of the editor's ProgIDs (read through the merged classes view), and
// changes only that ProgID's keys below the user's classes. A command is
// written only when it names an existing executable "glimworth" by a quoted
// absolute path followed by the %1 placeholder, and then as the editor's
// own open command for that program; a missing or other entry leaves the
// type as it is. Without the list nothing changes.
// The folder of the editor that a stored command starts: "<path>" %1 or
// "<path>" "%1", the path absolute and naming an existing executable
// "glimworth". std::nullopt for any other text, any text holding a control
// byte included.
std::optional<std::string> EditorFolderOf(const std::string& command);

void RestoreOpenCommand(platform::Registry& registry, const std::string& paramFile, const std::string& extension);

// The program: only the exact argument list "/r" restores the three types,
// in the order ico, ani, cur; any other does nothing.
void RunSortlink(const std::vector<std::string>& arguments, platform::Registry& registry,
                 const std::string& paramFile);

} // namespace glimworth::sortlink

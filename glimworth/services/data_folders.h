#pragma once
#include <string>

namespace glimworth {

// The user's folders the editor asks for, by their old shell numbers.
enum class SpecialFolder { Desktop = 0, ApplicationData = 26 };

// The folder's path without a trailing "/"; "" when it is not known.
std::string GetSpecialFolder(SpecialFolder folder);

// The editor's data folder (settings.xml, messages.xml, the clipboard side
// files), application data & "Tarnwick/Glimworth/", with its trailing "/".
// The missing levels are created; a folder that cannot be created is left to
// the first write into it to report. Without an application-data folder the
// path is relative to the current folder.
std::string GetDataFolder();

// The user's templates folder, the data folder & "Templates/", created when
// missing.
std::string GetTemplatesFolder();

} // namespace glimworth

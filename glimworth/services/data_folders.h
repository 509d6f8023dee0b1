#pragma once
#include <string>

#include "platform/user_folders.h"

namespace glimworth {

// The user's folders the editor asks for, by their old shell numbers.
enum class SpecialFolder { Desktop = 0, ApplicationData = 26 };

// The folder's path without a trailing "/"; "" when it is not known.
std::string GetSpecialFolder(SpecialFolder folder,
                             const platform::UserEnvironment& environment = platform::ProcessUserEnvironment());

// The editor's data folder (settings.xml, messages.xml, the clipboard side
// files), application data & "Tarnwick/Glimworth/", with its trailing "/".
// The missing levels are created; a folder that cannot be created is left to
// the first write into it to report. Without an application-data folder (no
// home folder was found) there is none: "", and what the editor would keep
// there lasts only as long as it runs.
std::string GetDataFolder(const platform::UserEnvironment& environment = platform::ProcessUserEnvironment());

// The user's templates folder, the data folder & "Templates/", created when
// missing; "" without a data folder.
std::string GetTemplatesFolder(const platform::UserEnvironment& environment = platform::ProcessUserEnvironment());

} // namespace glimworth

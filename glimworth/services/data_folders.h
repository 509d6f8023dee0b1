#pragma once
#include <string>

#include "platform/user_folders.h"

namespace glimworth {

// The user's folders the editor asks for, by their old shell numbers.
enum class SpecialFolder { Desktop = 0, ApplicationData = 26 };

// The folder's path without a trailing "/"; "" when it is not known.
std::string GetSpecialFolder(SpecialFolder folder,
                             const platform::UserEnvironment& environment = platform::ProcessUserEnvironment());

// Where the editor's data folder (settings.xml, messages.xml, the clipboard
// side files) belongs: application data & "Tarnwick/Glimworth/", with its
// trailing "/", whether or not it exists; "" without an application-data
// folder (no home folder was found).
std::string DataFolderPath(const platform::UserEnvironment& environment = platform::ProcessUserEnvironment());

// The data folder, its missing levels created. There is none ("") without
// an application-data folder, or when the folder cannot be created or
// written there (a home below a regular file, a read-only home): what the
// editor would keep there then lasts only as long as it runs, and nothing is
// written anywhere else instead.
std::string GetDataFolder(const platform::UserEnvironment& environment = platform::ProcessUserEnvironment());

// The user's templates folder, the data folder & "Templates/", created when
// missing; "" without a data folder.
std::string GetTemplatesFolder(const platform::UserEnvironment& environment = platform::ProcessUserEnvironment());

} // namespace glimworth

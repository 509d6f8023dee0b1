#pragma once
#include <span>
#include <string>

#include "platform/registry.h"

namespace glimworth {

// The keys that make the editor the opener of one file type, below
// HKEY_CURRENT_USER: the extension key names the ProgID, and the ProgID key
// holds the type name, "DefaultIcon" ("%1": the file is its own icon) and
// "Shell\Open\Command" with the open command. The editor's registration and
// Rebindle write exactly these; Sortlink rewrites the open commands.
struct FileTypeKeys {
    const char* Extension;    // "ico", "cur" or "ani"
    const char* ExtensionKey; // below Software\Classes: ".ico"
    const char* ProgID;
    const char* TypeName;
};

constexpr const char* ClassesKey = "Software\\Classes\\";
// Below a ProgID's key.
constexpr const char* DefaultIconKey = "\\DefaultIcon";
constexpr const char* OpenCommandKey = "\\Shell\\Open\\Command";

// The keys of the three types, in the order ico, cur, ani.
std::span<const FileTypeKeys> EditorFileTypes();

// The keys of "ico", "cur" or "ani" (lower case, compared exactly); nullptr
// for any other text.
const FileTypeKeys* AssociationKeysOf(const std::string& extension);

// The type's extension key and ProgID key below HKEY_CURRENT_USER.
std::string UserExtensionKey(const FileTypeKeys& keys);
std::string UserProgIDKey(const FileTypeKeys& keys);

// Deletes the type's "Shell\Open\Command", "Shell\Open" and "Shell" keys
// below HKEY_CURRENT_USER, deepest first; a key that still has other
// subkeys stays.
void DeleteOpenCommandKeys(platform::Registry& registry, const FileTypeKeys& keys);

// The open command of the editor in programFolder, as the platform reports
// the folder (no trailing "/", except for the root folder itself): the
// quoted program path and the quoted file placeholder, so that a path with
// blanks stays one argument: "<folder>/glimworth" "%1".
std::string OpenCommand(const std::string& programFolder);

} // namespace glimworth

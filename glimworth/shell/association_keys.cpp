/*
 * Holds the editor's three file types in a fixed table and builds registry paths from them. The
 * extension and ProgID keys are a type's fields appended to ClassesKey, for use below
 * HKEY_CURRENT_USER. Removing the open command walks a ProgID's Shell subkeys from the deepest up.
 */
#include "glimworth/shell/association_keys.h"

#include "glimworth/shell/registry_procedures.h"

namespace glimworth {
namespace {

constexpr FileTypeKeys Types[] = {
    {"ico", ".ico", "Tarnwick.Glimworth.Icon", "Icon"},
    {"cur", ".cur", "Tarnwick.Glimworth.Cursor", "Cursor"},
    {"ani", ".ani", "Tarnwick.Glimworth.AnimatedCursor", "Animated Cursor"},
};

} // namespace

std::span<const FileTypeKeys> EditorFileTypes() { return Types; }

const FileTypeKeys* AssociationKeysOf(const std::string& extension)
{
    for (const FileTypeKeys& type : Types)
        if (extension == type.Extension)
            return &type;
    return nullptr;
}

std::string UserExtensionKey(const FileTypeKeys& keys) { return std::string(ClassesKey) + keys.ExtensionKey; }

std::string UserProgIDKey(const FileTypeKeys& keys) { return std::string(ClassesKey) + keys.ProgID; }

void DeleteOpenCommandKeys(platform::Registry& registry, const FileTypeKeys& keys)
{
    const std::string progID = UserProgIDKey(keys);
    // The order matters: a key that still has subkeys stays, so "Shell\Open" can only go after
    // "Command", and "Shell" after "Shell\Open".
    for (const char* level : {OpenCommandKey, "\\Shell\\Open", "\\Shell"})
        DeleteRegistryKey(registry, RegistryRoot::CurrentUser, progID + level);
}

std::string OpenCommand(const std::string& programFolder) { return "\"" + programFolder + "/glimworth\" \"%1\""; }

} // namespace glimworth

/*
 * Writes and removes the editor's per-user file-type keys for each entry of EditorFileTypes,
 * through the registry and notifier carried in a FileTypeRegistration. RunRebindle picks one of
 * the two from the command line. Each path tells the desktop once, after every type is handled.
 */
#include "rebindle/associations.h"

#include "glimworth/services/text_procedures.h"
#include "glimworth/shell/association_keys.h"
#include "glimworth/shell/registry_procedures.h"

namespace glimworth::rebindle {

void CreateAssociations(const FileTypeRegistration& where)
{
    for (const FileTypeKeys& keys : EditorFileTypes())
        RegisterExtension(where, keys.Extension, false);
    where.Notifier.AssociationsChanged();
}

void RemoveAssociations(const FileTypeRegistration& where)
{
    const auto root = RegistryRoot::CurrentUser;
    for (const FileTypeKeys& keys : EditorFileTypes()) {
        const std::string extensionKey = UserExtensionKey(keys);
        // Compared in upper case, so a ProgID spelled in another case still counts as the
        // editor's.
        if (UpperCase(GetRegistryString(where.Registry, root, extensionKey, "")) == UpperCase(keys.ProgID))
            DeleteRegistryKey(where.Registry, root, extensionKey);
        const std::string progID = UserProgIDKey(keys);
        DeleteRegistryKey(where.Registry, root, progID + DefaultIconKey);
        DeleteOpenCommandKeys(where.Registry, keys);
        DeleteRegistryKey(where.Registry, root, progID);
    }
    where.Notifier.AssociationsChanged();
}

void RunRebindle(const std::string& commandLine, const FileTypeRegistration& where)
{
    // substr takes at most two characters, so "/r" and "  /c more" both work; an empty line gives
    // "", which matches neither.
    const std::string command = UpperCase(TrimSpaces(commandLine).substr(0, 2));
    if (command == "/R")
        RemoveAssociations(where);
    if (command == "/C")
        CreateAssociations(where);
}

} // namespace glimworth::rebindle

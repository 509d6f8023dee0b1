#include "rebindle/associations.h"

#include "glimworth/services/text_procedures.h"
#include "glimworth/shell/association_keys.h"
#include "glimworth/shell/registry_procedures.h"

namespace glimworth::rebindle {
namespace {

constexpr const char* FileTypes[] = {"ico", "cur", "ani"};

} // namespace

void CreateAssociations(const FileTypeRegistration& where)
{
    for (const char* type : FileTypes)
        RegisterExtension(where, type, false);
    where.Notifier.AssociationsChanged();
}

void RemoveAssociations(const FileTypeRegistration& where)
{
    const auto root = RegistryRoot::CurrentUser;
    for (const char* type : FileTypes) {
        const FileTypeKeys& keys = *AssociationKeysOf(type);
        const std::string extensionKey = std::string(ClassesKey) + keys.ExtensionKey;
        if (UpperCase(GetRegistryString(where.Registry, root, extensionKey, "")) == UpperCase(keys.ProgID))
            DeleteRegistryKey(where.Registry, root, extensionKey);
        const std::string progID = std::string(ClassesKey) + keys.ProgID;
        for (const char* level : {"\\DefaultIcon", "\\Shell\\Open\\Command", "\\Shell\\Open", "\\Shell", ""})
            DeleteRegistryKey(where.Registry, root, progID + level);
    }
    where.Notifier.AssociationsChanged();
}

void RunRebindle(const std::string& commandLine, const FileTypeRegistration& where)
{
    const std::string command = UpperCase(TrimSpaces(commandLine).substr(0, 2));
    if (command == "/R")
        RemoveAssociations(where);
    if (command == "/C")
        CreateAssociations(where);
}

} // namespace glimworth::rebindle

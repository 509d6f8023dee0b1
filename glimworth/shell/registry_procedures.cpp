/*
 * Wraps platform::Registry in four calls that discard every status and hand back plain text, so a
 * failed read is just an empty string.
 */
#include "glimworth/shell/registry_procedures.h"

namespace glimworth {

std::string GetRegistryString(const platform::Registry& registry, RegistryRoot root, const std::string& path,
                              const std::string& name)
{
    const std::optional<platform::RegistryValue> value = registry.QueryValue(root, path, name);
    if (!value || value->Type != platform::RegistryType::String)
        return {};
    // Registry strings carry their terminating NUL, so "abc\0" reads as "abc". Data with no NUL
    // makes find return npos, and substr then keeps all of it.
    return value->Data.substr(0, value->Data.find('\0'));
}

// The appended NUL is what GetRegistryString cuts at, so writing a text and reading it back
// returns it unchanged.
void SetRegistryString(platform::Registry& registry, RegistryRoot root, const std::string& path,
                       const std::string& name, const std::string& text)
{
    (void)registry.SetValue(root, path, name, {platform::RegistryType::String, text + '\0'});
}

void DeleteRegistryKey(platform::Registry& registry, RegistryRoot root, const std::string& path)
{
    (void)registry.DeleteKey(root, path);
}

void DeleteRegistryValue(platform::Registry& registry, RegistryRoot root, const std::string& path,
                         const std::string& name)
{
    (void)registry.DeleteValue(root, path, name);
}

} // namespace glimworth

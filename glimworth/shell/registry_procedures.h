#pragma once
#include <string>

#include "platform/registry.h"

namespace glimworth {

// The registry procedures that the editor, GlimworthIcons, Sortlink and
// Rebindle share. They report nothing: a missing key or value reads as empty
// text, and a refused change is silent; a caller that must know whether a
// change took effect reads the value back.

using platform::RegistryRoot;

// The text of a string value up to its first NUL (all of it when it has
// none); empty for a missing value, a missing key and any other type.
std::string GetRegistryString(const platform::Registry& registry, RegistryRoot root, const std::string& path,
                              const std::string& name);

// Stores the text with its terminating NUL as a string value, making the key
// and the keys above it when missing. An empty name is the default value.
void SetRegistryString(platform::Registry& registry, RegistryRoot root, const std::string& path,
                       const std::string& name, const std::string& text);

// Deletes one key; a key with subkeys stays, so trees go deepest first.
void DeleteRegistryKey(platform::Registry& registry, RegistryRoot root, const std::string& path);

// Deletes one value; "" is the default value.
void DeleteRegistryValue(platform::Registry& registry, RegistryRoot root, const std::string& path,
                         const std::string& name);

} // namespace glimworth

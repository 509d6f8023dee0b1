#pragma once
#include <span>
#include <string>

#include "platform/registry.h"

namespace glimworth::icons {

using platform::RegistryRoot;

// The shell items whose icons GlimworthIcons changes. Each has an upper-case
// id (compared exactly), a place in the registry where an override of its
// icon is kept, and a built-in default. An icon location is "file,index".

// The four lists of the window, in the order they are filled.
enum class ShellIconList { Desktop, Hardware, StartMenu, Network };

// Whether the platform is NT. The NT key paths are the ones this platform
// keeps, so this is always true here.
constexpr bool WinNT() { return true; }

// Every lookup below throws std::invalid_argument for an id not in the table:
// ids come from the table itself, never from outside.

// HKEY_CURRENT_USER for the CLSID items, HKEY_LOCAL_MACHINE for the Shell
// Icons items.
RegistryRoot GetKeyName(const std::string& id);
// Five CLSID items live below a prefix that depends on the platform.
std::string GetPathName(const std::string& id, bool winNT = WinNT());
// "" is the key's default value.
std::string GetValueName(const std::string& id);
std::string GetDefault(const std::string& id);
// The caption through the text lookup ("DesktopIcons", the id).
std::string GetCaption(const std::string& id);
// True for the 25 items kept as values of the Shell Icons key: changing one
// of them asks for the icon cache to be rebuilt.
bool IsShellIconsID(const std::string& id);

// The icon an item shows now: the stored override, or the default when
// there is none or it is empty; ",0" is added to a location without a comma.
std::string GetIconPath(const platform::Registry& registry, const std::string& id);

// The ids of one list in the order it shows them.
std::span<const char* const> ListIDs(ShellIconList list);

// The ids Restore All resets, in its order: every id, RUN (which no list
// shows) included, and PROGRAMGROUP twice.
std::span<const char* const> RestoreAllIDs();

} // namespace glimworth::icons

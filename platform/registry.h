#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_hive.h"
#include "platform/user_folders.h"

namespace glimworth::platform {

// The registry on this platform: two hive files, one per user and one for the
// machine, each a tree of keys holding typed values. The roots keep the
// handle values of the Windows registry's predefined keys. ClassesRoot is a
// read-only merged view of "Software\Classes" of both hives, where a value of
// the user's hive hides the machine's value of the same name.
enum class RegistryRoot : uint32_t { ClassesRoot = 0x80000000u, CurrentUser = 0x80000001u, LocalMachine = 0x80000002u };

struct RegistryHives {
    std::string UserFile;
    std::string MachineFile;
    // The folder that the user hive belongs in when it cannot be created or
    // written there; the hive then has no file.
    std::string UnusableUserFolder{};
};

// The user hive lies in the XDG configuration folder
// ("Tarnwick/registry.hive"), and has no file ("") when there is no such
// folder or its "Tarnwick" folder cannot hold files; the machine hive in
// /var/lib/tarnwick, or in the folder that GLIMWORTH_MACHINE_REGISTRY names.
RegistryHives DefaultRegistryHives(const UserEnvironment& environment = ProcessUserEnvironment());

// Every call reads the hive file afresh, and every change is one locked
// read, modify and write of the whole file, written beside it and renamed
// over it: programs that change the registry at the same time lose nothing,
// and a write that fails halfway leaves the old file. A hive file that does
// not parse, is not a regular file or is longer than MaxHiveSize reads as
// empty and is never overwritten; a change that would make a hive longer
// than that is refused. Calls return whether they took effect; nothing is
// kept open between calls. A user hive without a file lives in this object
// alone, for as long as it does.
class Registry {
public:
    // machineWritable: whether the machine hive may be changed; by default,
    // whether this process may write the machine hive's folder.
    explicit Registry(RegistryHives hives = DefaultRegistryHives(), std::optional<bool> machineWritable = std::nullopt);

    // Makes the key and every missing key above it.
    bool CreateKey(RegistryRoot root, const std::string& path);
    bool KeyExists(RegistryRoot root, const std::string& path) const;
    // An empty name is the key's default value.
    std::optional<RegistryValue> QueryValue(RegistryRoot root, const std::string& path, const std::string& name) const;
    // Makes the key when missing. A number's data must be four bytes.
    bool SetValue(RegistryRoot root, const std::string& path, const std::string& name, const RegistryValue& value);
    // Refuses a key that still has subkeys, and the root itself.
    bool DeleteKey(RegistryRoot root, const std::string& path);
    bool DeleteValue(RegistryRoot root, const std::string& path, const std::string& name);

    bool MachineWritable() const { return machineWritable_; }

    // Called the first time a change goes into a user hive that has no file,
    // so that the user can be told it will not be kept.
    void SetInMemoryNotice(std::function<void()> notice) { inMemoryNotice_ = std::move(notice); }

private:
    struct Location; // a hive file and the key path inside it
    std::optional<Location> Locate(RegistryRoot root, const std::string& path, bool forWriting) const;
    // Where a read looks, in order: for ClassesRoot the user's
    // "Software\Classes" before the machine's; none for a path that is not one.
    std::vector<Location> ReadSources(RegistryRoot root, const std::string& path) const;
    template <typename Change>
    bool ChangeHive(const Location& location, Change change);
    // The keys of the hive in that file, or of the hive without a file.
    HiveKey ReadHive(const std::string& file) const;

    RegistryHives hives_;
    bool machineWritable_;
    std::string inMemoryHive_; // the text of the hive without a file
    std::function<void()> inMemoryNotice_;
};

} // namespace glimworth::platform

/*
 * Keeps the registry in hive files and parses the whole hive again on every call. Locate and
 * ReadSources pick the hive file and the key path. ChangeHive locks a file beside the hive,
 * reloads it, applies the change and writes the new text atomically. A user hive with an empty
 * file name is kept as text in inMemoryHive_ instead. ClassesRoot reads the Software\Classes of
 * both hives, user first; Locate gives it no location, so changes to it fail.
 */
#include "platform/registry.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/descriptor.h"
#include "platform/small_file.h"
#include "platform/user_folders.h"

namespace glimworth::platform {

// File names the hive and is empty for the in-memory user hive; Parts is the split key path, empty
// for the hive's root.
struct Registry::Location {
    std::string File;
    std::vector<std::string> Parts;
};

namespace {

constexpr const char* ClassesPath = "Software\\Classes";

// Holds the hive's lock file locked from construction to destruction, so that
// one read, modify and write runs at a time across processes.
class HiveLock {
public:
    explicit HiveLock(const std::string& hiveFile)
        : fd_(::open((hiveFile + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        // A signal that interrupts the wait retries it. Any other failure closes the descriptor,
        // so Held reports false and the change is refused. A failed open skips the loop and is
        // also not held.
        while (fd_.Get() >= 0 && ::flock(fd_.Get(), LOCK_EX) != 0)
            if (errno != EINTR)
                fd_.Reset();
    }
    bool Held() const { return fd_.Get() >= 0; }

private:
    Descriptor fd_; // closing it releases the lock
};

// Missing reads as an empty hive that a change may create; Unreadable also reads as empty, but
// ChangeHive refuses to overwrite it.
enum class HiveState { Missing, Parsed, Unreadable };

struct LoadedHive {
    HiveState State = HiveState::Missing;
    HiveKey Root;
};

LoadedHive LoadHive(const std::string& file)
{
    LoadedHive hive;
    std::error_code error;
    const std::optional<std::string> text = ReadSmallFile(file, MaxHiveSize, error);
    // Only an absent file counts as Missing; a file that is too large, not regular or unreadable,
    // or whose text does not parse, is Unreadable with an empty Root.
    if (error == std::errc::no_such_file_or_directory)
        return hive;
    std::optional<HiveKey> parsed = text ? ParseHive(*text) : std::nullopt;
    hive.State = parsed ? HiveState::Parsed : HiveState::Unreadable;
    if (parsed)
        hive.Root = std::move(*parsed);
    return hive;
}

// A template, so one walk serves both const and mutable trees; it stops at the first missing part,
// and an empty path gives the root.
template <typename Key>
Key* FindKey(Key& root, const std::vector<std::string>& parts)
{
    Key* key = &root;
    for (const std::string& part : parts)
        if (!(key = key->Subkey(part)))
            return nullptr;
    return key;
}

HiveKey& MakeKey(HiveKey& root, const std::vector<std::string>& parts)
{
    HiveKey* key = &root;
    for (const std::string& part : parts)
        key = &key->MakeSubkey(part);
    return *key;
}

// The folder when it exists, else the nearest folder above it that does.
bool MayWriteFolderOf(const std::string& file)
{
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code error;
    // For /var/lib/tarnwick/registry.hive with no tarnwick folder yet, /var/lib is tested instead.
    // The walk stops at the filesystem root, whose parent is itself; a bare file name has an empty
    // parent and gives false.
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    return !folder.empty() && ::access(folder.c_str(), W_OK) == 0;
}

std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> ClassesParts(const std::vector<std::string>& parts)
{
    // ClassesPath has no empty part, so the split always yields a value; the caller's parts follow
    // Software and Classes.
    std::vector<std::string> full = *SplitKeyPath(ClassesPath);
    full.insert(full.end(), parts.begin(), parts.end());
    return full;
}

} // namespace

RegistryHives DefaultRegistryHives(const UserEnvironment& environment)
{
    RegistryHives hives;
    // With no configuration folder, UserFile stays empty and the user hive lives in memory.
    if (const std::string configuration = ConfigurationFolder(environment); !configuration.empty()) {
        const std::string folder = configuration + "/Tarnwick";
        if (CanHoldFiles(folder))
            hives.UserFile = folder + "/registry.hive";
        else
            hives.UnusableUserFolder = folder;
    }
    std::string machineFolder = EnvironmentValue("GLIMWORTH_MACHINE_REGISTRY");
    if (machineFolder.empty())
        machineFolder = "/var/lib/tarnwick";
    hives.MachineFile = machineFolder + "/registry.hive";
    return hives;
}

// hives_ is declared before machineWritable_, so its MachineFile is already set here; the argument
// of value_or is evaluated even when machineWritable is given.
Registry::Registry(RegistryHives hives, std::optional<bool> machineWritable)
    : hives_(std::move(hives)), machineWritable_(machineWritable.value_or(MayWriteFolderOf(hives_.MachineFile)))
{
}

std::optional<Registry::Location> Registry::Locate(RegistryRoot root, const std::string& path, bool forWriting) const
{
    std::optional<std::vector<std::string>> parts = SplitKeyPath(path);
    if (!parts)
        return std::nullopt;
    switch (root) {
    case RegistryRoot::CurrentUser: return Location{hives_.UserFile, std::move(*parts)};
    case RegistryRoot::LocalMachine:
        if (forWriting && !machineWritable_)
            return std::nullopt;
        return Location{hives_.MachineFile, std::move(*parts)};
    // ClassesRoot has no single hive: reads go through ReadSources instead, and writes find no
    // location and fail.
    case RegistryRoot::ClassesRoot: break;
    }
    return std::nullopt;
}

HiveKey Registry::ReadHive(const std::string& file) const
{
    if (!file.empty())
        return LoadHive(file).Root;
    // Before the first change there is no in-memory text; ParseHive rejects it for lacking the
    // header, which gives an empty tree.
    std::optional<HiveKey> hive = ParseHive(inMemoryHive_);
    return hive ? std::move(*hive) : HiveKey{};
}

template <typename Change>
bool Registry::ChangeHive(const Location& location, Change change)
{
    // The in-memory hive belongs to this object alone, so it needs no lock; the size limit still
    // keeps its text parseable.
    if (location.File.empty()) {
        HiveKey hive = ReadHive(location.File);
        if (!change(hive))
            return false;
        std::string text = FormatHive(hive);
        if (text.size() > MaxHiveSize)
            return false;
        inMemoryHive_ = std::move(text);
        if (inMemoryNotice_)
            std::exchange(inMemoryNotice_, nullptr)();
        return true;
    }
    std::error_code error;
    // A failure to make the folder is ignored here; the lock file then cannot be opened, and the
    // change is refused.
    std::filesystem::create_directories(std::filesystem::path(location.File).parent_path(), error);
    const HiveLock lock(location.File);
    if (!lock.Held())
        return false;
    LoadedHive hive = LoadHive(location.File);
    // Reloading under the lock keeps changes that other processes made meanwhile; a change
    // returning false leaves the file unwritten.
    if (hive.State == HiveState::Unreadable || !change(hive.Root))
        return false;
    const std::string text = FormatHive(hive.Root);
    return text.size() <= MaxHiveSize && WriteFileAtomically(location.File, text);
}

bool Registry::CreateKey(RegistryRoot root, const std::string& path)
{
    const std::optional<Location> location = Locate(root, path, true);
    if (!location)
        return false;
    // An existing key returns true without taking the lock or rewriting the file.
    if (KeyExists(root, path))
        return true;
    return ChangeHive(*location, [&](HiveKey& hive) {
        MakeKey(hive, location->Parts);
        return true;
    });
}

std::vector<Registry::Location> Registry::ReadSources(RegistryRoot root, const std::string& path) const
{
    if (root != RegistryRoot::ClassesRoot) {
        std::optional<Location> location = Locate(root, path, false);
        return location ? std::vector<Location>{std::move(*location)} : std::vector<Location>{};
    }
    const std::optional<std::vector<std::string>> parts = SplitKeyPath(path);
    if (!parts)
        return {};
    // The user's location comes first, so the first hit in QueryValue lets the user hive hide the
    // machine's value.
    return {{hives_.UserFile, ClassesParts(*parts)}, {hives_.MachineFile, ClassesParts(*parts)}};
}

bool Registry::KeyExists(RegistryRoot root, const std::string& path) const
{
    for (const Location& source : ReadSources(root, path))
        if (const HiveKey hive = ReadHive(source.File); FindKey(hive, source.Parts))
            return true;
    return false;
}

std::optional<RegistryValue> Registry::QueryValue(RegistryRoot root, const std::string& path,
                                                  const std::string& name) const
{
    for (const Location& source : ReadSources(root, path)) {
        const HiveKey hive = ReadHive(source.File);
        if (const HiveKey* key = FindKey(hive, source.Parts))
            if (const RegistryValue* value = key->Value(name))
                return *value;
    }
    return std::nullopt;
}

bool Registry::SetValue(RegistryRoot root, const std::string& path, const std::string& name,
                        const RegistryValue& value)
{
    const std::optional<Location> location = Locate(root, path, true);
    // RegistryNumber(7) gives four bytes and is accepted; number data of any other length is
    // refused.
    if (!location || (value.Type == RegistryType::Number && value.Data.size() != 4))
        return false;
    return ChangeHive(*location, [&](HiveKey& hive) {
        HiveKey& key = MakeKey(hive, location->Parts);
        // Values are keyed by folded name, so setting PATH after Path updates the same slot.
        auto& slot = key.Values[FoldName(name)];
        if (slot.Name.empty())
            slot.Name = name; // a new value; an existing one keeps its first spelling
        slot.Value = value;
        return true;
    });
}

bool Registry::DeleteKey(RegistryRoot root, const std::string& path)
{
    const std::optional<Location> location = Locate(root, path, true);
    if (!location || location->Parts.empty())
        return false;
    return ChangeHive(*location, [&](HiveKey& hive) {
        std::vector<std::string> parentParts = location->Parts;
        const std::string name = parentParts.back();
        parentParts.pop_back();
        HiveKey* parent = FindKey(hive, parentParts);
        const HiveKey* key = parent ? parent->Subkey(name) : nullptr;
        // A missing key, or one with subkeys, makes the change return false, so the file is not
        // rewritten.
        if (!key || !key->Subkeys.empty())
            return false;
        parent->Subkeys.erase(FoldName(name));
        return true;
    });
}

bool Registry::DeleteValue(RegistryRoot root, const std::string& path, const std::string& name)
{
    const std::optional<Location> location = Locate(root, path, true);
    if (!location)
        return false;
    return ChangeHive(*location, [&](HiveKey& hive) {
        HiveKey* key = FindKey(hive, location->Parts);
        // erase returns how many entries it removed; none means the value was missing, and nothing
        // is written.
        return key && key->Values.erase(FoldName(name)) > 0;
    });
}

} // namespace glimworth::platform

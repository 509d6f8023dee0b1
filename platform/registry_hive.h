#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glimworth::platform {

// The kinds of value the registry keeps, numbered as the Windows registry
// numbers them.
enum class RegistryType : uint32_t { String = 1, ExpandString = 2, Number = 4 };

// A value as stored: its type and its exact bytes (a string's terminating NUL
// included when the writer gave one; a number's four bytes, low byte first).
struct RegistryValue {
    RegistryType Type = RegistryType::String;
    std::string Data;
    bool operator==(const RegistryValue&) const = default;
};

// The four bytes of a number value, and the number they hold.
std::string RegistryNumber(uint32_t number);
uint32_t NumberOfRegistryData(const std::string& data);

// One key of a hive: its subkeys and values. Names match without regard to
// case and keep the spelling they were created with.
struct HiveKey {
    struct NamedValue {
        std::string Name;
        RegistryValue Value;
    };
    std::string Name;
    std::map<std::string, std::unique_ptr<HiveKey>> Subkeys; // by folded name
    std::map<std::string, NamedValue> Values;                // by folded name

    // The subkey or value of that name; nullptr when there is none.
    HiveKey* Subkey(const std::string& name) const;
    const RegistryValue* Value(const std::string& name) const;
    // The subkey of that name, made when missing.
    HiveKey& MakeSubkey(const std::string& name);
};

// A name in the form used to compare names: Unicode case folding of UTF-8 text.
std::string FoldName(const std::string& name);

// A key lies at most this many levels below the root, as in the Windows
// registry.
inline constexpr std::size_t MaxKeyDepth = 512;

// The parts of a key path ("Software\Classes\.ico"); the empty path is the
// root itself (no parts). std::nullopt for a path with a leading backslash or
// an empty part anywhere, or more than MaxKeyDepth parts.
std::optional<std::vector<std::string>> SplitKeyPath(const std::string& path);

// A hive's text is at most this long. The store's hives hold a few hundred
// keys; the limit bounds what a damaged or hostile file can cost, and a
// change that would make a hive longer is refused, so the store never writes
// a hive it would not read.
inline constexpr std::size_t MaxHiveSize = 1 << 20;

// The hive file: a header line, then one line per key ("key" and its quoted
// full path, the root first, every key after its parent), each followed by
// its values ("value", the quoted name, the type word and the quoted bytes or
// the number). Quoted text escapes backslash, double quote and every control
// byte, so any bytes, NUL included, survive. ParseHive gives std::nullopt for
// anything else (a key line whose parent has no line before it included) and
// for a text longer than MaxHiveSize; no hive costs more keys than its text
// has lines.
std::optional<HiveKey> ParseHive(const std::string& text);
std::string FormatHive(const HiveKey& root);

} // namespace glimworth::platform

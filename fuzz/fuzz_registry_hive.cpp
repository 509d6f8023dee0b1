// Feeds arbitrary text to the registry store as the text of a hive file. A
// hive that loads saves and loads again to the same text; it holds no more
// keys than its text has lines, and its saved text is no more than a small
// multiple of the text it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/registry_hive.h"

using namespace glimworth::platform;

namespace {

std::size_t CountKeys(const HiveKey& key)
{
    std::size_t count = 1;
    for (const auto& [folded, subkey] : key.Subkeys)
        count += CountKeys(*subkey);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<HiveKey> hive = ParseHive(text);
    if (!hive)
        return 0;
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (CountKeys(*hive) > lines)
        __builtin_trap();

    const std::string saved = FormatHive(*hive);
    // A raw control byte is saved as a four-byte escape; the root's line is
    // written even when the text had none.
    if (saved.size() > 4 * text.size() + 8)
        __builtin_trap();
    const std::optional<HiveKey> reloaded = ParseHive(saved);
    if (!reloaded || FormatHive(*reloaded) != saved)
        __builtin_trap();
    return 0;
}

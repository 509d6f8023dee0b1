/*
 * Converts a hive's key tree to its line-based text and back, and supplies the name folding and
 * path splitting used to find keys. FormatHive walks the tree depth-first from the root, so every
 * key's line follows its parent's. ParseHive reads line by line; each key line picks the key that
 * the value lines after it fill. Maps hold names by folded form and keep the first spelling for
 * output.
 */
#include "platform/registry_hive.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string_view>

#include <QString>

namespace glimworth::platform {
namespace {

// ParseHive rejects any text whose first line is not exactly this.
constexpr const char* Header = "Glimworth registry hive 1";

const char* TypeWord(RegistryType type)
{
    switch (type) {
    case RegistryType::String: return "string";
    case RegistryType::ExpandString: return "expand";
    case RegistryType::Number: return "number";
    }
    return "";
}

// Compares against TypeWord itself, so the words read back are exactly the words written.
std::optional<RegistryType> TypeOfWord(std::string_view word)
{
    for (RegistryType type : {RegistryType::String, RegistryType::ExpandString, RegistryType::Number})
        if (word == TypeWord(type))
            return type;
    return std::nullopt;
}

std::string Quote(const std::string& bytes)
{
    std::string quoted = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// Reads a quoted text at position; the position moves past it.
std::optional<std::string> Unquote(std::string_view line, std::size_t& position)
{
    // A missing opening or closing quote, or a bad escape, gives std::nullopt; on success,
    // position ends just past the closing quote.
    if (position >= line.size() || line[position] != '"')
        return std::nullopt;
    std::string bytes;
    for (++position; position < line.size(); ++position) {
        const char c = line[position];
        if (c == '"') {
            ++position;
            return bytes;
        }
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++position >= line.size())
            return std::nullopt;
        const char escaped = line[position];
        if (escaped == '\\' || escaped == '"') {
            bytes += escaped;
        } else if (escaped == 'x' && position + 2 < line.size()) {
            // Two hexadecimal digits, either case.
            unsigned char byte = 0;
            const char* digits = line.data() + position + 1;
            // from_chars must consume both characters, so \x4 followed by the closing quote, or
            // \xG1, is refused; the bound above leaves room for a byte after the digits.
            if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
                return std::nullopt;
            bytes += static_cast<char>(byte);
            position += 2;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Exactly one separator character is consumed, so fields must be parted by single spaces.
bool Expect(std::string_view line, std::size_t& position, char c)
{
    if (position >= line.size() || line[position] != c)
        return false;
    ++position;
    return true;
}

std::string_view Word(std::string_view line, std::size_t& position)
{
    const std::size_t start = position;
    while (position < line.size() && line[position] != ' ')
        ++position;
    return line.substr(start, position - start);
}

// "value <name> <type> <data>"; false when the line is not one.
bool ParseValueLine(std::string_view line, HiveKey& key)
{
    std::size_t position = 0;
    if (Word(line, position) != "value" || !Expect(line, position, ' '))
        return false;
    const std::optional<std::string> name = Unquote(line, position);
    if (!name || !Expect(line, position, ' '))
        return false;
    const std::optional<RegistryType> type = TypeOfWord(Word(line, position));
    if (!type || !Expect(line, position, ' '))
        return false;
    RegistryValue value{*type, {}};
    // The rest of the line must be one decimal number: 42 gives 42, while 42x, -1, an empty field
    // or anything above 4294967295 is refused.
    if (*type == RegistryType::Number) {
        const std::string_view digits = line.substr(position);
        uint32_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return false;
        value.Data = RegistryNumber(number);
    } else {
        const std::optional<std::string> data = Unquote(line, position);
        if (!data || position != line.size())
            return false;
        value.Data = *data;
    }
    // A second line for the same folded name replaces the first, spelling included.
    key.Values[FoldName(*name)] = {*name, value};
    return true;
}

// "key <path>": the key, made when its parent is there (the store writes
// every key on a line of its own below its parent's, so a hive costs no more
// keys than it has lines); nullptr when the line is not one.
HiveKey* ParseKeyLine(std::string_view line, HiveKey& root)
{
    std::size_t position = 0;
    if (Word(line, position) != "key" || !Expect(line, position, ' '))
        return nullptr;
    const std::optional<std::string> path = Unquote(line, position);
    if (!path || position != line.size())
        return nullptr;
    const auto parts = SplitKeyPath(*path);
    if (!parts)
        return nullptr;
    if (parts->empty())
        return &root;
    HiveKey* parent = &root;
    // Every part but the last must already exist. A line for A\B before any line for A gives
    // nullptr, and ParseHive then fails when it reads that line as a value line.
    for (std::size_t level = 0; parent && level + 1 < parts->size(); ++level)
        parent = parent->Subkey((*parts)[level]);
    // A repeated key line returns the existing key, so its values are added to the earlier ones.
    return parent ? &parent->MakeSubkey(parts->back()) : nullptr;
}

void FormatKey(const HiveKey& key, const std::string& path, std::ostringstream& out)
{
    out << "key " << Quote(path) << '\n';
    for (const auto& [folded, named] : key.Values) {
        out << "value " << Quote(named.Name) << ' ' << TypeWord(named.Value.Type) << ' ';
        if (named.Value.Type == RegistryType::Number)
            out << NumberOfRegistryData(named.Value.Data);
        else
            out << Quote(named.Value.Data);
        out << '\n';
    }
    for (const auto& [folded, subkey] : key.Subkeys)
        FormatKey(*subkey, path.empty() ? subkey->Name : path + "\\" + subkey->Name, out);
}

} // namespace

// Low byte first: 0x01020304 becomes the bytes 04 03 02 01.
std::string RegistryNumber(uint32_t number)
{
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[static_cast<std::size_t>(i)] = static_cast<char>((number >> (8 * i)) & 0xFF);
    return data;
}

uint32_t NumberOfRegistryData(const std::string& data)
{
    uint32_t number = 0;
    // Reads from the last byte down, which undoes RegistryNumber for four bytes; shorter data
    // leaves the high bytes zero, and bytes past the fourth shift out.
    for (std::size_t i = data.size(); i-- > 0;)
        number = (number << 8) | static_cast<unsigned char>(data[i]);
    return number;
}

HiveKey* HiveKey::Subkey(const std::string& name) const
{
    const auto found = Subkeys.find(FoldName(name));
    return found == Subkeys.end() ? nullptr : found->second.get();
}

const RegistryValue* HiveKey::Value(const std::string& name) const
{
    const auto found = Values.find(FoldName(name));
    return found == Values.end() ? nullptr : &found->second.Value;
}

HiveKey& HiveKey::MakeSubkey(const std::string& name)
{
    // operator[] adds an empty slot for a new name, while an existing key keeps its first
    // spelling.
    std::unique_ptr<HiveKey>& slot = Subkeys[FoldName(name)];
    if (!slot) {
        slot = std::make_unique<HiveKey>();
        slot->Name = name;
    }
    return *slot;
}

std::string FoldName(const std::string& name)
{
    // Every read folds every name of the hive; ASCII, where folding only
    // lowers the capitals, is folded in place.
    const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(name.begin(), name.end(), isAscii)) {
        std::string folded = name;
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }
    // Other text goes through Qt's Unicode case folding, so É and é compare equal.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toStdString();
}

std::optional<std::vector<std::string>> SplitKeyPath(const std::string& path)
{
    std::vector<std::string> parts;
    if (path.empty())
        return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The depth check runs before each push, so a 513th part is refused. A\B gives A and B,
        // while a leading or trailing backslash leaves an empty part.
        if (part.empty() || parts.size() == MaxKeyDepth)
            return std::nullopt;
        parts.push_back(part);
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<HiveKey> ParseHive(const std::string& text)
{
    if (text.size() > MaxHiveSize)
        return std::nullopt;
    std::string_view rest = text;
    const auto nextLine = [&rest]() -> std::optional<std::string_view> {
        if (rest.empty())
            return std::nullopt;
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        // The newline is dropped as well; text ending in a newline leaves nothing behind, so there
        // is no empty last line, but an empty line inside the text is refused.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return line;
    };
    if (nextLine() != std::string_view(Header))
        return std::nullopt;
    HiveKey root;
    HiveKey* current = nullptr;
    while (const std::optional<std::string_view> line = nextLine()) {
        if (HiveKey* key = ParseKeyLine(*line, root)) {
            current = key;
            continue;
        }
        // A value line before any key line has no current key and fails the whole parse.
        if (!current || !ParseValueLine(*line, *current))
            return std::nullopt;
    }
    return root;
}

std::string FormatHive(const HiveKey& root)
{
    std::ostringstream out;
    out << Header << '\n';
    FormatKey(root, "", out);
    return out.str();
}

} // namespace glimworth::platform

#include "glimworth/services/xml_store.h"

#include <array>
#include <optional>
#include <system_error>
#include <vector>

#include "glimworth/services/text_procedures.h"
#include "platform/atomic_file.h"
#include "platform/small_file.h"

namespace glimworth {
namespace {

constexpr const char* RootName = "XML";

bool IsQuote(char c) { return c == '"' || c == '\''; }

// The characters the scans act on: quotes, "<" and ">". The rest is text,
// passed over with one look-up each.
constexpr std::array<bool, 256> MarkupCharacters = [] {
    std::array<bool, 256> markup{};
    for (const unsigned char c : {'"', '\'', '<', '>'})
        markup[c] = true;
    return markup;
}();

bool IsText(char c) { return !MarkupCharacters[static_cast<unsigned char>(c)]; }

bool IsEndTagAt(const std::string& text, std::size_t at) { return at + 1 < text.size() && text[at + 1] == '/'; }

bool ClosesEmptyTagAt(const std::string& text, std::size_t at) { return at > 0 && text[at - 1] == '/'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// An XML name starts with a letter or "_" (bytes of UTF-8 letters pass).
std::string ElementName(const std::string& part)
{
    const char first = part.empty() ? 'x' : part.front();
    if (IsLetter(first) || first == '_' || static_cast<unsigned char>(first) >= 0x80)
        return part;
    return "_" + part;
}

// The root, then one element name per part of the key.
std::vector<std::string> SplitXMLKey(std::string key)
{
    if (!key.empty() && key.front() == '\\')
        key.erase(0, 1);
    if (!key.empty() && key.back() == '\\')
        key.pop_back();
    std::vector<std::string> parts{RootName};
    std::size_t from = 0;
    for (auto slash = key.find('\\'); slash != std::string::npos; slash = key.find('\\', from)) {
        parts.push_back(ElementName(key.substr(from, slash - from)));
        from = slash + 1;
    }
    parts.push_back(ElementName(key.substr(from)));
    return parts;
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && FindText(a, b, 0, TextCompare::IgnoreCase) == 0;
}

bool EndsName(char c) { return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// True when the tag whose "<" is at has the name (its name runs up to ">", a
// blank or "/"). Only the name's own length is looked at, so a text of many
// unfinished tags is not read to its end once per tag.
bool TagNamed(const std::string& text, std::size_t at, const std::string& name)
{
    const std::size_t start = at + 1;
    const std::size_t end = start + name.size();
    return end <= text.size() && SameName(text.substr(start, name.size()), name) &&
           (end == text.size() || EndsName(text[end]));
}

struct ElementSearch {
    std::optional<std::size_t> Element;   // the "<" of the found element
    std::optional<std::size_t> Insertion; // the end tag of the deepest matched element
    std::size_t Matched = 0;              // parts matched when missing
};

// Walks the tags from the root, matching one key part per nesting level.
ElementSearch FindXMLElement(const std::string& text, const std::vector<std::string>& parts)
{
    ElementSearch search;
    const auto start = FindText(text, "<xml", 0, TextCompare::IgnoreCase);
    if (start == std::string::npos)
        return search;
    const std::size_t last = parts.size() - 1;
    std::size_t depth = 0;
    std::size_t level = 0;
    bool quoted = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (IsText(c))
            continue;
        if (IsQuote(c)) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '<' && IsEndTagAt(text, i)) {
            if (depth == 0 || --depth < level) {
                search.Insertion = i;
                search.Matched = level;
                return search;
            }
        } else if (c == '<') {
            ++depth;
            if (depth == level + 1 && TagNamed(text, i, parts[level]) && ++level > last) {
                search.Element = i;
                return search;
            }
        } else if (c == '>' && ClosesEmptyTagAt(text, i) && depth > 0) {
            --depth;
        }
    }
    return search;
}

struct ContentBounds {
    std::size_t TagEnd = 0; // the ">" of the start tag
    std::size_t Start = 0;
    std::size_t End = 0;    // one past the content
    bool EmptyElementTag = false;
};

// Where the element's content lies; nothing when its start tag or its end tag
// is cut off by the end of the text.
std::optional<ContentBounds> GetXMLContentBounds(const std::string& text, std::size_t element)
{
    ContentBounds bounds;
    bool quoted = false;
    std::size_t i = element;
    for (; i < text.size() && (quoted || text[i] != '>'); ++i)
        if (IsQuote(text[i]))
            quoted = !quoted;
    if (i == text.size())
        return std::nullopt;
    bounds.TagEnd = i;
    bounds.Start = i + 1;
    if (ClosesEmptyTagAt(text, i)) {
        bounds.EmptyElementTag = true;
        bounds.End = bounds.Start;
        return bounds;
    }
    int nesting = 0;
    quoted = false;
    for (i = bounds.Start; i < text.size(); ++i) {
        const char c = text[i];
        if (IsText(c))
            continue;
        if (IsQuote(c))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '<' && IsEndTagAt(text, i) && --nesting < 0)
            break;
        else if (c == '<' && !IsEndTagAt(text, i))
            ++nesting;
        else if (c == '>' && ClosesEmptyTagAt(text, i) && --nesting < 0)
            break;
    }
    if (i == text.size())
        return std::nullopt;
    bounds.End = i;
    return bounds;
}

// The five entities, "&" first: escaping goes down the list and unescaping
// up it, so "&amp;" is resolved last and unescaping inverts escaping exactly.
constexpr std::array<std::pair<const char*, const char*>, 5> Entities{{
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"},
}};

std::string EscapeXML(std::string text)
{
    for (const auto& [plain, entity] : Entities)
        text = ReplaceText(text, plain, entity);
    return text;
}

std::string UnescapeXML(std::string text)
{
    for (auto entry = Entities.rbegin(); entry != Entities.rend(); ++entry)
        text = ReplaceText(text, entry->second, entry->first);
    return text;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Removes the line breaks that stand alone between a ">" and the next "<".
std::string StripXMLBreaks(const std::string& text)
{
    std::string stripped;
    stripped.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;
        while (run < text.size() && IsLineBreak(text[run]))
            ++run;
        if (run == i) {
            stripped += text[i++];
            continue;
        }
        const bool betweenTags = !stripped.empty() && stripped.back() == '>' && run < text.size() && text[run] == '<';
        if (!betweenTags)
            stripped.append(text, i, run - i);
        i = run;
    }
    return stripped;
}

// Puts every tag that follows a tag on a line of its own, and ends the text
// with a line break.
std::string AddXMLBreaks(const std::string& text)
{
    std::string broken;
    broken.reserve(text.size() + text.size() / 8 + 2);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsQuote(text[i]))
            quoted = !quoted;
        if (!quoted && text[i] == '<' && i > 0 && text[i - 1] == '>')
            broken += "\r\n";
        broken += text[i];
    }
    return broken + "\r\n";
}

// The text up to the end of the root element, so that nothing a save left
// after it (the final line break) grows from one save to the next.
std::string TrimAfterRoot(const std::string& text)
{
    const auto root = FindXMLElement(text, {RootName}).Element;
    if (!root)
        return text;
    const auto bounds = GetXMLContentBounds(text, *root);
    if (!bounds)
        return text;
    const auto rootEnd = bounds->EmptyElementTag ? bounds->TagEnd : text.find('>', bounds->End);
    return rootEnd == std::string::npos ? text : text.substr(0, rootEnd + 1);
}

} // namespace

std::string NewXMLDocument() { return "<XML></XML>"; }

std::string GetXMLString(const std::string& key, const std::string& document, const std::string& defaultValue)
{
    const auto element = FindXMLElement(document, SplitXMLKey(key)).Element;
    if (!element)
        return defaultValue;
    const auto bounds = GetXMLContentBounds(document, *element);
    if (!bounds || bounds->EmptyElementTag)
        return defaultValue;
    return UnescapeXML(document.substr(bounds->Start, bounds->End - bounds->Start));
}

bool SetXMLString(const std::string& key, const std::string& value, std::string& document)
{
    if (document.empty())
        document = NewXMLDocument();
    const auto parts = SplitXMLKey(key);
    const std::string escaped = EscapeXML(value);
    const auto search = FindXMLElement(document, parts);
    if (search.Element) {
        const auto bounds = GetXMLContentBounds(document, *search.Element);
        if (!bounds)
            return false;
        if (!bounds->EmptyElementTag) {
            document.replace(bounds->Start, bounds->End - bounds->Start, escaped);
            return true;
        }
        // The tag before its "/" stays, so a blank before the "/" stays too.
        const std::size_t slash = bounds->TagEnd - 1;
        document.replace(slash, 2, ">" + escaped + "</" + parts.back() + ">");
        return true;
    }
    if (!search.Insertion)
        return false;
    std::string opening;
    std::string closing;
    for (std::size_t part = search.Matched; part < parts.size() - 1; ++part) {
        opening += "<" + parts[part] + ">";
        closing = "</" + parts[part] + ">" + closing;
    }
    const std::string& name = parts.back();
    document.insert(*search.Insertion, opening + "<" + name + ">" + escaped + "</" + name + ">" + closing);
    return true;
}

std::string XMLDocumentFromFileText(const std::string& text) { return TrimAfterRoot(StripXMLBreaks(text)); }

std::string LoadXMLFile(const std::string& fileName)
{
    std::error_code error;
    const std::optional<std::string> content = platform::ReadSmallFile(fileName, MaxXMLFileSize, error);
    return content ? XMLDocumentFromFileText(*content) : std::string();
}

bool SaveXMLFile(const std::string& document, const std::string& fileName)
{
    if (fileName.empty())
        return false;
    return platform::WriteFileAtomically(fileName, AddXMLBreaks(document));
}

} // namespace glimworth

#include "sortlink/param_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "glimworth/services/text_procedures.h"
#include "platform/small_file.h"

namespace glimworth::sortlink {
namespace {

// Trimmed of spaces and without a pair of enclosing double quotes.
std::string StripQuotes(const std::string& text)
{
    std::string stripped = TrimSpaces(text);
    if (stripped.size() >= 2 && stripped.front() == '"' && stripped.back() == '"')
        stripped = stripped.substr(1, stripped.size() - 2);
    return stripped;
}

// The same name with ASCII letters in any case, as UpperCase makes them;
// compared in place, since a lookup compares every line it passes.
bool SameName(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

bool Holds(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

bool IsOpenTag(const std::string& line) { return Holds(line, "<") && Holds(line, ">") && !Holds(line, "/"); }

bool IsCloseTag(const std::string& line) { return Holds(line, "<") && Holds(line, ">") && Holds(line, "</"); }

// The name of an entry line, or of a closing tag that shares its line with
// "/>"; empty text for anything else.
std::string GetTagName(const std::string& line)
{
    if (!Holds(line, "/>"))
        return {};
    if (Holds(line, "</")) {
        const std::size_t open = line.find('<');
        const std::size_t close = line.find('>', open + 1);
        return close == std::string::npos ? std::string() : StripQuotes(line.substr(open + 1, close - open - 1));
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || equals + 3 > line.size())
        return {};
    const std::size_t start = equals + 2; // past "=" and the opening quote
    const std::size_t quote = line.find('"', start + 1);
    return quote == std::string::npos ? std::string() : StripQuotes(line.substr(start, quote - start));
}

// The value of an entry line: from the quote after "Value=" (a blank may
// stand before the "=") to the last quote of the line.
std::string GetTagValue(const std::string& line)
{
    if (Holds(line, "</")) {
        const std::size_t close = line.find('>');
        const std::size_t open = close == std::string::npos ? close : line.find('<', close + 1);
        return open == std::string::npos ? std::string() : StripQuotes(line.substr(close + 1, open - close - 1));
    }
    const std::string trimmed = TrimSpaces(line);
    const std::size_t value = UpperCase(trimmed).find("VALUE");
    if (value == std::string::npos || value + 6 > trimmed.size())
        return {};
    std::string text = StripQuotes(trimmed.substr(value + 6));
    if (!text.empty() && text.front() == '=')
        text = StripQuotes(text.substr(1));
    const std::size_t lastQuote = text.rfind('"');
    if (lastQuote == std::string::npos)
        return {};
    return StripQuotes(text.substr(0, lastQuote + 1));
}

// A section line: the name alone, or its opening tag.
bool OpensSection(const std::string& line, const std::string& name)
{
    const std::string trimmed = TrimSpaces(line);
    if (SameName(trimmed, name))
        return true;
    if (!IsOpenTag(trimmed) || trimmed.size() < 2)
        return false;
    const std::size_t close = trimmed.find('>', 1);
    return close != std::string::npos && SameName(std::string_view(trimmed).substr(1, close - 1), name);
}

// The text's lines without their line ends (LF, or CR LF), one at a time:
// a lookup holds no more than the line it looks at.
class Lines {
public:
    explicit Lines(const std::string& text) : rest_(text) {}
    bool AtEnd() const { return rest_.empty(); }
    std::string Next()
    {
        const std::size_t end = std::min(rest_.find('\n'), rest_.size());
        const bool crlf = end > 0 && rest_[end - 1] == '\r';
        std::string line(rest_.substr(0, end - (crlf ? 1 : 0)));
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return line;
    }

private:
    std::string_view rest_;
};

} // namespace

bool ParamFileExists(const std::string& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && std::ifstream(file).is_open();
}

std::vector<std::string> SplitSectionPath(const std::string& path)
{
    std::string trimmed = path;
    if (!trimmed.empty() && trimmed.front() == '\\')
        trimmed.erase(0, 1);
    if (!trimmed.empty() && trimmed.back() == '\\')
        trimmed.pop_back();
    std::vector<std::string> names;
    std::istringstream parts(trimmed);
    for (std::string name; std::getline(parts, name, '\\');)
        names.push_back(name);
    return names;
}

std::string ReadParam(const std::string& name, const std::string& sectionPath, const std::string& file,
                      const std::string& defaultValue)
{
    if (!ParamFileExists(file))
        return defaultValue;
    std::error_code error;
    const std::optional<std::string> text = platform::ReadSmallFile(file, MaxParamFileSize, error);
    return text ? ReadParamText(name, sectionPath, *text, defaultValue) : std::string();
}

std::string ReadParamText(const std::string& name, const std::string& sectionPath, const std::string& text,
                          const std::string& defaultValue)
{
    const std::vector<std::string> section = SplitSectionPath(sectionPath);
    Lines lines(text);
    if (lines.AtEnd())
        return {};

    // The first line is the root, never examined. A section's line matches
    // only when another line follows it.
    lines.Next();
    for (const std::string& element : section) {
        for (;;) {
            if (lines.AtEnd())
                return {};
            const std::string line = lines.Next();
            if (lines.AtEnd())
                return defaultValue;
            if (OpensSection(line, element))
                break;
        }
    }

    const std::string innermost = section.empty() ? std::string() : section.back();
    int depth = 0;
    while (!lines.AtEnd()) {
        const std::string line = lines.Next();
        const std::string trimmed = TrimSpaces(line);
        if (trimmed.empty())
            continue;
        // Every line here must hold its first ">" past its second character.
        const std::size_t close = trimmed.find('>');
        if (close == std::string::npos || close < 2)
            return {};
        if (IsCloseTag(trimmed)) {
            if (SameName(std::string_view(trimmed).substr(2, close - 2), innermost))
                return defaultValue;
            depth = std::max(depth - 1, 0);
        } else if (IsOpenTag(trimmed)) {
            ++depth;
        }
        if (depth == 0 && SameName(GetTagName(trimmed), name))
            return GetTagValue(line);
    }
    return defaultValue;
}

} // namespace glimworth::sortlink

#include "glimworth/wizards/desktop_ini.h"

#include <algorithm>

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace glimworth {
namespace {

constexpr const char* SectionHeader = "[.ShellClassInfo]";
constexpr const char* IconFileKey = "IconFile";
constexpr const char* IconIndexKey = "IconIndex";
constexpr const char* LineEnd = "\r\n";

// The text of bytes in an encoding. A byte-order mark is taken off the file
// before its text is decoded, so one at the start of the rest (or of a line)
// is a character of the text and stays.
QString Decoded(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    return QStringDecoder(encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)(bytes);
}

QString LineText(const std::string& line) { return Decoded(QByteArrayView(line.data(), line.size()), QStringDecoder::Utf8); }

QString Trimmed(const std::string& line) { return LineText(line).trimmed(); }

constexpr const char* AsciiBlanks = " \t\n\v\f\r";

// A line of blanks only; one that holds an ASCII character other than a
// blank is told without decoding it.
bool IsBlankLine(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(AsciiBlanks);
    if (first == std::string::npos)
        return true;
    return static_cast<unsigned char>(line[first]) >= 0x80 && Trimmed(line).isEmpty();
}

// Whether the line is a section's header, or the header of the section given:
// every header holds a "[", and most lines none, which needs no decoding.
bool IsHeader(const std::string& line) { return line.find('[') != std::string::npos && Trimmed(line).startsWith('['); }
bool IsHeader(const std::string& line, const char* header)
{
    return line.find('[') != std::string::npos &&
           Trimmed(line).compare(QLatin1StringView(header), Qt::CaseInsensitive) == 0;
}

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0x7F; });
}

QString DecodeText(const std::string& bytes, DesktopIni::Encoding& encoding)
{
    const QByteArrayView data(bytes.data(), bytes.size());
    if (bytes.starts_with("\xFF\xFE")) {
        encoding = DesktopIni::Encoding::Utf16LeWithBom;
        return Decoded(data.sliced(2), QStringDecoder::Utf16LE);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        encoding = DesktopIni::Encoding::Utf16BeWithBom;
        return Decoded(data.sliced(2), QStringDecoder::Utf16BE);
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        encoding = DesktopIni::Encoding::Utf8WithBom;
        return Decoded(data.sliced(3), QStringDecoder::Utf8);
    }
    // ASCII reads the same either way and stays 8-bit, which Windows reads.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(data);
    if (!utf8.hasError() && !IsAscii(text)) {
        encoding = DesktopIni::Encoding::Utf8;
        return text;
    }
    encoding = DesktopIni::Encoding::EightBit;
    return QString::fromLatin1(data);
}

// The line holds "key=" at its start, blanks allowed before and after the key.
std::optional<std::size_t> ValueStart(const std::string& line, const char* key)
{
    // Most lines rule themselves out without being decoded: no "=", or an
    // ASCII character other than the key's first after the ASCII blanks.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    const std::size_t first = line.find_first_not_of(AsciiBlanks);
    if (line.find('=') == std::string::npos ||
        (first != std::string::npos && static_cast<unsigned char>(line[first]) < 0x80 && upper(line[first]) != upper(key[0])))
        return std::nullopt;
    const QString text = LineText(line);
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    const QLatin1StringView name(key);
    if (!QStringView(text).sliced(at).startsWith(name, Qt::CaseInsensitive))
        return std::nullopt;
    at += name.size();
    while (at < text.size() && text[at].isSpace())
        ++at;
    if (at >= text.size() || text[at] != '=')
        return std::nullopt;
    return static_cast<std::size_t>(QStringView(text).first(at + 1).toUtf8().size());
}

std::string EncodeText(const QString& text, DesktopIni::Encoding encoding)
{
    switch (encoding) {
    case DesktopIni::Encoding::EightBit: return text.toLatin1().toStdString();
    case DesktopIni::Encoding::Utf8: return text.toUtf8().toStdString();
    case DesktopIni::Encoding::Utf8WithBom: return "\xEF\xBB\xBF" + text.toUtf8().toStdString();
    case DesktopIni::Encoding::Utf16LeWithBom:
        return "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text)).toStdString();
    case DesktopIni::Encoding::Utf16BeWithBom:
        return "\xFE\xFF" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(text)).toStdString();
    }
    return {};
}

bool IsIconEntry(const std::string& line) { return ValueStart(line, IconFileKey) || ValueStart(line, IconIndexKey); }

} // namespace

DesktopIni DesktopIni::Decode(const std::string& bytes)
{
    DesktopIni ini;
    // Line breaks are ASCII, so the lines of the text's UTF-8 are its lines.
    const std::string text = DecodeText(bytes, ini.encoding_).toStdString();
    ini.wasEmpty_ = text.empty();
    // Room for every line and the three that setting the icon may add, so
    // that a file of a million line breaks costs its lines once, not grown
    // twice (a CR LF pair counts twice: no more per byte than a lone LF).
    const auto breaks = std::count(text.begin(), text.end(), '\r') + std::count(text.begin(), text.end(), '\n');
    ini.lines_.reserve(static_cast<std::size_t>(breaks) + 4);
    std::size_t start = 0;
    std::size_t cr = text.find('\r');
    std::size_t lf = text.find('\n');
    while (start < text.size()) {
        if (cr < start)
            cr = text.find('\r', start);
        if (lf < start)
            lf = text.find('\n', start);
        const std::size_t end = std::min({cr, lf, text.size()});
        ini.lines_.push_back(text.substr(start, end - start));
        start = end + (end == cr && lf == end + 1 ? 2 : 1);
    }
    return ini;
}

std::string DesktopIni::Encode() const
{
    std::string lines;
    for (const std::string& line : lines_)
        lines.append(line).append(LineEnd);
    const QString text = LineText(lines);
    Encoding encoding = encoding_;
    if (wasEmpty_)
        encoding = IsAscii(text) ? Encoding::EightBit : Encoding::Utf16LeWithBom;
    const std::string bytes = EncodeText(text, encoding);
    // Without a byte-order mark the encoding is guessed anew when the file is
    // read: 8-bit text that does not fit 8 bits or happens to be valid UTF-8,
    // or text that begins like a byte-order mark, would read back as other
    // text. Such a file is written as Windows writes its own Unicode ones.
    Encoding readBack;
    if (DecodeText(bytes, readBack) != text)
        return EncodeText(text, Encoding::Utf16LeWithBom);
    return bytes;
}

bool DesktopIni::IsBlank() const { return std::all_of(lines_.begin(), lines_.end(), IsBlankLine); }

std::optional<DesktopIni::Section> DesktopIni::FindSection() const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!IsHeader(lines_[i], SectionHeader))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !IsHeader(lines_[end]))
            ++end;
        return Section{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> DesktopIni::FindEntry(const Section& section, const char* key) const
{
    for (std::size_t i = section.Header + 1; i < section.End; ++i)
        if (ValueStart(lines_[i], key))
            return i;
    return std::nullopt;
}

void DesktopIni::SetIcon(const std::string& iconPath, const std::string& newEntryValue)
{
    const auto section = FindSection();
    if (!section) {
        lines_.insert(lines_.begin(), {SectionHeader, std::string(IconFileKey) + "=" + newEntryValue,
                                       std::string(IconIndexKey) + "=0"});
        return;
    }
    const auto setValue = [this](std::size_t line, const char* key, const std::string& value) {
        lines_[line] = lines_[line].substr(0, *ValueStart(lines_[line], key)) + value;
    };
    const auto insertLine = [this](std::size_t line, const char* key, const std::string& value) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(line), std::string(key) + "=" + value);
    };
    const auto index = FindEntry(*section, IconIndexKey);
    if (index)
        setValue(*index, IconIndexKey, "0");
    std::size_t file = section->Header + 1;
    if (const auto found = FindEntry(*section, IconFileKey)) {
        file = *found;
        setValue(file, IconFileKey, iconPath);
    } else {
        insertLine(file, IconFileKey, newEntryValue);
    }
    if (!index)
        insertLine(file, IconIndexKey, "0");
}

bool DesktopIni::RemoveIcon()
{
    const auto section = FindSection();
    if (!section)
        return false;
    const auto entries = lines_.begin() + static_cast<std::ptrdiff_t>(section->Header + 1);
    const auto end = lines_.begin() + static_cast<std::ptrdiff_t>(section->End);
    const auto kept = std::remove_if(entries, end, IsIconEntry);
    if (kept == end)
        return false;
    const auto rest = lines_.erase(kept, end);
    const auto header = lines_.begin() + static_cast<std::ptrdiff_t>(section->Header);
    if (std::all_of(header + 1, rest, IsBlankLine))
        lines_.erase(header, rest);
    return true;
}

} // namespace glimworth

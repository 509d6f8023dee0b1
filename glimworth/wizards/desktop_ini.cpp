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

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

QString Trimmed(const std::string& line) { return QString::fromStdString(line).trimmed(); }

bool IsAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7F)
            return false;
    return true;
}

QString DecodeText(const std::string& bytes, DesktopIni::Encoding& encoding)
{
    const QByteArray data = QByteArray::fromStdString(bytes);
    if (StartsWith(bytes, "\xFF\xFE")) {
        encoding = DesktopIni::Encoding::Utf16LeWithBom;
        return QStringDecoder(QStringDecoder::Utf16LE)(data.mid(2));
    }
    if (StartsWith(bytes, "\xFE\xFF")) {
        encoding = DesktopIni::Encoding::Utf16BeWithBom;
        return QStringDecoder(QStringDecoder::Utf16BE)(data.mid(2));
    }
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        encoding = DesktopIni::Encoding::Utf8WithBom;
        return QString::fromUtf8(data.mid(3));
    }
    // ASCII reads the same either way and stays 8-bit, which Windows reads.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(data);
    if (!utf8.hasError() && !IsAscii(text)) {
        encoding = DesktopIni::Encoding::Utf8;
        return text;
    }
    encoding = DesktopIni::Encoding::EightBit;
    return QString::fromLatin1(data);
}

// The line holds "key=" at its start, blanks allowed before and after the key.
std::optional<std::size_t> ValueStart(const std::string& line, const std::string& key)
{
    const QString text = QString::fromStdString(line);
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    if (!text.mid(at, static_cast<qsizetype>(key.size())).startsWith(QString::fromStdString(key), Qt::CaseInsensitive))
        return std::nullopt;
    at += static_cast<qsizetype>(key.size());
    while (at < text.size() && text[at].isSpace())
        ++at;
    if (at >= text.size() || text[at] != '=')
        return std::nullopt;
    return text.left(at + 1).toStdString().size();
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
    const QString text = DecodeText(bytes, ini.encoding_);
    ini.wasEmpty_ = text.isEmpty();
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        ini.lines_.push_back(text.mid(start, end - start).toStdString());
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return ini;
}

std::string DesktopIni::Encode() const
{
    QString text;
    for (const std::string& line : lines_)
        text += QString::fromStdString(line) + QLatin1String(LineEnd);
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

bool DesktopIni::IsBlank() const
{
    for (const std::string& line : lines_)
        if (!Trimmed(line).isEmpty())
            return false;
    return true;
}

std::optional<DesktopIni::Section> DesktopIni::FindSection() const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (Trimmed(lines_[i]).compare(QLatin1String(SectionHeader), Qt::CaseInsensitive) != 0)
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !Trimmed(lines_[end]).startsWith('['))
            ++end;
        return Section{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> DesktopIni::FindEntry(const Section& section, const std::string& key) const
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
    const auto setValue = [this](std::size_t line, const std::string& key, const std::string& value) {
        lines_[line] = lines_[line].substr(0, *ValueStart(lines_[line], key)) + value;
    };
    if (const auto file = FindEntry(*section, IconFileKey))
        setValue(*file, IconFileKey, iconPath);
    if (const auto index = FindEntry(*section, IconIndexKey))
        setValue(*index, IconIndexKey, "0");
    if (!FindEntry(*section, IconFileKey))
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(section->Header + 1),
                      std::string(IconFileKey) + "=" + newEntryValue);
    const Section grown = *FindSection();
    if (!FindEntry(grown, IconIndexKey))
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*FindEntry(grown, IconFileKey)),
                      std::string(IconIndexKey) + "=0");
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
    if (std::all_of(header + 1, rest, [](const std::string& line) { return Trimmed(line).isEmpty(); }))
        lines_.erase(header, rest);
    return true;
}

} // namespace glimworth

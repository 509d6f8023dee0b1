/*
 * Normalises PNG texts and keywords through QString and keeps custom keyword entries in an
 * unordered vector. Lookup and replacement match keywords in any letter case with Qt's
 * case-insensitive comparison, while removal needs the exact spelling.
 */
#include "glimworth/imaging/png_text_properties.h"

#include <QString>

#include <algorithm>

namespace glimworth {

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}
} // namespace

const std::array<const char*, 10> PngTextProperties::Keywords{"Title", "Author", "Description", "Copyright", "Creation Time", "Software", "Disclaimer", "Warning", "Source", "Comment"};

std::string PngTextProperties::CleanText(const std::string& text)
{
    // Truncation counts QString (UTF-16) units and happens before line endings are rewritten.
    QString cleaned = QString::fromStdString(text).left(32700);
    // Pairs go first so that CR LF becomes one line feed rather than two.
    cleaned.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cleaned.replace(QChar('\r'), QChar('\n'));
    // Any other control character empties the whole text rather than being stripped.
    for (QChar c : cleaned)
        if (c.unicode() < 32 && c != QChar('\t') && c != QChar('\n'))
            return {};
    return cleaned.toStdString();
}

std::string PngTextProperties::CleanKeyword(const std::string& keyword)
{
    // Truncating before trimming means outer spaces count toward the 79.
    QString cleaned = QString::fromStdString(keyword).left(79).trimmed();
    // Each pass halves runs of spaces, so four spaces take two passes to become one.
    while (cleaned.contains(QStringLiteral("  ")))
        cleaned.replace(QStringLiteral("  "), QStringLiteral(" "));
    for (QChar& c : cleaned) {
        const char16_t code = c.unicode();
        if (code == 160)
            c = QChar(' ');
        else if (!((code >= 32 && code <= 126) || (code >= 161 && code <= 255)))
            return {};
    }
    return cleaned.toStdString();
}

std::optional<int> PngTextProperties::PredefinedPosition(const std::string& keyword)
{
    for (std::size_t i = 0; i < Keywords.size(); ++i)
        if (SameIgnoringCase(keyword, Keywords[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

void PngTextProperties::SetCustom(const std::string& keyword, const std::string& text)
{
    // SetCustom does not clean the keyword itself; only the text is cleaned.
    const auto entry = std::find_if(custom_.begin(), custom_.end(), [&](const auto& e) { return SameIgnoringCase(e.first, keyword); });
    if (entry != custom_.end())
        *entry = {keyword, CleanText(text)};
    else
        custom_.emplace_back(keyword, CleanText(text));
}

bool PngTextProperties::RemoveCustom(const std::string& keyword)
{
    const auto entry = std::find_if(custom_.begin(), custom_.end(), [&](const auto& e) { return e.first == keyword; });
    if (entry == custom_.end())
        return false;
    *entry = std::move(custom_.back()); // the last entry takes the removed one's place
    custom_.pop_back();
    return true;
}

std::string PngTextProperties::Custom(const std::string& keyword) const
{
    const auto entry = std::find_if(custom_.begin(), custom_.end(), [&](const auto& e) { return SameIgnoringCase(e.first, keyword); });
    // An empty result does not tell an absent keyword from one whose text is empty.
    return entry == custom_.end() ? std::string() : entry->second;
}

} // namespace glimworth

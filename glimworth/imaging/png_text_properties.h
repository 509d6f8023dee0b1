#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QDateTime>

namespace glimworth {

// The text and date properties a PNG writer carries into tEXt, zTXt and tIME
// chunks. Texts are UTF-8 here and Latin-1 in the file.
class PngTextProperties {
public:
    // The ten keywords the PNG standard predefines, in identifier order
    // (identifier = 2 to the power of the position).
    static const std::array<const char*, 10> Keywords;

    // Carriage returns become line feeds; a text holding another control
    // character (below 32, except tab and line feed) becomes empty. At most
    // 32700 characters are kept.
    [[nodiscard]] static std::string CleanText(const std::string& text);
    // At most 79 characters, no outer and no doubled spaces, no-break spaces
    // made plain; empty when a character is outside Latin-1's printable set.
    [[nodiscard]] static std::string CleanKeyword(const std::string& keyword);
    // The position of a predefined keyword (any letter case), if it is one.
    [[nodiscard]] static std::optional<int> PredefinedPosition(const std::string& keyword);

    void SetText(int position, const std::string& text) { texts_[position] = CleanText(text); }
    [[nodiscard]] const std::string& Text(int position) const { return texts_[position]; }

    void SetDate(const QDateTime& date) { date_ = date; }
    void ClearDate() { date_ = QDateTime(); }
    [[nodiscard]] const QDateTime& Date() const { return date_; }

    // Sets or replaces the entry of a cleaned custom keyword (matched in any
    // letter case; the new spelling is kept).
    void SetCustom(const std::string& keyword, const std::string& text);
    // Removes the entry spelled exactly so; false when there is none.
    [[nodiscard]] bool RemoveCustom(const std::string& keyword);
    // The text stored under a keyword (any letter case), empty when absent.
    [[nodiscard]] std::string Custom(const std::string& keyword) const;
    [[nodiscard]] bool HasCustom() const { return !custom_.empty(); }
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& CustomEntries() const { return custom_; }

private:
    std::array<std::string, 10> texts_;
    QDateTime date_;
    std::vector<std::pair<std::string, std::string>> custom_;
};

} // namespace glimworth

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimworth {

// One format of a template as its file line holds it: width, height, colour
// index (0 monochrome, 1 16 colours, 2 256 colours, 3 true colour, 4 alpha)
// and compressed (0 or 1).
struct TemplateRow {
    int16_t Width = 32;
    int16_t Height = 32;
    int16_t ColorIndex = 4;
    int16_t Compressed = 0;
    bool operator==(const TemplateRow&) const = default;
};

// The colour names in colour-index order.
constexpr const char* TemplateColorNames[] = {"Monochrome", "16 Colors", "256 Colors", "True Color", "Alpha"};

// The rows of a template file: its lines that are formats (see
// ParseTemplateLine), at most TemplateEntry::MaxFormats. Nothing when the
// file cannot be read.
std::optional<std::vector<TemplateRow>> ReadTemplateRows(const std::string& path);

// The file text: one line "width,height,colour,compressed" per row, each
// ended by CR LF.
std::string TemplateText(const std::vector<TemplateRow>& rows);

// Writes the rows as the whole file, atomically; on failure the reason.
[[nodiscard]] bool WriteTemplateRows(const std::string& path, const std::vector<TemplateRow>& rows,
                                     std::string& reason);

// The trimmed name of a new template, or nothing when it cannot name a
// template file: empty, holding "/", or starting with "." (the listing of
// templates hides such files).
std::optional<std::string> CheckedTemplateName(const std::string& typed);

// A size box's value: a number (rounded halves to even) in 1..256.
std::optional<int16_t> TemplateSideValue(const std::string& text);

// The editor's rows with their selection. A template keeps at least one row
// and at most TemplateEntry::MaxFormats; the selected row follows moves,
// and after a removal is the row that took the removed one's place (or the
// new last row).
class TemplateRowList {
public:
    const std::vector<TemplateRow>& Rows() const { return rows_; }
    int Selected() const { return selected_; }
    int LastRow() const { return static_cast<int>(rows_.size()) - 1; }
    bool CanAdd() const;

    // Appends a row (not selected); false when the template is full.
    bool Add(const TemplateRow& row);
    void Select(int row);
    void Remove(int row);
    void MoveUp(int row);
    void MoveDown(int row);
    TemplateRow& Row(int row) { return rows_[static_cast<std::size_t>(row)]; }

private:
    std::vector<TemplateRow> rows_;
    int selected_ = 0;
};

} // namespace glimworth

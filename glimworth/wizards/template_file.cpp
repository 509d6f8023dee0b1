/*
 * Reads, writes and edits template files, in which each format is one line of width, height,
 * colour index and compressed flag. ReadTemplateRows turns parsed lines into TemplateRow values,
 * and TemplateText writes rows back in the same comma form for an atomic write. The checks for
 * typed names and sizes serve the editor. TemplateRowList holds the editor's rows and the selected
 * index and keeps both in range through adds, removals and moves.
 */
#include "glimworth/wizards/template_file.h"

#include <QFile>
#include <algorithm>

#include "glimworth/services/template_loader.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"
#include "platform/atomic_file.h"

namespace glimworth {
namespace {

// Bit depth becomes the file's colour index. Any depth not listed, for example 32, gives 4, the
// last colour name.
int16_t ColorIndexOfDepth(int16_t depth)
{
    switch (depth) {
    case 1: return 0;
    case 4: return 1;
    case 8: return 2;
    case 24: return 3;
    default: return 4;
    }
}

} // namespace

std::optional<std::vector<TemplateRow>> ReadTemplateRows(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<TemplateRow> rows;
    // Reading stops once MaxFormats rows are held, even if the file goes on. Lines that do not
    // parse are skipped and do not count towards the limit.
    while (!file.atEnd() && static_cast<int>(rows.size()) < TemplateEntry::MaxFormats) {
        std::string line = file.readLine().toStdString();
        // Stripping both CR and LF lets lines ended either way reach ParseTemplateLine without
        // them.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (const auto format = ParseTemplateLine(line))
            rows.push_back({static_cast<int16_t>(format->MaxX + 1), static_cast<int16_t>(format->MaxY + 1),
                            ColorIndexOfDepth(format->BitDepth), format->Compressed});
    }
    return rows;
}

std::string TemplateText(const std::vector<TemplateRow>& rows)
{
    std::string text;
    for (const TemplateRow& row : rows)
        text += std::to_string(row.Width) + "," + std::to_string(row.Height) + "," + std::to_string(row.ColorIndex) +
                "," + std::to_string(row.Compressed) + "\r\n";
    return text;
}

bool WriteTemplateRows(const std::string& path, const std::vector<TemplateRow>& rows, std::string& reason)
{
    return platform::WriteFileAtomically(path, TemplateText(rows), reason);
}

std::optional<std::string> CheckedTemplateName(const std::string& typed)
{
    const std::string name = QString::fromStdString(typed).trimmed().toStdString();
    // The checks apply to the trimmed name, so " .x" is rejected just as ".x" is.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.')
        return std::nullopt;
    return name;
}

std::optional<int16_t> TemplateSideValue(const std::string& text)
{
    if (!IsValidInteger(text))
        return std::nullopt;
    const double value = *ReadNumber(text);
    // The range is checked on the value read, before rounding.
    if (value < 1 || value > 256)
        return std::nullopt;
    return static_cast<int16_t>(RoundHalfEvenToInt(value));
}

bool TemplateRowList::CanAdd() const { return static_cast<int>(rows_.size()) < TemplateEntry::MaxFormats; }

bool TemplateRowList::Add(const TemplateRow& row)
{
    if (!CanAdd())
        return false;
    rows_.push_back(row);
    return true;
}

// With an empty list, max(-1, 0) makes the selection 0.
void TemplateRowList::Select(int row) { selected_ = std::clamp(row, 0, std::max(LastRow(), 0)); }

void TemplateRowList::Remove(int row)
{
    // The only remaining row is never removed, and an out-of-range row is ignored.
    if (rows_.size() <= 1 || row < 0 || row > LastRow())
        return;
    rows_.erase(rows_.begin() + row);
    // With three rows, selected 2, removing row 2 moves the selection to 1. If row 0 is removed
    // while row 1 is selected, the index stays 1.
    Select(std::min(selected_, LastRow()));
}

void TemplateRowList::MoveUp(int row)
{
    // Row 0 cannot move up; the selection follows the moved row.
    if (row <= 0 || row > LastRow())
        return;
    std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(row - 1)]);
    selected_ = row - 1;
}

void TemplateRowList::MoveDown(int row)
{
    // The last row cannot move down; the selection follows the moved row.
    if (row < 0 || row >= LastRow())
        return;
    std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(row + 1)]);
    selected_ = row + 1;
}

} // namespace glimworth

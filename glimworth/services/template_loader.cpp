/*
 * Loads image-format templates. LoadTemplates resets the table, adds the locked templates from the
 * program's own Templates folder, then adds the user's. LoadFolder reads each listed file through
 * ReadTemplateFile into ReadTemplateFormats, which keeps each line that ParseTemplateLine accepts
 * as "width,height,colour index,compressed". Rejected lines are skipped silently, and both the
 * table and each entry's format list stop filling at their maximum.
 */
#include "glimworth/services/template_loader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

#include "glimworth/services/data_folders.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "platform/folder_listing.h"
#include "platform/program_folder.h"

namespace glimworth {
namespace {

std::optional<int> WholeNumber(const std::string& field)
{
    // Only blanks and tabs may surround the number, and from_chars must consume everything between
    // them. So "12 " passes, while "1 2", "+3" and an all-blank field fail.
    const auto first = field.find_first_not_of(" \t");
    const auto last = field.find_last_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    int value = 0;
    const char* begin = field.data() + first;
    const char* end = field.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Maps a template line's colour index (0..4) to bits per pixel.
constexpr std::array<int16_t, 5> BitDepthOfColourIndex{1, 4, 8, 24, 32};

// Reads one template file into entry's formats; only its first
// MaxTemplateFileSize bytes are looked at.
void ReadTemplateFile(const std::string& path, TemplateEntry& entry)
{
    std::ifstream file(path, std::ios::binary);
    // The buffer is sized to the limit and then cut back to what was read. A missing or unreadable
    // file therefore gives empty text and no formats.
    std::string text(MaxTemplateFileSize, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    ReadTemplateFormats(text, entry);
}

// The file name less its last four characters (the ".ini").
std::string TemplateName(const std::string& fileName)
{
    // A name of four characters or fewer is kept whole.
    return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
}

// Adds the folder's templates after those in the table; stops when it is full.
void LoadFolder(TemplateTable& table, const std::string& folder, bool locked)
{
    for (const std::string& name : platform::ListFiles(folder)) {
        // The capacity check comes before each file, so files beyond MaxTemplates are never read.
        if (table.Count() >= TemplateTable::MaxTemplates)
            return;
        // The slot is reset before it is filled, since it may still hold an entry from an earlier
        // load. TemplateCount is raised only once the entry is complete.
        TemplateEntry& entry = table.TemplateList[static_cast<std::size_t>(table.Count())];
        entry = TemplateEntry{};
        entry.TemplatePath = AddBackslash(folder) + name;
        entry.TemplateName = TemplateName(name);
        entry.Locked = locked;
        ReadTemplateFile(entry.TemplatePath, entry);
        ++table.TemplateCount;
    }
}

} // namespace

std::optional<TemplateFormat> ParseTemplateLine(const std::string& line)
{
    std::array<int, 4> numbers{};
    std::size_t from = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto comma = line.find(',', from);
        const bool last = i + 1 == numbers.size();
        // The commas must match the fields: one after each of the first three numbers and none
        // after the fourth. So "16,16,2" and "16,16,2,0,1" both fail.
        if ((comma == std::string::npos) != last)
            return std::nullopt;
        const auto number = WholeNumber(line.substr(from, last ? std::string::npos : comma - from));
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
        // After the last field comma is npos, so from wraps around; it is not used again.
        from = comma + 1;
    }
    const auto [width, height, colourIndex, compressed] = numbers;
    const auto isSide = [](int side) { return side >= 1 && side <= TemplateFormat::MaxSide; };
    // Width and height must be 1..MaxSide and are stored as the highest coordinate: "32,32,3,1"
    // gives MaxX 31, MaxY 31, 24 bits, compressed.
    if (!isSide(width) || !isSide(height) || colourIndex < 0 || colourIndex > 4 || (compressed != 0 && compressed != 1))
        return std::nullopt;
    TemplateFormat format;
    format.MaxX = static_cast<int16_t>(width - 1);
    format.MaxY = static_cast<int16_t>(height - 1);
    format.BitDepth = BitDepthOfColourIndex[static_cast<std::size_t>(colourIndex)];
    format.Compressed = static_cast<int16_t>(compressed);
    return format;
}

void ReadTemplateFormats(std::string_view text, TemplateEntry& entry)
{
    // LastFormat is the index of the last kept format; -1 means none.
    entry.LastFormat = -1;
    // Reading stops at the end of the text or once MaxFormats formats are kept; later lines are
    // ignored.
    for (std::size_t from = 0; from < text.size() && entry.LastFormat + 1 < TemplateEntry::MaxFormats;) {
        // A last line without "\n" ends at the end of the text; from then passes the size, which
        // ends the loop.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string line(text.substr(from, end - from));
        from = end + 1;
        // Lines ending in "\r\n" are accepted as well.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (const auto format = ParseTemplateLine(line))
            entry.Formats[static_cast<std::size_t>(++entry.LastFormat)] = *format;
    }
}

void LoadTemplates(TemplateTable& table, Questions& questions, const std::string& builtInFolder,
                   const std::string& userFolder)
{
    // Resetting TemplateCount discards the previous load, and LoadFolder overwrites each slot as
    // it fills it.
    table.TemplateCount = -1;
    // If the built-in folder is missing, the user is told to reinstall, and the user templates
    // still load.
    if (PathExists(builtInFolder)) {
        LoadFolder(table, builtInFolder, true);
    } else {
        MessageBoxRequest missing;
        missing.Text = GetLangString("Messages", "NoTemplates",
                                     "The Templates folder could not be found.  Please reinstall Glimworth.");
        missing.Icon = MessageIcon::Critical;
        questions.MessageBox(missing);
    }
    // User templates follow the built-in ones and are not locked.
    LoadFolder(table, userFolder, false);
}

void LoadTemplates(TemplateTable& table, Questions& questions)
{
    // Built-in templates come from Templates under the program folder; user templates come from
    // GetTemplatesFolder, which creates that folder when it is missing.
    LoadTemplates(table, questions, platform::ProgramFolder() + "/Templates/", GetTemplatesFolder());
}

} // namespace glimworth

#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "glimworth/services/questions.h"
#include "glimworth/services/template_table.h"

namespace glimworth {

// A template file holds one format per line: width, height, colour index
// (0 monochrome, 1 16 colours, 2 256 colours, 3 true colour, 4 alpha) and the
// compressed flag (0 or 1), as whole numbers separated by commas. The width
// comes first: the template editor writes it so and every comparison of
// templates with images reads it so. A line that is not such a format is
// skipped (its sizes must lie in 1..256), so a stray line never becomes an
// odd bit depth or a size past the image limits.
std::optional<TemplateFormat> ParseTemplateLine(const std::string& line);

// A template holds at most 65 lines of a few characters each; a file's bytes
// after this many are not read, so a huge file costs no more than a template.
inline constexpr std::size_t MaxTemplateFileSize = 64 * 1024;

// Fills entry's formats from a template file's text, one line at a time (LF or
// CR LF), skipping lines that are not formats, up to TemplateEntry::MaxFormats.
void ReadTemplateFormats(std::string_view text, TemplateEntry& entry);

// Fills the table from the built-in templates (the Templates folder beside the
// program, marked Locked) and then the user's (GetTemplatesFolder()), each
// folder's files in name order, at most TemplateTable::MaxTemplates in all and
// TemplateEntry::MaxFormats formats each. A missing built-in folder is
// reported through questions and the user's templates are loaded alone.
void LoadTemplates(TemplateTable& table, Questions& questions);
void LoadTemplates(TemplateTable& table, Questions& questions, const std::string& builtInFolder,
                   const std::string& userFolder);

} // namespace glimworth

#pragma once
#include <cstdint>

#include "glimworth/document/icon_document.h"
#include "glimworth/services/template_table.h"

namespace glimworth {

// True when the image is of exactly the format: MaxY, MaxX, BitDepth and
// Compressed all equal.
bool HasTemplateFormat(const IconImageInfo& info, const TemplateFormat& format);

// True when some image has the format's MaxY, MaxX and BitDepth and, unless
// the format's Compressed is -1, its Compressed flag.
bool IconExists(const IconDocument& document, const TemplateFormat& format);

// The formats a template lists (LastFormat + 1), never past the table's room.
int TemplateFormatCount(const TemplateEntry& entry);

// The template of a table index; nullptr for -1 ("Custom") and any index
// past the table.
const TemplateEntry* ChosenTemplate(const TemplateTable& templates, int templateIndex);

// True when template (an index into the table) lists a format that no image
// of the document has: same MaxY, MaxX and BitDepth, and the same Compressed
// flag unless the format's is -1. False for -1 ("Custom", no template).
bool IsMissingFormats(const IconDocument& document, const TemplateTable& templates, int templateIndex);

// The template box entry that fits an opened icon: the template with the most
// of its formats present in the document (on a tie the later one wins only
// when its last format index, as text, sorts first), when it has all of them;
// otherwise TemplateCount + 1, the "Custom" entry. 0 without templates.
int16_t MatchTemplates(const IconDocument& document, const TemplateTable& templates);

} // namespace glimworth

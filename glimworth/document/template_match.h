#pragma once
#include <cstdint>

#include "glimworth/document/icon_document.h"
#include "glimworth/services/template_table.h"

namespace glimworth {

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

/*
 * Decides which entry of a template table fits an icon document by comparing each template's
 * formats (size, bit depth, compression) with the document's images. FormatsPresent counts the
 * listed formats of a template that some image matches. MatchTemplates picks the template with the
 * highest count, and IsMissingFormats checks one chosen template the same way.
 */
#include "glimworth/document/template_match.h"

#include <algorithm>
#include <string>

namespace glimworth {

bool HasTemplateFormat(const IconImageInfo& info, const TemplateFormat& format)
{
    return info.MaxY == format.MaxY && info.MaxX == format.MaxX && info.BitDepth == format.BitDepth &&
           info.Compressed == format.Compressed;
}

bool IconExists(const IconDocument& document, const TemplateFormat& format)
{
    // LastIcon is the last index, so the loop is inclusive; a LastIcon of -1 checks nothing and
    // returns false.
    for (int image = 0; image <= document.LastIcon; ++image) {
        const IconImageInfo& info = document.Info(image);
        if (info.MaxY == format.MaxY && info.MaxX == format.MaxX && info.BitDepth == format.BitDepth &&
            (format.Compressed == -1 || info.Compressed == format.Compressed))
            return true;
    }
    return false;
}

int TemplateFormatCount(const TemplateEntry& entry)
{
    // Example: LastFormat 2 gives 3 formats; a LastFormat beyond the array is held to MaxFormats
    // entries.
    return std::min(entry.LastFormat, TemplateEntry::MaxFormats - 1) + 1;
}

const TemplateEntry* ChosenTemplate(const TemplateTable& templates, int templateIndex)
{
    if (templateIndex < 0 || templateIndex > templates.TemplateCount)
        return nullptr;
    return &templates.TemplateList[static_cast<std::size_t>(templateIndex)];
}

namespace {
int FormatsPresent(const IconDocument& document, const TemplateEntry& entry)
{
    int present = 0;
    // Several formats matched by the same image each count.
    for (int k = 0; k < TemplateFormatCount(entry); ++k)
        if (IconExists(document, entry.Formats[static_cast<std::size_t>(k)]))
            ++present;
    return present;
}
} // namespace

bool IsMissingFormats(const IconDocument& document, const TemplateTable& templates, int templateIndex)
{
    const TemplateEntry* entry = ChosenTemplate(templates, templateIndex);
    return entry && FormatsPresent(document, *entry) < TemplateFormatCount(*entry);
}

int16_t MatchTemplates(const IconDocument& document, const TemplateTable& templates)
{
    if (templates.TemplateCount < 0)
        return 0;
    int best = 0;
    int bestCount = 0;
    for (int t = 0; t <= templates.TemplateCount; ++t) {
        const TemplateEntry& entry = templates.TemplateList[static_cast<std::size_t>(t)];
        const int count = FormatsPresent(document, entry);
        const TemplateEntry& bestEntry = templates.TemplateList[static_cast<std::size_t>(best)];
        // Ties compare LastFormat as text: 10 against 9 compares "10" with "9", so the template
        // with 10 wins. Equal values never replace the current best, so template 0 is never
        // replaced by itself.
        if (count > bestCount ||
            (count == bestCount && std::to_string(entry.LastFormat) < std::to_string(bestEntry.LastFormat))) {
            best = t;
            bestCount = count;
        }
    }
    const TemplateEntry& bestEntry = templates.TemplateList[static_cast<std::size_t>(best)];
    // Example: with TemplateCount 2 (three templates) and the best one lacking a format, the
    // result is 3.
    return static_cast<int16_t>(bestCount == TemplateFormatCount(bestEntry) ? best : templates.TemplateCount + 1);
}

} // namespace glimworth

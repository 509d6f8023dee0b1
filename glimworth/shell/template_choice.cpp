/*
 * Maps the template table onto the template box: an index to its shown name, the default entry,
 * and the entry to choose again after a reload. The loops index TemplateList up to TemplateCount
 * inclusive, while Count() serves as the index of "Custom".
 */
#include "glimworth/shell/template_choice.h"

namespace glimworth {

namespace {
constexpr const char* CustomEntry = "Custom";

const std::string& NameOf(const TemplateTable& templates, int index)
{
    return templates.TemplateList[static_cast<std::size_t>(index)].TemplateName;
}
} // namespace

std::string TemplateBoxName(const TemplateTable& templates, int templateIndex)
{
    // A negative index, or one past TemplateCount, names "Custom".
    if (templateIndex < 0 || templateIndex > templates.TemplateCount)
        return CustomEntry;
    return NameOf(templates, templateIndex);
}

int DefaultTemplate(const TemplateTable& templates)
{
    int chosen = 0;
    // There is no break, so a later match overwrites an earlier one and the last template with
    // that name wins.
    for (int i = 0; i <= templates.TemplateCount; ++i)
        if (NameOf(templates, i) == "Windows Vista")
            chosen = i;
    return chosen;
}

TemplateChoice ChooseTemplateAgain(const TemplateTable& templates, const std::string& name)
{
    if (name == CustomEntry)
        return {templates.Count(), false};
    int found = -1;
    // The last exact match wins here too. Because "Custom" was handled above, a template that is
    // itself named "Custom" cannot be reached.
    for (int i = 0; i <= templates.TemplateCount; ++i)
        if (NameOf(templates, i) == name)
            found = i;
    if (found >= 0)
        return {found, false};
    return {DefaultTemplate(templates), true};
}

} // namespace glimworth

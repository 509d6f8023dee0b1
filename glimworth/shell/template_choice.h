#pragma once
#include <string>

#include "glimworth/services/template_table.h"

namespace glimworth {

// The template box lists the templates in table order and "Custom" last.

// The name of the chosen entry: its template's name, or "Custom" for -1
// (no template) and any index past the table.
std::string TemplateBoxName(const TemplateTable& templates, int templateIndex);

// The default template: the last one named exactly "Windows Vista", else 0.
int DefaultTemplate(const TemplateTable& templates);

struct TemplateChoice {
    int BoxIndex = 0;
    bool CurrentRemoved = false; // the named template is gone; the default is chosen
};
// The entry to choose again after the table was reloaded: "Custom" stays
// "Custom"; otherwise the last template of that exact name, or the default
// template when there is none.
TemplateChoice ChooseTemplateAgain(const TemplateTable& templates, const std::string& name);

} // namespace glimworth

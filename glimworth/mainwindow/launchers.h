#pragma once
#include <optional>
#include <string>

#include "glimworth/services/questions.h"
#include "glimworth/services/template_table.h"
#include "platform/program_launcher.h"

namespace glimworth {

// The commands that only open something: the icon customizer, and the
// template steps around the preferences (the web pages are in
// services/web_pages.h).

// The icon customizer's program file, beside the editor's.
[[nodiscard]] std::string IconCustomizerPath(const std::string& programFolder);

// Tools > Customize Icons: starts the customizer when its program file is
// there, and otherwise says it is missing; a file that does not start, or
// ends without success, is reported whenever that happens. questions must
// outlive the launcher.
void StartIconCustomizer(Questions& questions, platform::ProgramLauncher& launcher, const std::string& programFolder);

// The template that the inspector uses when no other is chosen: the last one
// named exactly "Windows Vista", else the first; -1 ("Custom") without
// templates.
[[nodiscard]] int DefaultTemplateIndex(const TemplateTable& templates);

// What the template box chooses once the preferences dialog has closed and
// the templates have been loaded again. before: the name of the template
// chosen before the dialog, or nothing for "Custom". A template of that name
// (the last, when several) is chosen again; "Custom" stays "Custom"; a
// template that the dialog removed gives way to the default template, and
// the user is told so.
struct TemplateChoice {
    int TemplateIndex = -1; // -1: "Custom"
    bool CurrentRemoved = false;
};
[[nodiscard]] TemplateChoice ChoiceAfterPreferences(const TemplateTable& templates,
                                                    const std::optional<std::string>& before);
void TellTemplateRemoved(Questions& questions);

} // namespace glimworth

#pragma once
#include <functional>
#include <string>

#include <QDate>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"
#include "glimworth/shell/file_type_registration.h"
#include "platform/help_viewer.h"
#include "platform/opener.h"

namespace glimworth {

// The wizards that the shell's dialogs open; the window sets them once the
// wizards exist. Unset, the choices that lead to them are disabled.
struct WizardHooks {
    // The picture-to-icon wizard, shown modally; it builds the document.
    std::function<void()> ConvertPicture;
    // The template editor, shown modally on state.Dialogs.TemplateFile
    // ("NEW" or a template's path).
    std::function<void()> EditTemplate;
};

// What the shell's dialogs work with: the shared state, the main window (as
// the document's view), the questions, the desktop, the registration and the
// wizards.
struct ShellContext {
    EditorState& State;
    DocumentView& View;
    Questions& Ask;
    platform::Opener& Opener;
    platform::HelpViewer& Help;
    FileTypeRegistration Registration;
    std::string BuiltInTemplatesFolder;
    std::string UserTemplatesFolder;
    WizardHooks Wizards;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
};

} // namespace glimworth

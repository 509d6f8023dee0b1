/*
 * Starts the editor: builds the Qt application, the editor state, the main window and its question
 * dialogs, wires the shell services into ShellDialogs, then runs start-up and enters the event
 * loop unless start-up asks to quit. Every object is a local of main, so the references and
 * lambdas handed around stay valid until main returns.
 */
#include <string>

#include <QApplication>

#include "glimworth/document/editor_state.h"
#include "glimworth/mainwindow/start_up.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/dialogs/ui/editor_questions.h"
#include "glimworth/services/ui/desktop_conventions.h"
#include "glimworth/shell/ui/shell_dialogs.h"
#include "platform/program_folder.h"

namespace {
// The editor takes one argument; a path with blanks may arrive in pieces.
std::string ArgumentText(int argc, char** argv)
{
    std::string text;
    // Arguments are joined with single spaces, so runs of blanks in a split path come back as one;
    // no arguments give an empty string.
    for (int i = 1; i < argc; ++i)
        text += (i > 1 ? " " : "") + std::string(argv[i]);
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const glimworth::DesktopConventions conventions(app);
    glimworth::EditorState state;
    glimworth::frmMain window(state);
    glimworth::EditorQuestions questions(&window, state.UseNewFont, &state.MessagesXml);
    window.SetQuestions(questions);

    const glimworth::StartUpEnvironment environment = glimworth::MachineEnvironment(ArgumentText(argc, argv));
    glimworth::platform::DesktopOpener opener;
    glimworth::platform::HelpViewer help(opener);
    glimworth::platform::Registry registry(environment.RegistryHives);
    glimworth::platform::ShellNotifier notifier;
    const glimworth::WizardHooks wizards{[&window] { window.ShowConvertWizard(); },
                                         [&window] { window.ShowTemplateEditor(); }};
    glimworth::ShellDialogs dialogs(&window, [&window] { return window.Banner(); },
                                    {state,
                                     window,
                                     questions,
                                     opener,
                                     help,
                                     {registry, notifier, glimworth::platform::ProgramFolder()},
                                     environment.BuiltInTemplatesFolder,
                                     environment.UserTemplatesFolder,
                                     wizards});
    window.SetShellWindows(dialogs);

    const glimworth::StartUpEnd end = window.StartUp(questions, environment);
    // When start-up ends with Quit the event loop never runs and the exit code is 0.
    if (end.Quit)
        return 0;
    return app.exec();
}

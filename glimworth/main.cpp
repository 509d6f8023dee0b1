#include <string>

#include <QApplication>

#include "glimworth/document/editor_state.h"
#include "glimworth/mainwindow/start_up.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/editor_questions.h"

namespace {
// The editor takes one argument; a path with blanks may arrive in pieces.
std::string ArgumentText(int argc, char** argv)
{
    std::string text;
    for (int i = 1; i < argc; ++i)
        text += (i > 1 ? " " : "") + std::string(argv[i]);
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    glimworth::EditorState state;
    glimworth::frmMain window(state);
    glimworth::EditorQuestions questions(&window, state.UseNewFont, &state.MessagesXml);
    window.SetQuestions(questions);

    const glimworth::StartUpEnd end = window.StartUp(questions, glimworth::MachineEnvironment(ArgumentText(argc, argv)));
    if (end.Quit)
        return 0;
    return app.exec();
}

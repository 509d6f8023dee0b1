#include <QApplication>

#include "glimworth/document/document_operations.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/window_layout.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    glimworth::EditorState state;
    glimworth::frmMain window(state);

    // A new untitled document of one 32 x 32 32-bit image.
    state.Document.ClearImages();
    glimworth::SwitchICOMode(state, window);
    glimworth::AddIcon(state, window, 31, 31, 32, -1);
    state.Document.Saved = true;
    state.Document.FileNamed = false;
    window.CaptionChanged();

    // The stored window size is in twips; 8000 when nothing is stored.
    window.resize(glimworth::PixelsFromTwips(8000), glimworth::PixelsFromTwips(8000));
    window.show();
    return app.exec();
}

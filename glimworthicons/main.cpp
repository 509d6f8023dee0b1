#include <QApplication>

#include "glimworth/dialogs/ui/editor_questions.h"
#include "glimworth/services/stores_in_memory_notice.h"
#include "glimworth/services/ui/desktop_conventions.h"
#include "glimworthicons/ui/frm_customize.h"

// GlimworthIcons takes no arguments: it opens the Customize Icons window and
// ends when the window closes.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const glimworth::DesktopConventions conventions(app);
    const glimworth::platform::RegistryHives hives = glimworth::platform::DefaultRegistryHives();
    glimworth::platform::Registry registry(hives);
    glimworth::platform::ShellNotifier notifier;
    const bool useNewFont = false; // this program has no editor settings
    glimworth::EditorQuestions questions(nullptr, useNewFont);
    registry.SetInMemoryNotice([&questions, folder = hives.UnusableUserFolder] {
        glimworth::TellStoresInMemory(questions, "GlimworthIcons", {folder});
    });
    glimworth::icons::frmCustomize window(registry, notifier, questions);
    questions.SetOwner(&window);
    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    window.show();
    return app.exec();
}

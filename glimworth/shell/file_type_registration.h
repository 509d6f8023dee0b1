#pragma once
#include <string>

#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"
#include "platform/registry.h"
#include "platform/shell_notifier.h"

namespace glimworth {

// Where the editor registers itself: the registry, the desktop's notifier and
// the folder of the running program.
struct FileTypeRegistration {
    platform::Registry& Registry;
    platform::ShellNotifier& Notifier;
    std::string ProgramFolder;
};

// Writes the association keys of "ico", "cur" or "ani" (exact, lower case;
// any other text writes nothing). With notify, the desktop is told once
// that associations changed, whatever the extension.
void RegisterExtension(const FileTypeRegistration& where, const std::string& extension, bool notify);

// True when the merged classes view holds this editor's keys for the file
// type (ProgID and type name in any case, "%1", and exactly this open
// command); also for an extension other than the three. Otherwise false,
// and with ask the switchable question is shown always: Yes registers; a
// ticked "Do not show this message again" turns the type's start-up check
// ("Settings\CheckICO" and so on) to "False".
bool CheckDefaultEditor(const FileTypeRegistration& where, EditorState& state, Questions& questions,
                        const std::string& extension, bool ask);

} // namespace glimworth

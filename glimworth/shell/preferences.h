#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "glimworth/shell/shell_context.h"

namespace glimworth {

// The preferences as the dialog shows them; each field is one setting.
struct Preferences {
    int32_t ExportBackcolor = 16777215; // "Settings\ExportBackcolor", an RGB value
    int Startup = 0;                    // "Settings\Startup": 0 start dialog, 1 last file, 2 new icon
    int BlankIcon = 0;                  // "Settings\BlankIcon": an entry of BlankIconEntries
    bool Splash = true;                 // "Settings\Splash"
    bool CheckICO = true;               // "Settings\CheckICO" and so on
    bool CheckCUR = true;
    bool CheckANI = true;
    bool operator==(const Preferences&) const = default;
};

// Reads the settings; a value that does not read as the setting's kind (a
// hand-edited file) gives the setting's default. The checks read "True",
// "1" and any other non-zero number as ticked, "False" and "0" as clear.
Preferences ReadPreferences(const std::string& settingsXml);
// Writes them: the splash "1" or "0", the checks "True" or "False", numbers
// as decimal text.
void WritePreferences(const Preferences& preferences, std::string& settingsXml);

// The six formats of a new icon: "32 x 32 Alpha" and so on.
std::vector<std::string> BlankIconEntries();

// Empties the four recent-file settings.
void ClearRecentFiles(std::string& settingsXml);
// Deletes the messages file and empties the messages document: every
// message that was switched off shows again.
void ClearMessages(EditorState& state);
// Deletes both files and empties both documents, after asking; false when
// the user said No.
bool ClearAll(EditorState& state, Questions& questions);

// OK's saving: the messages file when the document holds more than an empty
// root, and the settings file.
void SavePreferenceFiles(const EditorState& state);

// Rebuilds the template table from the built-in and the user's folders.
void ReloadTemplates(ShellContext& context);

// The template commands, for the template at index. Built-in templates are
// refused with a message; false then, and when the user said No to
// deleting, or when the list is full for Add.
bool MayEditTemplate(ShellContext& context, int index);
bool MayAddTemplate(ShellContext& context);
// Deletes the template's file after asking.
bool DeleteTemplate(ShellContext& context, int index);

} // namespace glimworth

#pragma once
#include <string>
#include <vector>

#include <QDate>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/mainwindow/command_line.h"
#include "glimworth/mainwindow/shell_windows.h"
#include "glimworth/services/questions.h"
#include "glimworth/services/update_check_date.h"
#include "platform/registry.h"
#include "platform/user_folders.h"

namespace glimworth {

// Start-up in three parts around the window's own steps: the window runs
// BeginStartUp, shows the splash, applies the font, view settings, recent
// files and placement, runs OpenFirstDocument, lays itself out, shows itself,
// closes the splash and ends with FinishStartUp. Each part works on the
// shared state, asks through Questions and shows the shell's windows through
// ShellWindows, so start-up runs in tests without a window.

// What start-up takes from the machine; tests give their own.
struct StartUpEnvironment {
    std::string DataFolder; // settings.xml and messages.xml, with a trailing "/"; "" for none
    // The registry store the program works on, decided here once so that the
    // notice below and the store agree.
    platform::RegistryHives RegistryHives;
    // No home folder was found, or the folders below it cannot hold the
    // stores: the settings and the user's registry keys are kept only for
    // this session.
    bool StoresInMemory = false;
    // The folders that should hold them but cannot be created or written;
    // none when there is no home folder at all.
    std::vector<std::string> UnusableStoreFolders;
    std::string BuiltInTemplatesFolder;
    std::string UserTemplatesFolder;
    bool ZlibEnabled = true;
    bool SegoeUIInstalled = false;
    int ScreenBitsPerPixel = 32;
    QDate Today;
    std::string CommandLine; // the argument text
};
// The running machine's: the user's data folders and registry store, the
// compression library, the installed fonts, the screen and today's date.
[[nodiscard]] StartUpEnvironment MachineEnvironment(const std::string& commandLine,
                                                    const platform::UserEnvironment& user = platform::ProcessUserEnvironment());

struct StartUpBegun {
    bool ShowSplash = false;
};
// Loads the settings and messages documents (a text without "<" counts as
// empty; without a data folder both live in memory only), checks the
// compression library, tells the user when the stores are kept in memory
// only, loads the templates, chooses the
// font ("Settings\UseFont", else whether "Segoe UI" is installed, written
// back), marks "Settings\ExitOK" "False" and sets the drawing defaults.
StartUpBegun BeginStartUp(EditorState& state, Questions& questions, const StartUpEnvironment& environment);

// The compression-library notice when the library is missing.
void CheckZlib(Questions& questions, bool zlibEnabled);

struct FirstDocument {
    bool FileFromCommandLine = false;
    bool ShowLog = false;
};
// An untitled 32 x 32 32-bit image; then by "Settings\Startup" the most
// recent file ("1", reopened and bound to it when it exists) or a blank image
// of "Settings\BlankIcon" ("2"); then the command line.
FirstDocument OpenFirstDocument(EditorState& state, DocumentView& view, Questions& questions,
                                const std::string& commandLine, const OpenDocumentCommand& openDocument);

struct StartUpEnd {
    bool Quit = false; // the low-colour warning was answered No
};
// The last steps, in this order: counts the start in
// "Settings\NumberOfUses" (a count that is no 16-bit number restarts at 0,
// the first run; the count stops at 32767) and shows the file-type dialog on
// the first run; shows the update reminder when the last check lies more
// than 30 days back (not on the first run) and dates the check; warns about
// a low-colour screen; on later runs asks about the default editor for
// "ico", "ani" and "cur", each while its "Settings\Check..." is exactly
// "True"; then in request mode shows the request welcome, or else, when
// "Settings\Startup" is 0 and no file came from the command line, the start
// dialog, and writes the settings document.
StartUpEnd FinishStartUp(EditorState& state, Questions& questions, const StartUpEnvironment& environment,
                         bool fileFromCommandLine, ShellWindows& windows);

} // namespace glimworth

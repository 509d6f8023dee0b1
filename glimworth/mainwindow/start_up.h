#pragma once
#include <string>
#include <vector>

#include <QDate>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/mainwindow/command_line.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// Start-up in three parts around the window's own steps: the window runs
// BeginStartUp, applies the font, view settings, recent files and placement,
// runs OpenFirstDocument, lays itself out and shows, and ends with
// FinishStartUp. Each part works on the shared state and asks through
// Questions, so start-up runs in tests without a window.

// What start-up takes from the machine; tests give their own.
struct StartUpEnvironment {
    std::string DataFolder; // settings.xml and messages.xml, with a trailing "/"
    std::string BuiltInTemplatesFolder;
    std::string UserTemplatesFolder;
    bool ZlibEnabled = true;
    bool SegoeUIInstalled = false;
    int ScreenBitsPerPixel = 32;
    QDate Today;
    std::string CommandLine; // the argument text
};
// The running machine's: the data folders, the compression library, the
// installed fonts, the screen and today's date.
[[nodiscard]] StartUpEnvironment MachineEnvironment(const std::string& commandLine);

struct StartUpBegun {
    bool ShowSplash = false;
};
// Loads the settings and messages documents (a text without "<" counts as
// empty), checks the compression library, loads the templates, chooses the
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

// The decisions of the last steps; the dialogs they name are the window's.
struct StartUpEnd {
    bool Quit = false;     // the low-colour warning was answered No
    bool FirstRun = false; // the file-type dialog is due
    bool ShowUpdateReminder = false;
    std::vector<std::string> DefaultEditorChecks; // of "ico", "ani", "cur"
    bool ShowRequestDialog = false;
    bool ShowStartDialog = false;
};
// Counts the start in "Settings\NumberOfUses" (a count that is no 16-bit
// number restarts at 0, the first run; the count stops at 32767), dates the
// update check, warns about a low-colour screen, and outside request mode
// writes the settings document.
StartUpEnd FinishStartUp(EditorState& state, Questions& questions, const StartUpEnvironment& environment,
                         bool fileFromCommandLine);

// "Settings\LastCheckedForUpdate" holds dates in this form ("Mar 05 2024").
constexpr const char* UpdateCheckDateFormat = "MMM dd yyyy";

} // namespace glimworth

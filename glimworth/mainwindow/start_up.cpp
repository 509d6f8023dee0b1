/*
 * Runs the editor's start-up against a shared EditorState. MachineEnvironment gathers what the
 * machine offers, and BeginStartUp loads the settings and messages stores and sets the drawing
 * defaults. OpenFirstDocument builds a blank document, then applies the Startup setting and the
 * command line. FinishStartUp counts the run, shows the shell's windows and writes the settings
 * back. Settings are read and written as XML paths below "Settings\" in the in-memory document, so
 * nothing reaches settings.xml until the final SaveXMLFile. The parts must run in that order,
 * because later ones read the settings and the document that earlier ones leave behind.
 */
#include "glimworth/mainwindow/start_up.h"

#include <QFontDatabase>

#include "glimworth/document/document_operations.h"
#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/services/data_folders.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/screen_check.h"
#include "glimworth/services/stores_in_memory_notice.h"
#include "glimworth/services/template_loader.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"
#include "glimworth/services/xml_store.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "platform/screen.h"

namespace glimworth {
namespace {

// The largest int16_t. Once NumberOfUses reaches it, the count is written back unchanged instead
// of going one higher.
constexpr int16_t MaxUseCount = 32767;
// FinishStartUp shows the reminder only when more than this many days have passed, so exactly 30
// days shows nothing.
constexpr int UpdateCheckDays = 30;

std::string Setting(const EditorState& state, const std::string& key, const std::string& defaultValue)
{
    // Every key is a path below "Settings\". For example, key "Splash" reads "Settings\Splash"
    // from SettingsXml, and defaultValue is handed to GetXMLString.
    return GetXMLString("Settings\\" + key, state.SettingsXml, defaultValue);
}

void SetSetting(EditorState& state, const std::string& key, const std::string& value)
{
    SetXMLString("Settings\\" + key, value, state.SettingsXml);
}

// A setting read as a number; one that is not a number counts as its default.
double NumberSetting(const EditorState& state, const std::string& key, double defaultValue)
{
    // A value that ReadNumber cannot read gives the default. For example, a Splash value of "x"
    // yields 1, so the splash is still shown.
    return ReadNumber(Setting(state, key, "")).value_or(defaultValue);
}

// A store's file in the data folder; "" (kept in memory) without one.
std::string StoreFile(const std::string& dataFolder, const std::string& name)
{
    // The name is appended directly, so dataFolder must already end in "/", as StartUpEnvironment
    // keeps it. An empty folder gives an empty file name, which marks the store as memory only.
    return dataFolder.empty() ? std::string() : dataFolder + name;
}

std::string LoadStore(const std::string& fileName)
{
    const std::string text = LoadXMLFile(fileName);
    // Text without any '<', such as an unreadable file's, is dropped, so the store starts from an
    // empty document instead of text that cannot be XML.
    return text.find('<') == std::string::npos ? std::string() : text;
}

bool ChooseFont(EditorState& state, bool segoeUIInstalled)
{
    const std::string stored = Setting(state, "UseFont", "");
    // Only the exact words "True" and "False" are honoured. Any other value is replaced by whether
    // Segoe UI is installed and stored, so later starts keep that choice.
    if (stored == "True" || stored == "False")
        return stored == "True";
    SetSetting(state, "UseFont", segoeUIInstalled ? "True" : "False");
    return segoeUIInstalled;
}

struct BlankFormat {
    int16_t MaxX, MaxY, BitDepth;
};

// The blank image of "Settings\BlankIcon"; an unknown value gives the first.
BlankFormat BlankIconFormat(const std::string& choice)
{
    static constexpr BlankFormat formats[] = {{31, 31, 32}, {31, 31, 24}, {31, 31, 8},
                                              {47, 47, 32}, {47, 47, 24}, {47, 47, 8}};
    // Only a single digit from 0 to 5 indexes the table. "3" picks {47, 47, 32}, while "6", "12"
    // or "x" fall back to index 0.
    if (choice.size() == 1 && choice[0] >= '0' && choice[0] <= '5')
        return formats[choice[0] - '0'];
    return formats[0];
}

void BlankDocument(EditorState& state, DocumentView& view, BlankFormat format)
{
    // Clearing first leaves AddIcon's image as the document's only one.
    state.Document.ClearImages();
    AddIcon(state, view, format.MaxX, format.MaxY, format.BitDepth, -1);
}

void Untitled(EditorState& state, DocumentView& view)
{
    // Unnamed yet marked saved, so the starting document has no unsaved changes.
    state.Document.FileNamed = false;
    state.Document.Saved = true;
    view.CaptionChanged();
}

// The count of earlier starts; a stored count that is no 16-bit number is 0.
int16_t UseCount(const EditorState& state)
{
    const std::string stored = Setting(state, "NumberOfUses", "");
    // Non-integers are rejected first, so the optional from ReadNumber is dereferenced only after
    // IsValidInteger has passed. RoundHalfEvenToInt then narrows the value to int16_t.
    if (!IsValidInteger(stored))
        return 0;
    return static_cast<int16_t>(RoundHalfEvenToInt(*ReadNumber(stored)));
}

} // namespace

StartUpEnvironment MachineEnvironment(const std::string& commandLine, const platform::UserEnvironment& user)
{
    StartUpEnvironment environment;
    environment.DataFolder = GetDataFolder(user);
    environment.RegistryHives = platform::DefaultRegistryHives(user);
    const platform::RegistryHives& hives = environment.RegistryHives;
    // Either missing location, data folder or user hive file, puts the whole session's stores in
    // memory.
    environment.StoresInMemory = environment.DataFolder.empty() || hives.UserFile.empty();
    // When GetDataFolder gave nothing but DataFolderPath still names where the folder would be,
    // that path without its final character (the trailing "/") is listed as unusable.
    if (const std::string dataFolder = DataFolderPath(user); environment.DataFolder.empty() && !dataFolder.empty())
        environment.UnusableStoreFolders.push_back(dataFolder.substr(0, dataFolder.size() - 1));
    if (!hives.UnusableUserFolder.empty())
        environment.UnusableStoreFolders.push_back(hives.UnusableUserFolder);
    environment.BuiltInTemplatesFolder = platform::ProgramFolder() + "/Templates/";
    environment.UserTemplatesFolder = GetTemplatesFolder(user);
    environment.ZlibEnabled = c32bppDIB::isZlibEnabled();
    environment.SegoeUIInstalled = QFontDatabase::families().contains(QStringLiteral("Segoe UI"));
    environment.ScreenBitsPerPixel = platform::ScreenColorDepth();
    environment.Today = QDate::currentDate();
    environment.CommandLine = commandLine;
    return environment;
}

void CheckZlib(Questions& questions, bool zlibEnabled)
{
    if (zlibEnabled)
        return;
    MessageBoxRequest notice;
    notice.Text = "A required file, zlib1.dll, is missing.  This file is needed in order to work with compressed icons "
                  "efficiently.  Glimworth will continue, however, compressed icons created will not have as high a "
                  "compression ratio.\r\n\r\nPlease reinstall Glimworth.";
    notice.Icon = MessageIcon::Critical;
    questions.MessageBox(notice);
}

StartUpBegun BeginStartUp(EditorState& state, Questions& questions, const StartUpEnvironment& environment)
{
    // Both stores are loaded before anything reads a setting, so every later Setting call in
    // start-up sees this document.
    state.SettingsFile = StoreFile(environment.DataFolder, "settings.xml");
    state.MessagesFile = StoreFile(environment.DataFolder, "messages.xml");
    state.SettingsXml = LoadStore(state.SettingsFile);
    state.MessagesXml = LoadStore(state.MessagesFile);
    CheckZlib(questions, environment.ZlibEnabled);
    if (environment.StoresInMemory)
        TellStoresInMemory(questions, "Glimworth", environment.UnusableStoreFolders);
    LoadTemplates(state.Templates, questions, environment.BuiltInTemplatesFolder, environment.UserTemplatesFolder);
    state.UseNewFont = ChooseFont(state, environment.SegoeUIInstalled);

    StartUpBegun begun;
    // Only a Splash value that reads exactly 1 shows the splash; 0 or 2 hides it.
    begun.ShowSplash = NumberSetting(state, "Splash", 1) == 1;
    // This is written in memory only; it reaches settings.xml when FinishStartUp saves.
    SetSetting(state, "ExitOK", "False");

    state.Drawing.ForeColor = RGB(0, 0, 0);
    state.Drawing.BackColor = RGB(255, 255, 255);
    state.Drawing.ToolIndex = 6;
    state.Drawing.PenShape = "SSquare";
    state.Drawing.SpraySize = "6";
    state.Sel.SelOpaque = false;
    // Leaves the document empty; OpenFirstDocument gives it its first image.
    state.Document.ClearImages();
    return begun;
}

FirstDocument OpenFirstDocument(EditorState& state, DocumentView& view, Questions& questions,
                                const std::string& commandLine, const OpenDocumentCommand& openDocument)
{
    // A blank image is in place before any reopening or command line, so the window has a document
    // even when no file is opened.
    SwitchICOMode(state, view);
    BlankDocument(state, view, BlankIconFormat("0"));
    Untitled(state, view);

    const double startup = NumberSetting(state, "Startup", 0);
    bool reopened = false;
    if (startup == 1 && FileExists(Setting(state, "RecentFile1", "NA"))) {
        openDocument(Setting(state, "RecentFile1", ""));
        reopened = true;
    }
    // Startup 2 replaces the blank with the BlankIcon format. Startup 1 and 2 cannot both apply,
    // so a reopened file is never replaced here.
    if (startup == 2)
        BlankDocument(state, view, BlankIconFormat(Setting(state, "BlankIcon", "0")));
    // A reopened file keeps its binding; only the blank document is untitled.
    if (!reopened)
        Untitled(state, view);

    const CommandLineOutcome outcome = RunCommandLine(state, view, questions, commandLine, openDocument);
    return {outcome.FileOpened, outcome.ShowLog};
}

StartUpEnd FinishStartUp(EditorState& state, Questions& questions, const StartUpEnvironment& environment,
                         bool fileFromCommandLine, ShellWindows& windows)
{
    StartUpEnd end;
    // A first run is one whose stored count reads 0. A stored "4" writes "5" and is a later run,
    // while a non-numeric count writes "1" and counts as the first run.
    const int16_t uses = UseCount(state);
    SetSetting(state, "NumberOfUses", std::to_string(uses < MaxUseCount ? uses + 1 : uses));
    const bool firstRun = uses == 0;
    if (firstRun)
        windows.ShowFileTypes();

    // The check date is rewritten whenever the interval has passed, including on the first run,
    // when the reminder itself is skipped.
    if (DaysSinceUpdateCheck(Setting(state, "LastCheckedForUpdate", "0"), environment.Today) > UpdateCheckDays) {
        if (!firstRun)
            windows.ShowUpdateReminder();
        SetSetting(state, "LastCheckedForUpdate", UpdateCheckDateText(environment.Today));
    }

    // A No answer returns before the default-editor questions and before SaveXMLFile, so this
    // run's setting changes are not written.
    if (!CheckScreenColors(state.MessagesXml, questions, environment.ScreenBitsPerPixel)) {
        end.Quit = true;
        return end;
    }

    // Each extension asks separately. The keys CheckICO, CheckANI and CheckCUR must read exactly
    // "True".
    if (!firstRun)
        for (const std::string extension : {"ico", "ani", "cur"})
            if (Setting(state, "Check" + UpperCase(extension), "True") == "True")
                windows.CheckDefaultEditor(extension);

    // Request mode returns before the start dialog and before SaveXMLFile.
    if (state.RequestMode) {
        windows.ShowRequest();
        return end;
    }
    // New with the start dialog; the first document has nothing to save, so
    // only the dialog remains of it. A window without one keeps that document.
    if (NumberSetting(state, "Startup", 0) == 0 && !fileFromCommandLine)
        windows.ShowStartDialog();
    // The only write of the settings document during start-up.
    SaveXMLFile(state.SettingsXml, state.SettingsFile);
    return end;
}

} // namespace glimworth

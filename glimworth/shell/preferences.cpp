/*
 * Reads and writes the Preferences dialog's settings and carries out its buttons. Every setting
 * lives under "Settings\" in the XML held by EditorState. Reads fall back to defaults for missing
 * or malformed text. Writes store numbers in decimal and the checks as "True" or "False". The
 * clearing actions empty the documents in memory and delete their files. The template actions
 * refuse locked templates with a message before any file is touched.
 */
#include "glimworth/shell/preferences.h"

#include "glimworth/document/depth_name.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/template_loader.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

constexpr const char* DialogTitle = "Tarnwick Glimworth";

std::string Setting(const std::string& settingsXml, const char* key)
{
    return GetXMLString(std::string("Settings\\") + key, settingsXml, "");
}

// A whole number from first to last, else the fallback.
int NumberIn(const std::string& text, int first, int last, int fallback)
{
    const std::optional<double> value = ReadNumber(text);
    // Casting to long long and back rejects fractions: "2.5" becomes 2, which differs, so the
    // fallback is returned. "2" passes if it lies from first to last.
    if (!value || *value != static_cast<double>(static_cast<long long>(*value)) || *value < first || *value > last)
        return fallback;
    return static_cast<int>(*value);
}

bool Truth(const std::string& text, bool fallback)
{
    // Accepts the "True" and "False" that WritePreferences stores, and also any number. So the "0"
    // written by the first-run dialog reads as false, and other text takes the fallback.
    if (text == "True")
        return true;
    if (text == "False")
        return false;
    const std::optional<double> value = ReadNumber(text);
    return value ? *value != 0 : fallback;
}

void SetSetting(std::string& settingsXml, const char* key, const std::string& value)
{
    SetXMLString(std::string("Settings\\") + key, value, settingsXml);
}

const TemplateEntry& Template(const ShellContext& context, int index)
{
    // There is no bounds check; index must lie within TemplateList.
    return context.State.Templates.TemplateList[static_cast<std::size_t>(index)];
}

bool RefuseBuiltIn(ShellContext& context, int index, const char* text)
{
    if (!Template(context, index).Locked)
        return false;
    MessageBoxRequest refusal;
    refusal.Text = text;
    refusal.Icon = MessageIcon::Exclamation;
    refusal.Title = DialogTitle;
    context.Ask.MessageBox(refusal);
    return true;
}

bool AgreesTo(Questions& questions, const std::string& text)
{
    MessageBoxRequest question;
    question.Text = text;
    question.Buttons = MessageButtons::YesNo;
    question.Icon = MessageIcon::Question;
    question.Title = DialogTitle;
    return questions.MessageBox(question) == AnswerYes;
}

} // namespace

Preferences ReadPreferences(const std::string& settingsXml)
{
    Preferences preferences;
    // 0 to 16777215 covers every 24-bit value; anything outside that range, or missing, gives
    // 16777215.
    preferences.ExportBackcolor = NumberIn(Setting(settingsXml, "ExportBackcolor"), 0, 16777215, 16777215);
    preferences.Startup = NumberIn(Setting(settingsXml, "Startup"), 0, 2, 0);
    preferences.BlankIcon = NumberIn(Setting(settingsXml, "BlankIcon"), 0, 5, 0);
    // Only 0 or 1 is accepted; missing or other text gives 1, so Splash defaults to true.
    preferences.Splash = NumberIn(Setting(settingsXml, "Splash"), 0, 1, 1) == 1;
    preferences.CheckICO = Truth(Setting(settingsXml, "CheckICO"), true);
    preferences.CheckCUR = Truth(Setting(settingsXml, "CheckCUR"), true);
    preferences.CheckANI = Truth(Setting(settingsXml, "CheckANI"), true);
    return preferences;
}

void WritePreferences(const Preferences& preferences, std::string& settingsXml)
{
    SetSetting(settingsXml, "Splash", preferences.Splash ? "1" : "0");
    SetSetting(settingsXml, "CheckICO", preferences.CheckICO ? "True" : "False");
    SetSetting(settingsXml, "CheckCUR", preferences.CheckCUR ? "True" : "False");
    SetSetting(settingsXml, "CheckANI", preferences.CheckANI ? "True" : "False");
    SetSetting(settingsXml, "ExportBackcolor", std::to_string(preferences.ExportBackcolor));
    SetSetting(settingsXml, "BlankIcon", std::to_string(preferences.BlankIcon));
    SetSetting(settingsXml, "Startup", std::to_string(preferences.Startup));
}

std::vector<std::string> BlankIconEntries()
{
    std::vector<std::string> entries;
    // Six entries, sizes outer and depths inner: 32 x 32 at depths 32, 24 and 8, then 48 x 48 at
    // the same depths. This matches the 0 to 5 range that ReadPreferences allows for BlankIcon.
    for (const char* size : {"32 x 32 ", "48 x 48 "})
        for (const int depth : {32, 24, 8})
            entries.push_back(size + GetDepthName(depth));
    return entries;
}

void ClearRecentFiles(std::string& settingsXml)
{
    // Each entry is set to empty text rather than removed; GetXMLString then reads "" for it.
    for (const char* key : {"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"})
        SetSetting(settingsXml, key, "");
}

void ClearMessages(EditorState& state)
{
    KillFile(state.MessagesFile);
    state.MessagesXml.clear();
}

bool ClearAll(EditorState& state, Questions& questions)
{
    if (!AgreesTo(questions, GetLangString("Messages", "ClearAll",
                                           "This will delete all of your settings and show every message again.  "
                                           "Continue?")))
        return false;
    // The messages file goes first, then the settings file; both documents end up empty in memory.
    ClearMessages(state);
    KillFile(state.SettingsFile);
    state.SettingsXml.clear();
    return true;
}

void SavePreferenceFiles(const EditorState& state)
{
    // Skips an empty or near-empty messages document, such as the one ClearMessages leaves, so no
    // messages file is written for it. NewXMLDocument's eleven characters already pass. The
    // settings file is written every time.
    if (state.MessagesXml.size() > 8)
        SaveXMLFile(state.MessagesXml, state.MessagesFile);
    SaveXMLFile(state.SettingsXml, state.SettingsFile);
}

void ReloadTemplates(ShellContext& context)
{
    LoadTemplates(context.State.Templates, context.Ask, context.BuiltInTemplatesFolder, context.UserTemplatesFolder);
}

bool MayEditTemplate(ShellContext& context, int index)
{
    return !RefuseBuiltIn(context, index, "This template cannot be edited.");
}

bool MayAddTemplate(ShellContext& context)
{
    if (context.State.Templates.Count() < TemplateTable::MaxTemplates)
        return true;
    MessageBoxRequest full;
    full.Text = GetLangString("Messages", "TemplatesFull",
                              "Glimworth lists at most 17 templates.  Please delete a template before adding "
                              "another one.");
    full.Icon = MessageIcon::Information;
    full.Title = DialogTitle;
    context.Ask.MessageBox(full);
    return false;
}

bool DeleteTemplate(ShellContext& context, int index)
{
    if (RefuseBuiltIn(context, index, "This template cannot be deleted."))
        return false;
    // The template's name replaces "%f" in the question text, which may come from the language
    // file.
    const std::string question = ReplaceText(
        GetLangString("Messages", "DeleteTemplate", "Delete the template \"%f\"?"), "%f", Template(context, index).TemplateName);
    if (!AgreesTo(context.Ask, question))
        return false;
    // Only the file is deleted; the template list in memory is left as it is.
    KillFile(Template(context, index).TemplatePath);
    return true;
}

} // namespace glimworth

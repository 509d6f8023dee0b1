/*
 * Registers the editor as the opener of icons, cursors and animated cursors, and checks that
 * registration. RegisterExtension writes the four keys below HKEY_CURRENT_USER, and Registered
 * reads them back through the classes root. CheckDefaultEditor joins the two. When the keys
 * differ, it asks the switchable question and registers on Yes. It then reads the question's "do
 * not show again" state from MessagesXml and turns the type's start-up check off in SettingsXml.
 */
#include "glimworth/shell/file_type_registration.h"

#include "glimworth/services/language.h"
#include "glimworth/services/message_box.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/xml_store.h"
#include "glimworth/shell/association_keys.h"
#include "glimworth/shell/registry_procedures.h"

namespace glimworth {
namespace {

struct Question {
    const char* Key;
    const char* Text;
    const char* Setting;
};

// An extension other than "ico" or "cur" gets the animated-cursor question; CheckDefaultEditor
// calls this only after AssociationKeysOf has accepted the extension.
Question QuestionOf(const std::string& extension)
{
    if (extension == "ico")
        return {"ICOSortlink",
                "Glimworth is currently not your default editor for icons.  Would you like to make it the default "
                "editor?",
                "Settings\\CheckICO"};
    if (extension == "cur")
        return {"CURSortlink",
                "Glimworth is currently not your default editor for cursors.  Would you like to make it the default "
                "editor?",
                "Settings\\CheckCUR"};
    return {"ANISortlink",
            "Glimworth is currently not your default editor for animated cursors.  Would you like to make it the "
            "default editor?",
            "Settings\\CheckANI"};
}

bool Registered(const FileTypeRegistration& where, const FileTypeKeys& keys)
{
    const auto classesValue = [&](const std::string& key) {
        return GetRegistryString(where.Registry, RegistryRoot::ClassesRoot, key, "");
    };
    const std::string progID = keys.ProgID;
    // ProgID and type name are compared through UpperCase, so case is ignored. The icon value and
    // the open command must match exactly, so a program run from another folder reads as
    // unregistered.
    return UpperCase(classesValue(keys.ExtensionKey)) == UpperCase(progID) &&
           UpperCase(classesValue(progID)) == UpperCase(keys.TypeName) &&
           classesValue(progID + DefaultIconKey) == "%1" &&
           classesValue(progID + OpenCommandKey) == OpenCommand(where.ProgramFolder);
}

} // namespace

void RegisterExtension(const FileTypeRegistration& where, const std::string& extension, bool notify)
{
    // An unknown extension skips the writes, but the notice below still goes out when notify is
    // set.
    if (const FileTypeKeys* keys = AssociationKeysOf(extension)) {
        platform::Registry& registry = where.Registry;
        const auto root = RegistryRoot::CurrentUser;
        // Each write makes its key and the keys above it.
        const std::string progID = UserProgIDKey(*keys);
        SetRegistryString(registry, root, UserExtensionKey(*keys), "", keys->ProgID);
        SetRegistryString(registry, root, progID, "", keys->TypeName);
        SetRegistryString(registry, root, progID + DefaultIconKey, "", "%1");
        SetRegistryString(registry, root, progID + OpenCommandKey, "", OpenCommand(where.ProgramFolder));
    }
    if (notify)
        where.Notifier.AssociationsChanged();
}

bool CheckDefaultEditor(const FileTypeRegistration& where, EditorState& state, Questions& questions,
                        const std::string& extension, bool ask)
{
    const FileTypeKeys* keys = AssociationKeysOf(extension);
    if (!keys || Registered(where, *keys))
        return true;
    if (!ask)
        return false;
    const Question question = QuestionOf(extension);
    const int16_t answer = ShowMessage(state.MessagesXml, questions, question.Key,
                                       GetLangString("Messages", question.Key, question.Text), false, 0, AnswerYes,
                                       false, "Tarnwick Glimworth", true);
    if (answer == AnswerYes)
        RegisterExtension(where, extension, true);
    // "True" under the question's key in MessagesXml means it was switched off, so the start-up
    // check is stored as "False" as well.
    if (GetXMLString(std::string("Messages\\") + question.Key, state.MessagesXml, "False") == "True")
        SetXMLString(question.Setting, "False", state.SettingsXml);
    // False even after a Yes, because the keys were missing when this check ran.
    return false;
}

} // namespace glimworth

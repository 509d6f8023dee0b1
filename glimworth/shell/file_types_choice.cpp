/*
 * Applies the first-run file-type dialog's ticks: it registers each chosen type, may turn off all
 * three start-up checks, and opens the start page or the tutorial.
 */
#include "glimworth/shell/file_types_choice.h"

#include "glimworth/services/help_and_shell.h"
#include "glimworth/services/xml_store.h"
#include "glimworth/services/web_pages.h"

namespace glimworth {

void FinishFileTypes(ShellContext& context, const FileTypeChoices& choices)
{
    const std::pair<bool, const char*> types[] = {{choices.ICO, "ico"}, {choices.ANI, "ani"}, {choices.CUR, "cur"}};
    for (const auto& [ticked, extension] : types)
        if (ticked)
            RegisterExtension(context.Registration, extension, true);
    if (!choices.KeepChecking)
        for (const char* key : {"Settings\\CheckICO", "Settings\\CheckCUR", "Settings\\CheckANI"})
            SetXMLString(key, "0", context.State.SettingsXml);
    if (choices.GoOnline)
        ShellOpen(ActionPage("start"), context.Opener, context.Ask);
    if (choices.ShowTutorial)
        ShowHelpTopic("Tutorial.htm", context.Ask, context.Help);
}

} // namespace glimworth

/*
 * Carries out the Customize Icons window's commands on the registry, asking the user through
 * Questions and driving the window through CustomizerView. A change is checked by reading the
 * registry back, and a mismatch shows the administrator message. Changes to Shell Icons items set
 * shellIconsChanged_, which OK turns into one icon cache rebuild, while RepairIcons rebuilds at
 * once. After a change, Reload selects My Computer again and the view re-reads its lists.
 */
#include "glimworthicons/icon_customizer.h"

#include "glimworth/services/language.h"
#include "glimworth/shell/registry_procedures.h"
#include "glimworthicons/icon_location.h"
#include "glimworthicons/shell_icon_table.h"

namespace glimworth::icons {
namespace {

constexpr const char* Title = "GlimworthCustomizeIcons";

// True only for a Yes answer; any other answer counts as No.
bool Confirmed(Questions& questions, const std::string& text, MessageIcon icon)
{
    return questions.MessageBox({text, MessageButtons::YesNo, icon, Title}) == AnswerYes;
}

} // namespace

IconCustomizer::IconCustomizer(platform::Registry& registry, platform::ShellNotifier& notifier, Questions& questions,
                               CustomizerView& view, RebuildProgress& progress)
    : registry_(registry), notifier_(notifier), questions_(questions), view_(view), progress_(progress)
{
}

void IconCustomizer::ChangeIcon()
{
    const std::string id = currentIconID_;
    const IconLocation current = ParseIconLocation(GetIconPath(registry_, id));
    ChangeIconRequest request;
    request.Title = GetLangString("Constants", "ChangeIcon", "Change Icon");
    request.FileName = current.File;
    request.Index = static_cast<int>(current.Index);
    request.Filter = GetLangString("Constants", "OpenIconFilter", "Icon Files (*.ico)|*.ico");
    const std::optional<ChangeIconReply> chosen = questions_.ChangeIconDialog(request);
    if (!chosen)
        return;

    const std::string location = FormatIconLocation({chosen->FileName, chosen->Index});
    SetRegistryString(registry_, GetKeyName(id), GetPathName(id), GetValueName(id), location);
    // A refused write shows up here as a different stored text. Then neither the flag nor the
    // lists change, and the user is told instead.
    if (GetRegistryString(registry_, GetKeyName(id), GetPathName(id), GetValueName(id)) != location) {
        ShowAdminMessage();
        return;
    }
    // Only Shell Icons values need the cache rebuild at OK; CLSID items leave the flag as it is.
    if (IsShellIconsID(id))
        shellIconsChanged_ = true;
    Reload();
}

void IconCustomizer::UseDefault()
{
    SetDefault(currentIconID_);
    Reload();
}

void IconCustomizer::RestoreAll()
{
    if (!Confirmed(questions_, GetLangString("Messages", "RestoreAll", "Restore the default icon of every item?"),
                   MessageIcon::Question))
        return;
    for (const char* id : RestoreAllIDs())
        SetDefault(id);
    Reload();
}

void IconCustomizer::RepairIcons()
{
    if (!Confirmed(questions_,
                   GetLangString("Messages", "RepairIcons",
                                 "It is recommended that you only run this command if your icons are not working "
                                 "properly.  After running this command, you may need to restart your computer.  Do "
                                 "you want to continue?"),
                   MessageIcon::Exclamation))
        return;
    // The window stays hidden while the rebuild's own progress window runs, and it comes back
    // afterwards without re-reading the lists.
    view_.HideWindow();
    // 32 bits keep the icons' alpha; fewer would draw them without it.
    SetRegistryString(registry_, RegistryRoot::CurrentUser, WindowMetricsKey, ShellIconDepth, "32");
    // Both values are written before RebuildIcons, so the rebuild reads 32 as the starting value,
    // writes 31 and puts 32 back.
    SetRegistryString(registry_, RegistryRoot::CurrentUser, WindowMetricsKey, ShellIconSize, "32");
    RebuildIcons(registry_, notifier_, progress_);
    view_.ShowWindow();
}

void IconCustomizer::OK()
{
    view_.HideWindow();
    // Without a Shell Icons change, OK closes without touching the cache.
    if (shellIconsChanged_)
        RebuildIcons(registry_, notifier_, progress_);
    view_.CloseWindow();
}

// A Shell Icons value is read back to find a refusal; a CLSID item's whole
// DefaultIcon key goes, the recycle bin's two values with it.
void IconCustomizer::SetDefault(const std::string& id)
{
    if (!IsShellIconsID(id)) {
        DeleteRegistryKey(registry_, GetKeyName(id), GetPathName(id));
        return;
    }
    DeleteRegistryValue(registry_, GetKeyName(id), GetPathName(id), GetValueName(id));
    // An empty read means the value is gone; any text left means the delete was refused.
    if (!GetRegistryString(registry_, GetKeyName(id), GetPathName(id), GetValueName(id)).empty())
        ShowAdminMessage();
    else
        shellIconsChanged_ = true;
}

void IconCustomizer::Reload()
{
    // Every reload selects My Computer again, so the previous selection is not kept.
    currentIconID_ = "MYCOMPUTER";
    view_.ReloadLists();
}

void IconCustomizer::ShowAdminMessage()
{
    questions_.MessageBox({GetLangString("Messages", "AdminIcon", "You must be an administrator in order to change this icon."),
                           MessageButtons::OK, MessageIcon::Critical, Title});
}

} // namespace glimworth::icons

/*
 * Puts back or removes the editor's open command for the ico, ani and cur types, driven by a
 * stored parameter file. RunSortlink checks the argument list and hands each extension to
 * RestoreOpenCommand. RestoreOpenCommand finds the editor's keys that the extension's ProgID names
 * and reads the switch entry. It then either deletes those keys' open commands or checks the
 * stored per-extension command with EditorFolderOf. Only the folder taken from a command that
 * passes is used to build a new command under the user's classes.
 */
#include "sortlink/open_command_restorer.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "glimworth/services/text_procedures.h"
#include "glimworth/shell/association_keys.h"
#include "glimworth/shell/registry_procedures.h"
#include "sortlink/param_file.h"

namespace glimworth::sortlink {
namespace {

constexpr const char* EditorProgram = "glimworth";

// The editor's keys whose ProgID the extension names now; nullptr for a
// ProgID of another program.
const FileTypeKeys* EditorKeysNamedBy(const platform::Registry& registry, const std::string& extension)
{
    // The ProgID is upper-cased here and in the loop, so a ProgID stored in another case still
    // matches.
    const std::string progID = UpperCase(GetRegistryString(registry, RegistryRoot::ClassesRoot, "." + extension, ""));
    for (const FileTypeKeys& keys : EditorFileTypes())
        if (UpperCase(keys.ProgID) == progID)
            return &keys;
    return nullptr;
}

bool IsExecutableFile(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    std::error_code error;
    // The error_code overload reports a missing or unreachable path through error instead of
    // throwing, so such a path simply counts as not executable.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status) &&
           (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none;
}

} // namespace

std::optional<std::string> EditorFolderOf(const std::string& command)
{
    // A control byte has no place in a command; a NUL would end the path
    // that the checks below look at before the path that is written.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    // The first character must be the opening quote; text shorter than two characters cannot hold
    // a quoted path.
    if (command.size() < 2 || command.front() != '"' || std::any_of(command.begin(), command.end(), isControl))
        return std::nullopt;
    // The search starts at 1 so the opening quote is not found again: for "\"/opt/g/glimworth\"
    // %1" closing is 17, and the path is the 16 characters between the quotes.
    const std::size_t closing = command.find('"', 1);
    if (closing == std::string::npos)
        return std::nullopt;
    // Normalising resolves "." and ".." segments before the name and folder are checked, so
    // "/opt/x/../glimworth" is judged and returned as "/opt/glimworth".
    const std::filesystem::path program = std::filesystem::path(command.substr(1, closing - 1)).lexically_normal();
    const std::string rest = command.substr(closing + 1);
    const std::string placeholder = TrimSpaces(rest);
    // Exactly one argument may follow, separated by at least one space; any extra argument or a
    // bare %1 without a space rejects the command.
    if (rest.empty() || rest.front() != ' ' || (placeholder != "%1" && placeholder != "\"%1\""))
        return std::nullopt;
    if (!program.is_absolute() || program.filename() != EditorProgram || !IsExecutableFile(program))
        return std::nullopt;
    // Only the folder leaves this function; the caller rebuilds the whole command from it, so the
    // stored text is never written as it stands.
    return program.parent_path().string();
}

void RestoreOpenCommand(platform::Registry& registry, const std::string& paramFile, const std::string& extension)
{
    const FileTypeKeys* keys = EditorKeysNamedBy(registry, extension);
    if (!keys || !ParamFileExists(paramFile))
        return;
    // A missing switch entry also reads as empty, and so does a file that cannot be read or is too
    // large, so each of these removes the keys as well.
    if (ReadParam(SwitchEntry, ParamSection, paramFile, "").empty()) {
        DeleteOpenCommandKeys(registry, *keys);
        return;
    }
    // The per-type entry is the extension followed by the switch entry's name, for example
    // "icocommand".
    const std::string stored = ReadParam(extension + SwitchEntry, ParamSection, paramFile, "");
    if (const std::optional<std::string> folder = EditorFolderOf(stored))
        SetRegistryString(registry, RegistryRoot::CurrentUser, UserProgIDKey(*keys) + OpenCommandKey, "",
                          OpenCommand(*folder));
}

void RunSortlink(const std::vector<std::string>& arguments, platform::Registry& registry, const std::string& paramFile)
{
    // The comparison is exact, so "/R", an empty list or any extra argument does nothing.
    if (arguments != std::vector<std::string>{"/r"})
        return;
    for (const char* extension : {"ico", "ani", "cur"})
        RestoreOpenCommand(registry, paramFile, extension);
}

} // namespace glimworth::sortlink

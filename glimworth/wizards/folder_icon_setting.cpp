/*
 * Sets and removes a folder's custom icon by editing its desktop.ini and then updating the
 * desktop's icon. Both entry points check the folder and load the ini, where an absent file reads
 * as empty and an unreadable or oversized one stops the call. They change the ini through
 * DesktopIni, write it back atomically, mark it hidden and the folder system, and then tell the
 * desktop. Setting may first copy the icon into the folder as folder.ico. Each failure is reported
 * through TellFailure with the file name and the system's reason.
 */
#include "glimworth/wizards/folder_icon_setting.h"

#include <QFile>
#include <filesystem>
#include <optional>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/wizards/desktop_ini.h"
#include "platform/atomic_file.h"
#include "platform/file_attributes.h"
#include "platform/small_file.h"

namespace glimworth {
namespace {

constexpr const char* IniName = "desktop.ini";
constexpr const char* CopyName = "folder.ico";

// Falls back to the given text when no absolute path can be formed. lexically_normal drops "." and
// ".." steps, so the prefix test in SetFolderIcon compares like with like.
std::string AbsolutePath(const std::string& path)
{
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// The whole file, or the reason it could not be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString().toStdString();
        return std::nullopt;
    }
    // readAll can stop short on a read error, hence the error check after it.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString().toStdString();
        return std::nullopt;
    }
    return bytes.toStdString();
}

void TellFailure(Questions& questions, const std::string& key, const std::string& text, const std::string& file,
                 const std::string& reason)
{
    // The translated text's "%e" becomes "file: reason", such as "desktop.ini: Permission denied".
    ShowFailure(questions, ReplaceText(GetLangString("Messages", key, text), "%e", file + ": " + reason));
}

// Returns false so that a caller can report and return in one statement.
bool TellSetFailure(Questions& questions, const std::string& file, const std::string& reason)
{
    TellFailure(questions, "SetFolderIconFailed", "The folder icon could not be set.  %e", file, reason);
    return false;
}

bool TellRemoveFailure(Questions& questions, const std::string& file, const std::string& reason)
{
    TellFailure(questions, "RemoveFolderIconFailed", "The folder icon could not be removed.  %e", file, reason);
    return false;
}

// The folder's checked path with its "/", or nothing after the message.
std::optional<std::string> CheckedFolder(const std::string& folderText, Questions& questions)
{
    // The separator is added before the check, so callers can append file names directly.
    const std::string folder = AddBackslash(folderText);
    if (FolderExists(folder))
        return folder;
    ShowFailure(questions, GetLangString("Messages", "SelectFolder", "Please select a folder."));
    return std::nullopt;
}

// The folder's desktop.ini, empty when there is none; nothing when it is
// there but cannot be read or is far longer than a desktop.ini.
std::optional<DesktopIni> LoadIni(const std::string& iniPath, std::string& reason)
{
    if (!PathExists(iniPath))
        return DesktopIni();
    std::error_code error;
    const auto bytes = platform::ReadSmallFile(iniPath, DesktopIni::MaxFileSize, error);
    if (!bytes) {
        reason = error.message();
        return std::nullopt;
    }
    return DesktopIni::Decode(*bytes);
}

bool WriteIni(const std::string& folder, const DesktopIni& ini, std::string& reason)
{
    const std::string iniPath = folder + IniName;
    // The attributes are set only after a good write, and their own results are not checked.
    if (!platform::WriteFileAtomically(iniPath, ini.Encode(), reason))
        return false;
    platform::AddFileAttributes(iniPath, platform::HiddenAttribute);
    platform::AddFileAttributes(folder, platform::SystemAttribute);
    return true;
}

} // namespace

bool SetFolderIcon(const FolderIconRequest& request, Questions& questions, platform::DesktopFolderIcon& desktop)
{
    const auto folder = CheckedFolder(request.Folder, questions);
    if (!folder)
        return false;
    if (!FileExists(request.IconPath)) {
        ShowFailure(questions, GetLangString("Messages", "SelectIcon", "Please select a valid icon."));
        return false;
    }
    std::string reason;
    // The ini is read before anything is copied, so an unreadable desktop.ini stops the call
    // before folder.ico is written.
    auto ini = LoadIni(*folder + IniName, reason);
    if (!ini)
        return TellSetFailure(questions, IniName, reason);

    std::string iconPath = AbsolutePath(request.IconPath);
    const std::string folderPath = AbsolutePath(*folder);
    // No copy is made when the icon's absolute path already starts with the folder's, that is,
    // when it lies in the folder or below it: folder "pics/" with icon "pics/sub/x.ico".
    const bool copy = request.CopyIcon && iconPath.compare(0, folderPath.size(), folderPath) != 0;
    if (copy) {
        const auto bytes = ReadWholeFile(iconPath, reason);
        if (!bytes)
            return TellSetFailure(questions, GetFileName(iconPath), reason);
        const std::string copyPath = folderPath + CopyName;
        if (!platform::WriteFileAtomically(copyPath, *bytes, reason))
            return TellSetFailure(questions, CopyName, reason);
        // From here on the icon is the copy: it is what gets hidden, written into the ini and
        // given to the desktop.
        iconPath = copyPath;
    }
    // Compared after any copy, so the file open in the editor is never hidden.
    if (iconPath != request.OpenDocument)
        platform::AddFileAttributes(iconPath, platform::HiddenAttribute);

    // A new IconFile entry gets the relative name folder.ico when the icon was copied, else the
    // absolute path; an existing entry takes the absolute path either way.
    ini->SetIcon(iconPath, copy ? CopyName : iconPath);
    if (!WriteIni(*folder, *ini, reason))
        return TellSetFailure(questions, IniName, reason);
    // The desktop icon changes only after the ini has been written.
    desktop.SetCustomIcon(*folder, iconPath);
    return true;
}

bool RemoveFolderIcon(const std::string& folderText, Questions& questions, platform::DesktopFolderIcon& desktop)
{
    const auto folder = CheckedFolder(folderText, questions);
    if (!folder)
        return false;
    const std::string iniPath = *folder + IniName;
    std::string reason;
    auto ini = LoadIni(iniPath, reason);
    if (!ini)
        return TellRemoveFailure(questions, IniName, reason);
    // False means there were no icon entries to remove, so nothing is written or deleted, yet the
    // desktop icon is still removed below.
    if (ini->RemoveIcon()) {
        // An ini left blank is deleted rather than written out empty.
        if (ini->IsBlank()) {
            std::error_code error;
            if (!std::filesystem::remove(iniPath, error))
                return TellRemoveFailure(questions, IniName, error.message());
        } else if (!WriteIni(*folder, *ini, reason)) {
            return TellRemoveFailure(questions, IniName, reason);
        }
    }
    desktop.RemoveCustomIcon(*folder);
    return true;
}

} // namespace glimworth

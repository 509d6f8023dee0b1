/*
 * Splits "/"-separated paths and asks the file system about them. Each query passes a
 * std::error_code, so a failing check yields false instead of throwing. Every query except
 * KillFile refuses an empty path before asking the file system.
 */
#include "glimworth/services/path_procedures.h"

#include <filesystem>
#include <fstream>

#include "glimworth/services/text_procedures.h"

namespace glimworth {

std::string GetFileName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetFilePath(const std::string& path)
{
    const auto slash = path.rfind('/');
    // GetFileName and GetFilePath split at the same "/", so joining their results gives the path
    // back: "a/b.ico" gives "a/" and "b.ico".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string AddBackslash(const std::string& path)
{
    // Trimming comes first so that a trailing blank does not hide an existing "/". An all-blank
    // path ends up as "" with no "/".
    std::string trimmed = TrimSpaces(path);
    if (!trimmed.empty() && trimmed.back() != '/')
        trimmed += '/';
    return trimmed;
}

bool PathExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    // Only regular files: a folder opens for reading on this platform, and a
    // pipe would block the caller.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return false;
    // A regular file that cannot be opened, for example for lack of read permission, counts as
    // missing.
    return std::ifstream(path, std::ios::binary).is_open();
}

bool FolderExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool IsSameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    // When either path is missing, equivalent reports the error and returns false.
    return !first.empty() && !second.empty() && std::filesystem::equivalent(first, second, error);
}

void KillFile(const std::string& path)
{
    std::error_code error;
    // Folders are left alone, because remove would delete an empty one.
    if (!std::filesystem::is_directory(path, error))
        std::filesystem::remove(path, error);
}

} // namespace glimworth

#pragma once
#include <string>

namespace glimworth {

// File paths use "/" as separator.

// The text after the last "/" (all of it when there is none).
std::string GetFileName(const std::string& path);
// The text up to and including the last "/"; "" when there is none.
std::string GetFilePath(const std::string& path);
// Blanks trimmed from both ends and "/" appended when missing; "" stays "".
std::string AddBackslash(const std::string& path);

// True when a file or folder of that name exists.
bool PathExists(const std::string& path);
// True when the path names a regular file that can be opened for reading.
bool FileExists(const std::string& path);
// True when the path names a folder.
bool FolderExists(const std::string& path);
// True when both paths name one existing file, also by different names (a
// relative path, a link).
bool IsSameFile(const std::string& first, const std::string& second);
// Deletes the file; every failure is ignored.
void KillFile(const std::string& path);

} // namespace glimworth

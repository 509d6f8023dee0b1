#pragma once
#include <string>
#include <vector>

namespace glimworth::platform {

// The names of the files in a folder (not its subfolders), sorted by name
// without regard to case; hidden files (a name starting with ".") are left
// out. Empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder);

} // namespace glimworth::platform

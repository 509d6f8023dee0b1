#pragma once
#include <string>

namespace glimworth::platform {

// The DOS attributes a folder's customisation sets on its files. Only drives
// formatted with FAT keep them here; on every other file system they do not
// exist, and adding them does nothing.
enum FileAttribute : unsigned { HiddenAttribute = 0x02, SystemAttribute = 0x04 };

// Adds the attributes to the file or folder; attributes it had stay. True
// when the file system keeps them and they were added; false, changing
// nothing, on a file system without them or on any failure.
bool AddFileAttributes(const std::string& path, unsigned attributes);

// The DOS attributes of a file or folder on a FAT drive; 0 elsewhere.
unsigned GetFileAttributes(const std::string& path);

} // namespace glimworth::platform

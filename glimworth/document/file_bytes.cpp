/*
 * Loads a whole file as bytes; the vector is emptied first, so it is empty when the file cannot be
 * opened.
 */
#include "glimworth/document/file_bytes.h"

#include <fstream>
#include <iterator>

namespace glimworth {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Reaching the end of the file is not a failure here; only badbit marks a real read error.
    return !file.bad();
}

} // namespace glimworth

#include "glimworth/document/file_bytes.h"

#include <fstream>

namespace glimworth {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff length = file.tellg();
    if (length < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(length));
    file.seekg(0);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), length));
}

} // namespace glimworth

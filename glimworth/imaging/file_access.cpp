/*
 * Reads a whole file into memory, and writes bytes over a file through the platform's atomic
 * write.
 */
#include "glimworth/imaging/file_access.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "platform/atomic_file.h"

namespace glimworth {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName)
{
    // Only regular files: a folder or a device has no size to read by.
    std::error_code error;
    const std::filesystem::path path(fileName);
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    // The buffer is sized from file_size; if the file shrinks before the read, the read falls
    // short, fails, and nothing is returned.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length)))
        return std::nullopt;
    return bytes;
}

bool WriteFileReplacing(const std::string& fileName, const std::vector<uint8_t>& bytes)
{
    // An empty name is refused before it reaches the platform call.
    if (fileName.empty())
        return false;
    return platform::WriteFileAtomically(fileName,
                                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace glimworth

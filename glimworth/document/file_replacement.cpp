#include "glimworth/document/file_replacement.h"

#include <string_view>

#include "platform/atomic_file.h"

namespace glimworth {

bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (path.empty())
        return false;
    return platform::WriteFileAtomically(path,
                                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace glimworth

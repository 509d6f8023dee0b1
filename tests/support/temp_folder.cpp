/*
 * Makes a uniquely named folder under the system temporary directory with mkdtemp, which fills in
 * the XXXXXX in place, and removes it recursively when the object is destroyed. Write and Read
 * move file contents as raw bytes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace glimworth {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "glimworth-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Errors are ignored so the destructor never throws.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const
{
    const auto path = File(name);
    // Parent folders are made first, so a name such as "a/b.txt" can be written.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string TempFolder::Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace glimworth

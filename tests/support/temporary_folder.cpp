/*
 * Makes a unique folder under the system temporary directory with mkdtemp and deletes it with its
 * contents on destruction, ignoring errors.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace glimworth::testing {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "glimworth-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace glimworth::testing

/*
 * Builds home folders that the stores cannot use, inside a test's temporary folder, and runs code
 * or programs as Nobody when the tests run as root, since root could otherwise write into a
 * read-only home. ReadOnlyHome opens the test folder to other users because the process that tries
 * the home may be Nobody, after BecomeUnprivileged or behind the UnprivilegedCommand prefix.
 */
#include "support/unusable_homes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <unistd.h>

namespace glimworth::test {
namespace {
constexpr uid_t Nobody = 65534;
} // namespace

// Write makes an empty regular file and returns its path, so no folder can ever be created at the
// returned home below it.
std::string HomeBelowAFile(const TempFolder& folder) { return folder.Write("a file", "") + "/home"; }

std::string ReadOnlyHome(const TempFolder& folder)
{
    namespace fs = std::filesystem;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const std::string home = folder.File("read-only home");
    fs::create_directory(home);
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return home;
}

void BecomeUnprivileged()
{
    if (::geteuid() != 0)
        return;
    // Groups and gid are dropped before the uid, because once the uid is Nobody the process may no
    // longer change them; any failure aborts rather than letting the test run with root rights.
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        std::abort();
}

std::vector<std::string> UnprivilegedCommand()
{
    // An empty prefix runs the program as the test itself.
    if (::geteuid() != 0)
        return {};
    const std::string id = std::to_string(Nobody);
    return {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
}

std::vector<std::string> TreeOf(const TempFolder& folder)
{
    std::vector<std::string> tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        tree.push_back(std::filesystem::relative(entry.path(), folder.Path()).string());
    // recursive_directory_iterator gives no fixed order, so the paths are sorted to compare equal
    // across runs.
    std::sort(tree.begin(), tree.end());
    return tree;
}

} // namespace glimworth::test

/*
 * Replaces a file through a temporary sibling. The constructor creates a uniquely named hidden
 * temporary in the target's folder, Write adds bytes to it, and Commit syncs, closes and renames
 * it over the target. The first error is kept in error_ and makes Good false; after that writes
 * stop and Commit only discards. Discard, which the destructor also runs, closes the descriptor
 * and unlinks any temporary not yet renamed.
 */
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace glimworth::platform {
namespace {

// A symbolic link stays a link: the file it points to is the one replaced.
std::string ResolveTarget(const std::string& target)
{
    std::error_code error;
    // If the link cannot be resolved, the path is kept as given.
    if (std::filesystem::is_symlink(target, error)) {
        const auto resolved = std::filesystem::weakly_canonical(target, error);
        if (!error)
            return resolved.string();
    }
    return target;
}

// The mode of the file being replaced; none for a new file.
std::optional<mode_t> ExistingMode(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    return std::nullopt;
}

} // namespace

AtomicFile::AtomicFile(const std::string& target) : target_(ResolveTarget(target))
{
    const std::filesystem::path path(target_);
    if (target_.empty() || !path.has_filename()) {
        error_ = "No file name";
        return;
    }
    const std::optional<mode_t> existing = ExistingMode(target_);
    std::random_device seed;
    std::mt19937 random(seed());
    // Tries up to 100 random names. O_EXCL makes open fail with EEXIST when a name is taken, so
    // another name is tried; any other error stops the loop. For example, "/a/b.ini" gives a name
    // like "/a/.b.ini.123456.tmp", with the number in 0 to 999999.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const auto name = "." + path.filename().string() + "." + std::to_string(random() % 1000000) + ".tmp";
        temporary_ = (path.parent_path() / name).string();
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existing.value_or(0666));
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    // errno still holds the last open's error. temporary_ is cleared so Discard never unlinks a
    // file this object did not create.
    if (fd_ < 0) {
        Fail(errno);
        temporary_.clear();
        return;
    }
    // A replaced file keeps its mode even where the umask would narrow it; a
    // new file gets the usual mode narrowed by the umask, as any program's.
    if (existing && ::fchmod(fd_, *existing) != 0)
        Fail(errno);
}

AtomicFile::~AtomicFile() { Discard(); }

// Only the first error is kept; later ones leave the message unchanged.
void AtomicFile::Fail(int error)
{
    if (error_.empty())
        error_ = std::strerror(error);
}

void AtomicFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool AtomicFile::Write(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    // A partial write advances the pointer and writes the rest. EINTR retries the same bytes, and
    // any other error sets error_, which ends the loop through Good.
    while (Good() && size > 0) {
        const ssize_t written = ::write(fd_, bytes, size);
        if (written < 0) {
            if (errno != EINTR)
                Fail(errno);
            continue;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return Good();
}

bool AtomicFile::Commit()
{
    if (!Good()) {
        Discard();
        return false;
    }
    // fsync runs before the rename, so the data is on disk before the target's name points to it.
    if (::fsync(fd_) != 0)
        Fail(errno);
    if (::close(fd_) != 0)
        Fail(errno);
    // Marks the descriptor closed so Discard does not close it a second time.
    fd_ = -1;
    // The rename is skipped when fsync or close has failed, which leaves the old target untouched.
    if (error_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        Fail(errno);
    if (!error_.empty()) {
        Discard();
        return false;
    }
    // Clearing the name keeps the destructor's Discard from unlinking the file that now carries
    // the target's name.
    temporary_.clear();
    return true;
}

bool WriteFileAtomically(const std::string& target, std::string_view bytes)
{
    std::string errorText;
    return WriteFileAtomically(target, bytes, errorText);
}

bool WriteFileAtomically(const std::string& target, std::string_view bytes, std::string& errorText)
{
    AtomicFile file(target);
    // The result of Write can be ignored, because Commit checks Good and fails with the same error
    // text.
    file.Write(bytes);
    if (file.Commit())
        return true;
    errorText = file.ErrorText();
    return false;
}

} // namespace glimworth::platform

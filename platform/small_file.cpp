#include "platform/small_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/descriptor.h"

namespace glimworth::platform {
namespace {

std::error_code SystemError() { return {errno, std::generic_category()}; }

} // namespace

std::optional<std::string> ReadSmallFile(const std::string& path, std::uintmax_t maxSize, std::error_code& error)
{
    error.clear();
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0) {
        error = SystemError();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    // A file that grows while it is read is read no further than one byte
    // past the size found, which is enough to see it pass the limit.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = SystemError();
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxSize) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace glimworth::platform

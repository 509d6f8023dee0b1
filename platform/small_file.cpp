#include "platform/small_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimworth::platform {
namespace {

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::error_code SystemError() { return {errno, std::generic_category()}; }

} // namespace

std::optional<std::string> ReadSmallFile(const std::string& path, std::uintmax_t maxSize, std::error_code& error)
{
    error.clear();
    // Not blocking: opening a pipe for reading would otherwise wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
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
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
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

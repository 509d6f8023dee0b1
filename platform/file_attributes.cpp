#include "platform/file_attributes.h"

#include <fcntl.h>
#include <cstdint>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace glimworth::platform {
namespace {

// A descriptor of a file or folder on a FAT drive; -1 elsewhere.
class FatHandle {
public:
    explicit FatHandle(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK))
    {
        struct statfs info {};
        if (fd_ >= 0 && (::fstatfs(fd_, &info) != 0 || info.f_type != MSDOS_SUPER_MAGIC)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FatHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FatHandle(const FatHandle&) = delete;
    FatHandle& operator=(const FatHandle&) = delete;

    bool Get(uint32_t& attributes) const { return fd_ >= 0 && ::ioctl(fd_, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0; }
    bool Set(uint32_t attributes) const { return fd_ >= 0 && ::ioctl(fd_, FAT_IOCTL_SET_ATTRIBUTES, &attributes) == 0; }

private:
    int fd_;
};

} // namespace

bool AddFileAttributes(const std::string& path, unsigned attributes)
{
    const FatHandle file(path);
    uint32_t present = 0;
    return file.Get(present) && file.Set(present | (attributes & (HiddenAttribute | SystemAttribute)));
}

unsigned GetFileAttributes(const std::string& path)
{
    const FatHandle file(path);
    uint32_t present = 0;
    return file.Get(present) ? present : 0;
}

} // namespace glimworth::platform

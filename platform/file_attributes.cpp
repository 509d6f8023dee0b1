/*
 * Reads and adds DOS attributes through the FAT driver's ioctls, on a descriptor that FatHandle
 * keeps open only for paths on a FAT file system. AddFileAttributes reads the present attributes
 * and writes them back with the requested hidden and system bits added, so no other bit is set or
 * cleared.
 */
#include "platform/file_attributes.h"

#include <fcntl.h>
#include <cstdint>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "platform/descriptor.h"

namespace glimworth::platform {
namespace {

// A descriptor of a file or folder on a FAT drive; -1 elsewhere.
class FatHandle {
public:
    explicit FatHandle(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK))
    {
        struct statfs info {};
        // The descriptor is dropped unless fstatfs reports a FAT file system, so the FAT ioctls
        // are sent only to FAT files.
        if (fd_.Get() >= 0 && (::fstatfs(fd_.Get(), &info) != 0 || info.f_type != MSDOS_SUPER_MAGIC))
            fd_.Reset();
    }

    bool Get(uint32_t& attributes) const
    {
        return fd_.Get() >= 0 && ::ioctl(fd_.Get(), FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    }
    bool Set(uint32_t attributes) const
    {
        return fd_.Get() >= 0 && ::ioctl(fd_.Get(), FAT_IOCTL_SET_ATTRIBUTES, &attributes) == 0;
    }

private:
    Descriptor fd_;
};

} // namespace

bool AddFileAttributes(const std::string& path, unsigned attributes)
{
    const FatHandle file(path);
    uint32_t present = 0;
    // The request is masked to the hidden and system bits. For example, present 0x01 with request
    // 0x06 writes 0x07.
    return file.Get(present) && file.Set(present | (attributes & (HiddenAttribute | SystemAttribute)));
}

unsigned GetFileAttributes(const std::string& path)
{
    const FatHandle file(path);
    uint32_t present = 0;
    // A failure returns 0, the same as a file with no attributes set.
    return file.Get(present) ? present : 0;
}

} // namespace glimworth::platform

/*
 * Loads the system's zlib with dlopen and calls crc32, uncompress, compress2 and compress through
 * pointers found by dlsym. Open keeps the first handle that exports crc32; the other three
 * pointers may stay null, and each method checks its own pointer before calling. The move
 * operations hand over the handle and every pointer and null the source, so one handle is closed
 * by one object only, in Close, which the destructor and move assignment call.
 */
#include "platform/zlib_library.h"

#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace glimworth::platform {

namespace {
template <typename Fn>
Fn Lookup(void* handle, const char* name)
{
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

// zlib's upper bound of a deflated size (compressBound), computed here so
// that it does not depend on the library offering that export.
unsigned long DeflateBound(std::size_t size)
{
    // For 65536 bytes: 65536 + 16 + 4 + 0 + 13 = 65569.
    return size + (size >> 12) + (size >> 14) + (size >> 25) + 13;
}
} // namespace

ZlibLibrary ZlibLibrary::Open()
{
    ZlibLibrary library;
    for (const char* name : {"libz.so.1", "libz.so"}) {
        // RTLD_LOCAL keeps this library's symbols from resolving those of libraries loaded later.
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            continue;
        auto crc = Lookup<Crc32Fn>(handle, "crc32");
        // A library without crc32 is closed and the next name is tried; when none fits, the
        // returned object holds only null pointers.
        if (!crc) {
            dlclose(handle);
            continue;
        }
        library.handle_ = handle;
        library.crc32_ = crc;
        library.uncompress_ = Lookup<UncompressFn>(handle, "uncompress");
        library.compress2_ = Lookup<Compress2Fn>(handle, "compress2");
        library.compress_ = Lookup<CompressFn>(handle, "compress");
        break;
    }
    return library;
}

ZlibLibrary::ZlibLibrary(ZlibLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr))
    , crc32_(std::exchange(other.crc32_, nullptr))
    , uncompress_(std::exchange(other.uncompress_, nullptr))
    , compress2_(std::exchange(other.compress2_, nullptr))
    , compress_(std::exchange(other.compress_, nullptr))
{
}

ZlibLibrary& ZlibLibrary::operator=(ZlibLibrary&& other) noexcept
{
    if (this != &other) {
        // The self-check keeps a self-move from closing the very handle it would then take over;
        // otherwise the old handle is closed first so it is not leaked.
        Close();
        handle_ = std::exchange(other.handle_, nullptr);
        crc32_ = std::exchange(other.crc32_, nullptr);
        uncompress_ = std::exchange(other.uncompress_, nullptr);
        compress2_ = std::exchange(other.compress2_, nullptr);
        compress_ = std::exchange(other.compress_, nullptr);
    }
    return *this;
}

ZlibLibrary::~ZlibLibrary() { Close(); }

void ZlibLibrary::Close()
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
    crc32_ = nullptr;
    uncompress_ = nullptr;
    compress2_ = nullptr;
    compress_ = nullptr;
}

uint32_t ZlibLibrary::Crc32(std::span<const uint8_t> bytes) const
{
    if (!crc32_)
        return 0;
    unsigned long crc = 0;
    // crc32 takes an unsigned int length: feed very large inputs in parts.
    while (!bytes.empty()) {
        // For a 5 GiB input: a part of UINT_MAX bytes, then the rest, each continuing from the
        // previous crc.
        const std::size_t part = std::min<std::size_t>(bytes.size(), UINT_MAX);
        crc = crc32_(crc, bytes.data(), static_cast<unsigned int>(part));
        bytes = bytes.subspan(part);
    }
    return static_cast<uint32_t>(crc);
}

std::optional<std::size_t> ZlibLibrary::Uncompress(std::span<const uint8_t> input, std::span<uint8_t> output) const
{
    if (!uncompress_)
        return std::nullopt;
    // produced goes in as the output's capacity and comes back as the bytes written; any nonzero
    // status, including a too-small output, gives nothing.
    unsigned long produced = output.size();
    if (uncompress_(output.data(), &produced, input.data(), input.size()) != 0)
        return std::nullopt;
    return produced;
}

std::optional<std::vector<uint8_t>> ZlibLibrary::Compress(std::span<const uint8_t> input) const
{
    if (!compress2_ && !compress_)
        return std::nullopt;
    // Sized to the bound so deflate cannot run out of room, then trimmed to what was produced.
    std::vector<uint8_t> output(DeflateBound(input.size()));
    unsigned long produced = output.size();
    // Level 9 only reaches zlib through compress2; compress uses the library's default level.
    const int status = compress2_ ? compress2_(output.data(), &produced, input.data(), input.size(), 9)
                                  : compress_(output.data(), &produced, input.data(), input.size());
    if (status != 0)
        return std::nullopt;
    output.resize(produced);
    return output;
}

} // namespace glimworth::platform

#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace glimworth::platform {

// The system's zlib, opened at run time ("libz.so.1", then "libz.so"). A
// library counts only when it exports crc32; without one every call reports
// failure and callers fall back to their own means. Move-only: the library
// stays open for the object's lifetime.
class ZlibLibrary {
public:
    [[nodiscard]] static ZlibLibrary Open();
    ZlibLibrary() = default;
    ZlibLibrary(ZlibLibrary&& other) noexcept;
    ZlibLibrary& operator=(ZlibLibrary&& other) noexcept;
    ZlibLibrary(const ZlibLibrary&) = delete;
    ZlibLibrary& operator=(const ZlibLibrary&) = delete;
    ~ZlibLibrary();

    [[nodiscard]] bool Loaded() const { return crc32_ != nullptr; }
    [[nodiscard]] bool HasCompress2() const { return compress2_ != nullptr; }

    // CRC-32 of the bytes, started from 0; 0 without a library.
    [[nodiscard]] uint32_t Crc32(std::span<const uint8_t> bytes) const;
    // Inflates a whole zlib stream into output; the number of bytes produced,
    // or nothing when the library is missing or reports an error (also when
    // the output is too small for the stream).
    [[nodiscard]] std::optional<std::size_t> Uncompress(std::span<const uint8_t> input, std::span<uint8_t> output) const;
    // Deflates into a zlib stream at level 9 (compress2, else compress).
    [[nodiscard]] std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> input) const;

private:
    // zlib's uLong and uLongf are unsigned long: 64 bits on this platform.
    using Crc32Fn = unsigned long (*)(unsigned long, const unsigned char*, unsigned int);
    using UncompressFn = int (*)(unsigned char*, unsigned long*, const unsigned char*, unsigned long);
    using Compress2Fn = int (*)(unsigned char*, unsigned long*, const unsigned char*, unsigned long, int);
    using CompressFn = int (*)(unsigned char*, unsigned long*, const unsigned char*, unsigned long);

    void Close();

    void* handle_ = nullptr;
    Crc32Fn crc32_ = nullptr;
    UncompressFn uncompress_ = nullptr;
    Compress2Fn compress2_ = nullptr;
    CompressFn compress_ = nullptr;
};

} // namespace glimworth::platform

#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace glimworth {

// A file held in memory, read as icon, cursor and RIFF files store their
// fields: little-endian. Readers check every range with Contains before they
// rely on it; the reads themselves give 0 outside the bytes, so no field is
// ever read from outside the buffer.
class ByteView {
public:
    ByteView() = default;
    explicit ByteView(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint64_t size() const { return bytes_.size(); }
    std::span<const uint8_t> bytes() const { return bytes_; }

    // True when [offset, offset + length) lies inside the bytes; sums that
    // would overflow are outside too.
    bool Contains(uint64_t offset, uint64_t length) const { return offset <= size() && length <= size() - offset; }

    uint8_t Byte(uint64_t offset) const { return offset < size() ? bytes_[static_cast<std::size_t>(offset)] : 0; }
    uint16_t Word(uint64_t offset) const { return static_cast<uint16_t>(Byte(offset) | Byte(offset + 1) << 8); }
    uint32_t Dword(uint64_t offset) const
    {
        return static_cast<uint32_t>(Word(offset)) | static_cast<uint32_t>(Word(offset + 2)) << 16;
    }

    // The offset of the first byte equal to value at or after from; size()
    // when there is none. Scans for a marker byte run at the speed of memchr.
    uint64_t Find(uint8_t value, uint64_t from) const
    {
        if (from >= size())
            return size();
        const uint8_t* start = bytes_.data() + from;
        const void* found = std::memchr(start, value, static_cast<std::size_t>(size() - from));
        return found ? from + static_cast<uint64_t>(static_cast<const uint8_t*>(found) - start) : size();
    }

    // True when the bytes at offset spell the tag (a RIFF chunk tag such as "LIST").
    bool TagAt(uint64_t offset, std::string_view tag) const
    {
        if (!Contains(offset, tag.size()))
            return false;
        for (std::size_t i = 0; i < tag.size(); ++i)
            if (Byte(offset + i) != static_cast<uint8_t>(tag[i]))
                return false;
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
};

} // namespace glimworth

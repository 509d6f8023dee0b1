#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace glimworth {

// Thrown when a Photoshop file is damaged: a read past the end of the data
// it may use, or a size, count or length that cannot be right.
class PhotoshopCorrupt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the big-endian fields of a Photoshop file held in memory. Every read
// stays inside [position, limit); the limit is the file's end unless a caller
// narrows it to one channel's recorded data.
class PhotoshopStream {
public:
    explicit PhotoshopStream(const std::vector<uint8_t>& bytes) : bytes_(bytes), limit_(bytes.size()) {}

    std::size_t Size() const { return bytes_.size(); }
    std::size_t Position() const { return position_; }
    std::size_t Limit() const { return limit_; }
    std::size_t Remaining() const { return limit_ - position_; }
    bool AtEnd() const { return position_ >= limit_; }

    // Moves to an absolute position at or before the limit.
    void Seek(std::size_t position);
    void Skip(std::size_t count) { Seek(Take(count)); }
    // Narrows reading to the next count bytes; returns the old limit for RestoreLimit.
    std::size_t NarrowTo(std::size_t count);
    void RestoreLimit(std::size_t limit) { limit_ = limit; }

    uint8_t ReadPSDByte();
    // Two bytes, first byte * 256 + second (0..65535).
    uint32_t ReadPSDWord();
    // Two bytes as a signed value.
    int16_t ReadSignedWord() { return static_cast<int16_t>(ReadPSDWord()); }
    // Four bytes with the top bit of the first dropped (0..2^31 - 1).
    int32_t ReadPSDLong();
    // Copies count bytes into target.
    void ReadBytes(uint8_t* target, std::size_t count);

private:
    // Position after count more bytes; throws when that passes the limit.
    std::size_t Take(std::size_t count) const;

    const std::vector<uint8_t>& bytes_;
    std::size_t position_ = 0;
    std::size_t limit_;
};

} // namespace glimworth

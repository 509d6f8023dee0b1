/*
 * Reads big-endian values from a byte vector, bounded by a limit that NarrowTo lowers and
 * RestoreLimit raises again. Every read goes through Take, which throws PhotoshopCorrupt rather
 * than pass the limit.
 */
#include "glimworth/document/imports/photoshop_stream.h"

#include <cstring>

namespace glimworth {

std::size_t PhotoshopStream::Take(std::size_t count) const
{
    // The test is written as a subtraction so a huge count cannot overflow; it relies on position_
    // never exceeding limit_.
    if (count > limit_ - position_)
        throw PhotoshopCorrupt("read past the end of the data");
    return position_ + count;
}

void PhotoshopStream::Seek(std::size_t position)
{
    if (position > limit_)
        throw PhotoshopCorrupt("seek past the end of the data");
    position_ = position;
}

std::size_t PhotoshopStream::NarrowTo(std::size_t count)
{
    const std::size_t oldLimit = limit_;
    // The old limit is returned so the caller can hand it back to RestoreLimit.
    limit_ = Take(count);
    return oldLimit;
}

uint8_t PhotoshopStream::ReadPSDByte()
{
    const std::size_t next = Take(1);
    const uint8_t value = bytes_[position_];
    position_ = next;
    return value;
}

uint32_t PhotoshopStream::ReadPSDWord()
{
    const uint32_t high = ReadPSDByte();
    // high is read in its own statement, which keeps the two bytes in file order.
    return high * 256 + ReadPSDByte();
}

int32_t PhotoshopStream::ReadPSDLong()
{
    // The top bit is dropped, so results lie from 0 to 2^31 - 1. For example, bytes 80 00 00 05
    // give 5.
    const uint32_t high = ReadPSDWord() & 0x7FFF;
    return static_cast<int32_t>(high * 65536 + ReadPSDWord());
}

void PhotoshopStream::ReadBytes(uint8_t* target, std::size_t count)
{
    const std::size_t next = Take(count);
    // memcpy is skipped for an empty read, where target may be null.
    if (count > 0)
        std::memcpy(target, bytes_.data() + position_, count);
    position_ = next;
}

} // namespace glimworth

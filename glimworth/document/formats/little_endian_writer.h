#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace glimworth {

// Appends fields in the exact little-endian form that icon, cursor and RIFF
// files store.
inline void AppendU8(std::vector<uint8_t>& out, uint8_t value) { out.push_back(value); }

inline void AppendU16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

inline void AppendText(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

} // namespace glimworth

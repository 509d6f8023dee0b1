/*
 * Test helpers that read and write whole files as byte vectors and take little-endian 16- and
 * 32-bit fields from them, with bounds checked through vector::at.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace glimworth::test {

inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, not an error.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

// Little-endian fields of a file, read by the test on its own.
inline uint32_t U16At(const std::vector<uint8_t>& bytes, std::size_t at) { return bytes.at(at) | bytes.at(at + 1) << 8; }
inline uint32_t U32At(const std::vector<uint8_t>& bytes, std::size_t at)
{
    // Two 16-bit halves are joined, low half first: for example, bytes 0x78 0x56 0x34 0x12 give
    // 0x12345678.
    return U16At(bytes, at) | U16At(bytes, at + 2) << 16;
}

} // namespace glimworth::test

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimworth {

// Reads a whole file into memory. False when it cannot be opened or read.
[[nodiscard]] bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

} // namespace glimworth

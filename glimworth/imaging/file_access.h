#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimworth {

// File procedures of the imaging classes. Names are UTF-8 paths.

// The whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName);

// Writes the bytes to a temporary file beside the target and renames it over
// the target only once every byte is written: an existing file is never lost
// to a failed write.
[[nodiscard]] bool WriteFileReplacing(const std::string& fileName, const std::vector<uint8_t>& bytes);

} // namespace glimworth

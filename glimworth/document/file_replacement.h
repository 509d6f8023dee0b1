#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimworth {

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target only after the last byte, so a failed write leaves whatever
// file was there untouched. False when nothing was replaced.
[[nodiscard]] bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace glimworth

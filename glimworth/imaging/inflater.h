#pragma once
#include <cstdint>
#include <span>

namespace glimworth {

// The built-in decoder for zlib streams (RFC 1950 framing around RFC 1951
// deflate data), used when the compression library is missing or refuses the
// data. The two header bytes are skipped and the Adler-32 trailer is not
// checked. True when the final block ends, or when output is full and the
// stream still has more to give (the surplus is dropped); output keeps what
// was produced either way, and bytes never produced keep their old value.
// False on any malformed or truncated stream.
[[nodiscard]] bool Inflate(std::span<const uint8_t> input, std::span<uint8_t> output);

} // namespace glimworth

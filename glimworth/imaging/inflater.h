#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace glimworth {

// The built-in decoder for zlib streams (RFC 1950 framing around RFC 1951
// deflate data), used when the compression library is missing or refuses the
// data. The two header bytes are skipped and the Adler-32 trailer is not
// checked. The number of bytes produced when the final block ends, or the
// output's size when output is full and the stream still has more to give
// (the surplus is dropped); nothing on any malformed or truncated stream.
// Output keeps what was produced either way; bytes never produced keep
// their old value.
[[nodiscard]] std::optional<std::size_t> Inflate(std::span<const uint8_t> input, std::span<uint8_t> output);

} // namespace glimworth

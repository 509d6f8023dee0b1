#pragma once
#include <cstdint>
#include <span>

#include "glimworth/imaging/codec_options.h"

namespace glimworth {

class c32bppDIB;

// Turns PNG data into an image object's pixels. The chain for one load: the
// signature; the bridge (when enabled); else the own chunk walk, inflation
// through zlib (when enabled and it accepts the data) or the built-in
// inflater, unfiltering and conversion. Every length and size read from the
// data is checked before use; a broken file leaves the image without pixels.
class cPNGParser {
public:
    explicit cPNGParser(const CodecOptions& options) : options_(options) {}

    // True when the image now holds the decoded picture.
    [[nodiscard]] bool LoadStream(std::span<const uint8_t> bytes, c32bppDIB& image) const;

private:
    CodecOptions options_;
};

} // namespace glimworth

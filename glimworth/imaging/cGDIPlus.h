#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "glimworth/imaging/codec_options.h"

namespace glimworth {

class c32bppDIB;

// The bridge to the toolkit's own PNG reading and writing (Qt's image I/O),
// the image object's second codec. Holds nothing between calls.
class cGDIPlus {
public:
    explicit cGDIPlus(const CodecOptions& options) : enabled_(options.useBridge) {}

    // Whether the bridge may be used at all.
    [[nodiscard]] bool isGDIplusOk() const { return enabled_; }

    // Encodes the image as PNG into bytes (replaced on success, emptied when
    // the encoder itself fails, untouched when there is nothing to encode).
    [[nodiscard]] bool SaveToPNG(std::vector<uint8_t>& bytes, const c32bppDIB& image) const;

    // Decodes PNG bytes into the image at the picture's own size; the header's
    // size is checked against the image's MaxDimension before any pixel is
    // decoded. False leaves the image without pixels when it had to create
    // them, untouched otherwise.
    [[nodiscard]] bool LoadWithGDIplus(std::span<const uint8_t> bytes, c32bppDIB& image) const;

private:
    bool enabled_;
};

} // namespace glimworth

#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <QDateTime>

#include "glimworth/imaging/codec_options.h"
#include "glimworth/imaging/png_text_properties.h"

namespace glimworth {

class c32bppDIB;

// A property value as callers hand it over: a number, a text or a date.
using PngPropertyValue = std::variant<int64_t, std::string, QDateTime>;

// The image object's own PNG encoder, and the holder of the properties that
// shape its output. It picks the colour type from the pixels (grey or a
// palette for up to 256 distinct values, else RGB with a key colour or RGBA;
// always 8 bits per sample), filters the rows, deflates them through zlib at
// level 9 and writes the chunks.
class cPNGWriter {
public:
    // Property identifiers; each is one bit of the set of properties present.
    // 1 to 512 are the predefined keywords of PngTextProperties::Keywords.
    static constexpr int CustomText = 1024;
    static constexpr int DateTime = 2048;
    static constexpr int BackgroundColor = 4096;
    // Row filters: 0 the default (None for grey and palette images, Paeth
    // otherwise), 1 to 5 one filter for every row (None, Sub, Up, Average,
    // Paeth), 6 the best filter per row; other values act as 0.
    static constexpr int FilterMode = 8192;

    [[nodiscard]] bool SetPngProperty(int propertyId, const PngPropertyValue& value, const std::string& keyword = {});
    [[nodiscard]] bool RemovePngProperty(int propertyId, const std::string& keyword = {});
    // 4096: the colour or -1; 8192: the mode; 2048: the date (invalid when
    // not set); texts: the text, empty when not set.
    [[nodiscard]] PngPropertyValue GetPngProperty(int propertyId, const std::string& keyword = {}) const;

    // Encodes the image; false (and bytes emptied) without an image, without
    // zlib or when compression fails.
    [[nodiscard]] bool SavePNG(const c32bppDIB& image, std::vector<uint8_t>& bytes, const CodecOptions& options) const;

private:
    [[nodiscard]] bool Has(int propertyId) const { return (flags_ & propertyId) != 0; }

    int64_t filterMode_ = 0;
    int32_t backgroundColor_ = 0;
    PngTextProperties texts_;
    uint32_t flags_ = 0;
};

} // namespace glimworth

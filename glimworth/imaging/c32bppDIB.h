#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glimworth/imaging/codec_options.h"
#include "glimworth/imaging/cPNGWriter.h"

namespace glimworth {

// A 32-bit image with alpha: the one container through which the icon document
// meets the PNG codec. Colours are exchanged as RGB values (red in the low
// byte) with alpha 0..255 beside them.
//
// Colour and alpha are kept straight (not premultiplied), so a pixel set is
// the pixel read back, and PNG -> image -> PNG is exact. A fully transparent
// pixel is always all zero.
class c32bppDIB {
public:
    // Largest width or height a load accepts unless the caller sets another.
    static constexpr int DefaultMaxDimension = 32767;
    // Where the pixels came from (ImageType).
    static constexpr int NoImage = -1;
    static constexpr int BlankImage = 0;
    static constexpr int DecodedFromPng = 10;

    // Codec options from the environment (GLIMWORTH_NO_ZLIB, GLIMWORTH_NO_GDIPLUS).
    c32bppDIB() : c32bppDIB(CodecOptions::FromEnvironment()) {}
    explicit c32bppDIB(const CodecOptions& options) : options_(options) {}

    [[nodiscard]] const CodecOptions& Options() const { return options_; }
    void SetOptions(const CodecOptions& options) { options_ = options; }

    // Loads a PNG file. False when nothing was loaded; a file of 56 bytes or
    // fewer, or one that cannot be read, leaves the current image in place,
    // any other failure leaves no image.
    bool LoadPicture_File(const std::string& fileName);
    // Loads a PNG from bytes [streamStart, streamStart + streamLength) of the
    // array; a streamLength of 0 means the rest of the array. A range that
    // does not lie inside the array, or is shorter than 57 bytes, is refused
    // with the current image in place.
    bool LoadPicture_Stream(const std::vector<uint8_t>& inStream, std::size_t streamStart = 0, std::size_t streamLength = 0);

    // Loads refuse images wider or higher than this, before decoding pixels.
    void SetMaxDimension(int maxDimension) { maxDimension_ = maxDimension; }
    [[nodiscard]] int MaxDimension() const { return maxDimension_; }

    // Colour of the pixel (x, y from the top), not premultiplied unless asked
    // (then each channel is rounded from channel x alpha / 255); -1 with
    // alpha 0 outside the image.
    int32_t GetPixel(int x, int y, int32_t& alphaValue, bool asPreMultiplied = false) const;
    // Writes one pixel; alpha 0 clears it whatever the colour. A premultiplied
    // colour is turned straight (a channel above alpha counts as plain and
    // is premultiplied first). False when nothing was written (no image,
    // outside it, alpha outside 0..255).
    bool SetPixel(int x, int y, int32_t color, int32_t alphaValue, bool isPreMultiplied = false);

    // A new all-transparent image; false for a width below 1, a height of 0
    // or a size too large to hold. A negative height counts as positive.
    bool InitializeDIB(int width, int height);
    void DestroyDIB();

    // Encodes as PNG. With properties set (PngPropertySet) the own writer runs
    // first and the bridge is the fallback; without, the other way round.
    // SaveToFile_PNG replaces the file only once every byte is written;
    // asking before overwriting is the caller's business.
    bool SaveToFile_PNG(const std::string& fileName) const;
    bool SaveToStream_PNG(std::vector<uint8_t>& outStream) const;

    // Properties for the own PNG writer (identifiers in cPNGWriter). Id -1
    // drops them all; a missing value removes one property.
    bool PngPropertySet(int propertyId, const std::optional<PngPropertyValue>& propertyValue = std::nullopt, const std::string& largeBlockCaption = {});
    [[nodiscard]] PngPropertyValue PngPropertyGet(int propertyId, const std::string& largeBlockCaption = {}) const;

    // Pixel memory: rows top-down, Width() * 4 bytes each (scanWidth), every
    // pixel blue, green, red, alpha, not premultiplied. Null without an image.
    uint8_t* BitsPointer() { return pixels_.empty() ? nullptr : pixels_.data(); }
    const uint8_t* BitsPointer() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    int scanWidth() const { return width_ * 4; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasImage() const { return !pixels_.empty(); }

    // The image may hold pixels that are not fully opaque (set by every new
    // image and by SetPixel; the decoders set it from the file).
    [[nodiscard]] bool Alpha() const { return alpha_; }
    void SetAlpha(bool alpha) { alpha_ = alpha; }
    [[nodiscard]] int ImageType() const { return imageType_; }
    void SetImageType(int imageType) { imageType_ = imageType; }

    // Whether the compression library can be used by this program.
    static bool isZlibEnabled();
    // Whether this object may use the bridge.
    [[nodiscard]] bool isGDIplusEnabled() const { return options_.useBridge; }

private:
    bool EncodePng(std::vector<uint8_t>& bytes) const;
    [[nodiscard]] std::size_t Offset(int x, int y) const { return (std::size_t(y) * width_ + x) * 4; }

    CodecOptions options_;
    std::optional<cPNGWriter> pngPropertyHolder_;
    std::vector<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool alpha_ = false;
    int imageType_ = BlankImage;
    int maxDimension_ = DefaultMaxDimension;
};

} // namespace glimworth

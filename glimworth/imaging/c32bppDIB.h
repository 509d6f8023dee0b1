#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

namespace glimworth {

// A 32-bit image with alpha: the one container through which the icon document
// meets the PNG codec. Colours are exchanged as RGB values (red in the low
// byte) with alpha 0..255 beside them.
//
// Interim implementation over QImage; the codec work replaces its internals.
class c32bppDIB {
public:
    // Largest width or height a load accepts unless the caller sets another.
    static constexpr int DefaultMaxDimension = 32767;

    // Loads a PNG file. False when nothing was loaded.
    bool LoadPicture_File(const std::string& fileName);
    // Loads a PNG from bytes [streamStart, streamStart + streamLength) of the
    // array; a streamLength of 0 means the rest of the array.
    bool LoadPicture_Stream(const std::vector<uint8_t>& inStream, std::size_t streamStart = 0, std::size_t streamLength = 0);

    // Loads refuse images wider or higher than this.
    void SetMaxDimension(int maxDimension) { maxDimension_ = maxDimension; }

    // Colour of the pixel (x, y from the top), not premultiplied unless asked;
    // -1 with alpha 0 outside the image.
    int32_t GetPixel(int x, int y, int32_t& alphaValue, bool asPreMultiplied = false) const;
    // Writes one pixel; alpha 0 clears it whatever the colour. False when
    // nothing was written (no image, outside it, alpha outside 0..255).
    bool SetPixel(int x, int y, int32_t color, int32_t alphaValue, bool isPreMultiplied = false);

    // A new all-transparent image; false for a width below 1 or a height of 0.
    bool InitializeDIB(int width, int height);
    void DestroyDIB();

    // Encodes as PNG. SaveToFile_PNG replaces the file only once every byte is
    // written; asking before overwriting is the caller's business.
    bool SaveToFile_PNG(const std::string& fileName) const;
    bool SaveToStream_PNG(std::vector<uint8_t>& outStream) const;

    // Pixel memory: rows top-down, Width() * 4 bytes each (scanWidth), every
    // pixel blue, green, red, alpha, not premultiplied. Null without an image.
    uint8_t* BitsPointer() { return image_.isNull() ? nullptr : image_.bits(); }
    const uint8_t* BitsPointer() const { return image_.isNull() ? nullptr : image_.constBits(); }
    int scanWidth() const { return Width() * 4; }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool HasImage() const { return !image_.isNull(); }

    // Whether the compression library can be used.
    static bool isZlibEnabled();

private:
    QImage image_; // straight (not premultiplied) ARGB
    int maxDimension_ = DefaultMaxDimension;
};

} // namespace glimworth

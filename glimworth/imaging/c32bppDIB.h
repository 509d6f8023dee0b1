#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QImage>
#include <QRegion>

#include "glimworth/imaging/codec_options.h"
#include "glimworth/imaging/cPNGWriter.h"

class QMimeData;
class QPainter;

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
    static constexpr int CheckerBoard = 64;

    // Codec options from the environment (GLIMWORTH_NO_ZLIB, GLIMWORTH_NO_GDIPLUS).
    c32bppDIB() : c32bppDIB(CodecOptions::FromEnvironment()) {}
    explicit c32bppDIB(const CodecOptions& options) : options_(options), highQualityInterpolation_(options.useBridge) {}

    [[nodiscard]] const CodecOptions& Options() const { return options_; }
    void SetOptions(const CodecOptions& options) { options_ = options; }

    // Loads a PNG file. False when nothing was loaded; a file of 56 bytes or
    // fewer, or one that cannot be read, leaves the current image in place,
    // any other failure leaves no image.
    // With saveFormat the encoded bytes are kept beside a loaded image.
    bool LoadPicture_File(const std::string& fileName, bool saveFormat = false);
    // Loads a PNG from bytes [streamStart, streamStart + streamLength) of the
    // array; a streamLength of 0 means the rest of the array. A range that
    // does not lie inside the array, or is shorter than 57 bytes, is refused
    // with the current image in place.
    bool LoadPicture_Stream(const std::vector<uint8_t>& inStream, std::size_t streamStart = 0, std::size_t streamLength = 0, bool saveFormat = false);
    // The same for bytes held elsewhere, without copying them first.
    bool LoadPicture_Stream(std::span<const uint8_t> bytes, bool saveFormat = false);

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
    // After writing it directly, ClearTransparentPixels keeps the rule that a
    // fully transparent pixel is all zero.
    uint8_t* BitsPointer() { return pixels_.empty() ? nullptr : pixels_.data(); }
    void ClearTransparentPixels();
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

    // The image as a Qt image (a copy, straight ARGB), and back: any Qt image
    // becomes this image's pixels (Alpha from whether it has an alpha channel).
    [[nodiscard]] QImage ToQImage() const;
    bool FromQImage(const QImage& image);

    // ---- Further members: other sources, pixel transfer, drawing, scaling
    // and simple effects. Rectangles with a width or height of 0 reach to the
    // image's edge.

    // The bytes kept by a load with saveFormat; false when there are none.
    bool GetOrginalFormat(std::vector<uint8_t>& outStream) const;
    // Decodes the kept bytes again (keeping them).
    bool LoadPicture_FromOrignalFormat();
    // Loads a PNG from the program's resources, ":/<section>/<name>".
    bool LoadPicture_Resource(const std::string& resIndex, const std::string& resSection);

    struct PixelLayout {
        bool bgrOrder = true;      // else red, green, blue
        bool fourBytes = true;     // alpha as the fourth byte, else 3 bytes per pixel
        bool wordAligned = false;  // rows padded to 4 bytes
        bool bottomUp = false;     // first row in the array is the bottom one
        bool premultiplied = false; // colour channels times alpha / 255
    };
    // Copies a rectangle into a new array in the given layout.
    bool GetDIBbits(std::vector<uint8_t>& outStream, const PixelLayout& layout, int x = 0, int y = 0, int width = 0, int height = 0) const;
    // Writes pixels given in the layout into a rectangle; false when the
    // array is too short or the rectangle leaves the image.
    bool SetDIBbits(const std::vector<uint8_t>& inStream, const PixelLayout& layout, int dstX = 0, int dstY = 0, int dstWidth = 0, int dstHeight = 0);
    // The alpha byte of every pixel of a rectangle.
    bool GetAlphaMask(std::vector<uint8_t>& outStream, bool wordAligned, bool bottomUp, int x = 0, int y = 0, int width = 0, int height = 0) const;
    // Style 0: every pixel that is not fully transparent; 1: the fully opaque
    // ones; 2: the bounding rectangle of style 0. Moved by the offsets; empty
    // without an image or for another style.
    [[nodiscard]] QRegion CreateRegion(int style, int xOffset = 0, int yOffset = 0) const;

    // The size at which the image fits a box: mode 0 the largest with the
    // aspect kept, 1 the same but never enlarged, 2 the box, else the image's.
    void ScaleImage(int destWidth, int destHeight, int& newWidth, int& newHeight, int scaleMode) const;
    // Copies into another object, scaled to a new size (0 keeps a side); a
    // negative side mirrors along that axis. Options, Alpha and ImageType go
    // along; the kept bytes only on request.
    void CopyImageTo(c32bppDIB& target, int newWidth = 0, int newHeight = 0, bool copyOriginalFormat = false) const;
    bool Resize(int newWidth, int newHeight);
    // The smallest rectangle holding every pixel with alpha above 0, trimming
    // only the sides in `method` (1 left, 2 top, 4 right, 8 bottom; 0 all);
    // with updateDIB the image becomes that part. False for an image without
    // Alpha or without any visible pixel.
    bool TrimImage(bool updateDIB, int method, int& x, int& y, int& width, int& height);
    // Flips across the horizontal axis (top and bottom change places) and/or
    // the vertical one (left and right).
    bool MirrorImage(bool mirrorAxisX, bool mirrorAxisY);

    void EraseDIB();
    // Squares of checkerSize in the two colours, every pixel opaque.
    bool CreateCheckerBoard(int checkerSize, int32_t firstColor, int32_t secondColor);
    // 0 the average of the channels, 1 ITU-R BT.601 weights, 2 BT.709 weights.
    bool MakeGrayScale(int formula);
    bool MakeImageInverse();
    // Fully opaque pixels of exactly this colour become fully transparent.
    bool MakeTransparent(int32_t transparentColor);
    // A new image 2 x blurDepth (0..10) larger holding the alpha silhouette
    // in the colour, blurred by blurDepth.
    [[nodiscard]] c32bppDIB CreateDropShadow(int blurDepth, int32_t color) const;

    // Draws a source rectangle stretched into the destination rectangle with
    // an opacity in percent, optionally in grey.
    bool Render(QPainter& painter, int destX, int destY, int destWidth = 0, int destHeight = 0, int srcX = 0, int srcY = 0, int srcWidth = 0, int srcHeight = 0, int opacity = 100, bool grayScale = false) const;
    // Draws the image turned by angle degrees about its top-left corner, or
    // about a centre point.
    bool RotateAtTopLeft(QPainter& painter, double angle, int topX, int topY, int destWidth = 0, int destHeight = 0, int opacity = 100) const;
    bool RotateAtCenterPoint(QPainter& painter, double angle, int centerPointX, int centerPointY, int destWidth = 0, int destHeight = 0, int opacity = 100) const;
    bool RenderDropShadow_JIT(QPainter& painter, int x, int y, int blurDepth, int32_t color, int opacity) const;

    // The image as an uncompressed BMP: 32 bits per pixel (straight alpha)
    // when Alpha, else 24. The file is replaced only by a complete write.
    bool SaveToFile(const std::string& fileName) const;
    bool SaveToStream(std::vector<uint8_t>& outStream) const;

    [[nodiscard]] bool HighQualityInterpolation() const { return highQualityInterpolation_; }
    void SetHighQualityInterpolation(bool value) { highQualityInterpolation_ = value; }

    // Local file names carried by dropped or pasted data (the clipboard needs
    // a running application).
    [[nodiscard]] static std::vector<std::string> GetDroppedFileNames(const QMimeData& data);
    static int GetPastedFileNames(std::vector<std::string>& listOfFiles);

private:
    bool EncodePng(std::vector<uint8_t>& bytes) const;
    bool LoadAndKeep(std::span<const uint8_t> bytes, bool saveFormat);
    // The rectangle a member works on, or nothing when it leaves the image.
    [[nodiscard]] std::optional<QRect> Area(int x, int y, int width, int height) const;
    [[nodiscard]] std::size_t Offset(int x, int y) const { return (std::size_t(y) * width_ + x) * 4; }

    CodecOptions options_;
    std::optional<cPNGWriter> pngPropertyHolder_;
    std::vector<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool alpha_ = false;
    int imageType_ = BlankImage;
    int maxDimension_ = DefaultMaxDimension;
    bool highQualityInterpolation_;
    std::vector<uint8_t> originalFormatBytes_;
};

} // namespace glimworth

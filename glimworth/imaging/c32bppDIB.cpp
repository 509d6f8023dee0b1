/*
 * Holds a straight BGRA pixel array with its size and alpha flag, and moves it to and from PNG
 * bytes, files and Qt images. Loading goes through LoadAndKeep into the own PNG parser, which
 * fills this object. Saving goes through EncodePng, which tries the own writer and the Qt-based
 * bridge in an order set by whether PNG properties are held. InitializeDIB sizes the array before
 * pixels are written, and ClearTransparentPixels restores the all-zero rule after a bulk copy.
 */
#include "glimworth/imaging/c32bppDIB.h"

#include <cstdlib>
#include <cstring>

#include "glimworth/imaging/cGDIPlus.h"
#include "glimworth/imaging/cPNGParser.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/imaging/zlib_binding.h"

namespace glimworth {

namespace {
// Shorter data cannot hold a signature, a header and an image chunk.
constexpr std::size_t MinPngBytes = 57;
// Pixel memory stays addressable with 32-bit offsets.
constexpr uint64_t MaxPixelBytes = 0x7FFFFFFFu;
} // namespace

bool c32bppDIB::LoadAndKeep(std::span<const uint8_t> bytes, bool saveFormat)
{
    // Cleared before decoding so bytes of an earlier image are not kept beside a newly loaded one;
    // they are kept again only after a successful load.
    originalFormatBytes_.clear();
    if (!cPNGParser(options_).LoadStream(bytes, *this))
        return false;
    if (saveFormat)
        originalFormatBytes_.assign(bytes.begin(), bytes.end());
    return true;
}

bool c32bppDIB::LoadPicture_File(const std::string& fileName, bool saveFormat)
{
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(fileName);
    // An unreadable file or one under 57 bytes returns before the parser runs, so the current
    // image stays.
    if (!bytes || bytes->size() < MinPngBytes)
        return false;
    return LoadAndKeep(*bytes, saveFormat);
}

bool c32bppDIB::LoadPicture_Stream(const std::vector<uint8_t>& inStream, std::size_t streamStart, std::size_t streamLength, bool saveFormat)
{
    // Checking the start first keeps the unsigned subtraction below from wrapping. Example: 100
    // bytes, start 40, length 0 gives bytes 40..99.
    if (streamStart > inStream.size())
        return false;
    if (streamLength == 0)
        streamLength = inStream.size() - streamStart;
    if (streamLength > inStream.size() - streamStart)
        return false;
    return LoadPicture_Stream(std::span(inStream).subspan(streamStart, streamLength), saveFormat);
}

bool c32bppDIB::LoadPicture_Stream(std::span<const uint8_t> bytes, bool saveFormat)
{
    if (bytes.size() < MinPngBytes)
        return false;
    return LoadAndKeep(bytes, saveFormat);
}

int32_t c32bppDIB::GetPixel(int x, int y, int32_t& alphaValue, bool asPreMultiplied) const
{
    alphaValue = 0;
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return -1;
    const uint8_t* pixel = pixels_.data() + Offset(x, y);
    alphaValue = pixel[3];
    int blue = pixel[0], green = pixel[1], red = pixel[2];
    // Example: channel 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Alpha 255 is skipped
    // since it would change nothing.
    if (asPreMultiplied && alphaValue < 255) {
        auto premultiply = [a = alphaValue](int channel) { return (channel * a + 127) / 255; };
        red = premultiply(red);
        green = premultiply(green);
        blue = premultiply(blue);
    }
    // Memory holds blue, green, red in that order; the result packs red into the low byte.
    return red + green * 256 + blue * 65536;
}

bool c32bppDIB::SetPixel(int x, int y, int32_t color, int32_t alphaValue, bool isPreMultiplied)
{
    if (pixels_.empty() || alphaValue < 0 || alphaValue > 255 || x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    uint8_t* pixel = pixels_.data() + Offset(x, y);
    // Any alpha below 255 marks the image as possibly translucent; nothing here turns the flag
    // off.
    if (alphaValue != 255)
        alpha_ = true;
    if (alphaValue == 0) {
        pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
        return true;
    }
    int red = color & 255, green = (color >> 8) & 255, blue = (color >> 16) & 255;
    if (isPreMultiplied && alphaValue < 255) {
        // Rounding both ways makes GetPixel(asPreMultiplied) give the value back.
        auto straighten = [a = alphaValue](int channel) {
            // Example: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128, and GetPixel
            // premultiplies that back to 64. A channel above alpha cannot be premultiplied, so it
            // is scaled down first.
            if (channel > a)
                channel = channel * a / 255;
            return std::min(255, (channel * 255 + a / 2) / a);
        };
        red = straighten(red);
        green = straighten(green);
        blue = straighten(blue);
    }
    pixel[0] = static_cast<uint8_t>(blue);
    pixel[1] = static_cast<uint8_t>(green);
    pixel[2] = static_cast<uint8_t>(red);
    pixel[3] = static_cast<uint8_t>(alphaValue);
    return true;
}

bool c32bppDIB::InitializeDIB(int width, int height)
{
    DestroyDIB();
    if (width < 1 || height == 0)
        return false;
    const int rows = std::abs(height);
    // Computed in 64 bits so the product cannot overflow; 32767 x 32767 x 4 = 4,294,705,156 bytes
    // exceeds the limit and is refused.
    if (uint64_t(width) * uint64_t(rows) * 4 > MaxPixelBytes)
        return false;
    pixels_.assign(std::size_t(width) * rows * 4, 0);
    width_ = width;
    height_ = rows;
    alpha_ = true;
    imageType_ = BlankImage;
    return true;
}

void c32bppDIB::DestroyDIB()
{
    originalFormatBytes_.clear();
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
    alpha_ = false;
    imageType_ = NoImage;
}

bool c32bppDIB::EncodePng(std::vector<uint8_t>& bytes) const
{
    const cGDIPlus bridge(options_);
    // With properties held, the writer that holds them runs first; the bridge follows only when it
    // fails.
    if (pngPropertyHolder_)
        return pngPropertyHolder_->SavePNG(*this, bytes, options_) || bridge.SaveToPNG(bytes, *this);
    return bridge.SaveToPNG(bytes, *this) || cPNGWriter().SavePNG(*this, bytes, options_);
}

bool c32bppDIB::SaveToFile_PNG(const std::string& fileName) const
{
    if (fileName.empty() || !HasImage())
        return false;
    std::vector<uint8_t> bytes;
    return EncodePng(bytes) && WriteFileReplacing(fileName, bytes);
}

bool c32bppDIB::SaveToStream_PNG(std::vector<uint8_t>& outStream) const
{
    if (!HasImage())
        return false;
    std::vector<uint8_t> bytes;
    if (!EncodePng(bytes))
        return false;
    // outStream keeps its old contents on any failure.
    outStream = std::move(bytes);
    return true;
}

bool c32bppDIB::PngPropertySet(int propertyId, const std::optional<PngPropertyValue>& propertyValue, const std::string& largeBlockCaption)
{
    if (propertyId == -1) {
        pngPropertyHolder_.reset();
        return true;
    }
    if (propertyValue) {
        if (!pngPropertyHolder_)
            pngPropertyHolder_.emplace();
        return pngPropertyHolder_->SetPngProperty(propertyId, *propertyValue, largeBlockCaption);
    }
    return pngPropertyHolder_ && pngPropertyHolder_->RemovePngProperty(propertyId, largeBlockCaption);
}

PngPropertyValue c32bppDIB::PngPropertyGet(int propertyId, const std::string& largeBlockCaption) const
{
    // Without held properties the answer comes from a default-constructed writer.
    return (pngPropertyHolder_ ? *pngPropertyHolder_ : cPNGWriter()).GetPngProperty(propertyId, largeBlockCaption);
}

QImage c32bppDIB::ToQImage() const
{
    if (!HasImage())
        return {};
    // The wrapping QImage only borrows pixels_; copy() gives the result its own memory so it
    // outlives this object's array.
    return QImage(pixels_.data(), width_, height_, scanWidth(), QImage::Format_ARGB32).copy();
}

bool c32bppDIB::FromQImage(const QImage& source)
{
    if (source.isNull() || !InitializeDIB(source.width(), source.height()))
        return false;
    // Converting to non-premultiplied ARGB32 gives rows in this object's layout, so each row is
    // copied with memcpy.
    const QImage straight = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height_; ++y)
        std::memcpy(pixels_.data() + Offset(0, y), straight.constScanLine(y), scanWidth());
    // A source can carry colour in pixels of alpha 0; clearing restores the all-zero rule.
    ClearTransparentPixels();
    // Set after InitializeDIB, which turned alpha_ on for every new image.
    alpha_ = source.hasAlphaChannel();
    return true;
}

void c32bppDIB::ClearTransparentPixels()
{
    // Eight pixels at a time through a local copy and without a branch, which
    // the compiler turns into a few wide instructions.
    constexpr std::size_t Pixels = 8;
    // The mask is all ones when bits 24..31 are nonzero and zero otherwise, so the pixel is kept
    // or cleared without a branch.
    const auto clear = [](uint32_t& pixel) { pixel &= 0u - static_cast<uint32_t>((pixel >> 24) != 0); };
    std::size_t at = 0;
    for (; at + 4 * Pixels <= pixels_.size(); at += 4 * Pixels) {
        uint32_t group[Pixels];
        std::memcpy(group, &pixels_[at], sizeof group);
        for (uint32_t& pixel : group)
            clear(pixel);
        std::memcpy(&pixels_[at], group, sizeof group);
    }
    // The tail: a 10-pixel image goes through one group of 8, then 2 pixels here.
    for (; at < pixels_.size(); at += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, &pixels_[at], 4);
        clear(pixel);
        std::memcpy(&pixels_[at], &pixel, 4);
    }
}

// Reads the environment afresh at each call, not any object's options.
bool c32bppDIB::isZlibEnabled() { return FindZlib(CodecOptions::FromEnvironment()).Loaded(); }

} // namespace glimworth

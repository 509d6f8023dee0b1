#include "glimworth/imaging/cPNGParser.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/imaging/cGDIPlus.h"
#include "glimworth/imaging/inflater.h"
#include "glimworth/imaging/png_format.h"
#include "glimworth/imaging/png_image_data.h"
#include "glimworth/imaging/zlib_binding.h"

namespace glimworth {

namespace {

// An image is refused when width x height x 32 passes 2^31 - 1: at most
// 64 Mi pixels, 256 MiB of pixel memory.
constexpr uint64_t MaxPixels = MaxPngLength / 32;

struct ParsedPng {
    std::optional<PngHeader> header;
    PngColors colors;
    std::vector<uint8_t> imageData; // the IDAT chunks joined
};

class ChunkWalk {
public:
    ChunkWalk(std::span<const uint8_t> bytes, const platform::ZlibLibrary& zlib, int maxDimension)
        : bytes_(bytes), zlib_(zlib), maxDimension_(maxDimension)
    {
    }

    // The chunks up to IEND (or the end of the data), or nothing on an error.
    std::optional<ParsedPng> Run()
    {
        ParsedPng png;
        std::size_t at = PngSignature.size();
        for (;;) {
            if (bytes_.size() - at < 12) // every chunk until IEND must be whole
                return std::nullopt;
            const uint32_t length = ReadBigEndian32(&bytes_[at]);
            const uint32_t type = ReadBigEndian32(&bytes_[at + 4]);
            if (length > MaxPngLength || bytes_.size() - at - 8 < std::size_t{length} + 4)
                return std::nullopt;
            const std::span<const uint8_t> typeAndData = bytes_.subspan(at + 4, std::size_t{length} + 4);
            const std::span<const uint8_t> data = typeAndData.subspan(4);
            const uint32_t storedCrc = ReadBigEndian32(&bytes_[at + 8 + length]);
            at += std::size_t{length} + 12;
            if (type == ChunkType("IEND"))
                return png;
            if (length == 0)
                continue;
            // Without zlib no checksum is tested; a stored 0 is never tested.
            const bool crcFails = zlib_.Loaded() && storedCrc != 0 && (zlib_.Crc32(typeAndData) != storedCrc);
            if (type == ChunkType("IHDR")) {
                if (crcFails || !(png.header = ReadHeader(data)))
                    return std::nullopt;
            } else if (type == ChunkType("PLTE")) {
                if (png.header && (png.header->colorType == Grey || png.header->colorType == GreyAlpha))
                    continue; // grey images take no palette
                if (crcFails || length % 3 != 0)
                    return std::nullopt;
                png.colors.palette.assign(data.begin(), data.begin() + std::min<std::size_t>(length, 256 * 3));
            } else if (type == ChunkType("tRNS")) {
                if (!crcFails) // a damaged transparency is dropped, not fatal
                    png.colors.transparency.assign(data.begin(), data.begin() + std::min<std::size_t>(length, 256));
            } else if (type == ChunkType("IDAT")) {
                if (crcFails)
                    return std::nullopt;
                png.imageData.insert(png.imageData.end(), data.begin(), data.end());
            }
        }
    }

private:
    std::optional<PngHeader> ReadHeader(std::span<const uint8_t> data) const
    {
        if (data.size() < 13)
            return std::nullopt;
        PngHeader header;
        header.width = ReadBigEndian32(&data[0]);
        header.height = ReadBigEndian32(&data[4]);
        header.bitDepth = data[8];
        header.colorType = data[9];
        header.interlace = data[12];
        const auto limit = static_cast<uint32_t>(std::max(maxDimension_, 0));
        if (header.width < 1 || header.height < 1 || header.width > limit || header.height > limit)
            return std::nullopt;
        if (data[10] != 0 || data[11] != 0 || header.interlace > 1 || !header.IsValidCombination())
            return std::nullopt;
        if (uint64_t{header.width} * header.height > MaxPixels)
            return std::nullopt;
        return header;
    }

    std::span<const uint8_t> bytes_;
    const platform::ZlibLibrary& zlib_;
    int maxDimension_;
};

// Deflate turns one byte into at most 1032: two one-bit codes, a length of
// 258 and a distance, are the shortest way to say the most.
constexpr uint64_t MaxDeflateRatio = 1032;

// Whether the image data present could inflate to the rows the header in the
// first chunk announces. Judged on the chunk lengths alone, before either
// decoder allocates the picture, so that a short file promising a large one
// costs nothing. A file without such a header is left to the decoders.
bool DataCouldFillHeader(std::span<const uint8_t> bytes)
{
    constexpr std::size_t HeaderData = 13;
    std::size_t at = PngSignature.size();
    if (bytes.size() - at < 8 + HeaderData || ReadBigEndian32(&bytes[at + 4]) != ChunkType("IHDR") ||
        ReadBigEndian32(&bytes[at]) < HeaderData)
        return true;
    PngHeader header;
    header.width = ReadBigEndian32(&bytes[at + 8]);
    header.height = ReadBigEndian32(&bytes[at + 12]);
    header.bitDepth = bytes[at + 16];
    header.colorType = bytes[at + 17];
    header.interlace = bytes[at + 20] != 0;
    if (!header.IsValidCombination())
        return true;
    if (uint64_t{header.width} * header.height > MaxPixels)
        return false;
    uint64_t imageData = 0;
    for (at += 12 + ReadBigEndian32(&bytes[at]); at <= bytes.size() && bytes.size() - at >= 8;) {
        const uint64_t length = ReadBigEndian32(&bytes[at]);
        const uint32_t type = ReadBigEndian32(&bytes[at + 4]);
        const uint64_t present = std::min<uint64_t>(length, bytes.size() - at - 8);
        if (type == ChunkType("IDAT"))
            imageData += present;
        if (type == ChunkType("IEND") || present < length)
            break;
        at += 12 + length;
    }
    return ExpectedDataSize(header) <= imageData * MaxDeflateRatio;
}

// Zlib first; when it is missing or refuses the data, the built-in inflater
// starts again on a clean buffer of the size the header asks for. Data that
// ends before every row is complete is refused; surplus data is ignored.
std::optional<std::vector<uint8_t>> InflateImageData(const ParsedPng& png, const platform::ZlibLibrary& zlib)
{
    std::vector<uint8_t> inflated(ExpectedDataSize(*png.header), 0);
    if (zlib.Uncompress(png.imageData, inflated) == inflated.size())
        return inflated;
    std::fill(inflated.begin(), inflated.end(), 0);
    if (Inflate(png.imageData, inflated) == inflated.size())
        return inflated;
    return std::nullopt;
}

} // namespace

bool cPNGParser::LoadStream(std::span<const uint8_t> bytes, c32bppDIB& image) const
{
    image.DestroyDIB();
    if (bytes.size() < PngSignature.size() || !std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin()))
        return false;
    if (!DataCouldFillHeader(bytes))
        return false;
    if (cGDIPlus(options_).LoadWithGDIplus(bytes, image))
        return true;
    image.DestroyDIB();

    const platform::ZlibLibrary zlib = FindZlib(options_);
    const std::optional<ParsedPng> png = ChunkWalk(bytes, zlib, image.MaxDimension()).Run();
    if (!png || !png->header || png->imageData.empty())
        return false;
    std::optional<std::vector<uint8_t>> inflated = InflateImageData(*png, zlib);
    if (!inflated || !image.InitializeDIB(static_cast<int>(png->header->width), static_cast<int>(png->header->height)))
        return false;
    if (!DecodeImageData(*png->header, png->colors, *inflated, image.BitsPointer())) {
        image.DestroyDIB();
        return false;
    }
    const uint8_t type = png->header->colorType;
    const bool keyed = (type == Palette && !png->colors.transparency.empty()) || (type == Grey && png->colors.transparency.size() >= 2) || (type == Truecolour && png->colors.transparency.size() >= 6);
    image.SetAlpha(type == GreyAlpha || type == TruecolourAlpha || keyed);
    image.SetImageType(c32bppDIB::DecodedFromPng);
    return true;
}

} // namespace glimworth

#include "png_test_files.h"

#include <sstream>

#include "platform/zlib_library.h"

namespace glimworth::test {

namespace {
void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}
} // namespace

PngBuilder::PngBuilder() : bytes_{137, 80, 78, 71, 13, 10, 26, 10} {}

PngBuilder& PngBuilder::Chunk(const std::string& type, const std::vector<uint8_t>& data)
{
    AppendBigEndian(bytes_, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typeAndData(type.begin(), type.end());
    typeAndData.insert(typeAndData.end(), data.begin(), data.end());
    bytes_.insert(bytes_.end(), typeAndData.begin(), typeAndData.end());
    AppendBigEndian(bytes_, platform::ZlibLibrary::Open().Crc32(typeAndData));
    return *this;
}

PngBuilder& PngBuilder::BadCrcChunk(const std::string& type, const std::vector<uint8_t>& data)
{
    Chunk(type, data);
    bytes_.back() ^= 0xFF;
    return *this;
}

PngBuilder& PngBuilder::Header(uint32_t width, uint32_t height, uint8_t depth, uint8_t colorType, uint8_t interlace)
{
    std::vector<uint8_t> data;
    AppendBigEndian(data, width);
    AppendBigEndian(data, height);
    data.insert(data.end(), {depth, colorType, 0, 0, interlace});
    return Chunk("IHDR", data);
}

PngBuilder& PngBuilder::ImageData(const std::vector<uint8_t>& filteredRows)
{
    return Chunk("IDAT", *platform::ZlibLibrary::Open().Compress(filteredRows));
}

std::vector<PngChunk> ChunksOf(const std::vector<uint8_t>& png)
{
    std::vector<PngChunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        if (at + 12 + length > png.size())
            break;
        chunks.push_back({std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8),
                          std::vector<uint8_t>(png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at + 8 + length))});
        at += 12 + length;
    }
    return chunks;
}

std::string PixelDifference(const c32bppDIB& image, const PeerImage& peer)
{
    std::ostringstream out;
    if (image.Width() != peer.width || image.Height() != peer.height) {
        out << "size " << image.Width() << "x" << image.Height() << " instead of " << peer.width << "x" << peer.height;
        return out.str();
    }
    for (int y = 0; y < peer.height; ++y)
        for (int x = 0; x < peer.width; ++x) {
            const uint8_t* p = &peer.rgba[(std::size_t(y) * peer.width + x) * 4];
            int32_t alpha;
            const int32_t colour = image.GetPixel(x, y, alpha);
            const int32_t expected = p[0] | p[1] << 8 | p[2] << 16;
            if (alpha != p[3] || (alpha != 0 && colour != expected)) {
                out << "pixel " << x << "," << y << ": " << std::hex << colour << "/" << alpha << " instead of " << expected << "/" << int(p[3]);
                return out.str();
            }
        }
    return {};
}

} // namespace glimworth::test

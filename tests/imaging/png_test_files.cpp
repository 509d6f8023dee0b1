/*
 * Test helpers for PNG: they build PNG byte streams chunk by chunk, split stored PNG data back
 * into chunks, and hand files to outside programs (a Python script with Pillow, ImageMagick's
 * convert and identify, pngcheck) through RunPeer, turning the results into booleans or RGBA
 * images. PixelDifference then compares an image object with one such RGBA image. PngBuilder keeps
 * one growing byte vector: the constructor puts the signature first and each call appends one
 * complete chunk, so a test calls Header, then data chunks, then End, in file order.
 */
#include "png_test_files.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "glimworth/imaging/png_format.h"
#include "platform/zlib_library.h"

namespace glimworth::test {

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    // Goes through TempFolder::Read and copies the returned string's characters byte for byte.
    const std::string content = TempFolder::Read(path);
    return {content.begin(), content.end()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The stream is a temporary, so the bytes are flushed and the file closed when this statement
    // ends; binary mode keeps line-end bytes unchanged.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool RunPngPeerScript(const std::string& script, const std::vector<std::string>& arguments)
{
    // The script's path comes first, under the source tree's peers folder, so the interpreter runs
    // it with the given arguments after it.
    std::vector<std::string> all{std::string(GLIMWORTH_SOURCE_DIR) + "/tests/imaging/peers/" + script};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunPeer(PythonWithPillow, all).Succeeded();
}

std::vector<RgbaImage> DecodeWithImageMagick(const std::vector<std::string>& paths, const TempFolder& work)
{
    std::vector<RgbaImage> images(paths.size());
    std::vector<std::string> arguments = paths;
    // +adjoin with %d in the target makes convert write one raw 8-bit RGBA file per image,
    // peer_0.rgba, peer_1.rgba and so on; the loop below pairs file i with path i.
    arguments.insert(arguments.end(), {"-depth", "8", "+adjoin", "rgba:" + work.File("peer_%d.rgba")});
    if (!RunPeer(ImageMagickConvert, arguments).Succeeded())
        return images;
    // Raw RGBA carries no size, so identify prints width and height, one line per file, read in
    // order below.
    std::vector<std::string> identify{"-format", "%w %h\\n"};
    identify.insert(identify.end(), paths.begin(), paths.end());
    const PeerResult sizes = RunPeer("/usr/bin/identify", identify);
    std::istringstream in(sizes.Output);
    for (std::size_t i = 0; i < images.size(); ++i) {
        RgbaImage image;
        in >> image.Width >> image.Height;
        image.Pixels = ReadBytes(work.File("peer_" + std::to_string(i) + ".rgba"));
        // An image is kept only when both numbers were read and the file holds exactly width ×
        // height × 4 bytes, e.g. 24 for 3 × 2; once the size stream fails, every later entry stays
        // empty too.
        if (in && image.Pixels.size() == static_cast<std::size_t>(image.Width) * image.Height * 4)
            images[i] = std::move(image);
    }
    return images;
}

bool PngcheckAccepts(const std::vector<std::string>& paths)
{
    // -q keeps pngcheck quiet; the result rests only on whether the single run over all files
    // succeeded.
    std::vector<std::string> arguments{"-q"};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    return RunPeer("/usr/bin/pngcheck", arguments).Succeeded();
}

// The eight-byte PNG signature comes first, so the first chunk lands at offset 8, where ChunksOf
// starts reading.
PngBuilder::PngBuilder() : bytes_{137, 80, 78, 71, 13, 10, 26, 10} {}

PngBuilder& PngBuilder::Chunk(const std::string& type, const std::vector<uint8_t>& data)
{
    // The length field counts the data alone, not the type or checksum around it.
    AppendBigEndian32(bytes_, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typeAndData(type.begin(), type.end());
    typeAndData.insert(typeAndData.end(), data.begin(), data.end());
    bytes_.insert(bytes_.end(), typeAndData.begin(), typeAndData.end());
    // PNG's CRC-32 covers type and data but not the length, hence the separate typeAndData buffer.
    AppendBigEndian32(bytes_, platform::ZlibLibrary::Open().Crc32(typeAndData));
    return *this;
}

PngBuilder& PngBuilder::BadCrcChunk(const std::string& type, const std::vector<uint8_t>& data)
{
    Chunk(type, data);
    // Flipping every bit of the last byte, the checksum's low-order byte, guarantees a mismatch
    // while length, type and data stay intact.
    bytes_.back() ^= 0xFF;
    return *this;
}

PngBuilder& PngBuilder::Header(uint32_t width, uint32_t height, uint8_t depth, uint8_t colorType, uint8_t interlace)
{
    std::vector<uint8_t> data;
    AppendBigEndian32(data, width);
    AppendBigEndian32(data, height);
    // Compression method and filter method are written as 0; depth, colour type and interlace pass
    // through without checks.
    data.insert(data.end(), {depth, colorType, 0, 0, interlace});
    return Chunk("IHDR", data);
}

PngBuilder& PngBuilder::ImageData(const std::vector<uint8_t>& filteredRows)
{
    // The whole input becomes one zlib stream in a single IDAT, so rows must already carry their
    // filter-type bytes; Compress's result is dereferenced, so it must succeed.
    return Chunk("IDAT", *platform::ZlibLibrary::Open().Compress(filteredRows));
}

std::vector<PngChunk> ChunksOf(const std::vector<uint8_t>& png)
{
    std::vector<PngChunk> chunks;
    // Each chunk needs 12 bytes besides its data (length, type, checksum), e.g. an IEND occupies
    // exactly 12; checksums are not verified.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
        // A declared length running past the end stops the scan; chunks before it are still
        // returned.
        if (at + 12 + length > png.size())
            break;
        chunks.push_back({std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8),
                          std::vector<uint8_t>(png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at + 8 + length))});
        at += 12 + length;
    }
    return chunks;
}

std::string PixelDifference(const c32bppDIB& image, const RgbaImage& peer)
{
    std::ostringstream out;
    if (image.Width() != peer.Width || image.Height() != peer.Height) {
        out << "size " << image.Width() << "x" << image.Height() << " instead of " << peer.Width << "x" << peer.Height;
        return out.str();
    }
    for (int y = 0; y < peer.Height; ++y)
        for (int x = 0; x < peer.Width; ++x) {
            const uint8_t* p = &peer.Pixels[(std::size_t(y) * peer.Width + x) * 4];
            int32_t alpha;
            const int32_t colour = image.GetPixel(x, y, alpha);
            const int32_t expected = p[0] | p[1] << 8 | p[2] << 16;
            // Alpha must match exactly, while colour is compared only where alpha is non-zero;
            // only the first differing pixel, row by row, is reported.
            if (alpha != p[3] || (alpha != 0 && colour != expected)) {
                // After std::hex every later number in the message, alpha included, prints in
                // hexadecimal.
                out << "pixel " << x << "," << y << ": " << std::hex << colour << "/" << alpha << " instead of " << expected << "/" << int(p[3]);
                return out.str();
            }
        }
    return {};
}

} // namespace glimworth::test

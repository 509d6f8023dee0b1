#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/imaging/codec_options.h"
#include "support/peer_tools.h"
#include "support/temp_folder.h"

namespace glimworth::test {

[[nodiscard]] std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Runs a script of tests/imaging/peers with Debian's Python (which has
// Pillow); true when it succeeds.
[[nodiscard]] bool RunPngPeerScript(const std::string& script, const std::vector<std::string>& arguments);

// The files as ImageMagick decodes them (8-bit RGBA), in one run of the
// peer; an empty image where it failed.
[[nodiscard]] std::vector<RgbaImage> DecodeWithImageMagick(const std::vector<std::string>& paths, const TempFolder& work);

// pngcheck's verdict on all the files.
[[nodiscard]] bool PngcheckAccepts(const std::vector<std::string>& paths);

// Hand-built PNG data: chunks with correct checksums unless told otherwise.
class PngBuilder {
public:
    PngBuilder();
    PngBuilder& Chunk(const std::string& type, const std::vector<uint8_t>& data);
    // A chunk whose stored checksum is wrong.
    PngBuilder& BadCrcChunk(const std::string& type, const std::vector<uint8_t>& data);
    PngBuilder& Header(uint32_t width, uint32_t height, uint8_t depth, uint8_t colorType, uint8_t interlace = 0);
    // Deflates the filtered rows into one IDAT chunk.
    PngBuilder& ImageData(const std::vector<uint8_t>& filteredRows);
    PngBuilder& End() { return Chunk("IEND", {}); }
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

struct PngChunk {
    std::string type;
    std::vector<uint8_t> data;
};
// The chunks of well-formed PNG data, in order.
[[nodiscard]] std::vector<PngChunk> ChunksOf(const std::vector<uint8_t>& png);

// The three ways a PNG can be read.
struct ReadingPath {
    const char* name;
    CodecOptions options;
};
inline const ReadingPath BridgePath{"bridge", {true, true}};
inline const ReadingPath OwnWithZlib{"own reader with zlib", {true, false}};
inline const ReadingPath OwnWithInflater{"own reader with built-in inflater", {false, false}};
inline const ReadingPath AllReadingPaths[] = {BridgePath, OwnWithZlib, OwnWithInflater};

// Empty when the image holds the peer's pixels (colour ignored where alpha is 0).
[[nodiscard]] std::string PixelDifference(const c32bppDIB& image, const RgbaImage& peer);

} // namespace glimworth::test

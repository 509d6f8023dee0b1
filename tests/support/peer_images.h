#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimworth::test {

// One image as a peer decoded it: straight (not premultiplied) RGBA bytes,
// rows top-down.
struct PeerFrame {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;
};

// Each function returns the frames of an icon or cursor file in file order
// (directory order), or an empty list with the peer's complaint in error.

// Pillow's icon reader; it honours the AND mask and 32-bit alpha. For icon
// files only (Pillow's cursor reader ignores the mask).
std::vector<PeerFrame> PillowFrames(const std::string& path, std::string& error);
// ImageMagick; workDir receives one raw file per frame.
std::vector<PeerFrame> ImageMagickFrames(const std::string& path, const std::string& workDir, std::string& error);
// "icotool -x" into workDir, the extracted PNGs read back by Pillow.
std::vector<PeerFrame> IcotoolFrames(const std::string& path, const std::string& workDir, std::string& error);
// A PNG file, read by Pillow.
std::vector<PeerFrame> PillowPngFrame(const std::string& path, std::string& error);

} // namespace glimworth::test

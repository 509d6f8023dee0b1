#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimworth::test {

// Independent programs that tests compare against. Debian's own paths, so a
// wrapper earlier on PATH (or a Python without Pillow) is never picked up.
inline constexpr const char* IcoTool = "/usr/bin/icotool";
inline constexpr const char* ImageMagickConvert = "/usr/bin/convert";
inline constexpr const char* ImageMagickIdentify = "/usr/bin/identify";
inline constexpr const char* PythonWithPillow = "/usr/bin/python3";
inline constexpr const char* PdfToPpm = "/usr/bin/pdftoppm"; // poppler's PDF rasteriser

struct PeerResult {
    int ExitCode = -1;  // -1 when the program could not be started or crashed
    std::string Output; // standard output
    std::string Errors; // standard error
    bool Succeeded() const { return ExitCode == 0; }
};

// Runs a program with arguments, without a shell, and waits for it.
PeerResult RunPeer(const std::string& program, const std::vector<std::string>& arguments);

// True when the program exists and can be run.
bool PeerInstalled(const std::string& program);

// True when Debian's Python can import Pillow.
bool PillowInstalled();

// Runs a Python script given as text, with sys.argv[1:] = arguments.
PeerResult RunPython(const std::string& script, const std::vector<std::string>& arguments);

// An image as a peer decodes it: rows top-down, four bytes red, green, blue,
// alpha per pixel, not premultiplied.
struct RgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    const uint8_t* at(int x, int y) const { return Pixels.data() + (static_cast<std::size_t>(y) * Width + x) * 4; }
};

// Every image of an icon file as Pillow decodes it, in directory order; a
// PNG or other picture file gives its one image. Empty when Pillow fails.
std::vector<RgbaImage> DecodeWithPillow(const std::string& path);

// Writes an RGBA image as a PNG file through Pillow.
bool WritePNGWithPillow(const RgbaImage& image, const std::string& path);

} // namespace glimworth::test

// Skips the current test when a peer is missing (the test set-up installs them).
#define GLIMWORTH_REQUIRE_PEER(installed, name)                                                                        \
    do {                                                                                                               \
        if (!(installed))                                                                                              \
            GTEST_SKIP() << "peer tool missing: " << (name);                                                          \
    } while (0)

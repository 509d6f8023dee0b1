#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimworth {

// Pictures made and decoded by independent tools (ImageMagick, Pillow), so
// our readers are checked against another implementation.

// One decoded picture or layer: 8-bit red, green, blue, alpha per pixel, rows
// top-down, placed at (Left, Top) on its canvas.
struct PeerImage {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    // Channel 0..3 (red, green, blue, alpha) of pixel (x, y).
    int At(int x, int y, int channel) const { return Rgba[(static_cast<std::size_t>(y) * Width + x) * 4 + channel]; }
};

// Runs a shell command; its exit status.
int RunShell(const std::string& command);
// Runs a shell command and returns what it printed; throws when it fails.
std::string RunShellOutput(const std::string& command);
// Quotes a text for the shell.
std::string ShellQuote(const std::string& text);

// Runs ImageMagick's convert with the given (already quoted) arguments;
// throws when it fails.
void MakeWithImageMagick(const std::string& arguments);

// Decodes a picture with Pillow. For an icon, size picks the image of that
// width and height (0: Pillow's own choice, the largest); for a layered
// Photoshop file, frame picks layer frame (0: the flattened image).
PeerImage DecodeWithPillow(const std::string& path, int size = 0, int frame = 0);

// Every frame or layer ImageMagick reads from a file, each with its offset.
// channels names the four 8-bit channels per pixel: "rgba", or "cmyk" for the
// ink values of a CMYK picture.
std::vector<PeerImage> DecodeFramesWithImageMagick(const std::string& path, const std::string& channels = "rgba");

} // namespace glimworth

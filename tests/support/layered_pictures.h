#pragma once
#include <string>
#include <vector>

#include "support/peer_tools.h"

namespace glimworth::test {

// Pictures made from an ImageMagick command line and read back layer by
// layer, for picture formats with layers and offsets (Photoshop).

// Runs convert with arguments as a shell reads them (quote with ShellQuote,
// escape parentheses); false when it fails.
bool MakeWithImageMagick(const std::string& shellArguments);
std::string ShellQuote(const std::string& text);

// A layer and where it lies on its canvas.
struct PlacedImage {
    int Left = 0;
    int Top = 0;
    RgbaImage Image;
};

// Every frame or layer ImageMagick reads from a file, with its offset. For a
// Photoshop file frame 0 is the flattened image. channels names the four
// bytes per pixel: "rgba", or "cmyk" for the ink values of a CMYK picture.
std::vector<PlacedImage> ImageMagickLayers(const std::string& path, const std::string& channels = "rgba");

// A Photoshop file's layer (1 the bottom one) or, with 0, its flattened image,
// as Pillow decodes it; empty when Pillow fails.
RgbaImage PhotoshopLayerWithPillow(const std::string& path, int layer);

} // namespace glimworth::test

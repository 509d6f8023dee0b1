/*
 * Builds test pictures by running ImageMagick's convert through a shell, and reads layered
 * pictures back layer by layer through ImageMagick or Pillow. Each peer writes raw pixels into a
 * file in a temporary folder, and the caller reads that file back whole. ShellQuote wraps text so
 * that the shell hands it to MakeWithImageMagick's command as one argument.
 */
#include "support/layered_pictures.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/temp_folder.h"

namespace glimworth::test {

namespace {
// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
} // namespace

bool MakeWithImageMagick(const std::string& shellArguments)
{
    // std::system runs the line through the shell, so the arguments must already be quoted; any
    // nonzero status counts as failure.
    return std::system((std::string(ImageMagickConvert) + " " + shellArguments).c_str()) == 0;
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    // Each single quote closes the quoted run, adds an escaped quote and reopens the run, so it's
    // becomes 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<PlacedImage> ImageMagickLayers(const std::string& path, const std::string& channels)
{
    TempFolder folder;
    const PeerResult geometry = RunPeer("/usr/bin/identify", {"-format", "%X %Y %w %h\n", path});
    std::istringstream lines(geometry.Output);
    std::vector<PlacedImage> layers;
    PlacedImage layer;
    // identify prints one line per frame: x offset, y offset, width and height. The frame's index
    // for convert is the number of layers read so far.
    while (lines >> layer.Left >> layer.Top >> layer.Image.Width >> layer.Image.Height) {
        const std::string raw = folder.File("layer.raw");
        // Every frame is written to the same raw file and read back before the next frame
        // overwrites it.
        RunPeer(ImageMagickConvert,
                {path + "[" + std::to_string(layers.size()) + "]", "-depth", "8", channels + ":" + raw});
        layer.Image.Pixels = ReadAll(raw);
        layers.push_back(layer);
    }
    return layers;
}

RgbaImage PhotoshopLayerWithPillow(const std::string& path, int layer)
{
    TempFolder folder;
    const std::string raw = folder.File("layer.rgba");
    const PeerResult run = RunPython("import sys\n"
                                     "from PIL import Image\n"
                                     "im = Image.open(sys.argv[1])\n"
                                     "if int(sys.argv[3]): im.seek(int(sys.argv[3]))\n"
                                     "im = im.convert('RGBA')\n"
                                     "open(sys.argv[2], 'wb').write(im.tobytes())\n"
                                     "print(im.size[0], im.size[1])\n",
                                     {path, raw, std::to_string(layer)});
    RgbaImage image;
    // On failure the image stays 0 x 0 with no pixels.
    if (run.Succeeded()) {
        std::istringstream(run.Output) >> image.Width >> image.Height;
        image.Pixels = ReadAll(raw);
    }
    return image;
}

} // namespace glimworth::test

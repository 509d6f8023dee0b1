/*
 * Decodes the frames of icon, cursor and PNG files with outside programs into straight RGBA
 * frames. Each Pillow script starts with the shared emit helper, which prints one "width height
 * hex" line per image. RunFrameScript runs the script and ParseFrames turns its lines back into
 * frames. ImageMagick and icotool write their frames into workDir, from where they are read back
 * as raw bytes or through Pillow. On success error is left unchanged; when a peer fails, error is
 * set and the list is empty.
 */
#include "support/peer_images.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "support/peer_tools.h"

namespace glimworth::test {

namespace {

// Reads "width height hex" lines.
std::vector<PeerFrame> ParseFrames(const std::string& text)
{
    std::vector<PeerFrame> frames;
    std::istringstream lines(text);
    std::string hex;
    // frame is reused from line to line, so its pixels are cleared before each one. The first line
    // that does not parse ends the loop.
    PeerFrame frame;
    while (lines >> frame.Width >> frame.Height >> hex) {
        frame.Rgba.clear();
        // Two hex digits make one byte, so "ff0080" gives 255, 0, 128; an odd trailing digit is
        // dropped.
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            frame.Rgba.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        frames.push_back(frame);
    }
    return frames;
}

std::vector<PeerFrame> RunFrameScript(const std::string& script, const std::vector<std::string>& arguments,
                                      std::string& error)
{
    const PeerResult run = RunPython(script, arguments);
    if (!run.Succeeded()) {
        error = "Pillow failed: " + run.Errors;
        return {};
    }
    return ParseFrames(run.Output);
}

// Converting to RGBA gives four bytes per pixel whatever the mode. Each image goes on a single
// line, so ParseFrames reads one frame per line.
const char* const PrintFrame = R"(
def emit(image):
    image = image.convert('RGBA')
    print(image.width, image.height, image.tobytes().hex())
)";

} // namespace

std::vector<PeerFrame> PillowFrames(const std::string& path, std::string& error)
{
    // Frames come out sorted by where their data lies in the file, not in the order Pillow lists
    // its entries.
    const std::string script = std::string(PrintFrame) + R"(
import sys
from PIL import Image
icon = Image.open(sys.argv[1])
order = sorted(range(len(icon.ico.entry)), key=lambda i: icon.ico.entry[i]['offset'])
for i in order:
    emit(icon.ico.frame(i))
)";
    return RunFrameScript(script, {path}, error);
}

std::vector<PeerFrame> PillowPngFrame(const std::string& path, std::string& error)
{
    const std::string script = std::string(PrintFrame) + R"(
import sys
from PIL import Image
emit(Image.open(sys.argv[1]))
)";
    return RunFrameScript(script, {path}, error);
}

std::vector<PeerFrame> ImageMagickFrames(const std::string& path, const std::string& workDir, std::string& error)
{
    // identify prints one "w h" line per frame, and +adjoin makes convert write frame-0.rgba,
    // frame-1.rgba and so on, so the nth size line pairs with frame-n. Both programs run before
    // either result is checked.
    const PeerResult sizes = RunPeer("identify", {"-format", "%w %h\n", path});
    const PeerResult convert =
        RunPeer(ImageMagickConvert, {path, "-depth", "8", "+adjoin", "rgba:" + workDir + "/frame-%d.rgba"});
    if (!sizes.Succeeded() || !convert.Succeeded()) {
        error = "ImageMagick failed: " + sizes.Errors + convert.Errors;
        return {};
    }
    std::vector<PeerFrame> frames;
    std::istringstream lines(sizes.Output);
    PeerFrame frame;
    while (lines >> frame.Width >> frame.Height) {
        std::ifstream raw(workDir + "/frame-" + std::to_string(frames.size()) + ".rgba", std::ios::binary);
        frame.Rgba.assign(std::istreambuf_iterator<char>(raw), std::istreambuf_iterator<char>());
        frames.push_back(frame);
    }
    return frames;
}

std::vector<PeerFrame> IcotoolFrames(const std::string& path, const std::string& workDir, std::string& error)
{
    const PeerResult extract = RunPeer(IcoTool, {"-x", "-o", workDir, path});
    if (!extract.Succeeded()) {
        error = "icotool -x failed: " + extract.Errors;
        return {};
    }
    // Extracted files are named <name>_<index>_<w>x<h>x<depth>.png, index from 1.
    const std::string script = std::string(PrintFrame) + R"(
import sys, os, re
from PIL import Image
names = [n for n in os.listdir(sys.argv[1]) if n.endswith('.png')]
names.sort(key=lambda n: int(re.search(r'_(\d+)_\d+x\d+x\d+\.png$', n).group(1)))
for n in names:
    emit(Image.open(os.path.join(sys.argv[1], n)))
)";
    // Every .png in workDir is sorted by the index in its name. A PNG not named that way makes the
    // script fail, and that is reported as a Pillow failure, so workDir should hold only icotool's
    // output.
    return RunFrameScript(script, {workDir}, error);
}

} // namespace glimworth::test

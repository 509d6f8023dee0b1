#include "support/peer_images.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "support/temp_folder.h"

namespace glimworth {

namespace {
// Debian's interpreter, which has Pillow.
constexpr const char* Python = "/usr/bin/python3";
constexpr const char* Convert = "/usr/bin/convert";
constexpr const char* Identify = "/usr/bin/identify";

std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
} // namespace

int RunShell(const std::string& command) { return std::system(command.c_str()); }

std::string RunShellOutput(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string output;
    std::array<char, 4096> chunk{};
    while (std::size_t count = fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), count);
    if (pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command);
    return output;
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

void MakeWithImageMagick(const std::string& arguments)
{
    const std::string command = std::string(Convert) + " " + arguments;
    if (RunShell(command) != 0)
        throw std::runtime_error("failed: " + command);
}

PeerImage DecodeWithPillow(const std::string& path, int size, int frame)
{
    TempFolder folder;
    const std::string raw = folder.File("pixels.rgba");
    const std::string script = "import sys\n"
                               "from PIL import Image\n"
                               "im = Image.open(sys.argv[1])\n"
                               "if int(sys.argv[3]): im.size = (int(sys.argv[3]), int(sys.argv[3]))\n"
                               "if int(sys.argv[4]): im.seek(int(sys.argv[4]))\n"
                               "im = im.convert('RGBA')\n"
                               "open(sys.argv[2], 'wb').write(im.tobytes())\n"
                               "print(im.size[0], im.size[1])\n";
    std::istringstream sizes(RunShellOutput(std::string(Python) + " -c " + ShellQuote(script) + " " + ShellQuote(path) +
                                            " " + ShellQuote(raw) + " " + std::to_string(size) + " " + std::to_string(frame)));
    PeerImage image;
    sizes >> image.Width >> image.Height;
    image.Rgba = ReadAll(raw);
    return image;
}

std::vector<PeerImage> DecodeFramesWithImageMagick(const std::string& path, const std::string& channels)
{
    TempFolder folder;
    std::istringstream geometry(
        RunShellOutput(std::string(Identify) + " -format '%X %Y %w %h\\n' " + ShellQuote(path)));
    std::vector<PeerImage> frames;
    PeerImage frame;
    while (geometry >> frame.Left >> frame.Top >> frame.Width >> frame.Height) {
        const std::string raw = folder.File("frame.rgba");
        MakeWithImageMagick(ShellQuote(path + "[" + std::to_string(frames.size()) + "]") + " -depth 8 " +
                            ShellQuote(channels + ":" + raw));
        frame.Rgba = ReadAll(raw);
        frames.push_back(frame);
    }
    return frames;
}

} // namespace glimworth

#include "peer_tools.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace glimworth::test {

namespace {
std::string Quoted(const std::string& text) { return "'" + text + "'"; }
} // namespace

std::string ScratchDir::Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool RunPeerScript(const std::string& script, const std::string& arguments)
{
    const std::string command = "/usr/bin/python3 " + Quoted(std::string(GLIMWORTH_SOURCE_DIR) + "/tests/imaging/peers/" + script) + " " + arguments;
    return std::system(command.c_str()) == 0;
}

std::optional<PeerImage> PeerDecode(const std::string& pngPath)
{
    const std::string size = pngPath + ".size";
    const std::string raw = pngPath + ".rgba";
    const std::string command = "convert " + Quoted(pngPath) + " -depth 8 rgba:" + Quoted(raw) + " && identify -format '%w %h' " + Quoted(pngPath) + " > " + Quoted(size);
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    PeerImage image;
    std::ifstream sizes(size);
    sizes >> image.width >> image.height;
    image.rgba = ReadBytes(raw);
    if (!sizes || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return std::nullopt;
    return image;
}

bool PngcheckAccepts(const std::string& pngPath)
{
    const std::string command = "pngcheck -q " + Quoted(pngPath) + " > /dev/null";
    return std::system(command.c_str()) == 0;
}

} // namespace glimworth::test

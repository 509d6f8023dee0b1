/*
 * Runs outside tools for the image tests: a Python peer script, ImageMagick's convert and
 * identify, and pngcheck. Each goes through std::system with its paths wrapped in single quotes
 * for the shell. PeerDecodeAll decodes many files in one run and pairs each RGBA dump with the
 * size identify reports, and PeerDecode wraps it for one file with its own scratch folder.
 */
#include "peer_tools.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace glimworth::test {

namespace {
// Wraps text in single quotes so that spaces in a path stay inside one shell argument.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }
} // namespace

std::string ScratchDir::Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened reads as an empty vector.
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
    // std::system returns 0 only when the shell ran and the command exited with 0.
    return std::system(command.c_str()) == 0;
}

std::vector<PeerImage> PeerDecodeAll(const std::vector<std::string>& pngPaths, const ScratchDir& scratch)
{
    std::string files;
    for (const std::string& path : pngPaths)
        files += " " + Quoted(path);
    const std::string sizes = scratch.Path("peer.sizes");
    // +adjoin makes convert write one dump per input, numbered from 0 through %d. identify then
    // writes one "width height" line per input to the sizes file.
    const std::string command = "convert" + files + " -depth 8 +adjoin rgba:" + Quoted(scratch.Path("peer_%d.rgba")) + " && identify -format '%w %h\\n'" + files + " > " + Quoted(sizes);
    std::vector<PeerImage> images(pngPaths.size());
    // If either command fails, every entry stays empty.
    if (std::system(command.c_str()) != 0)
        return images;
    std::ifstream in(sizes);
    for (std::size_t i = 0; i < images.size(); ++i) {
        PeerImage image;
        in >> image.width >> image.height;
        image.rgba = ReadBytes(scratch.Path("peer_" + std::to_string(i) + ".rgba"));
        // An entry is kept only if its size was read and its dump holds exactly width × height × 4
        // bytes; otherwise it stays empty.
        if (in && image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4)
            images[i] = std::move(image);
    }
    return images;
}

std::optional<PeerImage> PeerDecode(const std::string& pngPath)
{
    ScratchDir scratch;
    // An empty dump is how PeerDecodeAll reports a failure.
    PeerImage image = PeerDecodeAll({pngPath}, scratch).front();
    if (image.rgba.empty())
        return std::nullopt;
    return image;
}

bool PngcheckAccepts(const std::string& pngPath)
{
    // -q keeps pngcheck quiet, so only its exit status counts.
    const std::string command = "pngcheck -q " + Quoted(pngPath) + " > /dev/null";
    return std::system(command.c_str()) == 0;
}

} // namespace glimworth::test

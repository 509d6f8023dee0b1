#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>

namespace glimworth::test {

// A folder that lives as long as the object.
class ScratchDir {
public:
    [[nodiscard]] std::string Path(const std::string& name) const;

private:
    QTemporaryDir dir_;
};

[[nodiscard]] std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Runs a peer script from tests/imaging/peers with Debian's Python (which has
// Pillow); true when it exits with 0.
[[nodiscard]] bool RunPeerScript(const std::string& script, const std::string& arguments);

// Pixels as another decoder (ImageMagick) sees them: 8-bit RGBA, rows top-down.
struct PeerImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};
[[nodiscard]] std::optional<PeerImage> PeerDecode(const std::string& pngPath);
// The same for many files in one run of the peer; an empty image where it failed.
[[nodiscard]] std::vector<PeerImage> PeerDecodeAll(const std::vector<std::string>& pngPaths, const ScratchDir& scratch);

// pngcheck's verdict on a file.
[[nodiscard]] bool PngcheckAccepts(const std::string& pngPath);

} // namespace glimworth::test

#pragma once
#include <array>
#include <optional>
#include <string>

#include "glimworth/document/resampling/work_surface.h"

namespace glimworth {

// The folder pictures the folder icon is composed on: for each of the three
// colour sets (16 colours, 256 colours, alpha) and each size (16, 32, 48)
// the back of a folder and its front flap, each a colour picture and a mask.
// A mask cell of pure red is not part of its layer; any other mask cell is
// grey, its red channel the layer's transparency there (0 opaque).
struct FolderLayers {
    WorkSurface Back{1, 1};
    WorkSurface BackMask{1, 1};
    WorkSurface Front{1, 1};
    WorkSurface FrontMask{1, 1};
};

class FolderArt {
public:
    static constexpr int32_t NoLayer = 0x0000FF; // pure red, red in the low byte

    // The 36 pictures built into the program; std::nullopt when one is
    // missing or has the wrong size.
    static std::optional<FolderArt> Load();

    // The layers of a folder format (see folder_formats.h).
    const FolderLayers& For(int format) const { return layers_[static_cast<std::size_t>(format)]; }

    // The resource name of one picture: set "16", "256" or "Alpha", side 16,
    // 32 or 48, layer "Back", "BackMask", "Front" or "FrontMask".
    static std::string ResourceName(const std::string& set, int side, const std::string& layer);

private:
    std::array<FolderLayers, 9> layers_;
};

} // namespace glimworth

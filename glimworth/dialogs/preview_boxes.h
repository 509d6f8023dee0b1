#pragma once
#include <cstdint>
#include <vector>

#include <QImage>
#include <QPoint>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The preview window's twelve 64 x 64 test boxes: eight plain colours
// (0 black, 1 grey, 2 silver, 3 white, 8 light orange, 9 dark red, 10 teal,
// 11 blue) and four photographs (4 a meadow, 5 a dune, 6 flower petals,
// 7 autumn leaves).
constexpr int PreviewBoxCount = 12;
constexpr int PreviewBoxSide = 64;

[[nodiscard]] QImage PreviewBoxBackground(int box);
[[nodiscard]] std::vector<QImage> PreviewBoxBackgrounds();

// The Preview command opens the window only for images of at most 64 x 64.
[[nodiscard]] bool CanPreview(const IconDocument& document);

// Where an image of these last indexes starts in a box: centred, an odd
// size half a pixel to the right and down.
[[nodiscard]] QPoint PreviewOffset(int maxX, int maxY);

// The still picture: the current image drawn into every box at its offset.
[[nodiscard]] std::vector<QImage> PreviewStill(const IconDocument& document);

// Where an animated cursor's frames start in the boxes, whatever their size.
inline constexpr QPoint AnimationOffset{16, 16};

} // namespace glimworth

// Feeds arbitrary bytes to the clipboard block reader: any input must give
// the cells of a sound selection or count as no block at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "glimworth/canvas/selection/clipboard_data.h"
#include "glimworth/services/special_colors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace glimworth;
    const QByteArray block(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<PixelBuffer> cells = DecodeSelectionBlock(block);
    if (!cells)
        return 0;
    for (int y = 0; y <= cells->MaxY(); ++y)
        for (int x = 0; x <= cells->MaxX(); ++x) {
            const int32_t colour = cells->at(x, y, 0);
            const int32_t transparency = cells->at(x, y, 1);
            if (colour > 0xFFFFFF || (colour < 0 && colour != TransparentColor && colour != InverseColor &&
                                      colour != EmptyColor) ||
                transparency < 0 || transparency > 255)
                std::abort();
        }
    if (EncodeSelectionBlock(*cells) != block)
        std::abort(); // a sound block is read exactly
    return 0;
}

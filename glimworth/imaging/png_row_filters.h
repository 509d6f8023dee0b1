#pragma once
#include <cstddef>
#include <cstdint>

#include "glimworth/imaging/png_format.h"

namespace glimworth {

// The five PNG row filters. `prior` is the unfiltered row above, or null for
// the first row of an image or pass (it then counts as zeros); `distance` is
// the byte distance to the corresponding byte of the pixel on the left.
enum class RowFilter : uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

// Undoes a filter in place; false for a filter type outside 0..4.
[[nodiscard]] bool UnfilterRow(uint8_t filterType, uint8_t* row, const uint8_t* prior, std::size_t length, int distance);

// The filtered form of a row.
void FilterRow(RowFilter filter, const uint8_t* row, const uint8_t* prior, std::size_t length, int distance, uint8_t* out);

// The byte the filter predicts at index i of a row (bytes outside the image are 0).
inline uint8_t FilterPrediction(RowFilter filter, const uint8_t* row, const uint8_t* prior, std::size_t i, int distance)
{
    const int left = i >= static_cast<std::size_t>(distance) ? row[i - distance] : 0;
    const int up = prior ? prior[i] : 0;
    switch (filter) {
    case RowFilter::Sub: return static_cast<uint8_t>(left);
    case RowFilter::Up: return static_cast<uint8_t>(up);
    case RowFilter::Average: return static_cast<uint8_t>((left + up) / 2);
    case RowFilter::Paeth: {
        const int upperLeft = prior && i >= static_cast<std::size_t>(distance) ? prior[i - distance] : 0;
        return PaethPredictor(left, up, upperLeft);
    }
    case RowFilter::None: break;
    }
    return 0;
}

} // namespace glimworth

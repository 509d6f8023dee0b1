#include "glimworth/imaging/png_row_filters.h"

namespace glimworth {

bool UnfilterRow(uint8_t filterType, uint8_t* row, const uint8_t* prior, std::size_t length, int distance)
{
    const auto d = static_cast<std::size_t>(distance);
    switch (filterType) {
    case 0: return true;
    case 1:
        for (std::size_t i = d; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + row[i - d]);
        return true;
    case 2:
        if (prior)
            for (std::size_t i = 0; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        return true;
    case 3:
        for (std::size_t i = 0; i < length; ++i) {
            const int left = i >= d ? row[i - d] : 0;
            const int up = prior ? prior[i] : 0;
            row[i] = static_cast<uint8_t>(row[i] + ((left + up) >> 1));
        }
        return true;
    case 4:
        if (!prior) { // Paeth with a zero row above is Sub
            for (std::size_t i = d; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + row[i - d]);
            return true;
        }
        for (std::size_t i = 0; i < d && i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        for (std::size_t i = d; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + PaethPredictor(row[i - d], prior[i], prior[i - d]));
        return true;
    default: return false;
    }
}

void FilterRow(RowFilter filter, const uint8_t* row, const uint8_t* prior, std::size_t length, int distance, uint8_t* out)
{
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<uint8_t>(row[i] - FilterPrediction(filter, row, prior, i, distance));
}

} // namespace glimworth

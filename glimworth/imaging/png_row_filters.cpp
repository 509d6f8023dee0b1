/*
 * Applies and reverses the five PNG row filters byte by byte. UnfilterRow works in place, left to
 * right, so each left byte it reads is already restored; FilterRow writes differences from the
 * unfiltered row into a separate buffer. Both treat a null prior row as zeros and take distance,
 * at least 1 as FilterDistance gives it, as the offset to the left pixel's matching byte.
 */
#include "glimworth/imaging/png_row_filters.h"

#include <algorithm>

namespace glimworth {

bool UnfilterRow(uint8_t filterType, uint8_t* row, const uint8_t* prior, std::size_t length, int distance)
{
    const auto d = static_cast<std::size_t>(distance);
    switch (filterType) {
    case 0: return true;
    case 1:
        // The first distance bytes have a zero left neighbour, so Sub leaves them as stored.
        for (std::size_t i = d; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + row[i - d]);
        return true;
    case 2:
        // With no row above, Up adds zero and the row stays as stored.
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
        // Without a left pixel the Paeth predictor of (0, up, 0) is up, so these bytes just add
        // the byte above.
        for (std::size_t i = 0; i < d && i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        for (std::size_t i = d; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + PaethPredictor(row[i - d], prior[i], prior[i - d]));
        return true;
    // The row is left unchanged for an unknown type.
    default: return false;
    }
}

void FilterRow(RowFilter filter, const uint8_t* row, const uint8_t* prior, std::size_t length, int distance, uint8_t* out)
{
    // The bytes of a row's first pixel have nothing on their left; the rest
    // take one loop per filter, without a choice per byte.
    const std::size_t first = std::min(static_cast<std::size_t>(distance), length);
    for (std::size_t i = 0; i < first; ++i)
        out[i] = static_cast<uint8_t>(row[i] - FilterPrediction(filter, row, prior, i, distance));
    const auto d = static_cast<std::size_t>(distance);
    switch (filter) {
    case RowFilter::None:
        for (std::size_t i = first; i < length; ++i)
            out[i] = row[i];
        return;
    case RowFilter::Sub:
        for (std::size_t i = first; i < length; ++i)
            out[i] = static_cast<uint8_t>(row[i] - row[i - d]);
        return;
    case RowFilter::Up:
    case RowFilter::Average:
    case RowFilter::Paeth:
        break;
    }
    if (!prior) { // a zero row above: Up predicts 0, Average half the left, Paeth the left
        for (std::size_t i = first; i < length; ++i) {
            const int left = row[i - d];
            // Average here is left / 2, the same as (left + 0) >> 1 in the unfilter.
            const int prediction = filter == RowFilter::Up ? 0 : filter == RowFilter::Average ? left / 2 : left;
            out[i] = static_cast<uint8_t>(row[i] - prediction);
        }
        return;
    }
    switch (filter) {
    case RowFilter::Up:
        for (std::size_t i = first; i < length; ++i)
            out[i] = static_cast<uint8_t>(row[i] - prior[i]);
        return;
    case RowFilter::Average:
        // The sum is taken in int before the shift, so it can reach 510 without wrapping, matching
        // the unfilter.
        for (std::size_t i = first; i < length; ++i)
            out[i] = static_cast<uint8_t>(row[i] - ((row[i - d] + prior[i]) >> 1));
        return;
    default:
        for (std::size_t i = first; i < length; ++i)
            out[i] = static_cast<uint8_t>(row[i] - PaethPredictor(row[i - d], prior[i], prior[i - d]));
        return;
    }
}

} // namespace glimworth

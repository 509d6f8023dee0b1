/*
 * Unpacks PackBits-compressed byte planes for the Photoshop reader, reading one packet at a time
 * and filling the plane row by row. It also gives the least length such data can have, so callers
 * can test a recorded length before allocating.
 */
#include "glimworth/document/imports/packbits.h"

namespace glimworth {

namespace {
constexpr std::size_t LongestRun = 128;
constexpr std::size_t RowCountSize = 2;
constexpr std::size_t RowsPerEventPump = 32;
} // namespace

std::size_t MinimumPackBitsLength(std::size_t width, std::size_t rows)
{
    // Each row needs at least one 2-byte packet per 128 bytes. For example, width 300 and 2 rows
    // give 3 packets per row and 2*2 + 2*3*2 = 16 bytes.
    const std::size_t packetsPerRow = (width + LongestRun - 1) / LongestRun;
    return rows * RowCountSize + rows * packetsPerRow * 2;
}

void DecodePackBits(PhotoshopStream& stream, std::vector<uint8_t>& plane, std::size_t width, std::size_t rows,
                    DocumentView& view)
{
    plane.assign(width * rows, 0);
    stream.Skip(rows * RowCountSize);
    std::size_t row = 0;
    std::size_t column = 0;
    while (row < rows) {
        const int header = stream.ReadPSDByte();
        // Header 128 is a no-op packet: nothing is written and the column stays where it is.
        if (header < 128) {
            // Literal run of header + 1 bytes.
            for (int i = 0; i <= header && column < width; ++i)
                plane[row * width + column++] = stream.ReadPSDByte();
        } else if (header > 128) {
            // Repeat run: one byte written 257 - header times (2..128).
            const uint8_t value = stream.ReadPSDByte();
            for (int i = 0; i < 257 - header && column < width; ++i)
                plane[row * width + column++] = value;
        }
        if (column >= width) {
            ++row;
            column = 0;
        }
        // Lets the view handle events whenever the row number is a multiple of 32, so long decodes
        // keep the view responsive.
        if (row % RowsPerEventPump == 0)
            view.PumpEvents();
    }
}

} // namespace glimworth

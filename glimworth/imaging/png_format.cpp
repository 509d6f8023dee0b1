/*
 * Derives byte sizes from the PNG header fields; ExpectedDataSize sums the packed row bytes plus
 * one filter-type byte per row, over the whole image or each non-empty Adam7 pass.
 */
#include "glimworth/imaging/png_format.h"

namespace glimworth {

int PngHeader::SamplesPerPixel() const
{
    // Grey and Palette fall to the default of one sample, as does any unknown type.
    switch (colorType) {
    case Truecolour: return 3;
    case GreyAlpha: return 2;
    case TruecolourAlpha: return 4;
    default: return 1;
    }
}

bool PngHeader::IsValidCombination() const
{
    switch (colorType) {
    case Grey: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case Palette: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case Truecolour:
    case GreyAlpha:
    case TruecolourAlpha: return bitDepth == 8 || bitDepth == 16;
    default: return false;
    }
}

std::size_t ExpectedDataSize(const PngHeader& header)
{
    // Example: 10 pixels of 8-bit RGB give RowBytes (240 + 7) / 8 = 30, so 31 bytes per row.
    if (header.interlace == 0)
        return std::size_t{header.height} * (header.RowBytes(header.width) + 1);
    std::size_t size = 0;
    for (const ImagePass& pass : Adam7Passes) {
        const uint32_t columns = pass.Columns(header.width);
        if (columns > 0)
            size += std::size_t{pass.Rows(header.height)} * (header.RowBytes(columns) + 1);
    }
    return size;
}

} // namespace glimworth

#pragma once
#include <cstdint>

namespace glimworth {

// The largest picture an import puts into the selection buffer: its last
// column and row fit the buffer's 16-bit bounds, and the buffer (two 32-bit
// planes) stays within 256 MiB, so a small damaged file cannot ask for
// gigabytes.
constexpr int64_t MaxImportSide = 32767;
constexpr int64_t MaxImportPixels = int64_t{1} << 25;

constexpr bool FitsImportBuffer(int64_t width, int64_t height)
{
    return width >= 1 && height >= 1 && width <= MaxImportSide && height <= MaxImportSide &&
           width * height <= MaxImportPixels;
}

} // namespace glimworth

/*
 * Mirrors, turns, frames and cyclically shifts a two-plane pixel buffer. Every move except
 * FramedBuffer is a remap: a function that names, for each target cell, the source cell it copies
 * from both planes.
 */
#include "glimworth/canvas/effects/buffer_moves.h"

#include <algorithm>
#include <utility>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

namespace {

constexpr int Planes[] = {PixelSlab::ColourPlane, PixelSlab::TransparencyPlane};

// A buffer of the given size whose cell (x, y) is the source cell that
// `from(x, y)` names.
template <typename From>
PixelBuffer Remapped(const PixelBuffer& source, int maxX, int maxY, From from)
{
    // A fresh buffer is filled from the source, so a remap can read any source cell without
    // meeting cells already written; RemapInPlace depends on this.
    PixelBuffer result(maxX, maxY);
    for (int plane : Planes)
        for (int y = 0; y <= maxY; ++y)
            for (int x = 0; x <= maxX; ++x) {
                const auto [sx, sy] = from(x, y);
                result.at(x, y, plane) = source.at(sx, sy, plane);
            }
    return result;
}

template <typename From>
void RemapInPlace(PixelBuffer& buffer, From from)
{
    buffer = Remapped(buffer, buffer.MaxX(), buffer.MaxY(), from);
}

} // namespace

void MirrorColumns(PixelBuffer& buffer)
{
    const int lastX = buffer.MaxX();
    RemapInPlace(buffer, [lastX](int x, int y) { return std::pair{lastX - x, y}; });
}

void MirrorRows(PixelBuffer& buffer)
{
    const int lastY = buffer.MaxY();
    RemapInPlace(buffer, [lastY](int x, int y) { return std::pair{x, lastY - y}; });
}

PixelBuffer TurnedBuffer(const PixelBuffer& buffer, QuarterTurn turn)
{
    const int lastX = buffer.MaxX();
    const int lastY = buffer.MaxY();
    if (turn == QuarterTurn::Clockwise)
        return Remapped(buffer, lastY, lastX, [lastY](int x, int y) { return std::pair{y, lastY - x}; });
    return Remapped(buffer, lastY, lastX, [lastX](int x, int y) { return std::pair{lastX - y, x}; });
}

PixelBuffer FramedBuffer(const PixelBuffer& picture, int maxX, int maxY)
{
    PixelBuffer frame(maxX, maxY);
    for (int y = 0; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x) {
            const bool covered = x <= picture.MaxX() && y <= picture.MaxY();
            frame.at(x, y, PixelSlab::ColourPlane) = covered ? picture.at(x, y, PixelSlab::ColourPlane) : TransparentColor;
            // Uncovered cells take a transparency of 0 as well as TransparentColor.
            frame.at(x, y, PixelSlab::TransparencyPlane) = covered ? picture.at(x, y, PixelSlab::TransparencyPlane) : 0;
        }
    return frame;
}

void NudgeBuffer(PixelBuffer& buffer, NudgeDirection direction)
{
    const int width = buffer.MaxX() + 1;
    const int height = buffer.MaxY() + 1;
    // The source column or row of each cell, cyclically.
    int dx = 0;
    int dy = 0;
    switch (direction) {
    case NudgeDirection::Left: dx = 1; break;
    // width - 1 acts as -1 modulo width while keeping x + dx non-negative for %; with width 4,
    // moving right gives new(0) = old(3) and new(1) = old(0).
    case NudgeDirection::Right: dx = width - 1; break;
    case NudgeDirection::Up: dy = 1; break;
    case NudgeDirection::Down: dy = height - 1; break;
    }
    RemapInPlace(buffer, [=](int x, int y) { return std::pair{(x + dx) % width, (y + dy) % height}; });
}

} // namespace glimworth

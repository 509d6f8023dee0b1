// Resizing and rotating the work buffer: the resize dialog, Add Icon and the
// wizards run these on buffers up to 256 x 256 and beyond.
#include <benchmark/benchmark.h>

#include "glimworth/canvas/resize_selection.h"
#include "glimworth/canvas/rotate_selection.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;

namespace {

// A 256 x 256 32-bit picture: fully opaque (range 0), or a small graded disc
// in a mostly transparent buffer (range 1).
PixelBuffer Picture(bool mostlyTransparent)
{
    PixelBuffer buffer(255, 255);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const int dx = x - 128;
            const int dy = y - 128;
            const bool outside = mostlyTransparent && dx * dx + dy * dy > 48 * 48;
            buffer.at(x, y, PixelSlab::ColourPlane) = outside ? TransparentColor : RGB(x, y, (x + y) / 2);
            buffer.at(x, y, PixelSlab::TransparencyPlane) = outside ? 0 : (x * y) % 256;
        }
    return buffer;
}

void ResizeTo(benchmark::State& state, int side)
{
    const PixelBuffer picture = Picture(state.range(0) != 0);
    for (auto _ : state) {
        PixelBuffer buffer = picture;
        benchmark::DoNotOptimize(ResizeBuffer(buffer, side - 1, side - 1));
    }
}

void ResizeUp(benchmark::State& state) { ResizeTo(state, 512); }
void ResizeDown(benchmark::State& state) { ResizeTo(state, 128); }

void Rotate45(benchmark::State& state)
{
    const PixelBuffer picture = Picture(state.range(0) != 0);
    for (auto _ : state) {
        PixelBuffer buffer = picture;
        benchmark::DoNotOptimize(RotateBuffer(buffer, 45));
    }
}

} // namespace

BENCHMARK(ResizeUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ResizeDown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Rotate45)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Resizing and rotating the work buffer: the resize dialog, Add Icon and the
// wizards run these on buffers up to 256 x 256 and beyond.
#include <benchmark/benchmark.h>

#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/document/resampling/rotate_selection.h"
#include "bench_pictures.h"

using namespace glimworth;
using glimworth::bench::Picture;

namespace {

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

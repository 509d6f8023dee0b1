// The canvas is repainted on every mouse move of a drawing tool.
#include <benchmark/benchmark.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/mainwindow/canvas_painter.h"

using namespace glimworth;

// Times one full repaint of a single 32-bit image; each Args pair gives the image side and the
// zoom.
static void PaintCanvasAtZoom(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    IconDocument document;
    // AddImage takes the largest coordinates, so side - 1 makes an image side pixels wide.
    document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            document.Pixel(0, x, y, 0) = RGB(x, y, 128);
            document.Pixel(0, x, y, 1) = (x * y) % 256;
        }
    // A default selection, with nothing floating over the image.
    const Selection selection;
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintCanvas(document, selection, {0, false, zoom, true, 0}));
}
BENCHMARK(PaintCanvasAtZoom)->Args({32, 24})->Args({48, 16})->Args({256, 3})->Unit(benchmark::kMillisecond);

// The drawing tools run on every cell the pointer enters, and the canvas is
// repainted after each: a fill and a repaint must fit well inside a frame.
#include <benchmark/benchmark.h>

#include "glimworth/canvas/selection/floating_selection.h"
#include "glimworth/canvas/tools/flood_fill.h"
#include "glimworth/canvas/tools/hotspot_marker.h"
#include "glimworth/canvas/tools/shapes.h"
#include "glimworth/mainwindow/canvas_painter.h"
#include "glimworth/services/special_colors.h"

using namespace glimworth;

namespace {
constexpr int32_t Wall = RGB(0, 0, 0);
constexpr int32_t Floor = RGB(255, 255, 255);

void OneImage(EditorState& state, int side)
{
    state.Document.ClearImages();
    state.Document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            state.Document.Pixel(0, x, y, 0) = RGB(x % 256, y % 256, 90);
            state.Document.Pixel(0, x, y, 1) = (x * y) % 256;
        }
}

// Square walls one cell apart, each with one gap, alternately at the top-left
// and the bottom-right: the floor is a one-cell corridor winding round every
// ring, half the image, that a fill has to follow to the end.
void Spiral(IconDocument& document)
{
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            document.Pixel(0, x, y, 0) = Floor;
            document.Pixel(0, x, y, 1) = 0;
        }
    for (int d = 1, ring = 0; d < 127; d += 2, ++ring) {
        for (int i = d; i <= 255 - d; ++i)
            for (auto [x, y] : {std::pair{i, d}, {i, 255 - d}, {d, i}, {255 - d, i}})
                document.Pixel(0, x, y, 0) = Wall;
        const bool topLeft = ring % 2 == 0;
        document.Pixel(0, topLeft ? d + 1 : 254 - d, topLeft ? d : 255 - d, 0) = Floor;
    }
}

void FillUniform(benchmark::State& bench)
{
    EditorState state;
    OneImage(state, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            state.Document.Pixel(0, x, y, 0) = Floor;
            state.Document.Pixel(0, x, y, 1) = 0;
        }
    int32_t colour = 0;
    for (auto _ : bench)
        FillArea(state.Document, 128, 128, ++colour % 2 ? Wall : Floor, 0); // alternates, so each fill repaints all
}
BENCHMARK(FillUniform)->Unit(benchmark::kMillisecond);

void FillSpiral(benchmark::State& bench)
{
    EditorState state;
    OneImage(state, 256);
    Spiral(state.Document);
    int32_t colour = 0;
    for (auto _ : bench)
        FillArea(state.Document, 0, 0, ++colour % 2 ? RGB(9, 9, 9) : Floor, 0);
    // Every floor cell is reached: the corridor is all one region.
    const int32_t last = colour % 2 ? RGB(9, 9, 9) : Floor;
    int filled = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            filled += state.Document.Pixel(0, x, y, 0) == last;
    bench.counters["cells"] = filled;
}
BENCHMARK(FillSpiral)->Unit(benchmark::kMillisecond);

// A floating selection of half the image, the grid and the hotspot marker.
void RepaintWithSelection(benchmark::State& bench)
{
    const int side = static_cast<int>(bench.range(0));
    const int zoom = static_cast<int>(bench.range(1));
    EditorState state;
    OneImage(state, side);
    state.Sel.ResizeBuffer(static_cast<int16_t>(side / 2), static_cast<int16_t>(side / 2));
    state.Sel.SelLeft = static_cast<int16_t>(side / 4);
    state.Sel.SelTop = static_cast<int16_t>(side / 4);
    state.Sel.Selected = true;
    state.Sel.SelOpaque = true;
    for (auto _ : bench) {
        QImage canvas = PaintCanvas(state.Document, state.Sel, {0, true, zoom, true, Floor});
        DrawHotspot(canvas, side / 3, side / 3, zoom);
        benchmark::DoNotOptimize(canvas);
    }
}
BENCHMARK(RepaintWithSelection)->Args({17, 48})->Args({256, 3})->Unit(benchmark::kMillisecond);

// One pointer move of the line tool on a 256 x 256 image: the preview drawn
// anew, then the canvas repainted with it.
void ShapePreviewMove(benchmark::State& bench)
{
    EditorState state;
    OneImage(state, 256);
    state.Sel.ResizeBuffer(255, 255);
    SetSelectionNothing(state.Sel);
    state.Drawing.LineWidth = 4;
    int end = 0;
    for (auto _ : bench) {
        end = (end + 7) % 256;
        DrawLine(state, 3, 250, end, 5, Wall, 0, false);
        CanvasRequest request{0, false, 3, true, Floor};
        request.ShapePreview = true;
        benchmark::DoNotOptimize(PaintCanvas(state.Document, state.Sel, request));
    }
}
BENCHMARK(ShapePreviewMove)->Unit(benchmark::kMillisecond);
} // namespace

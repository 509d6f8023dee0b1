#include <benchmark/benchmark.h>

#include "glimworth/canvas/colours/do_color.h"
#include "glimworth/dialogs/colour_picker_painters.h"

using namespace glimworth;

namespace {

QImage PickerBox()
{
    QImage box(PickerGeometry::BoxWidth, PickerGeometry::BoxHeight, QImage::Format_RGB32);
    box.fill(qRgb(240, 240, 240));
    return box;
}

// The Pick Color dialog repaints a field on every tab change and, in Hue
// mode, at the end of each slider drag; a slider on every field pick.
template <typename Paint>
void BM_PickerPainter(benchmark::State& state, Paint paint)
{
    QImage box = PickerBox();
    const PickerGeometry geometry;
    for (auto _ : state) {
        paint(box, geometry);
        benchmark::DoNotOptimize(box.constBits());
    }
}
BENCHMARK_CAPTURE(BM_PickerPainter, HueField, [](QImage& box, const PickerGeometry& geometry) {
    DrawHueField(box, geometry, 10, 128, 255);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PickerPainter, SatField, DrawSatField)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PickerPainter, LumField, DrawLumField)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PickerPainter, Sliders, [](QImage& box, const PickerGeometry& geometry) {
    DrawHueSlider(box, geometry);
    DrawSatSlider(box, geometry, 200, 100, 50);
    DrawLumSlider(box, geometry, 200, 100, 50);
})->Unit(benchmark::kMillisecond);

// One pick on the colour panel's strip or slider: the preview painted, the
// swatch, sliders and status text set.
void BM_DoColor(benchmark::State& state)
{
    IconDocument document;
    document.AddImage(31, 31, 32, 0);
    DrawingState drawing;
    ColourPanelState panel;
    int32_t color = 0;
    for (auto _ : state) {
        color = (color + 0x010203) & 0xFFFFFF;
        benchmark::DoNotOptimize(DoColor(panel, drawing, document, color, 128, 1));
    }
}
BENCHMARK(BM_DoColor)->Unit(benchmark::kMillisecond);

} // namespace

// The Effects menu on a 256 x 256 32-bit picture, opaque (/0) and mostly
// transparent (/1). Each run starts from a fresh copy of the picture, which
// is part of the time.
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "glimworth/canvas/effects/buffer_moves.h"
#include "glimworth/canvas/effects/colour_effects.h"
#include "glimworth/canvas/effects/drop_shadow.h"
#include "glimworth/canvas/effects/effect_commands.h"
#include "glimworth/canvas/effects/neighbourhood_filters.h"
#include "glimworth/dialogs/adjustments.h"
#include "glimworth/document/image_set/image_buffer.h"

using namespace glimworth;
using glimworth::bench::Picture;

namespace {

// The picture is built once, before timing starts; range(0) nonzero picks the mostly transparent
// one.
template <typename Effect>
void RunEffect(benchmark::State& state, Effect effect)
{
    const PixelBuffer picture = Picture(state.range(0) != 0);
    for (auto _ : state) {
        // A copy each pass, so every effect runs on the same pixels rather than on its own
        // previous result.
        PixelBuffer buffer = picture;
        effect(buffer);
        // Reading the centre pixel keeps the effect's work from being optimised away.
        benchmark::DoNotOptimize(buffer.at(128, 128, 0));
    }
}

void Blur(benchmark::State& state) { RunEffect(state, BlurBuffer); }
void Sharpen(benchmark::State& state) { RunEffect(state, SharpenBuffer); }
void SmoothAlpha(benchmark::State& state) { RunEffect(state, SmoothAlphaBuffer); }
void TwoTone(benchmark::State& state)
{
    RunEffect(state, [](PixelBuffer& buffer) { TwoToneBuffer(buffer, RGB(250, 200, 0), RGB(0, 0, 90)); });
}
void Colorize(benchmark::State& state)
{
    RunEffect(state, [](PixelBuffer& buffer) { ColorizeBuffer(buffer, RGB(250, 120, 10)); });
}
void Greyscale(benchmark::State& state) { RunEffect(state, GreyscaleBuffer); }
void Invert(benchmark::State& state) { RunEffect(state, InvertBuffer); }
void DropShadow(benchmark::State& state) { RunEffect(state, DropShadowBuffer); }
void FlipHorizontal(benchmark::State& state) { RunEffect(state, MirrorColumns); }
void FlipVertical(benchmark::State& state) { RunEffect(state, MirrorRows); }
void RotateClockwise(benchmark::State& state)
{
    // TurnedBuffer returns a new buffer, which replaces the copy.
    RunEffect(state, [](PixelBuffer& buffer) { buffer = TurnedBuffer(buffer, QuarterTurn::Clockwise); });
}
void NudgeRight(benchmark::State& state)
{
    RunEffect(state, [](PixelBuffer& buffer) { NudgeBuffer(buffer, NudgeDirection::Right); });
}

// A whole command on the current image: the bracket's copy, undo snapshot,
// write-back and depth step around the filter.
void BlurCommand(benchmark::State& state)
{
    // One 256 x 256 32-bit image, the size of the picture written into it.
    EditorState editor;
    editor.Document.ClearImages();
    editor.Document.AddImage(255, 255, 32, 0);
    const PixelBuffer picture = Picture(state.range(0) != 0);
    DocumentView view;
    for (auto _ : state) {
        // Each pass puts the unblurred picture back, so the command always blurs the same pixels.
        WriteImageBuffer(editor.Document, 0, picture);
        // Qualified, because unqualified lookup here would stop at the benchmark function named
        // Blur in this anonymous namespace.
        glimworth::Blur(editor, view);
        benchmark::DoNotOptimize(editor.Document.Pixel(0, 128, 128, 0));
    }
}

// One update of the Adjust Image dialog with all four sliders moved: the
// restore from the backup and the four passes.
void AdjustImageUpdate(benchmark::State& state)
{
    // The backup stays untouched; each update rebuilds buffer from it, so repeated passes do not
    // stack.
    const PixelBuffer backup = Picture(state.range(0) != 0);
    PixelBuffer buffer = backup;
    AdjustSettings settings;
    settings.Brightness = 60;
    settings.Contrast = 70;
    settings.Gamma = 40;
    settings.Saturation = 30;
    // Four slider values of zero would leave less to time; all four are set so every pass runs.
    for (auto _ : state) {
        ApplyAdjustments(backup, buffer, settings, 32);
        benchmark::DoNotOptimize(buffer.at(128, 128, 0));
    }
}

} // namespace

// Millisecond units throughout, since these times are near a frame's length.
BENCHMARK(Blur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Sharpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SmoothAlpha)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoTone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Colorize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Greyscale)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Invert)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DropShadow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FlipHorizontal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FlipVertical)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RotateClockwise)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NudgeRight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BlurCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustImageUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

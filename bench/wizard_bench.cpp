// The wizards' interactive redraws: the picture view repainted on every move
// of the similarity bar, and the nine folder previews drawn after a picture
// is chosen. Goal: each under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include "glimworth/wizards/colour_key.h"
#include "glimworth/wizards/draw_folder.h"

using namespace glimworth;

namespace {

PixelBuffer Picture(int side)
{
    PixelBuffer picture(side - 1, side - 1);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            picture.at(x, y, PixelSlab::ColourPlane) = (x + y) % 17 == 0 ? TransparentColor : RGB(x % 256, y % 256, 90);
            picture.at(x, y, PixelSlab::TransparencyPlane) = (x * 3 + y) % 256;
        }
    return picture;
}

void BM_MaskRepaint301(benchmark::State& state)
{
    const PixelBuffer picture = Picture(301);
    ColourKey key;
    key.Color = RGB(120, 40, 90);
    key.Similarity = 40;
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintPictureView(picture, &key, ViewBackground::Checkerboard));
}
BENCHMARK(BM_MaskRepaint301)->Unit(benchmark::kMillisecond);

void BM_NineFolderPreviews(benchmark::State& state)
{
    const FolderArt art = *FolderArt::Load();
    FolderFormats formats;
    LayOutAllFormats(formats, Picture(48), ColourKey{});
    for (FolderFormat& format : formats)
        format.Angle = 337; // the turn is the costly part
    WorkSurface preview(FolderPreviewSide, FolderPreviewSide);
    for (auto _ : state)
        for (int format : {3, 4, 5, 6, 7, 8, 0, 1, 2})
            DrawFolder(formats[static_cast<std::size_t>(format)], format, art, preview);
}
BENCHMARK(BM_NineFolderPreviews)->Unit(benchmark::kMillisecond);

} // namespace

// The print dialog redraws its preview on every change of printer, paper,
// orientation, font or title.
#include <memory>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/shell/paper_sizes.h"
#include "glimworth/shell/sheet_painter.h"

using namespace glimworth;

namespace {
// Text needs a GUI application; the offscreen platform is enough.
void EnsureGuiApplication()
{
    static std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance())
        return;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "glimworth_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
}

// 175 images of every size from 16 to 256, every pixel set.
IconDocument FullDocument()
{
    constexpr int sides[] = {16, 24, 32, 48, 64, 128, 256};
    constexpr int depths[] = {1, 4, 8, 24, 32};
    IconDocument document;
    for (int i = 0; i < IconDocument::MaxImages; ++i) {
        const int side = sides[i % 7];
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1),
                          static_cast<int16_t>(depths[i % 5]), 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                document.Pixel(i, x, y, 0) = (x + y) % 17 == 0 ? TransparentColor : RGB(x, y, i);
                document.Pixel(i, x, y, 1) = (x * y) % 256;
            }
    }
    return document;
}
} // namespace

static void PreviewPage175Images(benchmark::State& state)
{
    EnsureGuiApplication();
    const IconDocument document = FullDocument();
    SheetText text;
    text.Title = "Icon Sheet";
    text.SubTitle = "175 images";
    const PageGeometry page =
        PageGeometryOf(PaperPageSize(static_cast<int>(state.range(0))), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewPage(document, text, page));
}
// Letter and A3: the larger page holds more of the document.
BENCHMARK(PreviewPage175Images)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The print dialog redraws its preview on every change of printer, paper,
// orientation, font or title.
#include <memory>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "bench_pictures.h"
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

} // namespace

static void PreviewPage175Images(benchmark::State& state)
{
    EnsureGuiApplication();
    IconDocument document;
    bench::FillWithEveryFormat(document);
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

// Sorting and pushing work on every image of a document at once.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "bench_questions.h"
#include "glimworth/document/image_set/image_order.h"
#include "glimworth/document/image_set/push_image.h"
#include "glimworth/services/xml_store.h"

using namespace glimworth;
using glimworth::bench::FillWithEveryFormat;

// The goal: well under 0.1 s for a document in reverse order.
static void SortReversed175Images(benchmark::State& state)
{
    EditorState editor;
    DocumentView view;
    FillWithEveryFormat(editor.Document);
    for (auto _ : state) {
        state.PauseTiming();
        SortIcons(editor, view, false);
        std::reverse(editor.Document.IconPixels.begin(), editor.Document.IconPixels.end());
        std::reverse(editor.Document.IconInfo.begin(), editor.Document.IconInfo.end());
        state.ResumeTiming();
        SortIcons(editor, view, false);
    }
}
BENCHMARK(SortReversed175Images)->Unit(benchmark::kMillisecond);

static void Push256MasterTo174Images(benchmark::State& state)
{
    EditorState editor;
    DocumentView view;
    // Every question is switched off; one that comes anyway is answered No.
    bench::FixedAnswers questions(AnswerNo);
    FillWithEveryFormat(editor.Document);
    editor.Document.Info(0) = IconImageInfo{255, 255, 32, 0, 0};
    editor.Document.CurrentIcon = 0;
    for (const char* key : {"CopyChanges", "CopyFormat", "CopySize"})
        SetXMLString(std::string("Messages\\") + key, "True", editor.MessagesXml);
    for (auto _ : state)
        PushCurrentIcon(editor, view, questions, PushTargets::All);
}
BENCHMARK(Push256MasterTo174Images)->Unit(benchmark::kMillisecond);

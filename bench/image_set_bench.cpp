// Sorting and pushing work on every image of a document at once.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench_pictures.h"
#include "glimworth/document/image_set/image_order.h"
#include "glimworth/document/image_set/push_image.h"
#include "glimworth/services/xml_store.h"

using namespace glimworth;
using glimworth::bench::FillWithEveryFormat;

namespace {
// Every question is switched off in these runs; one that comes anyway is
// answered No.
class NoQuestions : public Questions {
public:
    int16_t MessageBox(const MessageBoxRequest&) override { return AnswerNo; }
    MessageWindowReply MessageWindow(const MessageWindowRequest&) override { return {AnswerNo, false}; }
    std::optional<FileDialogReply> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    void FormatDialog(FormatRequest& request) override { request.AttributesCancel = true; }
    std::optional<int32_t> ColorDialog(const ColorDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> FolderDialog(const FolderDialogRequest&) override { return std::nullopt; }
    std::optional<FontChoice> FontDialog(const FontDialogRequest&) override { return std::nullopt; }
};
} // namespace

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
    NoQuestions questions;
    FillWithEveryFormat(editor.Document);
    editor.Document.Info(0) = IconImageInfo{255, 255, 32, 0, 0};
    editor.Document.CurrentIcon = 0;
    for (const char* key : {"CopyChanges", "CopyFormat", "CopySize"})
        SetXMLString(std::string("Messages\\") + key, "True", editor.MessagesXml);
    for (auto _ : state)
        PushCurrentIcon(editor, view, questions, PushTargets::All);
}
BENCHMARK(Push256MasterTo174Images)->Unit(benchmark::kMillisecond);

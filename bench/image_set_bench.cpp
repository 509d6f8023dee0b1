// Sorting and pushing work on every image of a document at once.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "glimworth/document/image_set/image_order.h"
#include "glimworth/document/image_set/push_image.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/xml_store.h"

using namespace glimworth;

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

constexpr int Sides[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int16_t Depths[] = {1, 4, 8, 24, 32};

// 175 images of every depth and side, each filled with a gradient.
void FillDocument(IconDocument& document)
{
    document.ClearImages();
    for (int i = 0; i < IconDocument::MaxImages; ++i) {
        const int side = Sides[i % std::size(Sides)];
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1),
                          Depths[(i / std::size(Sides)) % std::size(Depths)], 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                document.Pixel(i, x, y, 0) = RGB(x % 256, y % 256, i);
    }
}
} // namespace

// The goal: well under 0.1 s for a document in reverse order.
static void SortReversed175Images(benchmark::State& state)
{
    EditorState editor;
    DocumentView view;
    FillDocument(editor.Document);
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
    FillDocument(editor.Document);
    editor.Document.Info(0) = IconImageInfo{255, 255, 32, 0, 0};
    editor.Document.CurrentIcon = 0;
    for (const char* key : {"CopyChanges", "CopyFormat", "CopySize"})
        SetXMLString(std::string("Messages\\") + key, "True", editor.MessagesXml);
    for (auto _ : state)
        PushCurrentIcon(editor, view, questions, PushTargets::All);
}
BENCHMARK(Push256MasterTo174Images)->Unit(benchmark::kMillisecond);

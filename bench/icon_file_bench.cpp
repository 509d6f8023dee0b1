// Reading and writing whole icon files: a 175-image icon of every format and a
// 10-image icon of 256 x 256 images, read beside Qt's own ICO plugin.
#include <benchmark/benchmark.h>

#include <QImageReader>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {
namespace {

// Side in pixels, bit depth, and a compression flag passed to AddImage as it is.
struct IconFormat {
    int16_t Side;
    int16_t Depth;
    int16_t Compressed;
};

// Seeded noise with some transparent and half-transparent pixels, so every
// encoder has real work and PNG cannot compress the images away.
void FillImage(IconDocument& document, int index, std::mt19937& random)
{
    // MaxX and MaxY are the last coordinates, so both loops include them.
    const IconImageInfo& info = document.Info(index);
    std::uniform_int_distribution<int32_t> colour(0, 0xFFFFFF);
    // Kind 0, one roll in sixteen, gives the transparent colour; on 32-bit images kinds 0 to 3 set
    // the transparency plane to 0, 60, 120 or 180, and every other pixel gets 0.
    std::uniform_int_distribution<int> roll(0, 15);
    for (int y = 0; y <= info.MaxY; ++y)
        for (int x = 0; x <= info.MaxX; ++x) {
            const int kind = roll(random);
            document.Pixel(index, x, y, 0) = kind == 0 ? TransparentColor : colour(random);
            document.Pixel(index, x, y, 1) = info.BitDepth == 32 && kind < 4 ? kind * 60 : 0;
        }
}

std::string WriteIconFile(const std::vector<IconFormat>& formats, const std::string& name)
{
    EditorState state;
    DocumentView view;
    state.Document.ClearImages();
    // A fixed seed, so each run writes the same pixels and file sizes compare between runs.
    std::mt19937 random(1234);
    for (const IconFormat& format : formats) {
        const auto last = static_cast<int16_t>(format.Side - 1);
        // When the document will take no more images, the file is written with those added so far.
        if (!state.Document.AddImage(last, last, format.Depth, format.Compressed))
            break;
        FillImage(state.Document, state.Document.LastIcon, random);
    }
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // A failed write is only reported; the path is still returned, and the readers then skip with
    // an error.
    if (!WriteICOFile(state, view, path))
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    return path;
}

// 175 images: every side of a 35-row table at every depth; the 256 x 256
// images are PNG-compressed, as they are stored in practice.
std::vector<IconFormat> EveryFormat()
{
    // Each round adds one side at all five depths; the sides cycle, so with 175 images the 35
    // rounds go round the eight sides more than four times.
    static constexpr int16_t sides[] = {16, 24, 32, 48, 64, 96, 128, 256};
    static constexpr int16_t depths[] = {1, 4, 8, 24, 32};
    std::vector<IconFormat> formats;
    for (int i = 0; formats.size() < static_cast<std::size_t>(IconDocument::MaxImages); ++i) {
        const int16_t side = sides[i % std::size(sides)];
        for (int16_t depth : depths)
            formats.push_back({side, depth, static_cast<int16_t>(side == 256 ? 1 : 0)});
    }
    // Trims any overshoot when MaxImages is not a multiple of five.
    formats.resize(IconDocument::MaxImages);
    return formats;
}

std::vector<IconFormat> LargeImages()
{
    std::vector<IconFormat> formats;
    // Ten images: five depths, each stored plain and compressed.
    for (int16_t depth : {1, 4, 8, 24, 32})
        for (int16_t compressed : {0, 1})
            formats.push_back({256, depth, compressed});
    return formats;
}

const std::string& EveryFormatFile()
{
    // Written once, on first use, then shared by the read and write benchmarks of this file.
    static const std::string path = WriteIconFile(EveryFormat(), "glimworth-bench-175.ico");
    return path;
}

const std::string& LargeImagesFile()
{
    static const std::string path = WriteIconFile(LargeImages(), "glimworth-bench-256.ico");
    return path;
}

// The editor reads into its one document, whose image storage is reused.
void ReadWithGlimworth(benchmark::State& run, const std::string& path)
{
    EditorState state;
    DocumentView view;
    for (auto _ : run) {
        // The same EditorState is read into on every pass.
        const IconReadResult result = ReadIconFile(state, view, path);
        if (!result.Succeeded())
            run.SkipWithError("read failed");
        benchmark::DoNotOptimize(state.Document.LastIcon);
    }
}

// Qt's plugin decodes every image it can; images it refuses are skipped.
void ReadWithQtPlugin(benchmark::State& run, const std::string& path)
{
    for (auto _ : run) {
        // A new reader each pass, so opening the file and parsing its directory are timed too.
        QImageReader reader(QString::fromStdString(path), "ico");
        int decoded = 0;
        for (int i = 0; i < reader.imageCount(); ++i) {
            // Images the plugin cannot decode read as null and are left out of the count.
            reader.jumpToImage(i);
            if (!reader.read().isNull())
                ++decoded;
        }
        benchmark::DoNotOptimize(decoded);
        // The counter keeps the count from the last pass.
        run.counters["images"] = decoded;
    }
}

// Writes the document read from source.
void WriteDocument(benchmark::State& run, const std::string& source)
{
    EditorState state;
    DocumentView view;
    // The source is read once before timing, so only the write is measured.
    if (!ReadIconFile(state, view, source).Succeeded())
        run.SkipWithError("read failed");
    // Every pass overwrites the same output file.
    const std::string path = (std::filesystem::temp_directory_path() / "glimworth-bench-out.ico").string();
    for (auto _ : run)
        if (!WriteICOFile(state, view, path))
            run.SkipWithError("write failed");
    // The size of the file left by the last write.
    run.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

// Each wrapper binds one reader or writer to one of the two test files.
void BM_Read175ImageIcon(benchmark::State& run) { ReadWithGlimworth(run, EveryFormatFile()); }
void BM_Read175ImageIconQtPlugin(benchmark::State& run) { ReadWithQtPlugin(run, EveryFormatFile()); }
void BM_Read10LargeImageIcon(benchmark::State& run) { ReadWithGlimworth(run, LargeImagesFile()); }
void BM_Read10LargeImageIconQtPlugin(benchmark::State& run) { ReadWithQtPlugin(run, LargeImagesFile()); }
void BM_Write175ImageIcon(benchmark::State& run) { WriteDocument(run, EveryFormatFile()); }
void BM_Write10LargeImageIcon(benchmark::State& run) { WriteDocument(run, LargeImagesFile()); }

// Read rows for the own reader and Qt's plugin are registered next to each other on the same file.
BENCHMARK(BM_Read175ImageIcon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read175ImageIconQtPlugin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read10LargeImageIcon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read10LargeImageIconQtPlugin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write175ImageIcon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write10LargeImageIcon)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glimworth

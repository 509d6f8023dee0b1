// PNG codec measurements, each side by side with its peer in the same run:
// the built-in inflater against zlib, the own reader (with zlib and with the
// built-in inflater) against a plain Qt decode of the same bytes (the bridge,
// which also checks the header and copies, is a second row), and the own
// writer against the bridge's writer (time, and output size as the "bytes"
// counter), with the writer's compress2 call timed on its own.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <random>

#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/imaging/inflater.h"
#include "glimworth/imaging/png_format.h"
#include "platform/zlib_library.h"

namespace glimworth {
namespace {

const platform::ZlibLibrary& Zlib()
{
    static const platform::ZlibLibrary zlib = platform::ZlibLibrary::Open();
    return zlib;
}

// An icon-like picture: gradients, a soft-edged disc of alpha and a little
// noise, so that it has far more than 256 colours.
c32bppDIB SampleImage(int side)
{
    c32bppDIB image(CodecOptions{true, true});
    (void)image.InitializeDIB(side, side);
    std::mt19937 random(side);
    const double centre = (side - 1) / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double distance = std::hypot(x - centre, y - centre) / (side / 2.0);
            const int alpha = distance > 1 ? 0 : distance > 0.8 ? static_cast<int>((1 - distance) * 5 * 255) : 255;
            const int red = x * 255 / side, green = y * 255 / side, blue = static_cast<int>((random() % 16) + 120);
            (void)image.SetPixel(x, y, red | green << 8 | blue << 16, alpha);
        }
    return image;
}

std::vector<uint8_t> PngOf(const c32bppDIB& source)
{
    c32bppDIB image = source;
    (void)image.PngPropertySet(cPNGWriter::FilterMode, int64_t{0});
    std::vector<uint8_t> png;
    (void)image.SaveToStream_PNG(png);
    return png;
}

void AppendChunk(std::vector<uint8_t>& png, const char (&type)[5], const std::vector<uint8_t>& data)
{
    AppendBigEndian32(png, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    AppendBigEndian32(png, Zlib().Crc32(std::span(png).subspan(typeAt)));
}

// The same picture as an interlaced 8-bit RGBA PNG (rows unfiltered).
std::vector<uint8_t> InterlacedPngOf(const c32bppDIB& image)
{
    std::vector<uint8_t> rows;
    for (const ImagePass& pass : Adam7Passes) {
        const uint32_t columns = pass.Columns(image.Width()), count = pass.Rows(image.Height());
        for (uint32_t r = 0; columns > 0 && r < count; ++r) {
            rows.push_back(0);
            for (uint32_t c = 0; c < columns; ++c) {
                const uint8_t* p = image.BitsPointer() + ((pass.startRow + r * pass.rowStep) * image.Width() + pass.startColumn + c * pass.columnStep) * 4;
                rows.insert(rows.end(), {p[2], p[1], p[0], p[3]});
            }
        }
    }
    std::vector<uint8_t> png(PngSignature.begin(), PngSignature.end()), header;
    AppendBigEndian32(header, image.Width());
    AppendBigEndian32(header, image.Height());
    header.insert(header.end(), {8, 6, 0, 0, 1});
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", *Zlib().Compress(rows));
    AppendChunk(png, "IEND", {});
    return png;
}

struct DeflatedSample {
    std::vector<uint8_t> raw, packed;
};

DeflatedSample ImageDataSample()
{
    const c32bppDIB image = SampleImage(256);
    DeflatedSample sample;
    for (int y = 0; y < 256; ++y) { // filter byte None, then RGBA rows
        sample.raw.push_back(0);
        sample.raw.insert(sample.raw.end(), image.BitsPointer() + y * 1024, image.BitsPointer() + (y + 1) * 1024);
    }
    sample.packed = *Zlib().Compress(sample.raw);
    return sample;
}

// 1 MiB of text, runs and random bytes in turn.
DeflatedSample MixedSample()
{
    DeflatedSample sample;
    std::mt19937 random(1);
    const std::string text = "The editor keeps straight colour and alpha in every image it holds. ";
    while (sample.raw.size() < (1u << 20)) {
        sample.raw.insert(sample.raw.end(), text.begin(), text.end());
        sample.raw.insert(sample.raw.end(), random() % 300, static_cast<uint8_t>(random()));
        for (int i = 0; i < 200; ++i)
            sample.raw.push_back(static_cast<uint8_t>(random()));
    }
    sample.raw.resize(1u << 20);
    sample.packed = *Zlib().Compress(sample.raw);
    return sample;
}

void RunInflate(benchmark::State& state, const DeflatedSample& sample, bool builtIn)
{
    std::vector<uint8_t> out(sample.raw.size());
    for (auto _ : state) {
        const auto produced = builtIn ? Inflate(sample.packed, out) : Zlib().Uncompress(sample.packed, out);
        if (produced != out.size())
            state.SkipWithError("inflation failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sample.raw.size()));
}

void BM_Inflate_ImageData_BuiltIn(benchmark::State& state) { RunInflate(state, ImageDataSample(), true); }
void BM_Inflate_ImageData_Zlib(benchmark::State& state) { RunInflate(state, ImageDataSample(), false); }
void BM_Inflate_Mixed1MiB_BuiltIn(benchmark::State& state) { RunInflate(state, MixedSample(), true); }
void BM_Inflate_Mixed1MiB_Zlib(benchmark::State& state) { RunInflate(state, MixedSample(), false); }
BENCHMARK(BM_Inflate_ImageData_BuiltIn);
BENCHMARK(BM_Inflate_ImageData_Zlib);
BENCHMARK(BM_Inflate_Mixed1MiB_BuiltIn);
BENCHMARK(BM_Inflate_Mixed1MiB_Zlib);

// Range argument: the side of the square picture; 0 stands for the
// interlaced 256 x 256 one.
std::vector<uint8_t> ReaderInput(int64_t side)
{
    return side == 0 ? InterlacedPngOf(SampleImage(256)) : PngOf(SampleImage(static_cast<int>(side)));
}

void RunReader(benchmark::State& state, CodecOptions options)
{
    const std::vector<uint8_t> png = ReaderInput(state.range(0));
    c32bppDIB image(options);
    for (auto _ : state)
        if (!image.LoadPicture_Stream(png))
            state.SkipWithError("load failed");
}

// The peer: Qt decoding the same bytes, nothing more.
void BM_Read_QtPlain(benchmark::State& state)
{
    const std::vector<uint8_t> png = ReaderInput(state.range(0));
    QImage image;
    for (auto _ : state)
        if (!image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"))
            state.SkipWithError("load failed");
}

void BM_Read_OwnWithZlib(benchmark::State& state) { RunReader(state, {true, false}); }
void BM_Read_OwnWithInflater(benchmark::State& state) { RunReader(state, {false, false}); }
void BM_Read_Bridge(benchmark::State& state) { RunReader(state, {true, true}); }
BENCHMARK(BM_Read_OwnWithZlib)->Arg(16)->Arg(48)->Arg(256)->Arg(0);
BENCHMARK(BM_Read_OwnWithInflater)->Arg(16)->Arg(48)->Arg(256)->Arg(0);
BENCHMARK(BM_Read_QtPlain)->Arg(16)->Arg(48)->Arg(256)->Arg(0);
BENCHMARK(BM_Read_Bridge)->Arg(16)->Arg(48)->Arg(256)->Arg(0);

void RunWriter(benchmark::State& state, bool own)
{
    c32bppDIB image = SampleImage(static_cast<int>(state.range(0)));
    if (own)
        (void)image.PngPropertySet(cPNGWriter::FilterMode, int64_t{0});
    std::vector<uint8_t> png;
    for (auto _ : state)
        if (!image.SaveToStream_PNG(png))
            state.SkipWithError("save failed");
    state.counters["bytes"] = static_cast<double>(png.size());
}

// The bytes the own writer gave compress2: its image data, inflated again.
std::vector<uint8_t> CompressedInput(const std::vector<uint8_t>& png)
{
    std::vector<uint8_t> packed;
    PngHeader header;
    for (std::size_t at = PngSignature.size(); at + 12 <= png.size();) {
        const uint32_t length = ReadBigEndian32(&png[at]);
        const uint8_t* data = &png[at + 8];
        if (ReadBigEndian32(&png[at + 4]) == ChunkType("IHDR"))
            header = {ReadBigEndian32(data), ReadBigEndian32(data + 4), data[8], data[9], data[12]};
        else if (ReadBigEndian32(&png[at + 4]) == ChunkType("IDAT"))
            packed.insert(packed.end(), data, data + length);
        at += 12 + length;
    }
    std::vector<uint8_t> rows(ExpectedDataSize(header));
    (void)Zlib().Uncompress(packed, rows);
    return rows;
}

// compress2 alone, at the writer's level, on the writer's own filtered rows:
// the rest of BM_Write_Own is colour analysis, filtering and chunks.
void BM_Write_OwnCompress2Only(benchmark::State& state)
{
    c32bppDIB image = SampleImage(static_cast<int>(state.range(0)));
    (void)image.PngPropertySet(cPNGWriter::FilterMode, int64_t{0});
    std::vector<uint8_t> png;
    (void)image.SaveToStream_PNG(png);
    const std::vector<uint8_t> rows = CompressedInput(png);
    for (auto _ : state)
        benchmark::DoNotOptimize(Zlib().Compress(rows));
}

void BM_Write_Own(benchmark::State& state) { RunWriter(state, true); }
void BM_Write_Bridge(benchmark::State& state) { RunWriter(state, false); }
BENCHMARK(BM_Write_Own)->Arg(16)->Arg(48)->Arg(256);
BENCHMARK(BM_Write_OwnCompress2Only)->Arg(16)->Arg(48)->Arg(256);
BENCHMARK(BM_Write_Bridge)->Arg(16)->Arg(48)->Arg(256);

} // namespace
} // namespace glimworth

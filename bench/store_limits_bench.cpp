// What the companion work's stores cost at their limit: a hive, a desktop.ini
// and a Sortlink list as long as their store reads (1 MiB), made of the units
// that cost the most memory per byte (the shortest lines). `peak_per_byte`
// is the memory held at the peak for each byte of the file: how small a
// multiple of its own size the largest file a store reads can make it take.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "allocation_counter.h"
#include "glimworth/wizards/desktop_ini.h"
#include "platform/registry_hive.h"
#include "sortlink/param_file.h"

using namespace glimworth;

namespace {

constexpr std::size_t Limit = 1 << 20;

// Lines made by unit (given its number) until the next would pass the limit.
std::string FileOfLines(std::string text, const std::function<std::string(int)>& unit)
{
    for (int k = 0;; ++k) {
        const std::string line = unit(k);
        if (text.size() + line.size() > Limit)
            return text;
        text += line;
    }
}

void Measure(benchmark::State& run, const std::string& file, const std::function<void()>& read)
{
    run.counters["peak_per_byte"] = static_cast<double>(bench::PeakBytesDuring(read)) / file.size();
    for (auto _ : run)
        read();
}

const std::string HiveHeader = "Glimworth registry hive 1\nkey \"\"\n";

void BM_StoreAtItsLimit_HiveOfKeys(benchmark::State& run)
{
    const std::string hive = FileOfLines(HiveHeader, [](int k) { return "key \"" + std::to_string(k) + "\"\n"; });
    Measure(run, hive, [&] { benchmark::DoNotOptimize(platform::ParseHive(hive)); });
}
BENCHMARK(BM_StoreAtItsLimit_HiveOfKeys)->Unit(benchmark::kMillisecond);

void BM_StoreAtItsLimit_HiveOfValues(benchmark::State& run)
{
    const std::string hive =
        FileOfLines(HiveHeader, [](int k) { return "value \"" + std::to_string(k) + "\" number 0\n"; });
    Measure(run, hive, [&] { benchmark::DoNotOptimize(platform::ParseHive(hive)); });
}
BENCHMARK(BM_StoreAtItsLimit_HiveOfValues)->Unit(benchmark::kMillisecond);

void BM_StoreAtItsLimit_DesktopIniOfLineBreaks(benchmark::State& run)
{
    const std::string ini(Limit, '\n');
    Measure(run, ini, [&] {
        DesktopIni read = DesktopIni::Decode(ini);
        read.SetIcon("/home/user/Icons/a.ico", "folder.ico");
        read.RemoveIcon();
        benchmark::DoNotOptimize(read.Encode());
    });
}
BENCHMARK(BM_StoreAtItsLimit_DesktopIniOfLineBreaks)->Unit(benchmark::kMillisecond);

void BM_StoreAtItsLimit_DesktopIniOfIconEntries(benchmark::State& run)
{
    const std::string ini = FileOfLines("[.ShellClassInfo]\r\n", [](int) { return std::string("IconFile=a\r\n"); });
    Measure(run, ini, [&] {
        DesktopIni read = DesktopIni::Decode(ini);
        benchmark::DoNotOptimize(read.RemoveIcon());
    });
}
BENCHMARK(BM_StoreAtItsLimit_DesktopIniOfIconEntries)->Unit(benchmark::kMillisecond);

void BM_StoreAtItsLimit_SortlinkListOfLineBreaks(benchmark::State& run)
{
    const std::string list(Limit, '\n');
    Measure(run, list, [&] { benchmark::DoNotOptimize(sortlink::ReadParamText("command", "Sortlink", list, "")); });
}
BENCHMARK(BM_StoreAtItsLimit_SortlinkListOfLineBreaks)->Unit(benchmark::kMillisecond);

} // namespace

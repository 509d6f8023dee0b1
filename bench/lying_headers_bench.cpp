// How little a refusal costs: every reader of outside files refuses a file
// whose header promises the largest image (or count) it allows and holds no
// data for it. Goal: each under 1 ms, holding under 1 MB more than before.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "allocation_counter.h"
#include "bench_questions.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/document/imports/picture_import.h"
#include "glimworth/mainwindow/command_line.h"
#include "glimworth/wizards/folder_icon_setting.h"
#include "glimworthicons/shell_icon_picture.h"
#include "platform/registry.h"
#include "sortlink/param_file.h"
#include "support/lying_headers.h"

namespace glimworth {
namespace {

class NoDesktop : public platform::DesktopFolderIcon {
public:
    void SetCustomIcon(const std::string&, const std::string&) override {}
    void RemoveCustomIcon(const std::string&) override {}
};

// Runs the file's reader; true when it refused the file.
bool Refuses(EditorState& state, const test::LyingFile& file, const std::string& path)
{
    DocumentView view;
    switch (file.Reader) {
    case test::LyingReader::Open: return !ReadIconFile(state, view, path).Succeeded();
    case test::LyingReader::Import: {
        bench::FixedAnswers questions(AnswerOK);
        return !ImportImageFile(state, questions, view, path, nullptr, 100);
    }
    case test::LyingReader::Request: return ReadRequest(path).Refusal == RequestRefusal::Invalid;
    case test::LyingReader::Hive:
        return !platform::Registry({path, path + ".machine"}, false)
                    .SetValue(platform::RegistryRoot::CurrentUser, "Software", "", {});
    case test::LyingReader::DesktopIni: {
        bench::FixedAnswers questions(AnswerOK);
        NoDesktop desktop;
        return !RemoveFolderIcon(std::filesystem::path(path).parent_path().string(), questions, desktop);
    }
    case test::LyingReader::SortlinkList: return sortlink::ReadParam("command", "Sortlink", path, "default").empty();
    case test::LyingReader::IconLocation: return icons::DrawShellIcon(path + ",0").pixel(0, 0) == 0xFFFFFFFFu;
    }
    return false;
}

void RefuseLyingHeader(benchmark::State& run, const test::LyingFile& file)
{
    // A folder of its own, where a desktop.ini is the folder's.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "glimworth-bench-lies";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / file.FileName).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.Bytes.data()), static_cast<std::streamsize>(file.Bytes.size()));
    {
        EditorState warmUp; // loads what is loaded once (Qt's image plugins)
        (void)Refuses(warmUp, file, path);
    }
    // Memory is counted for an editor that has read nothing yet, so that no
    // buffer kept from an earlier call hides what this one takes.
    auto state = std::make_unique<EditorState>();
    bool refused = false;
    const std::size_t peak = bench::PeakBytesDuring([&] { refused = Refuses(*state, file, path); });
    if (!refused)
        run.SkipWithError("not refused");
    run.counters["peak_KiB"] = static_cast<double>(peak) / 1024;
    run.counters["file_bytes"] = static_cast<double>(file.Bytes.size());
    run.SetLabel(file.Lie);
    for (auto _ : run)
        benchmark::DoNotOptimize(Refuses(*state, file, path));
    std::filesystem::remove_all(folder); // with the hives' lock files
}

const bool registered = [] {
    for (const test::LyingFile& file : test::LyingFiles())
        benchmark::RegisterBenchmark(("BM_RefuseLyingHeader/" + file.FileName).c_str(), RefuseLyingHeader, file)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
} // namespace glimworth

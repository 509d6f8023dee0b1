// Feeds arbitrary text to Sortlink as the text of its list, sortlink.xml:
// the entries Sortlink reads, and one in a nested section and in the root,
// are looked up, and every value found goes through the stored-command
// check. A value read is the default, empty, or a piece of one line of the
// text; a command passes the check only when it names, by a path without
// control bytes, an executable "glimworth" (the run makes one, and the seeds
// name it).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "sortlink/open_command_restorer.h"
#include "sortlink/param_file.h"

using namespace glimworth::sortlink;

namespace {

constexpr const char* Folder = "/tmp/glimworth-fuzz-sortlink/bin";

bool MakeEditor()
{
    std::filesystem::create_directories(Folder);
    const std::string program = std::string(Folder) + "/glimworth";
    std::ofstream(program) << "#!/bin/sh\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return true;
}

bool IsPieceOfALine(const std::string& value, const std::string& text)
{
    return value.find('\n') == std::string::npos && text.find(value) != std::string::npos;
}

void CheckCommand(const std::string& command)
{
    const std::optional<std::string> folder = EditorFolderOf(command);
    if (!folder)
        return;
    namespace fs = std::filesystem;
    for (const char c : *folder)
        if (static_cast<unsigned char>(c) < 0x20)
            __builtin_trap();
    const fs::path program = fs::path(*folder) / "glimworth";
    std::error_code error;
    if (!program.is_absolute() || !fs::is_regular_file(program, error) ||
        (fs::status(program, error).permissions() & fs::perms::owner_exec) == fs::perms::none)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const bool made = MakeEditor();
    (void)made;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* const Default = "\x01 default";
    // What Sortlink reads, then entries of a nested section and of the root.
    const std::pair<const char*, const char*> lookups[] = {
        {ParamSection, SwitchEntry},        {ParamSection, "icocommand"}, {ParamSection, "anicommand"},
        {ParamSection, "curcommand"},       {"\\Outer\\Sortlink\\", "icocommand"}, {"", SwitchEntry}};
    for (const auto& [section, name] : lookups) {
        const std::string value = ReadParamText(name, section, text, Default);
        if (value != Default && !value.empty() && !IsPieceOfALine(value, text))
            __builtin_trap();
        CheckCommand(value);
    }
    return 0;
}

// Feeds arbitrary text to GlimworthIcons' reading of a stored icon location
// ("file,index") and of a whole number. A location read and written again
// reads the same, and its file is the start of the text; a whole number
// written again reads the same number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "glimworthicons/icon_location.h"

using namespace glimworth::icons;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const IconLocation location = ParseIconLocation(text);
    if (text.compare(0, location.File.size(), location.File) != 0)
        __builtin_trap();
    const IconLocation again = ParseIconLocation(FormatIconLocation(location));
    if (again.File != location.File || again.Index != location.Index)
        __builtin_trap();

    if (const std::optional<int64_t> number = WholeNumber(text))
        if (WholeNumber(std::to_string(*number)) != number)
            __builtin_trap();
    return 0;
}

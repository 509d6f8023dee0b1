// Feeds arbitrary text to the template reader as a template file's text:
// whatever it holds, the formats read are ones an image can have.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "glimworth/services/template_loader.h"

using namespace glimworth;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    TemplateEntry entry;
    ReadTemplateFormats(std::string_view(reinterpret_cast<const char*>(data), size), entry);
    if (entry.LastFormat < -1 || entry.LastFormat >= TemplateEntry::MaxFormats)
        __builtin_trap();
    for (int k = 0; k <= entry.LastFormat; ++k) {
        const TemplateFormat& format = entry.Formats[static_cast<std::size_t>(k)];
        const bool depth = format.BitDepth == 1 || format.BitDepth == 4 || format.BitDepth == 8 ||
                           format.BitDepth == 24 || format.BitDepth == 32;
        if (format.MaxX < 0 || format.MaxX > 255 || format.MaxY < 0 || format.MaxY > 255 || !depth ||
            (format.Compressed != 0 && format.Compressed != 1))
            __builtin_trap();
    }
    return 0;
}

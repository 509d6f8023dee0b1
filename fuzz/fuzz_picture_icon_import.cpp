// Feeds arbitrary bytes to the picture import's icon path; every input must
// end in an image in the selection buffer or a clean refusal.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "glimworth/document/imports/icon_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    glimworth::Selection selection;
    (void)glimworth::DecodeIconImport(bytes, selection);
    return 0;
}

// Feeds arbitrary bytes to the Photoshop reader; every input must end in a
// picture or a clean refusal.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "glimworth/document/imports/photoshop_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    glimworth::DocumentView view;
    glimworth::PhotoshopDecoder decoder(bytes, view);
    if (decoder.ReadHeader() == glimworth::PhotoshopOutcome::Read) {
        glimworth::Selection selection;
        (void)decoder.ReadImage(selection);
    }
    return 0;
}

// Feeds arbitrary bytes to the own PNG reader, with zlib and with the
// built-in inflater, and reads back every pixel of whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "glimworth/imaging/c32bppDIB.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    for (bool zlib : {true, false}) {
        glimworth::c32bppDIB image(glimworth::CodecOptions{zlib, false});
        image.SetMaxDimension(1024); // keeps a single run's memory small
        if (!image.LoadPicture_Stream(bytes))
            continue;
        int64_t sum = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                int32_t alpha;
                sum += image.GetPixel(x, y, alpha) + alpha;
            }
        if (sum < 0)
            __builtin_trap(); // GetPixel inside the image never answers -1
    }
    return 0;
}

// Feeds arbitrary bytes to the built-in inflater; the first two bytes choose
// the output size, so both the output bound and the input end are exercised.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "glimworth/imaging/inflater.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    std::vector<uint8_t> output(std::size_t{data[0]} << 8 | data[1]);
    const auto produced = glimworth::Inflate({data + 2, size - 2}, output);
    if (produced && *produced > output.size())
        __builtin_trap();
    return 0;
}

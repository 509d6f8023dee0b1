#include "glimworth/document/sequence_steps.h"

#include <algorithm>
#include <charconv>

namespace glimworth {

int CountSeqSteps(const std::string& sequence) { return static_cast<int>(std::count(sequence.begin(), sequence.end(), ',')); }

int GetSeqStep(const std::string& sequence, int n)
{
    if (n < 0)
        return -1;
    std::size_t start = 0;
    for (int skipped = 0; skipped < n; ++skipped) {
        const std::size_t comma = sequence.find(',', start);
        if (comma == std::string::npos)
            return -1;
        start = comma + 1;
    }
    const std::size_t end = sequence.find(',', start);
    if (end == std::string::npos)
        return -1;
    int frame = -1;
    const char* first = sequence.data() + start;
    const char* last = sequence.data() + end;
    const auto [stop, error] = std::from_chars(first, last, frame);
    if (error != std::errc() || stop != last || frame < 0)
        return -1;
    return frame;
}

} // namespace glimworth

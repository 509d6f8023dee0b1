/*
 * Reads and rewrites the comma-terminated step text by scanning it for commas; no parsed form is
 * kept.
 */
#include "glimworth/document/sequence_steps.h"

#include <algorithm>
#include <charconv>
#include <string>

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
    // Text after the last comma has no terminating comma, so it is not a step.
    if (end == std::string::npos)
        return -1;
    int frame = -1;
    const char* first = sequence.data() + start;
    const char* last = sequence.data() + end;
    const auto [stop, error] = std::from_chars(first, last, frame);
    // from_chars accepts no spaces and no plus sign, and an empty step fails, so such steps give
    // -1.
    if (error != std::errc() || stop != last || frame < 0)
        return -1;
    return frame;
}

std::string SequenceWithoutFrame(const std::string& sequence, int frame)
{
    std::string kept;
    for (int n = 0; n < CountSeqSteps(sequence); ++n) {
        const int step = GetSeqStep(sequence, n);
        if (step < 0 || step == frame)
            continue;
        // For "0,x,3," less frame 1, this keeps 0, drops x and writes 3 as 2, giving "0,2,".
        kept += std::to_string(step > frame ? step - 1 : step) + ",";
    }
    return kept;
}

} // namespace glimworth

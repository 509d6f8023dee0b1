#pragma once
#include <cstddef>

namespace glimworth::bench {

// The program's malloc, free and their relatives are counted here (the
// program's own allocations, Qt's and libpng's alike), so a benchmark can say
// how much memory one call held at its peak.

// Bytes held through malloc and its relatives now.
std::size_t HeldBytes();
// The most bytes held since the last ResetPeak.
std::size_t PeakHeldBytes();
void ResetPeak();

} // namespace glimworth::bench

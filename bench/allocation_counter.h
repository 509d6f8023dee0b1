#pragma once
#include <cstddef>
#include <functional>

namespace glimworth::bench {

// The program's malloc, free and their relatives are counted here (the
// program's own allocations, Qt's and libpng's alike), so a benchmark can say
// how much memory one call held at its peak.

// The most bytes held through malloc and its relatives while work ran,
// beyond those held when it started.
std::size_t PeakBytesDuring(const std::function<void()>& work);

} // namespace glimworth::bench

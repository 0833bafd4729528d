#pragma once

#include <cstdint>

namespace platform {

// The random source: uniform doubles in [0, 1), 53 bits from a 64-bit generator. Seeded once
// from the clock and the process id unless a seed is given.
class Random {
public:
    static double random();
    static void seed(std::uint64_t seed);
    static void seedFromClockAndPid();
};

}  // namespace platform

#pragma once

// Clocks and the median, shared by the bench programs.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double clockMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time of the whole process, every thread included.
inline double cpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }
// CPU time of the calling thread.
inline double threadCpuMs() { return clockMs(CLOCK_THREAD_CPUTIME_ID); }

inline double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The middle value (the upper one of an even count); 0 for no values.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace bench

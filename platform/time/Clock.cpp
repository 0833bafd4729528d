/*
 * Converts the steady clock's time since its epoch into fractional milliseconds, so readings never
 * go backwards.
 */
#include "platform/time/Clock.h"

#include <chrono>

namespace platform {

double SteadyClock::nowMs() const {
    using Ms = std::chrono::duration<double, std::milli>;
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform

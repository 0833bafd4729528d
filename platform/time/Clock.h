#pragma once

namespace platform {

// A monotonic clock in milliseconds. The loop owns one; tests use a fake they advance.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

// The real monotonic clock.
class SteadyClock : public Clock {
public:
    double nowMs() const override;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

class Clock;

// Callbacks due at a time on the clock, run from the loop between events. Several due at
// once run by due time, then in the order they were scheduled; one scheduled inside a
// callback runs at the earliest in a later check.
class TimerQueue {
public:
    using Id = std::uint64_t;
    Id schedule(double dueMs, std::function<void()> fn);
    void cancel(Id id);
    // Runs what is due at nowMs. Returns how many ran.
    int runDue(double nowMs);
    std::optional<double> nextDueMs() const;
    bool empty() const { return entries_.empty(); }
    // Expires when the queue is destroyed, so a timer that outlives it leaves it alone.
    std::weak_ptr<const void> lifetime() const { return alive_; }

private:
    std::map<std::pair<double, Id>, std::function<void()>> entries_;
    Id next_ = 0;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

// A repeating timer: every delay milliseconds it calls run, from the loop, until stopped. A
// late tick does not burst: the next one is due a whole period after the later of its due
// time and now.
class Timer {
public:
    explicit Timer(double delayMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> run;
    void start();
    void stop();
    bool running() const { return running_; }
    double delay() const { return delayMs_; }

private:
    void arm(double fromMs);
    void tick(double dueMs);
    double delayMs_;
    bool running_ = false;
    TimerQueue::Id pending_ = 0;
    std::shared_ptr<bool> alive_;
    // The queue and clock of the runtime the timer was started in.
    TimerQueue* queue_ = nullptr;
    const Clock* clock_ = nullptr;
    std::weak_ptr<const void> queueAlive_;
};

// Calls fn once, from the loop, seconds after now. Every call is its own timer.
TimerQueue::Id delayedCall(double seconds, std::function<void()> fn);
void cancelDelayedCall(TimerQueue::Id id);

}  // namespace platform

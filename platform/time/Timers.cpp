/*
 * Keeps callbacks in a map ordered by due time and then id, and runs the ones that are due.
 * Repeating timers and one-shot delayed calls are built on the current runtime's queue and clock.
 * A Timer holds at most one pending entry: tick clears it, re-arms, then calls run. stop cancels
 * that entry unless the queue is already gone.
 */
#include "platform/time/Timers.h"

#include <algorithm>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/time/Clock.h"

namespace platform {

TimerQueue::Id TimerQueue::schedule(double dueMs, std::function<void()> fn) {
    // Ids start at 1 and only grow, so 0 never names an entry and Timer::pending_ can use it to
    // mean that nothing is pending.
    Id id = ++next_;
    entries_.emplace(std::make_pair(dueMs, id), std::move(fn));
    return id;
}

void TimerQueue::cancel(Id id) {
    // The map is keyed by due time and id, so removing by id alone means scanning every entry. An
    // id that is unknown or already run erases nothing.
    std::erase_if(entries_, [id](const auto& entry) { return entry.first.second == id; });
}

int TimerQueue::runDue(double nowMs) {
    // Only what was scheduled before this check may run in it, so a callback that schedules
    // another (or a repeating timer re-arming) cannot keep the check going.
    const Id last = next_;
    std::vector<std::pair<double, Id>> due;
    for (const auto& [key, fn] : entries_) {
        if (key.first > nowMs) break;
        if (key.second <= last) due.push_back(key);
    }
    int ran = 0;
    for (const auto& key : due) {
        auto it = entries_.find(key);
        if (it == entries_.end()) continue;  // cancelled by an earlier callback
        // The callback is moved out and erased before it is called, so it may cancel its own id or
        // schedule again without touching a live entry.
        auto fn = std::move(it->second);
        entries_.erase(it);
        ++ran;
        if (fn) fn();
    }
    return ran;
}

std::optional<double> TimerQueue::nextDueMs() const {
    if (entries_.empty()) return std::nullopt;
    return entries_.begin()->first.first;
}

Timer::Timer(double delayMs) : delayMs_(delayMs), alive_(std::make_shared<bool>(true)) {}

Timer::~Timer() { stop(); }

void Timer::start() {
    if (running_) return;
    Runtime& runtime = Runtime::current();
    queue_ = &runtime.timers();
    clock_ = &runtime.clock();
    queueAlive_ = queue_->lifetime();
    running_ = true;
    arm(clock_->nowMs());
}

void Timer::stop() {
    running_ = false;
    if (pending_ != 0 && !queueAlive_.expired()) queue_->cancel(pending_);
    pending_ = 0;
}

void Timer::arm(double fromMs) {
    // A negative delay counts as zero. For example, armed from 1000 with a delay of 50, the entry
    // is due at 1050.
    const double due = fromMs + std::max(0.0, delayMs_);
    std::weak_ptr<bool> alive = alive_;
    // The weak flag dies with the Timer, so a callback still queued after the Timer is destroyed
    // skips tick instead of using this.
    pending_ = queue_->schedule(due, [this, alive, due] {
        if (alive.lock()) tick(due);
    });
}

void Timer::tick(double dueMs) {
    pending_ = 0;
    if (!running_) return;
    // Re-arm before running, so run() may stop the timer (or destroy it).
    arm(std::max(dueMs, clock_->nowMs()));
    // run is copied first, so the callable stays alive even if run() reassigns run or destroys the
    // Timer.
    auto fn = run;
    if (fn) fn();
}

TimerQueue::Id delayedCall(double seconds, std::function<void()> fn) {
    Runtime& runtime = Runtime::current();
    // Seconds become clock milliseconds: a delay of 0.5 from a clock reading of 2000 is due at
    // 2500.
    return runtime.timers().schedule(runtime.clock().nowMs() + seconds * 1000.0, std::move(fn));
}

void cancelDelayedCall(TimerQueue::Id id) {
    if (Runtime::exists()) Runtime::current().timers().cancel(id);
}

}  // namespace platform

// Timers: the repeating timer, the one-shot delayed call and the queue under them, all on the
// fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/Fakes.h"
#include "platform/time/Timers.h"

using platform::TimerQueue;
using platform::testing::TestRuntime;

namespace {

class Timers : public ::testing::Test {
protected:
    TestRuntime t;
    // The fake clock's current time in ms, used both to record ticks and to turn absolute times
    // into advances.
    double now() const { return t.clock.nowMs(); }
};

// --- repeating timer ---

TEST_F(Timers, RepeatingTimerTicksEveryPeriodAndNeverEarly) {
    // A 2000 ms period, counted from start() at time 0.
    platform::Timer timer(2000);
    std::vector<double> ticks;
    timer.run = [&] { ticks.push_back(now()); };
    timer.start();

    struct Case {
        double at;
        std::size_t ticks;
    };
    const Case cases[] = {{1999, 0}, {2000, 1}, {3999, 1}, {4000, 2}, {10000, 5}};
    for (const Case& c : cases) {
        // Advances by the gap to the case's absolute time, so the cases run in order on one clock.
        t.advance(c.at - now());
        EXPECT_EQ(ticks.size(), c.ticks) << "at " << c.at;
    }
    // Each tick ran at its exact due time, neither late nor early.
    EXPECT_EQ(ticks, (std::vector<double>{2000, 4000, 6000, 8000, 10000}));
}

TEST_F(Timers, LateRepeatingTimerTicksOnceAndSkipsForward) {
    platform::Timer timer(2000);
    int ticks = 0;
    timer.run = [&] { ++ticks; };
    timer.start();

    // The loop was busy for 7 s: one tick, not three, and the next a whole period later.
    t.clock.set(7000);
    // set() moves the clock without running the loop, so the ticks due at 2000, 4000 and 6000 are
    // all missed. A second check at the same time must not run another.
    t.runtime.timers().runDue(now());
    t.runtime.timers().runDue(now());
    EXPECT_EQ(ticks, 1);
    ASSERT_TRUE(t.runtime.timers().nextDueMs());
    // The next due time is 7000 + 2000, counted from when the tick ran, not 8000 on the original
    // grid.
    EXPECT_EQ(*t.runtime.timers().nextDueMs(), 9000);
}

TEST_F(Timers, StoppedTimerNoLongerTicks) {
    struct Case {
        const char* name;
        double stopAt;  // < 0: stopped from inside its own tick
        int ticks;
    };
    // Ticks fall at 2000 and 4000, so stopping at 4500 leaves two, and stopping inside the first
    // tick leaves one.
    const Case cases[] = {{"before the first tick", 1000, 0}, {"after two ticks", 4500, 2}, {"inside its tick", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime r;
        platform::Timer timer(2000);
        int ticks = 0;
        timer.run = [&] {
            ++ticks;
            if (c.stopAt < 0) timer.stop();
        };
        timer.start();
        if (c.stopAt >= 0) {
            r.advance(c.stopAt);
            timer.stop();
        }
        r.advance(20000);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_FALSE(timer.running());
        // Stopping also removes the timer's entry from the queue.
        EXPECT_TRUE(r.runtime.timers().empty());
    }
}

TEST_F(Timers, StartingARunningTimerAgainDoesNotAddASecondTick) {
    platform::Timer timer(2000);
    int ticks = 0;
    timer.run = [&] { ++ticks; };
    timer.start();
    t.advance(1000);
    // The second start does not move the due time; had it restarted the period at 1000, no tick
    // would have come by 2000.
    timer.start();
    t.advance(1000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Timers, DestroyedTimerNeverTicks) {
    auto timer = std::make_unique<platform::Timer>(2000);
    int ticks = 0;
    timer->run = [&] { ++ticks; };
    timer->start();
    // Destroying the timer removes its queued tick.
    timer.reset();
    t.advance(5000);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(t.runtime.timers().empty());
}

TEST_F(Timers, TimerMayBeDestroyedInsideItsOwnTick) {
    auto timer = std::make_unique<platform::Timer>(2000);
    int ticks = 0;
    timer->run = [&] {
        ++ticks;
        // The timer is destroyed while its own callback runs; it must be neither run nor
        // rescheduled afterwards.
        timer.reset();
    };
    timer->start();
    t.advance(10000);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(t.runtime.timers().empty());
}

TEST(TimersLifetime, TimerThatOutlivesItsRuntimeStopsQuietly) {
    platform::Timer timer(2000);
    {
        TestRuntime r;
        // Started while this runtime exists, and still running when the runtime goes away.
        timer.start();
    }
    timer.stop();  // the queue is gone: nothing to cancel, nothing touched
    EXPECT_FALSE(timer.running());
}

// --- delayed call ---

TEST_F(Timers, DelayedCallRunsOnceWhenDue) {
    int calls = 0;
    // The delay is in seconds, so the call is due at 5000 ms and 4999 ms is one short.
    platform::delayedCall(5, [&] { ++calls; });
    t.advance(4999);
    EXPECT_EQ(calls, 0);
    t.advance(1);
    EXPECT_EQ(calls, 1);
    // A one-shot call: 60 s later it has still run only once.
    t.advance(60000);
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, DelayedCallsStartedOneSecondApartFireIndependently) {
    std::vector<std::pair<int, double>> fired;
    platform::delayedCall(5, [&] { fired.emplace_back(1, now()); });
    t.advance(1000);
    platform::delayedCall(5, [&] { fired.emplace_back(2, now()); });
    t.advance(10000);
    // Each delay counts from its own call: 0 + 5000 and 1000 + 5000.
    EXPECT_EQ(fired, (std::vector<std::pair<int, double>>{{1, 5000}, {2, 6000}}));
}

TEST_F(Timers, CancelledDelayedCallNeverRuns) {
    int calls = 0;
    auto id = platform::delayedCall(1, [&] { ++calls; });
    platform::cancelDelayedCall(id);
    platform::cancelDelayedCall(id);      // twice: harmless
    platform::cancelDelayedCall(123456);  // unknown: harmless
    t.advance(5000);
    EXPECT_EQ(calls, 0);
}

// --- the queue ---

TEST(TimersQueue, DueCallbacksRunByDueTimeThenBySchedulingOrder) {
    TimerQueue q;
    std::string order;
    q.schedule(30, [&] { order += 'a'; });
    q.schedule(10, [&] { order += 'b'; });
    q.schedule(10, [&] { order += 'c'; });
    q.schedule(31, [&] { order += 'd'; });
    // The check at 30 runs every entry due at or before 30: the two at 10 in the order they were
    // scheduled, then the one at 30. The one at 31 waits.
    EXPECT_EQ(q.runDue(30), 3);
    EXPECT_EQ(order, "bca");
    EXPECT_EQ(q.nextDueMs(), std::optional<double>(31));
}

TEST(TimersQueue, CallbackScheduledInsideACheckRunsInALaterCheck) {
    TimerQueue q;
    std::string order;
    q.schedule(0, [&] {
        order += 'a';
        // Due at 0 and scheduled during the check at 0, yet it waits for the next check, so a
        // callback that reschedules itself cannot loop within one check.
        q.schedule(0, [&] { order += 'b'; });
    });
    EXPECT_EQ(q.runDue(0), 1);
    EXPECT_EQ(order, "a");
    EXPECT_EQ(q.runDue(0), 1);
    EXPECT_EQ(order, "ab");
}

TEST(TimersQueue, CallbackCancelledByAnEarlierOneInTheSameCheckDoesNotRun) {
    TimerQueue q;
    int later = 0;
    TimerQueue::Id laterId = 0;
    // Due earlier, so it runs first in the check at 10 and cancels the later entry before its
    // turn. laterId is captured by reference and holds the id by then.
    q.schedule(5, [&] { q.cancel(laterId); });
    laterId = q.schedule(6, [&] { ++later; });
    // Only the callbacks that actually ran are counted.
    EXPECT_EQ(q.runDue(10), 1);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(q.empty());
}

TEST(TimersQueue, ThrowingCallbackLeavesTheOthersForTheNextCheck) {
    TimerQueue q;
    int ran = 0;
    q.schedule(1, [] { throw std::runtime_error("boom"); });
    q.schedule(2, [&] { ++ran; });
    // The exception leaves runDue before the second callback runs.
    EXPECT_THROW(q.runDue(5), std::runtime_error);
    EXPECT_EQ(ran, 0);
    // The next check runs only the second callback: the throwing one was removed and does not
    // throw again.
    EXPECT_EQ(q.runDue(5), 1);
    EXPECT_EQ(ran, 1);
}

TEST(TimersQueue, NextDueIsTheEarliestPending) {
    TimerQueue q;
    // An empty queue has no next due time.
    EXPECT_FALSE(q.nextDueMs());
    q.schedule(50, [] {});
    auto early = q.schedule(20, [] {});
    EXPECT_EQ(q.nextDueMs(), std::optional<double>(20));
    q.cancel(early);
    EXPECT_EQ(q.nextDueMs(), std::optional<double>(50));
}

}  // namespace

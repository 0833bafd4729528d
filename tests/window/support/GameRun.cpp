/*
 * Drives one run of the game against x_, which is started at 1280 by 720 pixels, and turns what it
 * sees into waits that tests can assert on. Every wait polls through waitUntil and gives up early
 * once the process has ended, so a crash shows as a failed wait rather than a hang. The
 * constructor starts the game right away, so the other methods only observe, signal or report on
 * that one process. expectCleanEnd checks the End that waitForEnd or terminate returns, together
 * with the run's captured output.
 */
#include "tests/window/support/GameRun.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>

namespace proof {

using namespace std::chrono_literals;

long long ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

GameRun::GameRun(const GameFolder& game, const EnvChanges& extra, const std::vector<std::string>& args,
                 bool windowManager)
    : x_(1280, 720) {
    if (windowManager) x_.startWindowManager();
    process_ = game.start(gameEnv(x_.display(), extra), args);
    started_ = Clock::now();
}

// True only if the condition held while the game was still running: a process that exits counts as
// failure even if the condition became true at the same look.
bool GameRun::until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return !process_->running() || condition(); }, timeout, 2ms) && process_->running();
}

unsigned long GameRun::waitForWindow() {
    unsigned long window = 0;
    // Returns 0 when no window came before the timeout or the game ended first.
    until([&] { return (window = x_.gameWindow().id) != 0; });
    return window;
}

bool GameRun::firstFrameShown() {
    const auto window = x_.gameWindow();
    if (window.id == 0) return false;
    // The window shows the stage colour from its first moment: the first frame is the first
    // with something drawn over it (the menu, or its buttons where its picture is lost).
    const Picture screen = x_.screenshot();
    // Samples a 15 by 15 grid at sixteenths of the window, never its edges: for a 1280-wide
    // window, columns 80, 160 up to 1200.
    for (int gy = 1; gy < 16; ++gy) {
        for (int gx = 1; gx < 16; ++gx) {
            const Rgba p = screen.at(window.x + window.width * gx / 16, window.y + window.height * gy / 16);
            const bool black = p.r + p.g + p.b == 0;
            const bool stage = p.r == 0xFF && p.g == 0xBE && p.b == 0x8D;
            if (!black && !stage) return true;
        }
    }
    return false;
}

std::string GameRun::waitForFirstFrame(bool drawsNothing) {
    auto stageShown = [&] {
        const auto window = x_.gameWindow();
        if (window.id == 0) return false;
        const Rgba middle = x_.screenshot().at(window.x + window.width / 2, window.y + window.height / 2);
        return middle.r == 0xFF && middle.g == 0xBE && middle.b == 0x8D;
    };
    // With drawsNothing, the stage colour at the window's centre is enough; otherwise some sampled
    // pixel must be neither black nor stage.
    if (until([&] { return drawsNothing ? stageShown() : firstFrameShown(); })) return {};
    // An empty string means success; otherwise the reason is chosen in order: the game ended, then
    // no window, then a window that stayed black.
    std::ostringstream seen;
    if (!process_->running()) {
        seen << "the game ended by itself: " << process_->status()->describe();
    } else if (x_.gameWindow().id == 0) {
        seen << "no window after " << kStartDeadline.count() << " s";
    } else {
        seen << "the window stayed black for " << kStartDeadline.count() << " s";
    }
    return seen.str() + "\n" + outputs();
}

Picture GameRun::waitForStillScreen(std::chrono::milliseconds timeout) {
    Picture last = x_.screenshot();
    int same = 0;
    waitUntil(
        [&] {
            Picture now = x_.screenshot();
            // Two matching comparisons in a row are needed, so three equal screenshots 20 ms
            // apart; any change starts the count again.
            same = now.pixels == last.pixels ? same + 1 : 0;
            last = std::move(now);
            return same >= 2 || !process_->running();
        },
        timeout, 20ms);
    // On timeout this is simply the latest screenshot, still or not.
    return last;
}

bool GameRun::waitForIdle(const std::function<std::optional<ThreadUse>()>& look) {
    // Asleep (not runnable, not in a read) at every look over half a second, the time unchanged.
    std::optional<ThreadUse> last;
    int stillLooks = 0;
    return waitUntil(
               [&] {
                   const auto now = look();
                   // A missing reading, now or at the last look, also breaks the run of still
                   // looks.
                   const bool still = now && last && now->state == 'S' && now->cpuTicks == last->cpuTicks;
                   stillLooks = still ? stillLooks + 1 : 0;
                   last = now;
                   // Five still looks 100 ms apart make the half second.
                   return stillLooks >= 5 || !process_->running();
               },
               kStartDeadline, 100ms) &&
           process_->running();
}

bool GameRun::waitForIdleWorker() {
    return waitForIdle([&] { return threadsNamed(process_->pid(), "worker"); });
}

bool GameRun::waitForIdleMainThread() {
    return waitForIdle([&] { return threadUse(process_->pid(), process_->pid()); });
}

GameRun::End GameRun::waitForEnd(Clock::time_point asked, const std::string& title,
                                 const std::function<void()>& meanwhile) {
    End end;
    // Looked for until the process is gone (a window may still come after the request) and
    // the window too (a process of its own may keep one up).
    std::optional<Clock::time_point> goneAt;  // the first look without one since one was last seen
    std::optional<Clock::time_point> reapedAt;
    waitUntil(
        [&] {
            if (meanwhile) meanwhile();
            const auto look = Clock::now();
            if (!reapedAt && !process_->running()) reapedAt = look;
            if (x_.windowTitled(title).id != 0) {
                goneAt.reset();
            } else if (!goneAt) {
                goneAt = look;
            }
            return reapedAt && goneAt;
        },
        kEndDeadline, 2ms);
    // Without a reap, status stays empty and the reaped time runs to the end of the wait.
    if (reapedAt) end.status = process_->status();
    end.reaped = reapedAt.value_or(Clock::now()) - asked;
    end.offScreen = goneAt.value_or(Clock::now()) - asked;
    return end;
}

GameRun::End GameRun::terminate() {
    const auto asked = Clock::now();
    ::kill(process_->pid(), SIGTERM);
    return waitForEnd(asked);
}

std::string GameRun::outputs() const {
    return "standard output:\n" + process_->output() + "standard error:\n" + process_->errors();
}

void expectCleanEnd(const GameRun::End& end, GameRun& run, const std::string& what, int code) {
    // ASSERT leaves this function on failure, so the later checks run only for a process that
    // ended.
    ASSERT_TRUE(end.status) << what << ": still running " << kEndDeadline.count() << " s later\n" << run.outputs();
    EXPECT_FALSE(end.status->signalled) << what << ": " << end.status->describe() << "\n" << run.outputs();
    EXPECT_EQ(end.status->code, code) << what << ": " << end.status->describe() << "\n" << run.outputs();
    const std::string errors = run.process().errors();
    EXPECT_EQ(errors.find("runtime error:"), std::string::npos) << what << ": " << errors;  // UBSan
    EXPECT_EQ(errors.find("AddressSanitizer"), std::string::npos) << what << ": " << errors;
}

}  // namespace proof

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/support/GameFolder.h"
#include "tests/window/support/Process.h"
#include "tests/window/support/Screen.h"

namespace proof {

// Deadlines for a loaded machine: what normally takes a second may take many. The timings that
// matter are checked against references measured in the same test.
inline constexpr std::chrono::seconds kStartDeadline{60};
// The process itself may be reaped seconds after the game has left the screen: Mesa's
// shader-cache thread runs at nice 19 under SCHED_BATCH and, on a loaded machine, waits that
// long for a CPU before the process can end. Nothing the player sees waits for it.
inline constexpr std::chrono::seconds kEndDeadline{30};

// The game on an X server of its own, started at construction.
class GameRun {
public:
    using Clock = std::chrono::steady_clock;

    explicit GameRun(const GameFolder& game, const EnvChanges& extra = {}, const std::vector<std::string>& args = {},
                     bool windowManager = false);

    Process& process() { return *process_; }
    XServer& x() { return x_; }
    Clock::time_point started() const { return started_; }

    // Polls until the condition holds or the game ends; false when it ended first (or it never held).
    bool until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kStartDeadline);
    // The game's mapped window (0: none before the game ended or the deadline passed).
    unsigned long waitForWindow();
    // Whether the first frame is on the screen: something drawn over the stage colour.
    bool firstFrameShown();
    // Waits until the screen stands still: the same in three screenshots in a row, a frame
    // or more apart, so that whatever the game was still drawing (a button lit under the
    // pointer) is drawn. Answers that screen (the last one seen when it never stood still).
    Picture waitForStillScreen(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits for the first frame; empty when it came, else what was seen instead.
    // `drawsNothing`: the game has nothing to draw (its manifest lost), so the stage colour
    // alone is its first frame.
    std::string waitForFirstFrame(bool drawsNothing = false);
    // Waits until the game's workers (its threads named "worker...") have nothing left to do:
    // they sleep, and their CPU time stands still a while. False when the game ended first, or
    // the workers never idled.
    bool waitForIdleWorker();
    // The same for the game's main thread: it waits for something and does nothing meanwhile.
    bool waitForIdleMainThread();

    // How the game ended after a request made at `asked`: when the last of its windows with
    // that title left the screen (none shown after the request: at once; still shown: not
    // within kEndDeadline), and when the process was reaped (status empty: not within it).
    // `meanwhile` runs at every look (threads the test holds are reaped there).
    struct End {
        std::optional<ExitStatus> status;
        Clock::duration offScreen{};
        Clock::duration reaped{};
    };
    End waitForEnd(Clock::time_point asked, const std::string& title = "Mewsterra",
                   const std::function<void()>& meanwhile = {});
    // SIGTERM, then the end.
    End terminate();

    std::string outputs() const;

private:
    // Whether the threads' looks show them asleep, their CPU time unchanged, over half a second.
    bool waitForIdle(const std::function<std::optional<ThreadUse>()>& look);

    XServer x_;
    std::unique_ptr<Process> process_;
    Clock::time_point started_;
};

// The end was the usual one: status 0 (or `code`), no sanitizer's report.
void expectCleanEnd(const GameRun::End& end, GameRun& run, const std::string& what, int code = 0);

long long ms(std::chrono::steady_clock::duration d);

}  // namespace proof

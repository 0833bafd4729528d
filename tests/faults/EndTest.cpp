// The real program asked to end at any moment of its start, the way a desktop asks: its window
// closed (the WM_DELETE_WINDOW message a window manager sends), SIGTERM or SIGINT. Every request
// must take the game off the screen about as fast as the same request does on the main menu,
// and end it with status 0; one that arrives while its start-up is busy must not wait for that
// work, and none waits for what SDL holds. The window destroyed by another program ends the game
// as a close does. Each run of the game has an X server of its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/ProcessEnd.h"
#include "tests/platform/MediaBytes.h"
#include "tests/window/support/GameFolder.h"
#include "tests/window/support/GameRun.h"
#include "tests/window/support/Process.h"

namespace {

using namespace std::chrono_literals;
using platform::END_GRACE;
using proof::GameFolder;
using proof::GameRun;
using proof::ms;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

// How much longer than the reference the game may take to leave the screen: its grace for a busy
// main thread, and as much again for a loaded machine.
constexpr auto kMargin = 2 * END_GRACE;

// Whether the process has its own handler for the signal yet (before that, the signal's default
// action would end it: no program can answer a request before its first instruction).
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// The environment of a run with `library` loaded into the game before everything else.
proof::EnvChanges preloading(const char* library) {
    proof::EnvChanges changes{{"LD_PRELOAD", std::string(library)}};
#if defined(__SANITIZE_ADDRESS__)
    // The library comes before the sanitizer's runtime; it has nothing to check.
    changes["ASAN_OPTIONS"] = proof::gameEnv(std::nullopt)["ASAN_OPTIONS"].value_or("") + ":verify_asan_link_order=0";
#endif
    return changes;
}

// A run to the main menu, for reference: how long the request takes there to take the game off
// the screen, with nothing else going on, and how long the start takes from the window's mapping
// to the first frame (a close that comes meanwhile is only read once the loop runs).
struct Reference {
    Clock::duration offScreen{};
    Clock::duration windowToFrame{};
};

Reference reference(const GameFolder& game, const std::function<void(GameRun&)>& request, bool windowManager) {
    GameRun run(game, {}, {}, windowManager);
    Reference result;
    if (run.waitForWindow() == 0) throw std::runtime_error("the game never showed its window\n" + run.outputs());
    const auto mapped = Clock::now();
    if (!run.until([&] { return run.firstFrameShown(); }))
        throw std::runtime_error("the game never showed a frame\n" + run.outputs());
    result.windowToFrame = Clock::now() - mapped;
    // The menu settles: what the start set going is done.
    if (!run.waitForIdleWorker()) throw std::runtime_error("the game never settled\n" + run.outputs());
    const auto asked = Clock::now();
    request(run);
    const GameRun::End end = run.waitForEnd(asked);
    if (!end.status || end.status->signalled || end.status->code != 0)
        throw std::runtime_error("the main menu did not end cleanly: " +
                                 (end.status ? end.status->describe() : std::string("still running")));
    result.offScreen = end.offScreen;
    return result;
}

void closeWindow(GameRun& run) { run.x().closeWindow(run.waitForWindow()); }
void sigterm(GameRun& run) { ::kill(run.process().pid(), SIGTERM); }

// The end's timings, for whoever reads the log of a loaded machine.
void printTimings(const std::string& what, const GameRun::End& end, const Reference& ref) {
    std::printf("[ timing   ] %s: off the screen %lld ms later, reaped %lld ms later (main menu: %lld ms)\n",
                what.c_str(), ms(end.offScreen), ms(end.reaped), ms(ref.offScreen));
}

// --- window closes ---------------------------------------------------------------------------

// Closes sent at these times after the start (or, before the window is there, as soon as it
// is): over the whole first second, in which the window comes up and its renderer starts.
class WindowClose : public ::testing::TestWithParam<int> {};

TEST_P(WindowClose, EndsTheGameWithStatus0) {
    GameFolder game;
    const Reference ref = reference(game, closeWindow, true);
    // A close may have to wait for the rest of the start (on a loaded machine, seconds).
    const auto allowed = ref.windowToFrame + ref.offScreen + kMargin;
    for (int offset = GetParam(); offset < 1000; offset += 200) {
        GameRun run(game, {}, {}, true);
        std::this_thread::sleep_until(run.started() + Ms(offset));
        const unsigned long window = run.waitForWindow();
        ASSERT_NE(window, 0u) << "no window (close at " << offset << " ms)\n" << run.outputs();
        const auto asked = Clock::now();
        run.x().closeWindow(window);
        const GameRun::End end = run.waitForEnd(asked);
        const std::string what = "close at " + std::to_string(ms(asked - run.started())) + " ms";
        ASSERT_NO_FATAL_FAILURE(proof::expectCleanEnd(end, run, what));
        EXPECT_LE(ms(end.offScreen), ms(allowed))
            << what << ": off the screen after " << ms(end.offScreen) << " ms, on the main menu " << ms(ref.offScreen)
            << " ms, from window to first frame " << ms(ref.windowToFrame) << " ms";
        printTimings(what, end, ref);
    }
}

// Five starts each, 200 ms apart: 0, 50, 100 ... 950 ms over the four.
INSTANTIATE_TEST_SUITE_P(Start, WindowClose, ::testing::Values(0, 50, 100, 150),
                         [](const ::testing::TestParamInfo<int>& paramInfo) {
                             return "From" + std::to_string(paramInfo.param) + "ms";
                         });

// A window made again (as SDL does for a renderer the first window does not suit) would drop
// a close sent to the first one: every window the game shows until its first frame is one.
TEST(GameWindow, IsMadeOnce) {
    GameFolder game;
    GameRun run(game, {}, {}, true);
    std::set<unsigned long> seen;
    int polls = 0;
    const bool shown = run.until([&] {
        if (const unsigned long window = run.x().gameWindow().id) seen.insert(window);
        // A screenshot now and then: the polls between must be quick to see a short-lived window.
        return ++polls % 50 == 0 && !seen.empty() && run.firstFrameShown();
    });
    ASSERT_TRUE(shown) << run.outputs();
    // Past its first frame, it has its renderer: no other window comes.
    EXPECT_EQ(seen.size(), 1u) << "the game's window was made " << seen.size() << " times";
    run.terminate();
}

// Another program destroys the game's window (xdotool windowclose) once the game has shown it:
// the game ends as on a close, with status 0 and one line in its log. Ten starts, the window
// destroyed at its first frame and up to a second later (the menu's sounds and the pictures
// made ready ahead of need start meanwhile).
TEST(GameWindow, DestroyedByAnotherProgramEndsTheGameWithStatus0AndOneLine) {
    GameFolder game;
    for (int offset = 0; offset < 1000; offset += 100) {
        GameRun run(game);
        ASSERT_EQ(run.waitForFirstFrame(), "");
        std::this_thread::sleep_for(Ms(offset));
        const unsigned long window = run.x().gameWindow().id;
        ASSERT_NE(window, 0u) << run.outputs();
        const auto asked = Clock::now();
        run.x().destroyWindow(window);
        const GameRun::End end = run.waitForEnd(asked);
        const std::string what = "destroyed " + std::to_string(offset) + " ms after the first frame";
        ASSERT_NO_FATAL_FAILURE(proof::expectCleanEnd(end, run, what));
        const std::string log = run.process().output();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << what << ": " << log;
        EXPECT_NE(log.find("window"), std::string::npos) << what << ": " << log;
        std::printf("[ timing   ] %s: reaped %lld ms later\n", what.c_str(), ms(end.reaped));
    }
}

// --- signals ---------------------------------------------------------------------------------

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class EndSignal : public ::testing::TestWithParam<SignalCase> {};

// The moments of the start-up a signal is sent at: as soon as the game has its handler (before
// its window exists), at fixed times after the start, and as soon as its window is mapped.
TEST_P(EndSignal, AtAnyMomentOfTheStartEndsWithStatus0) {
    const int signal = GetParam().signal;
    GameFolder game;
    const auto ref = reference(
        game, [signal](GameRun& run) { ::kill(run.process().pid(), signal); }, false);

    struct Moment {
        std::string name;
        std::function<bool(GameRun&)> reached;
    };
    auto after = [](int offset) {
        return Moment{std::to_string(offset) + " ms", [offset](GameRun& run) {
                          std::this_thread::sleep_until(run.started() + Ms(offset));
                          return true;
                      }};
    };
    const std::vector<Moment> moments{
        {"its handler", [](GameRun&) { return true; }},
        after(100),
        after(250),
        after(500),
        {"its window", [](GameRun& run) { return run.waitForWindow() != 0; }},
    };
    for (const auto& moment : moments) {
        GameRun run(game);
        const pid_t pid = run.process().pid();
        ASSERT_TRUE(run.until([&] { return catches(pid, signal); })) << "no handler\n" << run.outputs();
        ASSERT_TRUE(moment.reached(run)) << moment.name << "\n" << run.outputs();
        const auto asked = Clock::now();
        ::kill(pid, signal);
        const GameRun::End end = run.waitForEnd(asked);
        const std::string what = std::string(GetParam().name) + " at " + moment.name + " (" +
                                 std::to_string(ms(asked - run.started())) + " ms)";
        ASSERT_NO_FATAL_FAILURE(proof::expectCleanEnd(end, run, what));
        EXPECT_LE(ms(end.offScreen), ms(ref.offScreen + kMargin))
            << what << ": off the screen after " << ms(end.offScreen) << " ms, on the main menu " << ms(ref.offScreen)
            << " ms";
        printTimings(what, end, ref);
    }
}

INSTANTIATE_TEST_SUITE_P(Start, EndSignal,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT}),
                         [](const ::testing::TestParamInfo<SignalCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// The start-up's error box holds the main thread until it is answered: only the watchdog can
// end the game then, with the failure's status, and the box must leave the screen with it. The
// platform cannot start with a video driver that is not there (no Wayland server).
TEST(EndSignal, WhileTheErrorBoxIsUpEndsWithStatus255WithinTheGrace) {
    GameFolder game;
    const auto ref = reference(game, sigterm, false);
    const std::string noWayland = ::testing::TempDir() + "mewsterra-no-wayland-" + std::to_string(::getpid());
    std::filesystem::create_directories(noWayland);
    GameRun run(game, {{"SDL_VIDEODRIVER", "wayland"}, {"XDG_RUNTIME_DIR", noWayland}});
    const bool boxUp = run.until([&] { return run.x().windowTitled("Error").id != 0; });
    std::filesystem::remove_all(noWayland);
    ASSERT_TRUE(boxUp) << "no box captioned Error\n" << run.outputs();

    const auto asked = Clock::now();
    sigterm(run);
    const GameRun::End end = run.waitForEnd(asked, "Error");
    ASSERT_NO_FATAL_FAILURE(proof::expectCleanEnd(end, run, "SIGTERM under the error box", 255));
    EXPECT_LE(ms(end.offScreen), ms(END_GRACE + ref.offScreen + kMargin))
        << "the box left the screen after " << ms(end.offScreen) << " ms, the main menu " << ms(ref.offScreen)
        << " ms after SIGTERM";
    printTimings("SIGTERM under the error box", end, ref);
}

// Copies of every socket the process has open (pidfd_getfd): its connections then outlive its
// exit, as they do while one of its threads is slow to end (on a busy machine, seconds).
class SocketCopies {
public:
    explicit SocketCopies(pid_t pid) {
        const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (process < 0) return;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
            if (std::filesystem::read_symlink(entry.path(), error).string().rfind("socket:", 0) != 0) continue;
            const int fd = std::stoi(entry.path().filename().string());
            const int copy = static_cast<int>(::syscall(SYS_pidfd_getfd, process, fd, 0));
            if (copy >= 0) copies_.push_back(copy);
        }
        ::close(process);
    }
    ~SocketCopies() {
        for (const int copy : copies_) ::close(copy);
    }
    SocketCopies(const SocketCopies&) = delete;
    SocketCopies& operator=(const SocketCopies&) = delete;
    bool empty() const { return copies_.empty(); }

private:
    std::vector<int> copies_;
};

// The main thread held (as a library call that never returns would hold it) on the menu, and
// the process's connections kept past its exit: the watchdog must still take the game off the
// screen within the grace, not when the last of the process's threads has ended.
TEST(EndSignal, WhileTheMainThreadIsHeldLeavesTheScreenWithinTheGrace) {
    GameFolder game;
    const auto ref = reference(game, sigterm, false);
    GameRun run(game);
    ASSERT_EQ(run.waitForFirstFrame(), "");
    ASSERT_TRUE(run.waitForIdleWorker()) << run.outputs();
    const pid_t pid = run.process().pid();
    SocketCopies kept(pid);
    ASSERT_FALSE(kept.empty()) << "no socket of the game could be copied";
    {
        // The main thread is the process's own: its end is reaped as the process's, not here.
        proof::HeldThreads held;
        ASSERT_TRUE(held.hold(pid));
        const auto asked = Clock::now();
        sigterm(run);
        const GameRun::End end = run.waitForEnd(asked);
        ASSERT_NO_FATAL_FAILURE(proof::expectCleanEnd(end, run, "SIGTERM while the main thread is held"));
        EXPECT_LE(ms(end.offScreen), ms(END_GRACE + ref.offScreen + kMargin))
            << "off the screen after " << ms(end.offScreen) << " ms, the main menu " << ms(ref.offScreen)
            << " ms after SIGTERM";
        printTimings("SIGTERM while the main thread is held", end, ref);
    }
}

// SDL's event queue takes no quit from the game (HoldQuit, loaded into it, holds every push of
// one for good, as a lock held elsewhere or a full X socket would): the watchdog, which tells
// nobody before its deadline, still ends the game with status 0 within the grace.
TEST(EndSignal, WhileSdlHoldsItsEventsEndsWithStatus0WithinTheGrace) {
    GameFolder game;
    const auto ref = reference(game, sigterm, false);
    GameRun run(game, preloading(MEWSTERRA_HOLD_QUIT));
    ASSERT_EQ(run.waitForFirstFrame(), "");
    ASSERT_TRUE(run.waitForIdleWorker()) << run.outputs();
    const auto asked = Clock::now();
    sigterm(run);
    const GameRun::End end = run.waitForEnd(asked);
    ASSERT_NO_FATAL_FAILURE(proof::expectCleanEnd(end, run, "SIGTERM while SDL holds its events"));
    EXPECT_LE(ms(end.offScreen), ms(END_GRACE + ref.offScreen + kMargin))
        << "off the screen after " << ms(end.offScreen) << " ms, the main menu " << ms(ref.offScreen)
        << " ms after SIGTERM";
    printTimings("SIGTERM while SDL holds its events", end, ref);
}

// A picture within every limit, the pictures' budget of the smallest screen included, that is
// slow to decode: 16 bits a channel, interlaced, every row through the costliest filter; more
// than half a second to decode on a fast machine, and 100 KB on disk. The menu's picture is
// decoded on a worker while the window comes up; the first frame waits for it.
std::string slowPng() {
    constexpr std::uint32_t side = 3200;
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK) throw std::runtime_error("zlib");
    std::string idat;
    std::vector<unsigned char> out(1 << 16);
    auto feed = [&](std::string row, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        do {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            idat.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    };
    // The seven passes of Adam7: start and step across, start and step down.
    const int passes[7][4] = {{0, 8, 0, 8}, {4, 8, 0, 8}, {0, 4, 4, 8}, {2, 4, 0, 4},
                              {0, 2, 2, 4}, {1, 2, 0, 2}, {0, 1, 1, 2}};
    for (const auto& pass : passes) {
        const std::uint32_t width = (side - pass[0] + pass[1] - 1) / pass[1];
        const std::uint32_t height = (side - pass[2] + pass[3] - 1) / pass[3];
        std::string row(1 + width * 8, '\x11');  // 8 bytes a pixel
        row[0] = '\x04';                         // Paeth
        for (std::uint32_t y = 0; y < height; ++y) feed(row, Z_NO_FLUSH);
    }
    feed("", Z_FINISH);
    deflateEnd(&z);
    using namespace mediabytes;
    return textOf(pngFile(side, side, {pngChunk("IDAT", bytesOf(idat))}, PngFormat{16, 6, 1}));
}

// An end request that comes while the start waits for the first screen's picture, before its
// first frame: SIGTERM, or a close through a window manager.
struct BlockedCase {
    const char* name;
    std::function<void(GameRun&, unsigned long window)> request;
    bool windowManager;
};

void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }

class EndWhileBlocked : public ::testing::TestWithParam<BlockedCase> {};

// The test holds the decode itself: the worker at the (slow) picture stops there for good
// (HoldDecode, loaded into the game), and the end's watchdog is stopped where it stands. The
// picture then never comes: the request is sent once the start has drawn a frame without it,
// and the game can end only by its wait for the picture taking the request; it must, about as
// fast as on the menu.
TEST_P(EndWhileBlocked, ARequestWhileTheStartWaitsForADecodeEndsWithoutWaitingForIt) {
    const BlockedCase& blocked = GetParam();
    GameFolder game;
    const auto ref = reference(
        game, [&](GameRun& run) { blocked.request(run, run.waitForWindow()); }, blocked.windowManager);
    // The start's own end skips the menu's teardown; a look at the request may take a while.
    const auto allowed = ref.offScreen + END_GRACE;

    const std::string picture = slowPng();
    for (const auto& file : GameFolder::everySet("menus/MainMenu.png")) game.write(file, picture);
    GameRun run(game, preloading(MEWSTERRA_HOLD_DECODE), {}, blocked.windowManager);
    const pid_t pid = run.process().pid();
    // The picture is asked of the workers before the window comes up; the window comes up
    // without it.
    ASSERT_TRUE(run.until([&] { return proof::threadsNamed(pid, "held").has_value(); }))
        << "no worker was seen at the picture\n"
        << run.outputs();
    const unsigned long window = run.waitForWindow();
    ASSERT_NE(window, 0u) << run.outputs();
    proof::HeldThreads held;
    for (const pid_t thread : proof::threadIds(pid, "end watch"))
        ASSERT_TRUE(held.hold(thread)) << "end watch " << thread;
    // With the picture held, the start draws a frame without it, then waits for it in its loop,
    // asleep between looks.
    ASSERT_TRUE(run.until([&] { return proof::threadsNamed(pid, "held, drawn").has_value(); }))
        << "no frame was drawn\n"
        << run.outputs();
    ASSERT_TRUE(run.until([&] {
        const auto main = proof::threadUse(pid, pid);
        return main && main->state == 'S';
    })) << run.outputs();
    ASSERT_FALSE(run.firstFrameShown()) << "the picture came before the workers were held";

    const auto asked = Clock::now();
    blocked.request(run, window);
    // Held threads are reaped as the game ends, or its end is never reported.
    const GameRun::End end = run.waitForEnd(asked, "Mewsterra", [&] { held.reapEnded(); });
    held.release();
    const std::string what = std::string(blocked.name) + " while the start waits for a decode";
    ASSERT_NO_FATAL_FAILURE(proof::expectCleanEnd(end, run, what));
    EXPECT_LE(ms(end.offScreen), ms(allowed))
        << "off the screen after " << ms(end.offScreen) << " ms, on the main menu " << ms(ref.offScreen) << " ms";
    printTimings(what, end, ref);
}

INSTANTIATE_TEST_SUITE_P(
    Start, EndWhileBlocked,
    ::testing::Values(BlockedCase{"SIGTERM", [](GameRun& run, unsigned long) { sigterm(run); }, false},
                      BlockedCase{"WindowClose",
                                  [](GameRun& run, unsigned long window) { run.x().closeWindow(window); }, true}),
    [](const ::testing::TestParamInfo<BlockedCase>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace

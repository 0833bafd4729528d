// The real program asked to end at any moment of its start, the way a desktop asks: its window
// closed (the WM_DELETE_WINDOW message a window manager sends), SIGTERM or SIGINT. Every request
// must end it with status 0, about as fast as the same request ends it on the main menu; one
// that arrives while its start-up is busy must not wait for that work. Each run of the game has
// an X server of its own.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <zlib.h>
// After the test framework: Xlib's macros (None, Bool) would break its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/support/GameFolder.h"
#include "tests/window/support/Process.h"
#include "tests/window/support/Screen.h"

namespace {

using namespace std::chrono_literals;
using proof::EnvChanges;
using proof::gameEnv;
using proof::GameFolder;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

// Deadlines for a loaded machine (what normally takes a second may take many); the timings
// that matter are checked against a reference measured in the same test.
constexpr auto kStartDeadline = 60s;
constexpr auto kEndDeadline = 30s;
// How much longer than the reference an end may take: the game's half second of grace for a
// busy main thread, and as much again for a loaded machine.
constexpr auto kMargin = 1000ms;
// How long the game lets the normal end take after a request before it ends the process itself.
constexpr auto kGrace = 500ms;

long long ms(Clock::duration d) { return std::chrono::duration_cast<Ms>(d).count(); }

// A connection of the test's own to the game's X server: finds the game's window and closes it
// as a window manager does.
class XClient {
public:
    explicit XClient(const std::string& display) : x_(XOpenDisplay(display.c_str())) {
        if (!x_) throw std::runtime_error("cannot open display " + display);
        protocols_ = XInternAtom(x_, "WM_PROTOCOLS", False);
        deleteWindow_ = XInternAtom(x_, "WM_DELETE_WINDOW", False);
    }
    ~XClient() { XCloseDisplay(x_); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The game's mapped window (0: none yet).
    ::Window gameWindow() { return find(DefaultRootWindow(x_)); }

    // The client message a window manager sends when the window's close button is pressed.
    void close(::Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow_);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x_, window, False, NoEventMask, &event);
        XSync(x_, False);
    }

private:
    ::Window find(::Window under) {
        char* name = nullptr;
        if (XFetchName(x_, under, &name) && name) {
            const bool game = std::string(name) == "Mewsterra";
            XFree(name);
            XWindowAttributes attributes;
            if (game && XGetWindowAttributes(x_, under, &attributes) && attributes.map_state == IsViewable)
                return under;
        }
        ::Window root, parent;
        ::Window* children = nullptr;
        unsigned int count = 0;
        ::Window found = 0;
        if (XQueryTree(x_, under, &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i) found = find(children[i]);
            if (children) XFree(children);
        }
        return found;
    }

    Display* x_;
    Atom protocols_;
    Atom deleteWindow_;
};

// Whether the process has its own handler for the signal yet (before that, the signal's default
// action would end it: no program can answer a request before its first instruction).
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// Whether the process's main thread sits in a futex wait (a condition or a future).
bool inFutexWait(pid_t pid) {
    std::ifstream call("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/syscall");
    long number = -1;
    return call >> number && number == SYS_futex;
}

// The game on an X server of its own, started at construction.
class GameRun {
public:
    explicit GameRun(const GameFolder& game, bool windowManager = false) : x_(1280, 720) {
        if (windowManager) x_.startWindowManager();
        client_ = std::make_unique<XClient>(x_.display());
        process_ = game.start(gameEnv(x_.display()));
        started_ = Clock::now();
    }

    proof::Process& process() { return *process_; }
    XClient& client() { return *client_; }
    Clock::time_point started() const { return started_; }

    // Polls until the condition holds or the game ends; false when it ended first (or never held).
    bool until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kStartDeadline) {
        return proof::waitUntil([&] { return !process_->running() || condition(); }, timeout, 2ms) &&
               process_->running();
    }

    ::Window waitForWindow() {
        ::Window window = 0;
        until([&] { return (window = client_->gameWindow()) != 0; });
        return window;
    }

    // Whether the first frame is on the screen: the middle of the window is no longer black.
    bool firstFrameShown() {
        auto window = x_.gameWindow();
        if (window.id == 0) return false;
        const proof::Rgba middle = x_.screenshot().at(window.x + window.width / 2, window.y + window.height / 2);
        return middle.r + middle.g + middle.b > 0;
    }
    bool waitForFirstFrame() {
        return until([&] { return firstFrameShown(); });
    }

    // Waits for the end after a request made at `asked`; how it ended and how long it took.
    struct End {
        std::optional<proof::ExitStatus> status;
        Clock::duration took{};
    };
    End waitForEnd(Clock::time_point asked) {
        End end;
        end.status = process_->waitFor(kEndDeadline);
        end.took = Clock::now() - asked;
        return end;
    }

    std::string outputs() const {
        return "standard output:\n" + process_->output() + "standard error:\n" + process_->errors();
    }

private:
    proof::XServer x_;
    std::unique_ptr<XClient> client_;
    std::unique_ptr<proof::Process> process_;
    Clock::time_point started_;
};

void expectCleanEnd(const GameRun::End& end, GameRun& run, const std::string& what) {
    ASSERT_TRUE(end.status) << what << ": still running " << kEndDeadline.count() << " s later\n" << run.outputs();
    EXPECT_FALSE(end.status->signalled) << what << ": " << end.status->describe() << "\n" << run.outputs();
    EXPECT_EQ(end.status->code, 0) << what << ": " << end.status->describe() << "\n" << run.outputs();
    const std::string errors = run.process().errors();
    EXPECT_EQ(errors.find("runtime error:"), std::string::npos) << what << ": " << errors;  // UBSan
    EXPECT_EQ(errors.find("AddressSanitizer"), std::string::npos) << what << ": " << errors;
}

// A run to the main menu, for reference: how long the request takes to end the game there, with
// nothing else going on, and how long the start takes from the window's mapping to the first
// frame (a close that comes meanwhile is only read once the loop runs).
struct Reference {
    Clock::duration end{};
    Clock::duration windowToFrame{};
};

Reference reference(const GameFolder& game, const std::function<void(GameRun&)>& request, bool windowManager) {
    GameRun run(game, windowManager);
    Reference result;
    if (run.waitForWindow() == 0) throw std::runtime_error("the game never showed its window\n" + run.outputs());
    const auto mapped = Clock::now();
    if (!run.waitForFirstFrame()) throw std::runtime_error("the game never showed a frame\n" + run.outputs());
    result.windowToFrame = Clock::now() - mapped;
    std::this_thread::sleep_for(1s);  // the menu settles; its loop idles
    const auto asked = Clock::now();
    request(run);
    const GameRun::End end = run.waitForEnd(asked);
    if (!end.status || end.status->signalled || end.status->code != 0)
        throw std::runtime_error("the main menu did not end cleanly: " +
                                 (end.status ? end.status->describe() : std::string("still running")));
    result.end = end.took;
    return result;
}

void closeWindow(GameRun& run) { run.client().close(run.waitForWindow()); }

// --- window closes ---------------------------------------------------------------------------

// Closes sent at these times after the start (or, before the window is there, as soon as it
// is): over the whole first second, in which the window comes up and its renderer starts.
class WindowClose : public ::testing::TestWithParam<int> {};

TEST_P(WindowClose, EndsTheGameWithStatus0) {
    GameFolder game;
    const Reference ref = reference(game, closeWindow, true);
    // A close may have to wait for the rest of the start (on a loaded machine, seconds).
    const auto allowed = ref.windowToFrame + ref.end + kMargin;
    for (int offset = GetParam(); offset < 1000; offset += 200) {
        GameRun run(game, true);
        std::this_thread::sleep_until(run.started() + Ms(offset));
        const ::Window window = run.waitForWindow();
        ASSERT_NE(window, 0u) << "no window (close at " << offset << " ms)\n" << run.outputs();
        const auto asked = Clock::now();
        run.client().close(window);
        const GameRun::End end = run.waitForEnd(asked);
        const std::string what = "close at " + std::to_string(ms(asked - run.started())) + " ms";
        ASSERT_NO_FATAL_FAILURE(expectCleanEnd(end, run, what));
        EXPECT_LE(ms(end.took), ms(allowed))
            << what << ": took " << ms(end.took) << " ms, on the main menu " << ms(ref.end)
            << " ms, from window to first frame " << ms(ref.windowToFrame) << " ms";
        std::printf("[ timing   ] %s: ended %lld ms later (main menu: %lld ms, window to first frame: %lld ms)\n",
                    what.c_str(), ms(end.took), ms(ref.end), ms(ref.windowToFrame));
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
    GameRun run(game, true);
    std::set<::Window> seen;
    int polls = 0;
    const bool shown = run.until([&] {
        if (::Window window = run.client().gameWindow()) seen.insert(window);
        // A screenshot now and then: the polls between must be quick to see a short-lived window.
        return ++polls % 50 == 0 && !seen.empty() && run.firstFrameShown();
    });
    ASSERT_TRUE(shown) << run.outputs();
    // Past its first frame, it has its renderer: no other window comes.
    EXPECT_EQ(seen.size(), 1u) << "the game's window was made " << seen.size() << " times";
    run.process().terminate(kEndDeadline);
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
        ASSERT_NO_FATAL_FAILURE(expectCleanEnd(end, run, what));
        EXPECT_LE(ms(end.took), ms(ref.end + kMargin))
            << what << ": took " << ms(end.took) << " ms, on the main menu " << ms(ref.end) << " ms";
        std::printf("[ timing   ] %s: ended %lld ms later (main menu: %lld ms)\n", what.c_str(), ms(end.took),
                    ms(ref.end));
    }
}

INSTANTIATE_TEST_SUITE_P(Start, EndSignal,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT}),
                         [](const ::testing::TestParamInfo<SignalCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// A picture within every limit that is slow to decode: the largest side allowed, 16 bits a
// channel, interlaced, every row through the costliest filter; about a second to decode on a
// fast machine, and 150 KB on disk. The menu's picture is decoded on the worker while the window
// comes up; the main thread then waits for it before it can draw its first frame.
std::string slowPng() {
    constexpr std::uint32_t side = 4096;
    auto bigEndian = [](std::uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(static_cast<std::uint32_t>(crc));
    };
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
    const std::string header = bigEndian(side) + bigEndian(side) + std::string{16, 6, 0, 0, 1};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) + chunk("IEND", "");
}

// SIGTERM while the main thread waits for the worker's decode, before its first frame.
// An end request that comes while the start waits: SIGTERM, or a close through a window manager.
struct BlockedCase {
    const char* name;
    std::function<void(GameRun&)> request;
    bool windowManager;
};

void PrintTo(const BlockedCase& c, std::ostream* out) { *out << c.name; }

class EndWhileBlocked : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(EndWhileBlocked, ARequestWhileTheStartWaitsForASlowDecodeEndsWithoutWaitingForIt) {
    const BlockedCase& blocked = GetParam();
    GameFolder game;
    const auto ref = reference(game, blocked.request, blocked.windowManager);
    // A busy main thread may add the game's half second of grace to a normal end, no more (the
    // end then skips the normal path's teardown, which the reference includes).
    const auto allowed = ref.end + kGrace;

    const std::string picture = slowPng();
    for (const auto& file : GameFolder::everySet("menus/MainMenu.png")) game.write(file, picture);
    // A button loaded after the menu's picture is missing: the game says so once it gets there.
    for (const auto& file : GameFolder::everySet("buttons/PowerGreen.png")) game.remove(file);
    const std::string laterLine = "buttons/PowerGreen.png";
    // Left alone, the game comes to the button once the picture is decoded.
    Clock::duration untilButton{};
    {
        GameRun run(game, blocked.windowManager);
        ASSERT_NE(run.waitForWindow(), 0u) << run.outputs();
        const auto mapped = Clock::now();
        ASSERT_TRUE(run.until([&] { return run.process().output().find(laterLine) != std::string::npos; }))
            << run.outputs();
        untilButton = Clock::now() - mapped;
        run.process().terminate(kEndDeadline);
    }

    GameRun run(game, blocked.windowManager);
    ASSERT_NE(run.waitForWindow(), 0u) << run.outputs();
    const auto mapped = Clock::now();
    // The main thread waits for the worker (in the kernel's futex wait, a while without a break)
    // before it has come to the button.
    const pid_t pid = run.process().pid();
    auto since = Clock::now();
    ASSERT_TRUE(run.until([&] {
        if (!inFutexWait(pid)) since = Clock::now();
        return Clock::now() - since >= 100ms || run.process().output().find(laterLine) != std::string::npos;
    })) << run.outputs();
    ASSERT_EQ(run.process().output().find(laterLine), std::string::npos)
        << "the start did not wait for the decode long enough to be seen waiting\n"
        << run.outputs();

    const auto asked = Clock::now();
    blocked.request(run);
    const GameRun::End end = run.waitForEnd(asked);
    ASSERT_NO_FATAL_FAILURE(
        expectCleanEnd(end, run, std::string(blocked.name) + " while the start waits for a decode"));
    EXPECT_LE(ms(end.took), ms(allowed)) << "took " << ms(end.took) << " ms, on the main menu " << ms(ref.end) << " ms";
    // Where the wait had well over the game's half second of grace left (as long again for a
    // loaded machine), the start must not have come to the button.
    const auto left = untilButton - (asked - mapped);
    if (left > kMargin) {
        EXPECT_EQ(run.process().output().find(laterLine), std::string::npos)
            << "it went on with its start after the request (" << ms(left) << " ms of the wait were left)\n"
            << run.outputs();
    }
    std::printf(
        "[ timing   ] %s while the start waits for a decode: ended %lld ms later (main menu: %lld ms, "
        "%lld ms of the wait left)\n",
        blocked.name, ms(end.took), ms(ref.end), ms(left));
}

INSTANTIATE_TEST_SUITE_P(
    Start, EndWhileBlocked,
    ::testing::Values(BlockedCase{"SIGTERM", [](GameRun& run) { ::kill(run.process().pid(), SIGTERM); }, false},
                      BlockedCase{"WindowClose", closeWindow, true}),
    [](const ::testing::TestParamInfo<BlockedCase>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace

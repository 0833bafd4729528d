// The benchmarks of the real program, measured side by side in one run under Xvfb servers of
// their own (scripts/bench builds and runs it):
//   start-up  process start -> the main menu on screen, game against the floor program, at the
//             three picture sets, runs alternating between the two, median quoted; and, at
//             the high set, renderer ready -> first presented frame inside each process (the
//             game's own work on the critical path, which a GPU's quick context would leave);
//   idle      CPU time over 10 s while the main menu stands still;
//   click     a real X click (xdotool) -> the next screen on screen;
//   first     at the high set, Start clicked as the main menu first shows and Play as the start
//             menu shows, each against the same click once the main menu has stood 8 s;
//   memory    peak resident memory at the high set after the main menu, start menu, a room and
//             the hint menu, against the decoded pixel bytes of the pictures;
//   frame     the in-process frame benchmark (mewsterra_frame_bench), passed through;
//   walk      at each picture set, a walk through the house by real X clicks: the time from a
//             click on a door to the new room on screen, first visits against later ones, and
//             the peak resident memory over the whole walk (every room and every menu).
//   mewsterra_bench FLOOR_PROGRAM FRAME_BENCH [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/Timing.h"
#include "core/globals/ArtGlobals.h"
#include "menus/globals/menuGlobals/CreditMenuGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/HelpMenuGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "platform/assets/MediaFiles.h"
#include "platform/sys/FileDoor.h"
#include "rooms/globals/RoomGlobals.h"
#include "tests/window/support/GameFolder.h"
#include "tests/window/support/Process.h"
#include "tests/window/support/Screen.h"

// Last: Xlib defines macros (None, Bool) that would rename what the headers above declare.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using proof::Picture;
using proof::Place;

using bench::median;
using bench::wallMs;

struct Set {
    const char* name;
    const char* prefix;
    int width, height;  // design size; the screen is made this size
    int artRes;         // the index the game's tables use for it
};
const Set kSets[] = {{"high", "high_", 1920, 1080, globals::ArtGlobals::highSizeDef},
                     {"medium", "med_", 1280, 720, globals::ArtGlobals::medSizeDef},
                     {"low", "low_", 700, 500, globals::ArtGlobals::lowSizeDef}};

// Screen pixels that a picture fills, chosen where it differs from the stage colour, so that
// an empty window cannot pass for it.
struct ProbePoint {
    int x, y;
    proof::Rgba colour;
};

std::vector<ProbePoint> probesOf(const Picture& picture, const Place& place, const Picture* unlike = nullptr) {
    std::vector<ProbePoint> points;
    const proof::Rgba stage{0xFF, 0xBE, 0x8D, 255};
    for (int y = picture.height / 20; y < picture.height; y += picture.height / 10) {
        for (int x = picture.width / 40; x < picture.width; x += picture.width / 20) {
            auto c = picture.at(x, y);
            if (c.a < 255 || proof::near(c, stage, 60)) continue;
            if (unlike && proof::near(c, unlike->at(x, y), 60)) continue;
            points.push_back({static_cast<int>(place.screenX(x + 0.5)), static_cast<int>(place.screenY(y + 0.5)), c});
        }
    }
    return points;
}

// Whether the screen shows the probe's colour there (one round trip to the server).
bool pixelShows(Display* x, const ProbePoint& p) {
    XImage* image = XGetImage(x, DefaultRootWindow(x), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    unsigned long v = XGetPixel(image, 0, 0);
    proof::Rgba c{static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF),
                  255};
    XDestroyImage(image);
    return proof::near(c, p.colour, 16);
}

// Whether (nearly) every probe shows its colour, asked pixel by pixel (cheap enough to poll).
// A menu that draws pictures over its own (the start menu's cats) needs a lower share.
bool showing(Display* x, const std::vector<ProbePoint>& probes, double share = 0.9) {
    int agreeing = 0;
    for (const auto& p : probes) {
        if (pixelShows(x, p)) ++agreeing;
    }
    return !probes.empty() && agreeing >= static_cast<int>(probes.size() * share);
}

bool waitShowing(Display* x, const std::vector<ProbePoint>& probes, double timeoutMs, double share = 0.9) {
    double end = wallMs() + timeoutMs;
    while (wallMs() < end) {
        if (showing(x, probes, share)) return true;
        std::this_thread::sleep_for(500us);
    }
    return false;
}

// CPU time of the threads of a process so far, in ms (scheduler statistics, in ns): every
// thread, or those whose name starts with `only`.
double cpuMsOf(pid_t pid, const std::string& only = "") {
    double total = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!only.empty() && name.rfind(only, 0) != 0) continue;
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns / 1e6;
    }
    return total;
}

// Run times as whole milliseconds, separated by spaces.
std::string runList(const std::vector<double>& runs) {
    std::string s;
    for (double t : runs) {
        if (!s.empty()) s += ' ';
        s += std::to_string(static_cast<int>(t));
    }
    return s;
}

// Real X input through the XTEST extension on the runner's own connection, as a player's
// device gives it. xdotool sends its click somewhere inside its own ~120 ms run, too coarse to
// time a click to the screen; here the runner knows the moment it hands the click over.
class Pointer {
public:
    explicit Pointer(Display* display) : display_(display) {}
    void moveTo(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
    }
    // Presses and releases the left button where the pointer is. Answers the wall time just
    // before the release went to the server: the game acts on the click, which the release
    // completes; the server passes it on to the window as soon as it has read it.
    double click() {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XSync(display_, False);
        double sent = wallMs();
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XSync(display_, False);
        return sent;
    }

private:
    Display* display_;
};

std::pair<int, int> centreOf(const platform::Rectangle& r) {
    return {static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)};
}

// Probes for a room coming on screen after another: where the two rooms differ (when one is
// given), out of the top band (the guesses-left number and the two buttons are drawn over the
// room there), at most a few dozen, spread evenly, so that one poll costs far less than a frame.
std::vector<ProbePoint> roomProbes(const Picture& room, const Picture* before) {
    std::vector<ProbePoint> all, some;
    for (const auto& p : probesOf(room, {}, before)) {
        if (p.y >= room.height * 15 / 100) all.push_back(p);
    }
    const std::size_t most = 24, step = std::max<std::size_t>(1, (all.size() + most - 1) / most);
    for (std::size_t i = 0; i < all.size(); i += step) some.push_back(all[i]);
    return some;
}

// Whether the probes show their colours, all but a tenth of them; gives up at the first
// point too many that does not, so polling a screen that has not changed yet costs a few
// round trips to the server and steals little from it while it takes the game's frames.
bool showingNow(Display* x, const std::vector<ProbePoint>& probes) {
    const int allowed = static_cast<int>(probes.size() / 10);
    int failing = 0;
    for (const auto& p : probes) {
        if (!pixelShows(x, p) && ++failing > allowed) return false;
    }
    return !probes.empty();
}

// Every room from the Main Hallway through each door and both flights of stairs, and back.
const std::vector<int> kTour = {1, 0, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 7, 6, 8, 6, 9, 6, 10, 6, 1};

// The hit area of the door or stairs of `from` that lead to `to` (the game's own table).
std::optional<platform::Rectangle> doorBetween(int from, int to, int artRes) {
    using globals::RoomGlobals;
    const auto& places = RoomGlobals::doorPositions(from, artRes);
    for (int door = 0; door < static_cast<int>(places.size()); ++door) {
        if (RoomGlobals::doorLeadsTo(from, door) == to) return places[door];
    }
    return std::nullopt;
}

// A point of a hiding spot that no door covers (doors lie above the spots and take the click).
std::optional<std::pair<int, int>> spotPoint(int room, int spot, int artRes) {
    using globals::RoomGlobals;
    const auto& r = RoomGlobals::hiddingSpotPositions(room, artRes)[spot];
    const auto& doors = RoomGlobals::doorPositions(room, artRes);
    constexpr int kMiddleOutwards[] = {4, 3, 5, 2, 6, 1, 7};  // eighths of the width or height
    for (int k : kMiddleOutwards) {
        for (int l : kMiddleOutwards) {
            const double x = r.x + r.width * l / 8, y = r.y + r.height * k / 8;
            bool covered = false;
            for (const auto& d : doors) covered = covered || d.contains(x, y);
            if (!covered) return std::pair{static_cast<int>(x), static_cast<int>(y)};
        }
    }
    return std::nullopt;
}

// One walk through the house at one picture set.
struct Visit {
    int from, to;
    bool first;
    double ms;  // click handed over -> the new room on screen; negative: not within 5 s
};
struct WalkResult {
    std::vector<Visit> visits;
    double intoHallway = -1;          // start menu's Play -> the Main Hallway, its first visit
    long menusKb = 0;                 // peak resident after the main menu's menus (options, credits, quit)
    long toursKb = 0;                 // ... after both tours of the rooms
    long peakKb = 0;                  // ... after the room menus, the searches and the game's end
    int catsFound = 0;                // in the searches, before the game ended
    std::vector<std::string> missed;  // steps whose screen never came
};

proof::EnvChanges envFor(const proof::XServer& x) {
    return {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "x11"}};
}

struct Runner {
    std::string floorProgram;
    std::string frameBench;
    int runs = 7;
    proof::GameFolder game;

    // Every screen is made the set's design size: its pictures lie at (0, 0), unscaled.
    static Place designPlace(const Set&) { return {}; }

    // Milliseconds from the start of the process to the main menu on screen (negative: never).
    double startUp(const Set& set, bool floor) {
        proof::XServer x(set.width, set.height);
        Display* d = XOpenDisplay(x.display().c_str());
        const Picture& menu = picture(std::string(set.prefix) + "menus/MainMenu.png");
        auto probes = probesOf(menu, designPlace(set));
        std::vector<std::string> argv =
            floor ? std::vector<std::string>{floorProgram, game.path()} : std::vector<std::string>{game.program()};
        double t0 = wallMs();
        proof::Process process(argv, game.path(), envFor(x), game.outside() + "/startup");
        bool shown = waitShowing(d, probes, 20000);
        double elapsed = wallMs() - t0;
        process.terminate();
        XCloseDisplay(d);
        return shown ? elapsed : -1;
    }

    const Picture& picture(const std::string& id) {
        static std::map<std::string, Picture> cache;
        auto it = cache.find(id);
        if (it == cache.end()) it = cache.emplace(id, proof::loadPng(game.file(id))).first;
        return it->second;
    }

    void startUps() {
        std::printf("## Start-up: process start -> main menu on screen (%d runs each, alternating)\n\n", runs);
        std::printf(
            "| set | screen | floor median ms | game median ms | ratio | floor runs | game runs "
            "|\n|---|---|---|---|---|---|---|\n");
        for (const auto& set : kSets) {
            std::vector<double> floor, gameRuns;
            for (int r = 0; r < runs; ++r) {
                // Alternate which goes first, so neither always meets a warm cache.
                if (r % 2 == 0) {
                    floor.push_back(startUp(set, true));
                    gameRuns.push_back(startUp(set, false));
                } else {
                    gameRuns.push_back(startUp(set, false));
                    floor.push_back(startUp(set, true));
                }
            }
            double f = median(floor), g = median(gameRuns);
            std::printf("| %s | %dx%d | %.0f | %.0f | %.2f | %s | %s |\n", set.name, set.width, set.height, f, g,
                        f > 0 ? g / f : 0.0, runList(floor).c_str(), runList(gameRuns).c_str());
            std::fflush(stdout);
        }
        std::printf("\n");
    }

    // Inside the process, at the high set: renderer ready -> first present called, the first
    // present, and ready -> presented (ms), from the programs' --startup lines.
    std::vector<double> readyToFrame(bool floor) {
        proof::XServer x(kSets[0].width, kSets[0].height);
        std::vector<std::string> argv = floor ? std::vector<std::string>{floorProgram, game.path(), "--startup"}
                                              : std::vector<std::string>{frameBench, "--startup"};
        proof::Process process(argv, game.path(), envFor(x), game.outside() + "/ready");
        process.waitFor(60000ms);
        const std::string out = process.output();
        std::vector<double> values;
        for (std::size_t at = out.find(" ms"); at != std::string::npos; at = out.find(" ms", at + 3)) {
            std::size_t begin = out.find_last_of(' ', at - 1);
            values.push_back(std::atof(out.c_str() + begin + 1));
        }
        if (values.size() != 3) std::fprintf(stderr, "startup: unexpected output: %s\n", out.c_str());
        return values.size() == 3 ? values : std::vector<double>{-1, -1, -1};
    }

    void criticalPath() {
        std::printf(
            "## Renderer ready -> first presented frame, inside the process (high set, %d runs each, "
            "alternating)\n\n",
            runs);
        std::vector<double> parts[2][3];  // [floor, game][work, present, total]
        for (int r = 0; r < runs; ++r) {
            for (int k = 0; k < 2; ++k) {
                bool floor = (r % 2 == 0) == (k == 0);
                auto v = readyToFrame(floor);
                for (int i = 0; i < 3; ++i) parts[floor ? 0 : 1][i].push_back(v[i]);
            }
        }
        std::printf(
            "| program | ready -> first present called, median ms | the first present | ready -> presented "
            "| ready -> first present called, runs |\n|---|---|---|---|---|\n");
        const char* names[2] = {"floor (decodes the picture, makes its texture)", "game (its own work)"};
        for (int p = 0; p < 2; ++p) {
            std::printf("| %s | %.1f | %.1f | %.1f | %s |\n", names[p], median(parts[p][0]), median(parts[p][1]),
                        median(parts[p][2]), runList(parts[p][0]).c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    void idle() {
        std::printf("## Idle: CPU time over 10 s with the main menu standing still (high set)\n\n");
        std::printf(
            "| program | run | CPU ms in 10 s | share of one core | of it SDL's audio thread (music mixing) |\n"
            "|---|---|---|---|---|\n");
        for (bool floor : {false, true}) {
            for (int r = 0; r < 5; ++r) {
                const Set& set = kSets[0];
                proof::XServer x(set.width, set.height);
                Display* d = XOpenDisplay(x.display().c_str());
                auto probes = probesOf(picture("high_menus/MainMenu.png"), designPlace(set));
                std::vector<std::string> argv = floor ? std::vector<std::string>{floorProgram, game.path()}
                                                      : std::vector<std::string>{game.program()};
                proof::Process process(argv, game.path(), envFor(x), game.outside() + "/idle");
                waitShowing(d, probes, 20000);
                std::this_thread::sleep_for(2s);  // let the start settle: music started, caches warm
                double c0 = cpuMsOf(process.pid()), a0 = cpuMsOf(process.pid(), "SDLAudio");
                std::this_thread::sleep_for(10s);
                double used = cpuMsOf(process.pid()) - c0, audio = cpuMsOf(process.pid(), "SDLAudio") - a0;
                std::printf("| %s | %d | %.1f | %.3f %% | %.1f ms |\n", floor ? "floor" : "game", r + 1, used,
                            used / 100.0, audio);
                std::fflush(stdout);
                process.terminate();
                XCloseDisplay(d);
            }
        }
        std::printf("\n");
    }

    // Clicks Start on the main menu and waits for the start menu; Escape goes back.
    void clicksAndMemory() {
        const Set& set = kSets[0];
        proof::XServer x(set.width, set.height);
        Display* d = XOpenDisplay(x.display().c_str());
        const Picture& mainMenu = picture("high_menus/MainMenu.png");
        const Picture& startMenu = picture("high_menus/PlayMenu.png");
        auto mainProbes = probesOf(mainMenu, designPlace(set), &startMenu);
        auto startProbes = probesOf(startMenu, designPlace(set), &mainMenu);
        proof::Process process({game.program()}, game.path(), envFor(x), game.outside() + "/click");
        waitShowing(d, probesOf(mainMenu, designPlace(set)), 20000);
        std::this_thread::sleep_for(1s);

        const auto& start = globals::menuGlobals::MainMenuGlobals::mainMenuButtonSpotsHigh[0];
        const int cx = static_cast<int>(start.x + start.width / 2), cy = static_cast<int>(start.y + start.height / 2);
        x.moveMouse(cx, cy);
        std::vector<double> clickToScreen, injection;
        for (int i = 0; i < 15; ++i) {
            double t0 = wallMs();
            proof::runToEnd({"xdotool", "click", "1"}, {{"DISPLAY", x.display()}}, 10000ms);
            double sent = wallMs();
            // Where the two menus differ: the start menu's own pictures cover some of its points.
            bool shown = waitShowing(d, startProbes, 5000, 0.7);
            double t1 = wallMs();
            if (shown) {
                clickToScreen.push_back(t1 - t0);
                injection.push_back(sent - t0);
            }
            x.key("Escape");
            waitShowing(d, mainProbes, 5000);
            x.moveMouse(cx, cy);
            std::this_thread::sleep_for(100ms);
        }
        std::printf("## Click to screen (high set, real window): Start on the main menu -> the start menu\n\n");
        if (clickToScreen.empty())
            std::fprintf(stderr, "click: the start menu never showed (%zu probes)\n", startProbes.size());
        std::printf(
            "%zu clicks: median %.1f ms from starting xdotool to the start menu on screen; xdotool itself "
            "(start to exit, the click sent) median %.1f ms; so about %.1f ms from the click to the screen.\n\n",
            clickToScreen.size(), median(clickToScreen), median(injection), median(clickToScreen) - median(injection));

        // Memory: on to a room and the hint menu, then the peak.
        x.click(cx, cy);
        waitShowing(d, startProbes, 5000, 0.7);
        const auto& play = globals::menuGlobals::StartMenuGlobals::startMenuButtonSpotsHigh[9];
        x.click(static_cast<int>(play.x + play.width / 2), static_cast<int>(play.y + play.height / 2));
        std::this_thread::sleep_for(1s);
        x.key("Escape");
        std::this_thread::sleep_for(1s);
        long gameKb = proof::peakMemoryKb(process.pid());
        process.terminate();

        proof::Process floorProcess({floorProgram, game.path()}, game.path(), envFor(x), game.outside() + "/floor");
        waitShowing(d, probesOf(mainMenu, designPlace(set)), 20000);
        std::this_thread::sleep_for(1s);
        long floorKb = proof::peakMemoryKb(floorProcess.pid());
        floorProcess.terminate();
        XCloseDisplay(d);

        double all = 0, drawn = 0;
        const std::vector<std::string> shown = {"high_menus/MainMenu.png", "high_menus/PlayMenu.png",
                                                "high_rooms/MainHall.png", "high_menus/HintMenu.png"};
        for (const auto& entry : fs::recursive_directory_iterator(game.path())) {
            auto rel = fs::relative(entry.path(), game.path()).string();
            if (rel.rfind("high_", 0) != 0 || entry.path().extension() != ".png") continue;
            const auto read = platform::FileDoor::readUnconfined(entry.path().string(), platform::FileKind::Picture);
            const auto size =
                read.bytes ? platform::media::readPngHeader(read.bytes->data(), read.bytes->size()).size : std::nullopt;
            auto [w, h] = size.value_or(std::pair{0, 0});
            double bytes = 4.0 * w * h;
            all += bytes;
            if (std::find(shown.begin(), shown.end(), rel) != shown.end() || rel.rfind("high_cats/", 0) == 0 ||
                rel.rfind("high_buttons/", 0) == 0 || rel.rfind("high_catNames/", 0) == 0) {
                drawn += bytes;
            }
        }
        std::printf("## Memory (high set)\n\n");
        std::printf("| what | MB |\n|---|---|\n");
        std::printf("| game peak resident (main menu, start menu, room, hint menu) | %.1f |\n", gameKb / 1024.0);
        std::printf("| floor peak resident (main menu) | %.1f |\n", floorKb / 1024.0);
        std::printf("| decoded pixels of every high picture | %.1f |\n", all / 1048576.0);
        std::printf(
            "| decoded pixels of the pictures those screens draw (4 full screens, cats, buttons, names) | %.1f |\n",
            drawn / 1048576.0);
        std::printf("| bar: 2 x the drawn pictures | %.1f |\n\n", 2 * drawn / 1048576.0);
    }

    // A player's pace between clicks: the game may go on working after a screen shows (sounds,
    // decoding ahead), and a click that came sooner would meet that work.
    static constexpr auto kPace = 500ms;

    // Moves to the point, clicks and waits for the probes; notes the step when they never show.
    bool step(Display* d, Pointer& pointer, std::pair<int, int> at, const std::vector<ProbePoint>& expect,
              const std::string& name, WalkResult& result, double share = 0.9) {
        pointer.moveTo(at.first, at.second);
        std::this_thread::sleep_for(50ms);
        pointer.click();
        bool shown = waitShowing(d, expect, 5000, share);
        if (!shown) result.missed.push_back(name);
        std::this_thread::sleep_for(kPace);
        return shown;
    }

    // Clicks and times the click to the probes on screen (-1: not within 5 s).
    static double timedClick(Display* d, Pointer& pointer, std::pair<int, int> at,
                             const std::vector<ProbePoint>& expect) {
        pointer.moveTo(at.first, at.second);
        std::this_thread::sleep_for(50ms);
        const double sent = pointer.click();
        double shownAt = -1;
        while (wallMs() - sent < 5000) {
            if (showingNow(d, expect)) {
                shownAt = wallMs();
                break;
            }
            std::this_thread::sleep_for(200us);
        }
        std::this_thread::sleep_for(kPace);
        return shownAt < 0 ? -1 : shownAt - sent;
    }

    // The top band of the screen as raw bytes: every search changes it (the number of guesses
    // left goes down, or a menu covers the room).
    static std::string topBand(Display* d, const Set& set) {
        XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, set.width, set.height * 15 / 100, AllPlanes, ZPixmap);
        if (!image) return {};
        std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
        XDestroyImage(image);
        return bytes;
    }

    // Main menu -> (the full walk only: options, credits, quit menu) -> start menu -> Main
    // Hallway -> every room and back, twice, timed -> (the full walk only: hint and help menus,
    // every hiding spot searched until the game ends).
    WalkResult walk(const Set& set, bool full) {
        using namespace globals::menuGlobals;
        using globals::RoomGlobals;
        WalkResult result;
        const int art = set.artRes;
        auto pic = [&](const std::string& name) -> const Picture& { return picture(std::string(set.prefix) + name); };
        auto room = [&](int r) -> const Picture& {
            return pic("rooms/" + globals::ArtGlobals::roomFileNames[r] + ".png");
        };
        const Picture& mainMenu = pic("menus/MainMenu.png");
        const Picture& startMenu = pic("menus/PlayMenu.png");

        proof::XServer x(set.width, set.height);
        Display* d = XOpenDisplay(x.display().c_str());
        Pointer pointer(d);
        proof::Process process({game.program()}, game.path(), envFor(x), game.outside() + "/walk");
        if (!waitShowing(d, probesOf(mainMenu, {}), 20000)) result.missed.push_back("main menu");
        std::this_thread::sleep_for(1s);

        auto backToMain = [&](const Picture& from) { return probesOf(mainMenu, {}, &from); };
        if (full) {
            const Picture& options = pic("menus/OptionsMenu.png");
            step(d, pointer, centreOf(MainMenuGlobals::mainMenuButtonSpots(art)[1]), probesOf(options, {}, &mainMenu),
                 "options menu", result);
            step(d, pointer, centreOf(OptionsMenuGlobals::optionsMenuButtonSpots(art)[3]), backToMain(options),
                 "options menu -> main menu", result);
            const Picture& credits = pic("menus/CreditsMenu.png");
            step(d, pointer, centreOf(MainMenuGlobals::mainMenuButtonSpots(art)[2]), probesOf(credits, {}, &mainMenu),
                 "credits menu", result);
            step(d, pointer, centreOf(CreditMenuGlobals::creditsMenuButtonSpots(art)[0]), backToMain(credits),
                 "credits menu -> main menu", result);
            // The quit menu is a box over the main menu, its picture scaled into its place.
            const Picture& quit = pic("menus/QuitMenu.png");
            const auto& box = QuitMenuGlobals::quitMenuPositionList[art];
            const Place quitPlace{box.x, box.y, box.width / quit.width};
            step(d, pointer, centreOf(MainMenuGlobals::quitButtonSpotList[art]), probesOf(quit, quitPlace), "quit menu",
                 result, 0.7);
            step(d, pointer, centreOf(QuitMenuGlobals::quitMenuButtonSpots(art)[1]), probesOf(mainMenu, {}),
                 "quit menu -> main menu", result, 0.7);
            result.menusKb = proof::peakMemoryKb(process.pid());
        }

        // Where the two menus differ: the start menu's own pictures cover some of its points.
        step(d, pointer, centreOf(MainMenuGlobals::mainMenuButtonSpots(art)[0]), probesOf(startMenu, {}, &mainMenu),
             "start menu", result, 0.7);
        result.intoHallway = timedClick(d, pointer, centreOf(StartMenuGlobals::startMenuButtonSpots(art)[9]),
                                        roomProbes(room(RoomGlobals::MainHallay), &startMenu));
        if (result.intoHallway < 0) result.missed.push_back("Main Hallway");

        std::vector<bool> visited(RoomGlobals::numberOfRooms, false);
        visited[RoomGlobals::MainHallay] = true;
        for (int tour = 0; tour < 2; ++tour) {
            for (std::size_t i = 1; i < kTour.size(); ++i) {
                const int from = kTour[i - 1], to = kTour[i];
                double ms =
                    timedClick(d, pointer, centreOf(*doorBetween(from, to, art)), roomProbes(room(to), &room(from)));
                result.visits.push_back({from, to, !visited[to], ms});
                if (ms < 0) result.missed.push_back(RoomGlobals::roomNames[from] + " -> " + RoomGlobals::roomNames[to]);
                visited[to] = true;
            }
        }
        result.toursKb = proof::peakMemoryKb(process.pid());

        if (full) {
            // In the Main Hallway: the hint menu and back, the help menu and back.
            const Picture& hall = room(RoomGlobals::MainHallay);
            const auto& buttons = RoomGlobals::hiddingSpotPositions(RoomGlobals::MainHallay, art);
            const Picture& hint = pic("menus/HintMenu.png");
            step(d, pointer, centreOf(buttons[0]), probesOf(hint, {}, &hall), "hint menu", result, 0.7);
            step(d, pointer, centreOf(HintMenuGlobals::hintMenuButtonSpots(art)[6]), roomProbes(hall, &hint),
                 "hint menu -> room", result);
            const Picture& help = pic("menus/HelpMenu.png");
            step(d, pointer, centreOf(buttons[1]), probesOf(help, {}, &hall), "help menu", result, 0.7);
            step(d, pointer, centreOf(HelpMenuGlobals::helpMenuButtonSpots(art)[0]), roomProbes(hall, &help),
                 "help menu -> room", result);
            search(d, pointer, set, result);
        }
        result.peakKb = proof::peakMemoryKb(process.pid());
        process.terminate();
        XCloseDisplay(d);
        return result;
    }

    // Every hiding spot of the house, room by room along the tour, until the game ends: the
    // found menu for each cat (answered OK) and at the end the game-over menu.
    void search(Display* d, Pointer& pointer, const Set& set, WalkResult& result) {
        using globals::RoomGlobals;
        const int art = set.artRes;
        auto room = [&](int r) -> const Picture& {
            return picture(std::string(set.prefix) + "rooms/" + globals::ArtGlobals::roomFileNames[r] + ".png");
        };
        const Picture& gameOver = picture(std::string(set.prefix) + "menus/GameOverMenu.png");
        const auto ok = centreOf(globals::menuGlobals::FoundMenuGlobals::foundMenuButtonSpots(art)[0]);
        std::vector<bool> searched(RoomGlobals::numberOfRooms, false);
        for (std::size_t i = 0; i < kTour.size(); ++i) {
            const int here = kTour[i];
            if (i > 0 &&
                !step(d, pointer, centreOf(*doorBetween(kTour[i - 1], here, art)),
                      roomProbes(room(here), &room(kTour[i - 1])), "search: " + RoomGlobals::roomNames[here], result)) {
                return;
            }
            if (searched[here]) continue;
            searched[here] = true;
            // The room as it stands (the probes of the whole room, not only where it differs).
            const auto roomShown = roomProbes(room(here), nullptr);
            const auto gameOverShown = roomProbes(gameOver, &room(here));
            const int spots = static_cast<int>(RoomGlobals::hiddingSpotNames(here).size());
            for (int spot = 2; spot < spots; ++spot) {  // "Hint/Pause" and "Help" come first
                auto at = spotPoint(here, spot, art);
                if (!at) continue;
                pointer.moveTo(at->first, at->second);
                std::this_thread::sleep_for(50ms);
                const std::string before = topBand(d, set);
                pointer.click();
                const double sent = wallMs();
                while (topBand(d, set) == before && wallMs() - sent < 5000) std::this_thread::sleep_for(10ms);
                std::this_thread::sleep_for(200ms);
                // Still the room: nobody there. Otherwise a cat was found (OK closes its menu)
                // or the game is over.
                for (int tries = 0; !showingNow(d, roomShown); ++tries) {
                    if (showing(d, gameOverShown, 0.7)) return;
                    if (tries == 3) {
                        result.missed.push_back("search: " + RoomGlobals::roomNames[here] + " spot " +
                                                std::to_string(spot));
                        return;
                    }
                    if (tries == 0) ++result.catsFound;
                    pointer.moveTo(ok.first, ok.second);
                    std::this_thread::sleep_for(50ms);
                    pointer.click();
                    waitShowing(d, roomShown, 2000);
                    std::this_thread::sleep_for(200ms);
                }
            }
        }
        result.missed.push_back("search: the game never ended");
    }

    void walks(int perSet) {
        std::printf("## A room's first visit against a later one (real X clicks on the doors, %d walk(s) per set)\n\n",
                    perSet);
        std::printf(
            "| set | screen | first visit median ms (n) | first, min-max | later visit median ms (n) | later, "
            "min-max | first / later | start menu -> Main Hallway ms | peak resident MB over the walk | floor "
            "peak MB |\n|---|---|---|---|---|---|---|---|---|---|\n");
        std::string details;
        for (const auto& set : kSets) {
            std::vector<double> first, later, hallway;
            long peakKb = 0;
            std::string peaks;
            for (int w = 0; w < perSet; ++w) {
                WalkResult r = walk(set, w == 0);
                for (const auto& v : r.visits) {
                    if (v.ms >= 0) (v.first ? first : later).push_back(v.ms);
                }
                if (r.intoHallway >= 0) hallway.push_back(r.intoHallway);
                for (const auto& m : r.missed)
                    std::fprintf(stderr, "walk %s: never on screen: %s\n", set.name, m.c_str());
                if (w == 0) {
                    peakKb = r.peakKb;
                    char line[200];
                    std::snprintf(line, sizeof line,
                                  "%s: peak resident after the main menu's menus %.1f MB, after the room tours %.1f "
                                  "MB, at the end %.1f MB (%d cat(s) found before the game ended)\n",
                                  set.name, r.menusKb / 1024.0, r.toursKb / 1024.0, r.peakKb / 1024.0, r.catsFound);
                    peaks += line;
                }
                details += std::string(set.name) + " walk " + std::to_string(w + 1) + ":";
                for (const auto& v : r.visits) {
                    details += " " + globals::RoomGlobals::roomNames[v.to] + (v.first ? "* " : " ") +
                               (v.ms < 0 ? std::string("missed") : std::to_string(static_cast<int>(v.ms + 0.5)));
                }
                details += "\n";
            }
            // The floor's own peak at the same screen size: what any program showing one
            // picture in such a window holds here.
            long floorKb = 0;
            {
                proof::XServer x(set.width, set.height);
                Display* d = XOpenDisplay(x.display().c_str());
                proof::Process floor({floorProgram, game.path()}, game.path(), envFor(x), game.outside() + "/wfloor");
                waitShowing(d, probesOf(picture(std::string(set.prefix) + "menus/MainMenu.png"), {}), 20000);
                std::this_thread::sleep_for(1s);
                floorKb = proof::peakMemoryKb(floor.pid());
                floor.terminate();
                XCloseDisplay(d);
            }
            auto range = [](const std::vector<double>& v) {
                if (v.empty()) return std::string("-");
                char s[64];
                std::snprintf(s, sizeof s, "%.1f-%.1f", *std::min_element(v.begin(), v.end()),
                              *std::max_element(v.begin(), v.end()));
                return std::string(s);
            };
            const double f = median(first), l = median(later);
            std::printf("| %s | %dx%d | %.1f (%zu) | %s | %.1f (%zu) | %s | %.1f | %.1f | %.1f | %.1f |\n", set.name,
                        set.width, set.height, f, first.size(), range(first).c_str(), l, later.size(),
                        range(later).c_str(), l > 0 ? f / l : 0.0, median(hallway), peakKb / 1024.0, floorKb / 1024.0);
            std::fflush(stdout);
            details += peaks;
        }
        std::printf("\nEach visit in walk order, ms (* a first visit):\n\n```\n%s```\n\n", details.c_str());
    }

    // Clicks at the point the moment the screen before shows, and times the click to the probes
    // of the next screen on screen (-1: the screen before, or the next, not within 20 s).
    static double clickAsShown(Display* d, Pointer& pointer, const std::vector<ProbePoint>& before,
                               std::pair<int, int> at, const std::vector<ProbePoint>& next, double share) {
        pointer.moveTo(at.first, at.second);
        if (!waitShowing(d, before, 20000, share)) return -1;
        const double sent = pointer.click();
        while (wallMs() - sent < 20000) {
            if (showing(d, next, share)) return wallMs() - sent;
            std::this_thread::sleep_for(200us);
        }
        return -1;
    }

    // At the high set, in a fresh game each time: Start clicked the moment the main menu first
    // shows and Play the moment the start menu shows, against the same two clicks in a game
    // whose main menu has stood 8 s first (its pictures made ready ahead by then). Runs
    // alternate which goes first.
    void firstClicks() {
        using namespace globals::menuGlobals;
        const Set& set = kSets[0];
        const Picture& mainMenu = picture("high_menus/MainMenu.png");
        const Picture& startMenu = picture("high_menus/PlayMenu.png");
        const Picture& hall = picture("high_rooms/MainHall.png");
        const auto start = centreOf(MainMenuGlobals::mainMenuButtonSpots(set.artRes)[0]);
        const auto play = centreOf(StartMenuGlobals::startMenuButtonSpots(set.artRes)[9]);
        auto once = [&](bool late, double& toStartMenu, double& toHallway) {
            proof::XServer x(set.width, set.height);
            Display* d = XOpenDisplay(x.display().c_str());
            Pointer pointer(d);
            proof::Process process({game.program()}, game.path(), envFor(x), game.outside() + "/first");
            const auto shown = probesOf(mainMenu, {});
            if (late && waitShowing(d, shown, 20000)) std::this_thread::sleep_for(8s);
            // Where the menus differ: the start menu's own pictures cover some of its points.
            toStartMenu = clickAsShown(d, pointer, shown, start, probesOf(startMenu, {}, &mainMenu), 0.7);
            toHallway = toStartMenu < 0 ? -1
                                        : clickAsShown(d, pointer, probesOf(startMenu, {}, &mainMenu), play,
                                                       roomProbes(hall, &startMenu), 0.7);
            process.terminate();
            XCloseDisplay(d);
        };
        std::vector<double> early[2], later[2];  // [start menu, Main Hallway]
        for (int r = 0; r < 5; ++r) {
            for (int k = 0; k < 2; ++k) {
                const bool late = (r % 2 == 0) == (k == 1);
                double s = -1, h = -1;
                once(late, s, h);
                if (s < 0 || h < 0)
                    std::fprintf(stderr, "first: a screen never came (%s run)\n", late ? "later" : "early");
                if (s >= 0) (late ? later : early)[0].push_back(s);
                if (h >= 0) (late ? later : early)[1].push_back(h);
            }
        }
        std::printf(
            "## The first clicks (high set, 1920x1080): each clicked the moment the screen before shows, in a fresh "
            "game, against the same click once the main menu has stood 8 s (5 runs each, alternating)\n\n");
        std::printf(
            "| click -> screen | first median ms | 8 s later median ms | first / later | first runs | later runs "
            "|\n|---|---|---|---|---|---|\n");
        const char* names[2] = {"Start -> the start menu", "Play -> the Main Hallway"};
        for (int i = 0; i < 2; ++i) {
            const double f = median(early[i]), l = median(later[i]);
            std::printf("| %s | %.1f | %.1f | %.2f | %s | %s |\n", names[i], f, l, l > 0 ? f / l : 0.0,
                        runList(early[i]).c_str(), runList(later[i]).c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    void frames() {
        std::printf("## Frames (in the game's process, real SDL renderer, high set)\n\n```\n");
        std::fflush(stdout);
        for (int r = 0; r < 3; ++r) {
            proof::XServer x(1920, 1080);
            proof::Process floor({floorProgram, game.path(), "--frames"}, game.path(), envFor(x),
                                 game.outside() + "/ff");
            floor.waitFor(120000ms);
            proof::Process bench({frameBench}, game.path(), envFor(x), game.outside() + "/frames");
            bench.waitFor(120000ms);
            std::printf("run %d\n%s%s", r + 1, floor.output().c_str(), bench.output().c_str());
            std::fflush(stdout);
        }
        std::printf("```\n\n");
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mewsterra_bench FLOOR_PROGRAM FRAME_BENCH [RUNS]\n");
        return 2;
    }
    // The programs run in the game's folder: their paths must not depend on ours.
    Runner runner{
        fs::absolute(argv[1]).string(), fs::absolute(argv[2]).string(), argc > 3 ? std::atoi(argv[3]) : 7, {}};
    const char* only = std::getenv("MEWSTERRA_BENCH_ONLY");  // startup, idle, click, first, frames, walk
    auto want = [&](const char* part) { return !only || std::string(only).find(part) != std::string::npos; };
    if (want("startup")) {
        runner.startUps();
        runner.criticalPath();
    }
    if (want("idle")) runner.idle();
    if (want("click")) runner.clicksAndMemory();
    if (want("first")) runner.firstClicks();
    if (want("frames")) runner.frames();
    if (want("walk")) {
        const char* walks = std::getenv("MEWSTERRA_BENCH_WALKS");
        runner.walks(walks ? std::max(1, std::atoi(walks)) : 2);
    }
    return 0;
}

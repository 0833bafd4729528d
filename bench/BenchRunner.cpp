// The benchmarks of the real program, measured side by side in one run under Xvfb servers of
// their own (scripts/bench builds and runs it):
//   start-up  process start -> the main menu on screen, game against the floor program, at the
//             three picture sets, runs alternating between the two, median quoted; and, at
//             the high set, renderer ready -> first presented frame inside each process (the
//             game's own work on the critical path, which a GPU's quick context would leave);
//   idle      CPU time over 10 s while the main menu stands still;
//   click     a real X click (xdotool) -> the next screen on screen;
//   memory    peak resident memory at the high set after the main menu, start menu, a room and
//             the hint menu, against the decoded pixel bytes of the pictures;
//   frame     the in-process frame benchmark (mewsterra_frame_bench), passed through.
//   mewsterra_bench FLOOR_PROGRAM FRAME_BENCH [RUNS]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/Timing.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "platform/sdl/SdlDecoders.h"
#include "tests/window/support/GameFolder.h"
#include "tests/window/support/Process.h"
#include "tests/window/support/Screen.h"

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
};
const Set kSets[] = {{"high", "high_", 1920, 1080}, {"medium", "med_", 1280, 720}, {"low", "low_", 700, 500}};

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

// Whether (nearly) every probe shows its colour, asked pixel by pixel (cheap enough to poll).
// A menu that draws pictures over its own (the start menu's cats) needs a lower share.
bool showing(Display* x, const std::vector<ProbePoint>& probes, double share = 0.9) {
    int agreeing = 0;
    for (const auto& p : probes) {
        XImage* image = XGetImage(x, DefaultRootWindow(x), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
        if (!image) continue;
        unsigned long v = XGetPixel(image, 0, 0);
        proof::Rgba c{static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF),
                      255};
        XDestroyImage(image);
        if (proof::near(c, p.colour, 16)) ++agreeing;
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
            auto [w, h] = platform::sdl::SdlDecoders::pngSize(entry.path().string()).value_or(std::pair{0, 0});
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
    const char* only = std::getenv("MEWSTERRA_BENCH_ONLY");  // startup, idle, click, frames
    auto want = [&](const char* part) { return !only || std::string(only).find(part) != std::string::npos; };
    if (want("startup")) {
        runner.startUps();
        runner.criticalPath();
    }
    if (want("idle")) runner.idle();
    if (want("click")) runner.clicksAndMemory();
    if (want("frames")) runner.frames();
    return 0;
}

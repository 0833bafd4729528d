// The cost of a frame, measured inside the game: the real SDL window and renderer, the game
// started as the program starts it, driven through the input router (the path real input
// takes after the window maps it). Run it in the folder of the generated assets, with a
// display (scripts/bench gives it an Xvfb server).
//
// For each screen: the first frame after the change (its pictures and texts still to upload;
// the main menu's was drawn by the loop already) and the median of 200 redraws, in CPU time
// of the whole process, CPU time of the game's thread and wall time. Then the time from a
// synthetic click to the next presented frame, over 40 clicks.
//
// With --startup it starts the game as the program does and reports only the time from the
// renderer being ready (the window open) to the first presented frame, split into the game's
// own work up to the first present and the present itself, then ends.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/Timing.h"
#include "core/ApplicationMain.h"
#include "core/Main.h"
#include "core/ProgramEntry.h"
#include "core/managers/GameManager.h"
#include "platform/app/Application.h"
#include "platform/app/Runtime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sys/Random.h"
#include "platform/sys/Sys.h"
#include "rooms/globals/RoomGlobals.h"

namespace {

using bench::cpuMs;
using bench::median;
using bench::threadCpuMs;
using bench::wallMs;

struct Bench {
    platform::sdl::SdlPlatform& sdl;
    platform::Runtime& runtime;
    platform::Application& app;

    // Runs the loop for a while (timers, sounds, frames), as the program would.
    void run(double ms) {
        double end = wallMs() + ms;
        while (wallMs() < end) app.step(5);
    }

    platform::Point centreOf(const std::string& name) {
        const auto& children = Main::Instance->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto sprite = std::dynamic_pointer_cast<platform::Sprite>(*it);
            if (sprite && sprite->buttonMode() && sprite->name() == name && !sprite->graphics().fills().empty()) {
                const auto& r = sprite->graphics().fills().front().rect;
                return {r.x + r.width / 2, r.y + r.height / 2};
            }
        }
        std::fprintf(stderr, "frame bench: no hit area %s on screen\n", name.c_str());
        std::exit(1);
    }

    void click(const std::string& name) {
        auto p = centreOf(name);
        runtime.input().mouseMove(p.x, p.y);
        runtime.input().mouseDown(p.x, p.y);
        runtime.input().mouseUp(p.x, p.y);
    }
    void key(unsigned code) {
        runtime.input().keyDown(code, false, false, false);
        runtime.input().keyUp(code, false, false, false);
    }

    // The first frame of the screen as it stands, then 200 redraws of it.
    void measureFrames(const char* screen) {
        double c0 = cpuMs(), w0 = wallMs();
        sdl.video().present(runtime.stage());
        double coldCpu = cpuMs() - c0, coldWall = wallMs() - w0;
        std::vector<double> cpu, mainThread, wall;
        for (int i = 0; i < 200; ++i) {
            c0 = cpuMs();
            double t0 = threadCpuMs();
            w0 = wallMs();
            sdl.video().present(runtime.stage());
            cpu.push_back(cpuMs() - c0);
            mainThread.push_back(threadCpuMs() - t0);
            wall.push_back(wallMs() - w0);
        }
        std::printf(
            "frame\t%s\tfirst %.2f ms CPU (%.2f ms wall)\tthen median %.2f ms CPU, %.2f ms of it on the "
            "game's thread (%.2f ms wall)\n",
            screen, coldCpu, coldWall, median(cpu), median(mainThread), median(wall));
    }

    // From the click (or key) to the next presented frame, through the loop.
    double toNextFrame(const std::function<void()>& input) {
        int frames = sdl.video().framesPresented();
        double w0 = wallMs();
        input();
        while (sdl.video().framesPresented() == frames) {
            app.step(0);
            if (wallMs() - w0 > 1000) break;
        }
        return wallMs() - w0;
    }
};

// The window as the game gets it, noting when it opened and when the first frame went out.
class TimedVideo : public platform::VideoBackend {
public:
    explicit TimedVideo(platform::VideoBackend& inner) : inner_(inner) {}
    void open(const platform::WindowConfig& config) override {
        inner_.open(config);
        openedMs = wallMs();
    }
    std::optional<std::pair<int, int>> plannedSize(const platform::WindowConfig& config) override {
        return inner_.plannedSize(config);
    }
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    bool isFullScreen() const override { return inner_.isFullScreen(); }
    void toggleFullScreen() override { inner_.toggleFullScreen(); }
    void pumpEvents(double timeoutMs, platform::InputSink& sink) override { inner_.pumpEvents(timeoutMs, sink); }
    void setCursor(platform::Cursor cursor) override { inner_.setCursor(cursor); }
    // From the first try to the first frame shown (a frame waits while its pictures decode).
    bool present(const platform::Stage& stage) override {
        if (presentStartMs < 0) presentStartMs = wallMs();
        const bool shown = inner_.present(stage);
        if (shown && presentEndMs < 0) presentEndMs = wallMs();
        return shown;
    }
    void usePictures(platform::PictureCache* pictures) override { inner_.usePictures(pictures); }
    bool retryReady() override { return inner_.retryReady(); }
    void close() override { inner_.close(); }

    double openedMs = -1, presentStartMs = -1, presentEndMs = -1;

private:
    platform::VideoBackend& inner_;
};

int startupOnly() {
    platform::sdl::SdlPlatform sdl;
    platform::Backends backends = sdl.backends();
    TimedVideo video(*backends.video);
    backends.video = &video;
    platform::Runtime runtime(backends);
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    while (video.presentEndMs < 0) ApplicationMain::application()->step(5);
    std::printf(
        "startup\trenderer ready -> first present called (the game's own work) %.2f ms\tthe first present "
        "%.2f ms\tready -> presented %.2f ms\n",
        video.presentStartMs - video.openedMs, video.presentEndMs - video.presentStartMs,
        video.presentEndMs - video.openedMs);
    std::fflush(stdout);
    std::_Exit(0);
}

// The room and the name of the hit area of a spot number (spots counted through the rooms).
std::pair<int, std::string> spotPlace(int spot) {
    for (int room = 0; room < globals::RoomGlobals::numberOfRooms; ++room) {
        const auto& names = globals::RoomGlobals::hiddingSpotNames(room);
        int spots = static_cast<int>(names.size()) - 2;  // "Hint/Pause" and "Help" come first
        if (spot < spots) return {room, names[spot + 2]};
        spot -= spots;
    }
    return {-1, ""};
}

}  // namespace

int main(int argc, char** argv) {
    platform::Sys::setArgs({});
    platform::Sys::setProgramPath((std::filesystem::current_path() / "Mewsterra").string());
    platform::Random::seed(11);
    if (argc > 1 && std::string(argv[1]) == "--startup") return startupOnly();

    platform::sdl::SdlPlatform sdl;
    platform::Runtime runtime(sdl.backends());
    registerClasses();
    ApplicationMain::config = ApplicationMain::appConfig();
    ApplicationMain::createApplication();
    Bench bench{sdl, runtime, *ApplicationMain::application()};
    bench.run(1500);
    std::printf("stage\t%dx%d\n", runtime.stage().stageWidth(), runtime.stage().stageHeight());

    // Each input changes the screen at once; its first frame is drawn here, before the loop
    // runs again (the loop would draw it otherwise).
    bench.measureFrames("main menu");
    bench.click("Start");
    bench.measureFrames("start menu (five cat pictures, check marks)");
    bench.run(300);
    bench.click("Play");
    bench.measureFrames("room (Main Hallway, guesses-left text)");
    bench.run(300);
    bench.key(27);
    bench.measureFrames("hint menu over the game (its texts)");
    bench.run(300);
    bench.key(27);
    bench.run(300);

    // A cat's spot: go to its room and search it, for the found menu over the dimmed room.
    for (const auto& cat : managers::GameManager::_catList) {
        if (!cat->getActive()) continue;
        auto [room, name] = spotPlace(cat->getHidingSpot());
        if (room < 0) continue;
        managers::GameManager::getInstance().changeRoomViaDoor(room);
        bench.run(300);
        bench.click(name);
        bench.measureFrames("found menu over the dimmed room (name, picture, text)");
        bench.run(300);
        break;
    }
    bench.click("OK");
    bench.run(300);

    // Click to frame: into the hint menu and back, forty times.
    std::vector<double> latencies;
    for (int i = 0; i < 20; ++i) {
        latencies.push_back(bench.toNextFrame([&] { bench.click("Hint/Pause"); }));
        bench.run(50);
        latencies.push_back(bench.toNextFrame([&] { bench.click("Back To Game"); }));
        bench.run(50);
    }
    std::printf("click-to-frame\t%zu clicks\tmedian %.2f ms, worst %.2f ms\n", latencies.size(), median(latencies),
                *std::max_element(latencies.begin(), latencies.end()));
    std::fflush(stdout);
    std::_Exit(0);  // as the game ends: its single instances live to the end of the process
}

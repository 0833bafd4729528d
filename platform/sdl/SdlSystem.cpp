#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sys/Log.h"
#include "platform/sys/ProcessEnd.h"
#include "platform/sys/WorkerThread.h"

namespace platform::sdl {

namespace {

// Drivers without a screen: a box there could only fail, or wait for a click nobody can give.
bool headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// Whether SDL is up, for the thread that tells it of an end request. Never destroyed: that
// thread waits on it to the process's end.
struct SdlState {
    std::mutex mutex;
    std::condition_variable changed;
    bool up = false;
};
SdlState& sdlState() {
    static SdlState& state = *new SdlState;
    return state;
}

// Waits for the first end request and tells SDL of it as a quit, which wakes the loop's wait
// for events. A thread of its own: SDL's event lock or a full X socket may hold it, never the
// watchdog.
void tellSdlOfTheEnd(int notice) {
    pthread_setname_np(pthread_self(), "end notice");
    pollfd wait{notice, POLLIN, 0};
    while (::poll(&wait, 1, -1) < 0 && errno == EINTR) {
    }
    SdlState& sdl = sdlState();
    std::unique_lock lock(sdl.mutex);
    sdl.changed.wait(lock, [&] { return sdl.up; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

const LogPosition HERE{"SdlSystem", "window"};

// The game's window on its X server (0: none yet).
std::atomic<unsigned long> gameWindow{0};

// Xlib's own handler would end the process with exit(), whose static destructors pull the
// game from under its threads. An error on the game's window means the window is gone
// (another program destroyed it): the game ends at once, as the watchdog ends it, with the
// status a close gives; SDL, which takes its requests on the window to have worked, is not
// called again. Other errors are told and passed over: the request is simply lost.
int onXError(Display*, XErrorEvent* error) {
    if (error->resourceid != 0 && error->resourceid == gameWindow.load()) {
        Log::info("The window is gone; the game ends", HERE);
        ProcessEnd::endNow();
    }
    Log::warn("X error " + std::to_string(error->error_code) + " on request " + std::to_string(error->request_code) +
                  "; passed over",
              HERE);
    return 0;
}

// The end shuts the X connection down just before the process exits (from the watchdog's
// thread, while the main thread may be at a request): a thread that finds its connection
// broken then waits for that exit. A connection broken otherwise (the X server went away)
// takes the window with it: the game ends at once, as the watchdog ends it; Xlib would end it
// with exit() and status 1.
int onXIOError(Display*) {
    while (ProcessEnd::screenLeft()) ::pause();
    Log::info("The connection to the display is gone; the game ends", HERE);
    ProcessEnd::endNow();
}

}  // namespace

void SdlSystem::sdlStarting() {
    static const bool installed = [] {
        XSetErrorHandler(onXError);
        XSetIOErrorHandler(onXIOError);
        if (const int notice = ProcessEnd::requestNotice(); notice >= 0) std::thread(tellSdlOfTheEnd, notice).detach();
        return true;
    }();
    (void)installed;
}

void SdlSystem::sdlStarted() {
    SdlState& sdl = sdlState();
    std::lock_guard lock(sdl.mutex);
    sdl.up = true;
    sdl.changed.notify_all();
}

void SdlSystem::sdlEnding() {
    SdlState& sdl = sdlState();
    std::lock_guard lock(sdl.mutex);
    sdl.up = false;
}

void SdlSystem::watchWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    gameWindow.store(info.info.x11.window);
    ProcessEnd::setScreenConnection(ConnectionNumber(info.info.x11.display));
}

namespace {

// The value of one colour channel (0 to 255) in a visual's pixel, by its mask.
unsigned long channel(unsigned long mask, unsigned value) {
    if (mask == 0) return 0;
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;
    return ((value * top + 127) / 255) << shift;
}

}  // namespace

void SdlSystem::fillWindowWith(SDL_Window* window, std::uint32_t rgb) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual) return;
    const Visual& visual = *attributes.visual;
    if (visual.c_class != TrueColor && visual.c_class != DirectColor) return;  // no colour to name this way
    unsigned long pixel = channel(visual.red_mask, (rgb >> 16) & 0xFF) | channel(visual.green_mask, (rgb >> 8) & 0xFF) |
                          channel(visual.blue_mask, rgb & 0xFF);
    // A visual with alpha: opaque.
    if (attributes.depth == 32) pixel |= 0xFFFFFFFFul & ~(visual.red_mask | visual.green_mask | visual.blue_mask);
    XSetWindowBackground(display, info.info.x11.window, pixel);
    XClearWindow(display, info.info.x11.window);
    XFlush(display);
}

bool SdlSystem::showBox(const std::string& caption, const std::string& text) {
    return !headless() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) == 0;
}

void SdlSystem::reportError(const std::string& caption, const std::string& text) {
    if (!showBox(caption, text)) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
    }
}

void SdlSystem::showMessageBox(const std::string& caption, const std::string& text) {
    // The platform's message box (Sys) has already written the text to standard error.
    showBox(caption, text);
}

void SdlSystem::openURL(const std::string& url) { SDL_OpenURL(url.c_str()); }

void SdlSystem::exit(int code) {
    if (audio_) audio_->haltAll();
    std::fflush(stdout);
    std::fflush(stderr);
    if (video_) video_->close();
    sdlEnding();
    if (!work_ || work_->stop()) {
        // Closed by SDL: its number may be another file's from here on.
        ProcessEnd::setScreenConnection(-1);
        SDL_Quit();
    }
    // Where SDL stays up for the worker, its X connection would keep the game on the screen
    // until the process is reaped.
    ProcessEnd::leaveTheScreen();
    std::_Exit(code);
}

}  // namespace platform::sdl

#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sys/WorkerThread.h"

namespace platform::sdl {

namespace {

// Drivers without a screen: a box there could only fail, or wait for a click nobody can give.
bool headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// How long the usual end may take after an end request before the process is ended anyway.
constexpr auto END_GRACE = std::chrono::milliseconds(500);

std::atomic<bool> endWasRequested{false};
std::atomic<int> endCode{0};
// Written by the signal handler (async-signal-safe), read by the watchdog.
int wakeWatchdog = -1;

// Whether SDL is up, so the watchdog may push the quit; SDL shuts down only with it cleared.
std::mutex sdlMutex;
bool sdlAlive = false;

void onEndSignal(int) {
    const int saved = errno;
    endWasRequested.store(true);
    const char byte = 1;
    if (::write(wakeWatchdog, &byte, 1) < 0) {
        // Full pipe: a request is already waiting there.
    }
    errno = saved;
}

// Best effort: another thread may hold a stream's lock (it is then left as it is).
void flushIfFree(std::FILE* stream) {
    if (::ftrylockfile(stream) != 0) return;
    std::fflush(stream);
    ::funlockfile(stream);
}

void watchdog(int wake) {
    char byte = 0;
    while (::read(wake, &byte, 1) < 0 && errno == EINTR) {
    }
    const auto deadline = std::chrono::steady_clock::now() + END_GRACE;
    {
        // The usual quit: the loop, when it runs, ends the game its normal way.
        std::lock_guard lock(sdlMutex);
        if (sdlAlive) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    std::this_thread::sleep_until(deadline);
    flushIfFree(stdout);
    flushIfFree(stderr);
    ::_exit(endCode.load());
}

}  // namespace

void SdlSystem::catchEndRequests() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        // The handler must never block on a full pipe.
        ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
        wakeWatchdog = ends[1];
        std::thread(watchdog, ends[0]).detach();
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    });
}

bool SdlSystem::endRequested() { return endWasRequested.load(); }

void SdlSystem::setEndCode(int code) { endCode.store(code); }

void SdlSystem::sdlStarted() {
    std::lock_guard lock(sdlMutex);
    sdlAlive = true;
}

void SdlSystem::sdlEnding() {
    std::lock_guard lock(sdlMutex);
    sdlAlive = false;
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
    if (!work_ || work_->stop()) SDL_Quit();
    std::_Exit(code);
}

}  // namespace platform::sdl

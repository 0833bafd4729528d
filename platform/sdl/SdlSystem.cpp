#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlVideo.h"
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

// Told of an end request while SDL is up: the loop, when it runs, ends the game its normal way.
void pushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

XIOErrorHandler previousXIOError = nullptr;

// The end shuts the X connections down just before the process exits (from the watchdog's
// thread, while the main thread may be at a request): a thread that finds its connection
// broken then waits for that exit, rather than end the process with Xlib's status 1.
int onXIOError(Display* display) {
    while (ProcessEnd::screenLeft()) ::pause();
    return previousXIOError ? previousXIOError(display) : 0;
}

}  // namespace

void SdlSystem::sdlStarted() {
    static const bool installed = [] {
        previousXIOError = XSetIOErrorHandler(onXIOError);
        return true;
    }();
    (void)installed;
    ProcessEnd::setListener(pushQuit);
}

void SdlSystem::sdlEnding() { ProcessEnd::setListener(nullptr); }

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
    // Where SDL stays up for the worker, its X connection would keep the game on the screen
    // until the process is reaped.
    ProcessEnd::leaveTheScreen();
    std::_Exit(code);
}

}  // namespace platform::sdl

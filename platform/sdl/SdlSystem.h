#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/app/Backend.h"

namespace platform {
class WorkerThread;
}

namespace platform::sdl {

class SdlAudio;
class SdlVideo;

// Message box, web addresses and the end of the process, through SDL.
class SdlSystem : public SystemServices {
public:
    // The audio to silence and the window to close on exit, and the worker whose decode SDL
    // must not be shut down under; any may be null.
    explicit SdlSystem(SdlAudio* audio = nullptr, SdlVideo* video = nullptr, WorkerThread* work = nullptr)
        : audio_(audio), video_(video), work_(work) {}

    // The box only: the caller (Sys::showMessageBox) writes the text to standard error itself.
    void showMessageBox(const std::string& caption, const std::string& text) override;
    // Opens the address with the system's handler (no shell); returns at once, failures silent.
    void openURL(const std::string& url) override;
    // Silences the sounds at once (no waiting for them), flushes the output, closes the window,
    // shuts SDL down (unless the worker is at a decode, which is not waited for), takes the game
    // off the screen and ends the process with the code.
    [[noreturn]] void exit(int code) override;

    // Before SDL starts (SDL keeps the X error handler it finds, and puts it back when it
    // quits): from here on an X error on the game's window (another program destroyed it) is
    // an end request, and a thread whose X connection is broken ends the process at once, as
    // the end's watchdog does. No exit path then runs the destructors of statics that other
    // threads still use, as Xlib's own handlers would with exit().
    static void sdlStarting();
    // SDL hears of end requests (platform::ProcessEnd's) as a quit only between these two
    // calls, which bracket its life; a thread of its own tells it, so that the watchdog waits
    // for nothing SDL holds.
    static void sdlStarted();
    static void sdlEnding();
    // The game's window, whose X errors end the game; its display's connection is the one the
    // end shuts down to take the game off the screen.
    static void watchWindow(SDL_Window* window);
    // Has the X server itself fill the window with the colour (24-bit RGB) wherever nothing
    // has been drawn yet, from the moment it is mapped: never what lies behind it.
    static void fillWindowWith(SDL_Window* window, std::uint32_t rgb);

    // A modal error box with one OK button and no owner window; where none can be shown (no
    // display) the text goes to standard error as "caption: text". Needs no platform.
    static void reportError(const std::string& caption, const std::string& text);
    // Shows the box; false where none can be shown. Never waits on a missing display.
    static bool showBox(const std::string& caption, const std::string& text);

private:
    SdlAudio* audio_;
    SdlVideo* video_;
    WorkerThread* work_;
};

}  // namespace platform::sdl

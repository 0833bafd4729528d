#pragma once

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

    // SDL hears of end requests (platform::ProcessEnd's) as a quit only between these two
    // calls, which bracket its life. From the first on, a thread whose X connection the end
    // has broken waits for the process's exit instead of ending it with Xlib's status.
    static void sdlStarted();
    static void sdlEnding();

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

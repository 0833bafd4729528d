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
    // shuts SDL down (unless the worker is at a decode, which is not waited for) and ends the
    // process with the code.
    [[noreturn]] void exit(int code) override;

    // Ends the process on SIGTERM and SIGINT, at any moment. From here on (call it first
    // thing, once) such a request is handed to the window's loop as a quit, so the usual end
    // runs while the loop is alive; if the process has not ended half a second later (the
    // main thread is busy or blocked, e.g. in start-up), it ends with the end code anyway,
    // its output flushed where that is possible. SDL installs no handlers of its own.
    static void catchEndRequests();
    // Whether SIGTERM or SIGINT came.
    static bool endRequested();
    // The code an end request ends the process with: 0, unless a failure is being reported.
    static void setEndCode(int code);
    // SDL may be told of an end request only between these two calls (they bracket its life).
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

#pragma once

#include <string>

#include "platform/app/Backend.h"

namespace platform::sdl {

class SdlAudio;
class SdlVideo;

// Message box, web addresses and the end of the process, through SDL.
class SdlSystem : public SystemServices {
public:
    // The audio to silence and the window to close on exit; either may be null.
    explicit SdlSystem(SdlAudio* audio = nullptr, SdlVideo* video = nullptr) : audio_(audio), video_(video) {}

    // The box only: the caller (Sys::showMessageBox) writes the text to standard error itself.
    void showMessageBox(const std::string& caption, const std::string& text) override;
    // Opens the address with the system's handler (no shell); returns at once, failures silent.
    void openURL(const std::string& url) override;
    // Silences the sounds at once (no waiting for them), flushes the output, closes the window,
    // shuts SDL down and ends the process with the code.
    [[noreturn]] void exit(int code) override;

    // A modal error box with one OK button and no owner window; where none can be shown (no
    // display) the text goes to standard error as "caption: text". Needs no platform.
    static void reportError(const std::string& caption, const std::string& text);
    // Shows the box; false where none can be shown. Never waits on a missing display.
    static bool showBox(const std::string& caption, const std::string& text);

private:
    SdlAudio* audio_;
    SdlVideo* video_;
};

}  // namespace platform::sdl

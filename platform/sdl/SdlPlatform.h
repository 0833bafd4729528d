#pragma once

#include <string>

#include "platform/app/Runtime.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDecoders.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sys/WorkerThread.h"
#include "platform/time/Clock.h"

namespace platform::sdl {

// Everything the program entry needs from SDL, built in one go: start SDL's video, then the
// window, audio (silent when there is none), decoders, text and system services, and a
// worker thread that decodes while the main thread brings the window up. A runtime
// is made from backends(); it must go before this object.
class SdlPlatform {
public:
    // Throws platform::Error when SDL's video cannot start (e.g. there is no display).
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Backends backends();

    SdlVideo& video() { return video_; }
    SdlAudio& audio() { return audio_; }
    SdlDecoders& decoders() { return decoders_; }
    SdlText& text() { return text_; }
    SdlSystem& system() { return system_; }

    // An error box for failures before (or without) a platform: "caption: text" on standard
    // error where no box can be shown.
    static void reportError(const std::string& caption, const std::string& text) {
        SdlSystem::reportError(caption, text);
    }

private:
    // Starts SDL's video first and shuts SDL down last, around every other member.
    struct Startup {
        Startup();
        ~Startup();
    };
    Startup startup_;
    SteadyClock clock_;
    SdlText text_;
    SdlDecoders decoders_;
    SdlAudio audio_;
    SdlVideo video_;
    SdlSystem system_;
    // Last, so it stops before the decoders and the audio its jobs use go.
    WorkerThread work_;
};

}  // namespace platform::sdl

#pragma once

#include <memory>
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
//
// Destroying it does not wait for a decode the worker is still at: the window closes and the
// sounds stop at once, and what the decode uses (SDL and the services) is kept for it, to the
// end of the process.
class SdlPlatform {
public:
    // Throws platform::Error when SDL's video cannot start (e.g. there is no display).
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Backends backends();

    SdlVideo& video() { return services_->video; }
    SdlAudio& audio() { return services_->audio; }
    SdlDecoders& decoders() { return services_->decoders; }
    SdlText& text() { return services_->text; }
    SdlSystem& system() { return services_->system; }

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
    struct Services {
        explicit Services(WorkerThread& work);
        SteadyClock clock;
        SdlText text;
        SdlDecoders decoders;
        SdlAudio audio;
        SdlVideo video;
        SdlSystem system;
    };
    std::unique_ptr<Startup> startup_;
    std::unique_ptr<Services> services_;
    // Last, so it stops before the decoders and the audio its jobs use go.
    WorkerThread work_;
};

}  // namespace platform::sdl

#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <string>

#include "platform/Error.h"

namespace platform::sdl {

namespace {

// Whether SDL_VIDEODRIVER names the driver (it may list several, separated by commas).
bool driverAskedFor(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked) return false;
    const std::string list = asked;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

SdlPlatform::Startup::Startup() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("Could not start the video (is there a display?): ") + SDL_GetError());
    // Without a display SDL falls back to a driver that shows nothing, and the game would run
    // unseen for ever. Such a driver only serves when it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
        !driverAskedFor(driver)) {
        SDL_Quit();
        throw Error("Could not start the video (is there a display?): no display, only the \"" + std::string(driver) +
                    "\" driver");
    }
}

SdlPlatform::Startup::~Startup() { SDL_Quit(); }

SdlPlatform::SdlPlatform() : system_(&audio_, &video_) { video_.setText(&text_); }

SdlPlatform::~SdlPlatform() = default;

Backends SdlPlatform::backends() {
    Backends b;
    b.clock = &clock_;
    b.mixer = &audio_;
    b.decoders = &decoders_;
    b.textMetrics = &text_;
    b.system = &system_;
    b.video = &video_;
    b.work = &work_;
    return b;
}

}  // namespace platform::sdl

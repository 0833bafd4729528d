#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/assets/Limits.h"
#include "platform/sys/ProcessEnd.h"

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
    // SIGTERM and SIGINT stay the process's (platform::ProcessEnd); SDL would take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SdlSystem::sdlStarting();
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
    SdlSystem::sdlStarted();
}

SdlPlatform::Startup::~Startup() {
    SdlSystem::sdlEnding();
    ProcessEnd::setScreenConnection(-1);
    SDL_Quit();
}

SdlPlatform::Services::Services(WorkerThread& work)
    : decoders(std::make_shared<SoundBudget>(media::SOUND_BUDGET_BYTES)), system(&audio, &video, &work) {
    video.setText(&text);
}

// The services are made after SDL has started; the worker is made last, when they exist.
SdlPlatform::SdlPlatform() : startup_(std::make_unique<Startup>()), services_(std::make_unique<Services>(work_)) {}

SdlPlatform::~SdlPlatform() {
    if (work_.stop()) return;  // the members go in order: SDL last
    // A decode still runs: seen to be gone, but what it uses is left to it. Kept reachable,
    // so that it is not taken for a leak.
    services_->video.close();
    services_->audio.haltAll();
    static std::vector<std::pair<std::unique_ptr<Startup>, std::unique_ptr<Services>>> keptForTheWorker;
    keptForTheWorker.emplace_back(std::move(startup_), std::move(services_));
}

Backends SdlPlatform::backends() {
    Backends b;
    b.clock = &services_->clock;
    b.mixer = &services_->audio;
    b.decoders = &services_->decoders;
    b.textMetrics = &services_->text;
    b.system = &services_->system;
    b.video = &services_->video;
    b.work = &work_;
    return b;
}

}  // namespace platform::sdl

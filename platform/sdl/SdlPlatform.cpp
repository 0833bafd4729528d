#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "platform/Error.h"

namespace platform::sdl {

SdlPlatform::Startup::Startup() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Error(std::string("Could not start the video (is there a display?): ") + SDL_GetError());
}

SdlPlatform::Startup::~Startup() { SDL_Quit(); }

SdlPlatform::SdlPlatform() : system_(&audio_, &video_) {
    video_.setText(&text_);
}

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

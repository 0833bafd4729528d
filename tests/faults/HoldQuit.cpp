// Loaded into the game (LD_PRELOAD) by an end test: SDL's event queue takes no quit from the
// game's own code, ever, as if its lock were held for good. Every other event goes through.
// SDL's own pushes do not come here.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" __attribute__((visibility("default"))) int SDL_PushEvent(SDL_Event* event) {
    if (event && event->type == SDL_QUIT) {
        for (;;) ::pause();
    }
    using Push = int (*)(SDL_Event*);
    static const auto next = reinterpret_cast<Push>(::dlsym(RTLD_NEXT, "SDL_PushEvent"));
    return next ? next(event) : -1;
}

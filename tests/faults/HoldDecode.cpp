// Loaded into the game (LD_PRELOAD) by an end test: the decode of the test's slow picture (3200
// pixels a side, 16 bits a channel) stops for good once its header is read, on the worker that
// reads it. It holds no lock of the game's at that point, as a decode that is merely slow holds
// none. Every other picture decodes as usual.
//
// The test learns where the game is from that worker's name: "held decode" once the decode is
// held, "held, drawn" once the main thread has also drawn a frame of the stage (only a frame of
// the stage sets its blend mode), which cannot be whole without the picture.

#include <SDL.h>
#include <dlfcn.h>
#include <png.h>
#include <pthread.h>
#include <unistd.h>

#include <mutex>

namespace {

// What has happened, under one lock: the two may come in either order.
std::mutex lock;
bool held = false;
bool drawn = false;
pthread_t heldThread;

void name() {
    if (held) ::pthread_setname_np(heldThread, drawn ? "held, drawn" : "held decode");
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void png_read_info(png_structp png, png_infop info) {
    static const auto read = next<void (*)(png_structp, png_infop)>("png_read_info");
    read(png, info);
    if (png_get_image_width(png, info) != 3200 || png_get_bit_depth(png, info) != 16) return;
    {
        // Any later decode of it is held too; the first is the one named.
        std::lock_guard guard(lock);
        if (!held) {
            heldThread = ::pthread_self();
            held = true;
            name();
        }
    }
    for (;;) ::pause();
}

extern "C" __attribute__((visibility("default"))) int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer,
                                                                                 SDL_BlendMode mode) {
    static const auto set = next<int (*)(SDL_Renderer*, SDL_BlendMode)>("SDL_SetRenderDrawBlendMode");
    {
        std::lock_guard guard(lock);
        if (!drawn) {
            drawn = true;
            name();
        }
    }
    return set ? set(renderer, mode) : -1;
}

// Loaded into the game (LD_PRELOAD) by an end test: the decode of the test's slow picture (3200
// pixels a side, 16 bits a channel) stops for good once its header is read, on the worker that
// reads it. That worker is renamed "held decode", so the test knows it is there; it holds no
// lock of the game's at that point, as a decode that is merely slow holds none. Every other
// picture decodes as usual.

#include <dlfcn.h>
#include <png.h>
#include <pthread.h>
#include <unistd.h>

extern "C" __attribute__((visibility("default"))) void png_read_info(png_structp png, png_infop info) {
    using Read = void (*)(png_structp, png_infop);
    static const auto next = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "png_read_info"));
    next(png, info);
    if (png_get_image_width(png, info) == 3200 && png_get_bit_depth(png, info) == 16) {
        ::pthread_setname_np(::pthread_self(), "held decode");
        for (;;) ::pause();
    }
}

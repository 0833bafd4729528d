#include "platform/sdl/SdlInput.h"

namespace platform::sdl {

unsigned keyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return unsigned('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return unsigned('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
            return 27;
        case SDLK_SPACE:
            return 32;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        case SDLK_LEFT:
            return 37;
        case SDLK_UP:
            return 38;
        case SDLK_RIGHT:
            return 39;
        case SDLK_DOWN:
            return 40;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 17;
        case SDLK_LALT:
        case SDLK_RALT:
            return 18;
        default:
            return key >= 0 && key < 256 ? unsigned(key) : 0;
    }
}

bool deliverInput(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            sink.mouseMove(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) sink.mouseDown(event.button.x, event.button.y);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) sink.mouseUp(event.button.x, event.button.y);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return true;  // a held key gives one key down
            const Uint16 mod = event.key.keysym.mod;
            const bool alt = mod & KMOD_ALT;
            const bool ctrl = mod & KMOD_CTRL;
            const bool shift = mod & KMOD_SHIFT;
            const unsigned code = keyCode(event.key.keysym.sym);
            if (event.type == SDL_KEYDOWN) {
                sink.keyDown(code, alt, ctrl, shift);
            } else {
                sink.keyUp(code, alt, ctrl, shift);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform::sdl

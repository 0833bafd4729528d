/*
 * Turns SDL mouse and key events into calls on the platform's input sink. keyCode maps an SDL key
 * to the game's code, and deliverInput sends each event it knows to the sink with that code and
 * the modifier flags. No state is kept between calls, so events can be passed in one at a time.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/events/Event.h"

namespace platform::sdl {

// Letters and digits map by offset from the first of their range: SDLK_c is two past SDLK_a, so it
// gives Keyboard::A + 2.
unsigned keyCode(SDL_Keycode key) {
    // The platform's key codes, defined once in platform/events/Event.h.
    if (key >= SDLK_a && key <= SDLK_z) return Keyboard::A + unsigned(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Keyboard::NUMBER_0 + unsigned(key - SDLK_0);
    switch (key) {
        case SDLK_ESCAPE:
            return Keyboard::ESCAPE;
        case SDLK_SPACE:
            return Keyboard::SPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Keyboard::ENTER;
        case SDLK_BACKSPACE:
            return Keyboard::BACKSPACE;
        case SDLK_TAB:
            return Keyboard::TAB;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Keyboard::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Keyboard::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return Keyboard::ALT;
        default:
            // Negative codes, and codes of 256 or more, give 0.
            return key >= 0 && key < 256 ? unsigned(key) : 0;
    }
}

bool deliverInput(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            sink.mouseMove(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons are still reported as handled, so the caller does not pass them on
            // elsewhere.
            if (event.button.button == SDL_BUTTON_LEFT) sink.mouseDown(event.button.x, event.button.y);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) sink.mouseUp(event.button.x, event.button.y);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return true;  // a held key gives one key down
            const Uint16 mod = event.key.keysym.mod;
            // KMOD_ALT, KMOD_CTRL and KMOD_SHIFT each cover both the left and the right key.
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
            // False tells the caller the event is not input, so it can handle it itself.
            return false;
    }
}

}  // namespace platform::sdl

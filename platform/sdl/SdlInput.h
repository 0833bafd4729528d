#pragma once

#include <SDL.h>

#include "platform/app/Backend.h"

namespace platform::sdl {

// The game's key code for an SDL key: Escape 27, Space 32, Enter 13, A-Z 65-90, 0-9 48-57,
// arrows 37-40, Shift 16, Ctrl 17, Alt 18, Backspace 8, Tab 9; any other key its SDL code when
// that is below 256, else 0.
unsigned keyCode(SDL_Keycode key);

// Hands a mouse or key event to the sink: the left button only, key repeats dropped.
// Returns whether the event was one of those kinds.
bool deliverInput(const SDL_Event& event, InputSink& sink);

}  // namespace platform::sdl

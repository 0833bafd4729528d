#pragma once

#include "platform/events/Event.h"

namespace globals {

// Key codes the game's keyboard navigation answers to, as the platform delivers them.
struct InputGlobals {
    static constexpr int ESCAPE_KEY = platform::Keyboard::ESCAPE;
    static constexpr int SPACE_KEY = platform::Keyboard::SPACE;
};

}  // namespace globals

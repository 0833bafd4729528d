#pragma once

namespace globals {

// Key codes the game's keyboard navigation answers to.
struct InputGlobals {
    static constexpr int ESCAPE_KEY = 27;
};

}  // namespace globals

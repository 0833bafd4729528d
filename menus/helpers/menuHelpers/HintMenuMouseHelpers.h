#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the hint menu (3): buy a hint, quit the game, back to it.
struct HintMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "HintMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

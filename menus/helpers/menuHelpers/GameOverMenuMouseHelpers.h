#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the game-over menu (5): quit or play again.
struct GameOverMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.menuHelpers.GameOverMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

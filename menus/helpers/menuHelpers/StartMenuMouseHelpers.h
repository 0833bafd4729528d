#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the start menu (1): which cats play, the difficulty, play.
struct StartMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.menuHelpers.StartMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

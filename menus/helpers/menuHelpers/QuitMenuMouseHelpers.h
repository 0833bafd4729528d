#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the quit menu (8): "Yes" ends the program.
struct QuitMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.menuHelpers.QuitMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

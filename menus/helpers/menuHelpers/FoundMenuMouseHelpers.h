#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the found menu (4).
struct FoundMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // What "OK" does (and Escape and Space on this menu): back to the room while a playing cat
    // is still hidden, otherwise the game is over.
    static void okPressed();
    // Registers the three handlers under "helpers.menuHelpers.FoundMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

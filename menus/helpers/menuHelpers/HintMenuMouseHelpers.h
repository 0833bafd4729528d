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

    // "keyDown" on Main::Instance: Space during a game toggles between the room and the hint
    // menu (and the help menu back to the room; the found menu does what its "OK" does).
    static void hintMenuCalled(platform::Event& event);

    // Registers the three handlers under "helpers.menuHelpers.HintMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

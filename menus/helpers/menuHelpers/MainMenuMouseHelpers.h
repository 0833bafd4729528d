#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the main menu (0).
struct MainMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Shows the window cat, plays Patience's voice and takes the cat away after 5 seconds.
    static void addWindowCat();
    // Removes the window cat if it is still the highlighted picture.
    static void removeWindowCat();
    // Registers the three handlers under "helpers.menuHelpers.MainMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

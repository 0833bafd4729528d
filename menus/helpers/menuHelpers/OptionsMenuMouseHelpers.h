#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the options menu (2): the sound, music and effects switches.
struct OptionsMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Sets the three off marks to the switches' real state (the menu shows it on every visit).
    static void showSwitchState();
    // Registers the three handlers under "helpers.menuHelpers.OptionsMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

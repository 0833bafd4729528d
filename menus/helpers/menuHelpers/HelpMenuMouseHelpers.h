#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the help menu (6).
struct HelpMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.menuHelpers.HelpMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

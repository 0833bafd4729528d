#pragma once

namespace platform {
class Event;
}

namespace helpers::menuHelpers {

// Mouse handlers of the credits menu (7).
struct CreditsMenuMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.menuHelpers.CreditsMenuMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::menuHelpers

#pragma once

namespace platform {
class Event;
}

namespace helpers::roomHelpers {

// Mouse handlers of the hit areas of the Kitchen (room 2).
struct KitchenMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.roomHelpers.KitchenMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::roomHelpers

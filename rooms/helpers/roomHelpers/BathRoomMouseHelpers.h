#pragma once

namespace platform {
class Event;
}

namespace helpers::roomHelpers {

// Mouse handlers of the hit areas of the Bathroom (room 8).
struct BathRoomMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.roomHelpers.BathRoomMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::roomHelpers

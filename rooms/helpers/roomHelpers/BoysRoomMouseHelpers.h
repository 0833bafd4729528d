#pragma once

namespace platform {
class Event;
}

namespace helpers::roomHelpers {

// Mouse handlers of the hit areas of the Boys Room (room 9).
struct BoysRoomMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.roomHelpers.BoysRoomMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::roomHelpers

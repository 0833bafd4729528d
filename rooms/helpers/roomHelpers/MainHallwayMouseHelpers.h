#pragma once

namespace platform {
class Event;
}

namespace helpers::roomHelpers {

// Mouse handlers of the hit areas of the Main Hallway (room 1).
struct MainHallwayMouseHelpers {
    static void menuButtonRollOver(platform::Event& event);
    static void menuButtonRollOut(platform::Event& event);
    static void menuButtonPressed(platform::Event& event);

    // Registers the three handlers under "helpers.roomHelpers.MainHallwayMouseHelpers".
    static void registerHandlers();
};

}  // namespace helpers::roomHelpers

/*
 * Mouse handlers for the Basement's hit areas. Hover in and hover out go straight to the shared
 * room code. A click goes there with the Basement's room number, which chooses the door and spot
 * name tables the click is matched against.
 */
#include "rooms/helpers/roomHelpers/BasementMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void BasementMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void BasementMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void BasementMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Basement);
}

void BasementMouseHelpers::registerHandlers() {
    // Registers the three static handlers under this dotted name; registerRoomMouseHelpers calls
    // it once.
    common::registerThree<BasementMouseHelpers>("helpers.roomHelpers.BasementMouseHelpers");
}

}  // namespace helpers::roomHelpers

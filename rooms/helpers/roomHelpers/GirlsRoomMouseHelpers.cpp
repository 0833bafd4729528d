/*
 * Mouse handlers for the Girls Room's hit areas. Both hover handlers pass the event on unchanged.
 * The click handler passes the Girls room number as well, so the shared code resolves the clicked
 * name against that room's doors and hiding spots.
 */
#include "rooms/helpers/roomHelpers/GirlsRoomMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void GirlsRoomMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void GirlsRoomMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void GirlsRoomMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Girls);
}

void GirlsRoomMouseHelpers::registerHandlers() {
    common::registerThree<GirlsRoomMouseHelpers>("helpers.roomHelpers.GirlsRoomMouseHelpers");
}

}  // namespace helpers::roomHelpers

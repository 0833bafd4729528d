/*
 * Mouse handlers for the Boys Room's hit areas. The hover handlers forward to the shared room code
 * as is. The click handler adds the Boys room number, which decides which door and hiding-spot
 * names the clicked name is compared with.
 */
#include "rooms/helpers/roomHelpers/BoysRoomMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void BoysRoomMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void BoysRoomMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void BoysRoomMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Boys);
}

void BoysRoomMouseHelpers::registerHandlers() {
    common::registerThree<BoysRoomMouseHelpers>("helpers.roomHelpers.BoysRoomMouseHelpers");
}

}  // namespace helpers::roomHelpers

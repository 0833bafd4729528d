/*
 * Mouse handlers for the Living Room's hit areas. The hover handlers forward to the shared room
 * code untouched. A click is sent with the Living room number, so it resolves against that room's
 * own door and hiding-spot name tables.
 */
#include "rooms/helpers/roomHelpers/LivingRoomMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void LivingRoomMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void LivingRoomMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void LivingRoomMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Living);
}

void LivingRoomMouseHelpers::registerHandlers() {
    common::registerThree<LivingRoomMouseHelpers>("helpers.roomHelpers.LivingRoomMouseHelpers");
}

}  // namespace helpers::roomHelpers

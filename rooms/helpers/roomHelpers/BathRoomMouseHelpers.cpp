/*
 * Mouse handlers for the Bathroom's hit areas. Hover in and out are passed unchanged to the shared
 * room code. A click is passed on with the Bathroom's room number, so the shared code reads that
 * room's door and spot names.
 */
#include "rooms/helpers/roomHelpers/BathRoomMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void BathRoomMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void BathRoomMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void BathRoomMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Bathroom);
}

void BathRoomMouseHelpers::registerHandlers() {
    common::registerThree<BathRoomMouseHelpers>("helpers.roomHelpers.BathRoomMouseHelpers");
}

}  // namespace helpers::roomHelpers

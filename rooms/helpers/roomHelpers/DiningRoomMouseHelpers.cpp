/*
 * Mouse handlers for the Dining Room's hit areas. Hover in and out forward to the shared room
 * code. A click is forwarded with the Dining room number, which picks the door and spot name
 * tables that the clicked button's name is looked up in.
 */
#include "rooms/helpers/roomHelpers/DiningRoomMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void DiningRoomMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void DiningRoomMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void DiningRoomMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Dining);
}

void DiningRoomMouseHelpers::registerHandlers() {
    common::registerThree<DiningRoomMouseHelpers>("helpers.roomHelpers.DiningRoomMouseHelpers");
}

}  // namespace helpers::roomHelpers

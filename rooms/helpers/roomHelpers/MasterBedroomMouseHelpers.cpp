/*
 * Mouse handlers for the Master Bedroom's hit areas. Hover events pass straight through to the
 * shared room code. A click is passed with the Master room number, which decides which doors and
 * hiding spots the clicked button's name can stand for in that room.
 */
#include "rooms/helpers/roomHelpers/MasterBedroomMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void MasterBedroomMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void MasterBedroomMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void MasterBedroomMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Master);
}

void MasterBedroomMouseHelpers::registerHandlers() {
    common::registerThree<MasterBedroomMouseHelpers>("helpers.roomHelpers.MasterBedroomMouseHelpers");
}

}  // namespace helpers::roomHelpers

/*
 * Mouse handlers for the Main Hallway's hit areas. Hover in and out forward unchanged to the
 * shared room code. A click is forwarded with the MainHallay room number, which selects the door
 * and hiding-spot name tables that the clicked name is matched in.
 */
#include "rooms/helpers/roomHelpers/MainHallwayMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void MainHallwayMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void MainHallwayMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void MainHallwayMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::MainHallay);
}

void MainHallwayMouseHelpers::registerHandlers() {
    common::registerThree<MainHallwayMouseHelpers>("helpers.roomHelpers.MainHallwayMouseHelpers");
}

}  // namespace helpers::roomHelpers

/*
 * Mouse handlers for the Den's hit areas. Hover events go unchanged to the shared room code. A
 * click goes there with the Den's room number, and that number selects the door and hiding-spot
 * name tables used to resolve it.
 */
#include "rooms/helpers/roomHelpers/DenMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void DenMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void DenMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void DenMouseHelpers::menuButtonPressed(platform::Event& event) { common::pressed(event, globals::RoomGlobals::Den); }

void DenMouseHelpers::registerHandlers() {
    common::registerThree<DenMouseHelpers>("helpers.roomHelpers.DenMouseHelpers");
}

}  // namespace helpers::roomHelpers

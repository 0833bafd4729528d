/*
 * Mouse handlers for the Kitchen's hit areas. Hover in and out are forwarded unchanged to the
 * shared room code. A click is forwarded with the Kitchen's room number, which selects the door
 * and hiding-spot names that the shared code compares against.
 */
#include "rooms/helpers/roomHelpers/KitchenMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void KitchenMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void KitchenMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void KitchenMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::Kitchen);
}

void KitchenMouseHelpers::registerHandlers() {
    common::registerThree<KitchenMouseHelpers>("helpers.roomHelpers.KitchenMouseHelpers");
}

}  // namespace helpers::roomHelpers

#include "rooms/helpers/roomHelpers/UpstairsHallwayMouseHelpers.h"

#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

namespace helpers::roomHelpers {

void UpstairsHallwayMouseHelpers::menuButtonRollOver(platform::Event& event) { common::rollOver(event); }

void UpstairsHallwayMouseHelpers::menuButtonRollOut(platform::Event& event) { common::rollOut(event); }

void UpstairsHallwayMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::pressed(event, globals::RoomGlobals::UpstairsHallway);
}

void UpstairsHallwayMouseHelpers::registerHandlers() {
    common::registerThree<UpstairsHallwayMouseHelpers>("helpers.roomHelpers.UpstairsHallwayMouseHelpers");
}

}  // namespace helpers::roomHelpers

/*
 * Builds each room's invisible hit areas once, at the current display resolution. There are two
 * lists per room: buttons and spots, and doors and stairs. Each area takes its name from the
 * room's name tables and is wired to the room's mouse-helper class. The lists are then handed to
 * RoomManager, which must have built its rooms first.
 */
#include "rooms/initializers/InitalizeRooms.h"

#include <string>
#include <vector>

#include "core/helpers/HelperFunctions.h"
#include "core/managers/ArtManager.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"

namespace initializers {

using globals::RoomGlobals;

namespace {

// One invisible hit area per rectangle; the rectangles govern the count, and a rectangle
// without a name gets a hit area no handler acts on.
std::vector<std::shared_ptr<platform::Sprite>> makeHitAreas(const RoomGlobals::Rects& rects,
                                                            const RoomGlobals::Names& names) {
    std::vector<std::shared_ptr<platform::Sprite>> areas;
    areas.reserve(rects.size());
    for (std::size_t j = 0; j < rects.size(); ++j) {
        // If there are more rectangles than names, the extra ones get an empty name. The click and
        // hover handlers return early on an empty name.
        const std::string name = j < names.size() ? names[j] : std::string();
        areas.push_back(helpers::HelperFunctions::makeButton(rects[j], true, name));
    }
    return areas;
}

}  // namespace

void InitalizeRooms::setUpRooms() {
    // The resolution chooses which rectangle set each room supplies, so hit areas match the art
    // scale.
    const int res = managers::ArtManager::getDisplaySizeDef();

    // Must come first. setUp creates the Room objects, and setUpRoom ignores any room index that
    // getRoom cannot find.
    managers::RoomManager::setUp();

    for (int room = 0; room < RoomGlobals::numberOfRooms; ++room) {
        const auto& helperClass = RoomGlobals::roomMouseHelpers[room];

        auto buttons = makeHitAreas(RoomGlobals::hiddingSpotPositions(room, res), RoomGlobals::hiddingSpotNames(room));
        helpers::HelperFunctions::setButtonListners(buttons, helperClass);

        auto doors = makeHitAreas(RoomGlobals::doorPositions(room, res), RoomGlobals::doorNames(room));
        helpers::HelperFunctions::setButtonListners(doors, helperClass);

        // Ownership of both lists moves to the room, so the local vectors are empty after this
        // line.
        managers::RoomManager::setUpRoom(room, std::move(buttons), std::move(doors));
    }
}

}  // namespace initializers

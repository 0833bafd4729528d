/*
 * Builds a cat from its name and files its hiding spot with the room name looked up for it and,
 * for a spot that has one, its description.
 */
#include "core/objects/Enemy.h"

#include <utility>

#include "core/helpers/HelperFunctions.h"
#include "rooms/globals/RoomGlobals.h"

namespace objects {

Enemy::Enemy(std::string name) : _name(std::move(name)) {}

void Enemy::setHidingSpot(int spot) {
    _hidingSpot = spot;
    _roomName = helpers::HelperFunctions::getRoomName(spot);
    const auto& descriptions = globals::RoomGlobals::hidingSpotDiscriptions;
    // A spot outside the description table leaves the description empty, the "none" mark.
    if (spot >= 0 && spot < static_cast<int>(descriptions.size())) {
        _spotDiscription = descriptions[spot];
    } else {
        _spotDiscription.clear();
    }
}

}  // namespace objects

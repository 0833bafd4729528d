/*
 * Makes the player only through getInstance and fills its static record for a new game.
 */
#include "core/objects/Player.h"

#include "core/globals/MiscGlobals.h"
#include "core/helpers/SingleInstance.h"
#include "platform/Error.h"

namespace objects {

Player::Player() {
    if (!_allowInstantiation) {
        throw platform::Error("Error: Instantiation failed: Use Player.getInstance() instead of new.");
    }
}

Player& Player::getInstance() { return helpers::singleInstance<Player>(); }

void Player::setUp(const std::string& name, int room) {
    _name = name;
    _room = room;
    // Both walk counts restart at zero, so nothing from an earlier game carries over.
    _numberOfDoors = 0;
    _numberOfStairs = 0;
    _numberOfGuesses = globals::MiscGlobals::defaultNumberOfGuesses;
}

}  // namespace objects

/*
 * Builds a room from its number and shows it. setUpButtons stores the hit-area lists. setActive
 * asks the art manager to change to the room's picture, then adds the buttons and then the doors
 * to the main display.
 */
#include "rooms/objects/Room.h"

#include "core/Main.h"
#include "core/managers/ArtManager.h"
#include "rooms/globals/RoomGlobals.h"

namespace objects {

namespace {

// Does nothing while no Main instance exists, and skips null entries in the list.
void addAllToScreen(const Room::HitAreaList& list) {
    if (!Main::Instance) return;
    for (const auto& area : list) {
        if (area) Main::Instance->addChild(area);
    }
}

}  // namespace

Room::Room(int index) : _index(index) {
    const auto& names = globals::RoomGlobals::roomNames;
    if (index >= 0 && index < static_cast<int>(names.size())) _name = names[index];
}

void Room::setUpButtons(std::optional<HitAreaList> buttons, std::optional<HitAreaList> doors) {
    if (buttons) _obstacleList = std::move(buttons);
    if (doors) _doorList = std::move(doors);
}

void Room::setActive() {
    managers::ArtManager::getInstance().changeCurrentRoom(_index);
    // Doors go above the buttons, so where the two overlap the door takes the mouse.
    if (_obstacleList) {
        _listCount = static_cast<int>(_obstacleList->size());
        addAllToScreen(*_obstacleList);
    }
    if (_doorList) {
        _listCount = static_cast<int>(_doorList->size());
        addAllToScreen(*_doorList);
    }
}

}  // namespace objects

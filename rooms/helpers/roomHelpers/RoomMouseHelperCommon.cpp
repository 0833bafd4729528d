/*
 * Shared bodies of every room's hover and click handlers. Hover checks the event target's name
 * against the two fixed buttons, "hint" and "help," and shows or removes a highlight. A click
 * resolves the name in a fixed order: the hint or help menu first, then the room's doors, then its
 * hiding spots. Hiding spots are numbered across all rooms, so a room's local button index is
 * offset by the spot counts of every lower room.
 */
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"

#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "menus/managers/MenuManager.h"
#include "platform/events/Event.h"
#include "rooms/globals/RoomGlobals.h"

namespace helpers::roomHelpers::common {

using globals::RoomGlobals;

namespace {

// The fixed buttons' names come from the shared button-name table at the hint and help indices.
// They are the same in every room.
const std::string& hintName() { return RoomGlobals::roomButtonNames[RoomGlobals::roomHintDef]; }
const std::string& helpName() { return RoomGlobals::roomButtonNames[RoomGlobals::roomHelpDef]; }

// The highlight picture goes to the design corner of the button at the current art resolution.
void highlight(const std::string& picture, const std::vector<platform::Rectangle>& places) {
    // Chooses the rectangle for the current display resolution. Only its corner is used to place
    // the highlight picture.
    const auto& place = managers::ArtManager::ofDisplayResolution(places);
    managers::ArtManager::getInstance().changeCurrentSelectedButton(picture, place.x, place.y);
}

// Entries 0 and 1 of a room's button names are the two fixed buttons, not spots.
constexpr int fixedButtons = 2;

int spotCount(int room) {
    const int names = static_cast<int>(RoomGlobals::hiddingSpotNames(room).size());
    // Fewer than two names means the room has no spots. The result is 0, so it cannot be negative.
    return names > fixedButtons ? names - fixedButtons : 0;
}

}  // namespace

int firstSpotOf(int room) {
    int first = 0;
    // Sums the spots of rooms 0 to room-1. The sum is capped at numberOfRooms, so an out-of-range
    // room gets the total of all rooms. Example: rooms with 5 and 4 names give 3+2, so
    // firstSpotOf(2) is 5.
    for (int r = 0; r < room && r < RoomGlobals::numberOfRooms; ++r) first += spotCount(r);
    return first;
}

void rollOver(platform::Event& event) {
    const std::string name = targetName(event);
    // An empty name means the hit area has no name, so nothing happens. A nameless rectangle's
    // area is ignored this way.
    if (name.empty()) return;
    if (name == hintName()) {
        highlight(hintName(), RoomGlobals::hintMenuButtonLocationList);
    } else if (name == helpName()) {
        highlight(helpName(), RoomGlobals::helpMenuButtonLocationList);
    }
}

void rollOut(platform::Event& event) {
    const std::string name = targetName(event);
    if (name.empty()) return;
    if (name == hintName() || name == helpName()) managers::ArtManager::removeCurrentSelectedButton();
}

void pressed(platform::Event& event, int room) {
    const std::string name = targetName(event);
    if (name.empty()) return;
    if (name == hintName()) {
        managers::MenuManager::getInstance().setCurrentMenu(globals::MiscGlobals::hintMenu);
        return;
    }
    if (name == helpName()) {
        managers::MenuManager::getInstance().setCurrentMenu(globals::MiscGlobals::HelpMenu);
        return;
    }

    // Doors are checked before spots. A name found in both tables is treated as a door.
    const auto& doors = RoomGlobals::doorNames(room);
    for (int d = 0; d < static_cast<int>(doors.size()); ++d) {
        if (doors[d] != name) continue;
        const int target = RoomGlobals::doorLeadsTo(room, d);
        // The same target room is reached by stairs or by door, depending on the flag for that
        // door index.
        if (RoomGlobals::doorIsStairs(room, d)) {
            managers::GameManager::getInstance().changeRoomViaStairs(target);
        } else {
            managers::GameManager::getInstance().changeRoomViaDoor(target);
        }
        return;
    }

    const auto& buttons = RoomGlobals::hiddingSpotNames(room);
    for (int j = fixedButtons; j < static_cast<int>(buttons.size()); ++j) {
        if (buttons[j] != name) continue;
        // Converts the local index to a global spot number. Example: with firstSpotOf(2) = 5,
        // button j = 3 in room 2 checks spot 5 + 3 - 2 = 6.
        HelperFunctions::checkHidingSpot(firstSpotOf(room) + j - fixedButtons);
        return;
    }
}

}  // namespace helpers::roomHelpers::common

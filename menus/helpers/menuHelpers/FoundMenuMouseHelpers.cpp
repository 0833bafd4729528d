/*
 * Handles the found menu's mouse events. Hovering "OK" highlights the "OK" picture at the first
 * found-menu spot, and leaving any button clears the highlight. Pressing "OK" runs okPressed,
 * which the Space key also reaches from the hint helpers.
 */
#include "menus/helpers/menuHelpers/FoundMenuMouseHelpers.h"

#include "core/managers/GameManager.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"

namespace helpers::menuHelpers {

using globals::menuGlobals::FoundMenuGlobals;
using managers::GameManager;

namespace {
const std::string okName = "OK";
}

void FoundMenuMouseHelpers::okPressed() {
    // The comparison is strict. With 2 of 3 playing cats found the player goes back to the room,
    // while with 3 of 3 the game ends.
    if (GameManager::getNumberOfCatsInGame() > GameManager::getNumberOfCatsFound()) {
        GameManager::getInstance().returnToRoomFromMenu();
    } else {
        GameManager::getInstance().gameOver();
    }
}

void FoundMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    if (common::targetName(event) == okName) {
        // Index 0 is the only spot used, since "OK" is the one button this menu answers.
        common::highlight(okName, FoundMenuGlobals::foundMenuButtonSpots(managers::ArtManager::_displaySizeDef), 0);
    }
}

void FoundMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void FoundMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    if (common::targetName(event) == okName) okPressed();
}

void FoundMenuMouseHelpers::registerHandlers() {
    common::registerThree<FoundMenuMouseHelpers>("helpers.menuHelpers.FoundMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers

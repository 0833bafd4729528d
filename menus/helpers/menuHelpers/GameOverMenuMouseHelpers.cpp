/*
 * Handles the game-over menu's mouse events by comparing each event's target name against fixed
 * button names. Hovering highlights that button's picture at its spot, and leaving clears the
 * highlight. Pressing either button calls GameManager::quitGame with a flag that tells Quit from
 * Play Again. The maker button opens the site.
 */
#include "menus/helpers/menuHelpers/GameOverMenuMouseHelpers.h"

#include "core/managers/GameManager.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"

namespace helpers::menuHelpers {

using globals::menuGlobals::GameOverGlobals;
using managers::GameManager;

namespace {
// Gives the button rectangles for the current display size. The index passed with them to
// highlight picks the spot, from 0 for Quit to 2 for the maker button.
const std::vector<platform::Rectangle>& spots() {
    return GameOverGlobals::gameOverMenuButtonSpots(managers::ArtManager::_displaySizeDef);
}
}  // namespace

void GameOverMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (name == "Quit Game") {
        common::highlight("Quit Red", spots(), 0);
    } else if (name == "Play Again") {
        common::highlight("Play Again Red", spots(), 1);
    } else if (name == common::makerButtonName) {
        // The maker button's highlight picture is its own name at index 2. If the name list is
        // shorter than that, nameAt returns an empty name.
        common::highlight(common::nameAt(GameOverGlobals::gameOverMenuButtonNames, 2), spots(), 2);
    }
}

void GameOverMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void GameOverMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (name == "Quit Game") {
        // The flag is the only difference between the two buttons: false for Quit, true for Play
        // Again.
        GameManager::getInstance().quitGame(false);
    } else if (name == "Play Again") {
        GameManager::getInstance().quitGame(true);
    } else if (name == common::makerButtonName) {
        common::openCompanySite();
    }
}

void GameOverMenuMouseHelpers::registerHandlers() {
    common::registerThree<GameOverMenuMouseHelpers>("helpers.menuHelpers.GameOverMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers

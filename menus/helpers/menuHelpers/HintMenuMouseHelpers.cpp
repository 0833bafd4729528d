/*
 * Handles the hint menu's mouse events and the Space key that moves between menus and the room
 * during a game. Roll-over and press both map a hint button to a cat index through hintCat.
 * Hovering shows the cat's name at that button's spot, and pressing asks GameManager for that
 * cat's hint. The other buttons quit, go back to the room or open the maker's site. hintMenuCalled
 * reads the game state and the current menu to choose its move.
 */
#include "menus/helpers/menuHelpers/HintMenuMouseHelpers.h"

#include "core/managers/GameManager.h"
#include "menus/globals/InputGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/helpers/InputHelpers.h"
#include "menus/helpers/menuHelpers/FoundMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"

namespace helpers::menuHelpers {

using globals::MiscGlobals;
using globals::menuGlobals::HintMenuGlobals;
using managers::GameManager;

namespace {

// Gives the hint-menu rectangles for the current display size. The hint buttons take the first
// spots, and the quit, back and maker buttons take spots 5 to 7.
const std::vector<platform::Rectangle>& spots() {
    return HintMenuGlobals::hintMenuButtonSpots(managers::ArtManager::_displaySizeDef);
}

// The cat of a hint button ("Hint 1" to "Hint 5"), or -1 for any other name.
int hintCat(const std::string& name) {
    const auto& names = HintMenuGlobals::hintMenuButtonNames;
    // The loop is bounded by both the box count and the list length, so a short name list is never
    // read past its end. A name beyond the first numberOfHintBoxes entries returns -1.
    for (int c = 0; c < HintMenuGlobals::numberOfHintBoxes && c < static_cast<int>(names.size()); ++c) {
        if (names[c] == name) return c;
    }
    return -1;
}

}  // namespace

void HintMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (const int cat = hintCat(name); cat >= 0) {
        // The cat's name shows only while its hint is for sale and well affordable.
        if (!GameManager::wasHintGiven(cat) && GameManager::numberOfGussesGreaterThanTwo()) {
            common::highlight(common::nameAt(MiscGlobals::catNames, cat), spots(), cat);
        }
    } else if (name == "Quit Game") {
        // These fixed indices 5, 6 and 7 follow the hint buttons' spots.
        common::highlight("Quit Red", spots(), 5);
    } else if (name == "Back To Game") {
        common::highlight("Play Red", spots(), 6);
    } else if (name == common::makerButtonName) {
        common::highlight(common::nameAt(HintMenuGlobals::hintMenuButtonNames, 7), spots(), 7);
    }
}

void HintMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void HintMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (const int cat = hintCat(name); cat >= 0) {
        // The press runs no given-or-affordable check, unlike roll-over. Whatever follows is
        // decided inside hintRequested.
        GameManager::getInstance().hintRequested(cat);
    } else if (name == "Quit Game") {
        GameManager::getInstance().quitGame();
    } else if (name == "Back To Game") {
        GameManager::getInstance().returnToRoomFromMenu();
    } else if (name == common::makerButtonName) {
        common::openCompanySite();
    }
}

void HintMenuMouseHelpers::hintMenuCalled(platform::Event& event) {
    // Any key other than Space is ignored.
    if (InputHelpers::keyCodeOf(event) != globals::InputGlobals::SPACE_KEY) return;
    // Only during a game that is still on: after it is over or quit, Space must not bring back
    // its room.
    if (!GameManager::getGameStarted()) return;
    const int menu = managers::MenuManager::getCurrentMenu();
    // The game-over menu ignores Space, even while the game still counts as started.
    if (menu == MiscGlobals::GameOverMenu) return;

    // Outside the menu state, Space opens the hint menu, unless the hint menu is already current.
    if (GameManager::getGameState() != MiscGlobals::menuState && menu != MiscGlobals::hintMenu) {
        managers::MenuManager::getInstance().setCurrentMenu(MiscGlobals::hintMenu);
    } else if (menu == MiscGlobals::hintMenu || menu == MiscGlobals::HelpMenu) {
        GameManager::getInstance().returnToRoomFromMenu();
    } else if (menu == MiscGlobals::foundMenu) {
        // On the found menu Space works as "OK". It may end the game here when no playing cat is
        // left hidden.
        FoundMenuMouseHelpers::okPressed();
    }
}

void HintMenuMouseHelpers::registerHandlers() {
    common::registerThree<HintMenuMouseHelpers>("helpers.menuHelpers.HintMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers

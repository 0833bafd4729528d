/*
 * Turns stage keyboard events into menu navigation: keyDownEventListner reads the key through
 * keyCodeOf, stops the event, and on Escape calls backButtonPressed. That picks where to go from
 * GameManager's started flag and game state and from MenuManager's current menu. A running game in
 * the menu state leaves the game-over menu by quitting, the found menu as its OK button does, and
 * other menus by going back to the room.
 */
#include "menus/helpers/InputHelpers.h"

#include "core/globals/MiscGlobals.h"
#include "core/managers/GameManager.h"
#include "menus/globals/InputGlobals.h"
#include "menus/helpers/menuHelpers/FoundMenuMouseHelpers.h"
#include "menus/managers/MenuManager.h"
#include "platform/events/Event.h"

namespace helpers {

using globals::MiscGlobals;
using managers::GameManager;
using managers::MenuManager;

int InputHelpers::keyCodeOf(const platform::Event& event) {
    // The cast gives null for any non-keyboard event, and -1 then never matches a key constant.
    const auto* key = dynamic_cast<const platform::KeyboardEvent*>(&event);
    return key ? static_cast<int>(key->keyCode) : -1;
}

void InputHelpers::keyDownEventListner(platform::Event& event) {
    const int code = keyCodeOf(event);
    // Stopped before the check, so every key, not only Escape, goes no further.
    event.stopImmediatePropagation();
    if (code == globals::InputGlobals::ESCAPE_KEY) backButtonPressed();
}

void InputHelpers::keyUpEventListner(platform::Event& event) { event.stopImmediatePropagation(); }

void InputHelpers::backButtonPressed() {
    const int menu = MenuManager::getCurrentMenu();
    if (GameManager::getGameStarted()) {
        if (GameManager::getGameState() == MiscGlobals::menuState) {
            if (menu == MiscGlobals::GameOverMenu) {
                GameManager::getInstance().quitGame(false);
            } else if (menu == MiscGlobals::foundMenu) {
                // As "OK" does: the last cat found ends the game instead of going back.
                menuHelpers::FoundMenuMouseHelpers::okPressed();
            } else {
                GameManager::getInstance().returnToRoomFromMenu();
            }
        } else {
            // A game runs outside the menu state, so Escape opens the hint menu.
            MenuManager::getInstance().setCurrentMenu(MiscGlobals::hintMenu);
        }
    } else if (menu == MiscGlobals::mainMenu) {
        // With no game running, Escape on the main menu opens the quit box.
        MenuManager::getInstance().setCurrentMenu(MiscGlobals::QuitMenu, true);
    } else {
        // Any other menu before a game starts goes back to the main menu.
        MenuManager::getInstance().setCurrentMenu(MiscGlobals::mainMenu);
    }
}

}  // namespace helpers

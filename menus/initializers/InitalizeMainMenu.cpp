/*
 * Builds the main menu's hit areas from its tables, then appends the Quit area taken from its
 * per-resolution rectangle list. All of them are wired to the main menu's handlers, and setUpMenu
 * replaces only the button list.
 */
#include "menus/initializers/InitalizeMainMenu.h"

#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::MainMenuGlobals;
using managers::ArtManager;

void InitalizeMainMenu::initalizeMainMenu() {
    const int res = ArtManager::_displaySizeDef;
    auto buttons =
        menuBuilding::makeButtons(MainMenuGlobals::mainMenuButtonNames, MainMenuGlobals::mainMenuButtonSpots(res));
    // The sixth hit area, "Quit", has its own rectangle per resolution.
    buttons.push_back(helpers::HelperFunctions::makeButton(
        globals::ArtGlobals::ofArtResolution(MainMenuGlobals::quitButtonSpotList, res), true,
        MainMenuGlobals::quitButtonName));
    // Wiring comes after the append so the Quit area gets the main menu's handler as well.
    menuBuilding::wire(buttons, globals::MiscGlobals::mainMenu);
    managers::MenuManager::setUpMenu(globals::MiscGlobals::mainMenu, std::move(buttons), std::nullopt, std::nullopt);
}

}  // namespace initializers

/*
 * Builds the help menu's hit areas from its tables at the current display size and wires them to
 * the help menu's handlers. setUpMenu replaces only the buttons; its two std::nullopt arguments
 * keep the menu's other lists.
 */
#include "menus/initializers/InitalizeHelpMenu.h"

#include "menus/globals/menuGlobals/HelpMenuGlobals.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::HelpMenuGlobals;

void InitalizeHelpMenu::initalizeHelpMenu() {
    auto buttons =
        menuBuilding::makeButtons(HelpMenuGlobals::helpMenuButtonNames,
                                  HelpMenuGlobals::helpMenuButtonSpots(managers::ArtManager::_displaySizeDef));
    menuBuilding::wire(buttons, globals::MiscGlobals::HelpMenu);
    managers::MenuManager::setUpMenu(globals::MiscGlobals::HelpMenu, std::move(buttons), std::nullopt, std::nullopt);
}

}  // namespace initializers

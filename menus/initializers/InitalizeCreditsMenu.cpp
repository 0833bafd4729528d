/*
 * Builds the credits menu from its button names and the spots for the current display size. It
 * hooks the buttons to the credits menu through wire and then passes them to
 * MenuManager::setUpMenu.
 */
#include "menus/initializers/InitalizeCreditsMenu.h"

#include "menus/globals/menuGlobals/CreditMenuGlobals.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::CreditMenuGlobals;

void InitalizeCreditsMenu::initalizeCreditsMenu() {
    auto buttons =
        menuBuilding::makeButtons(CreditMenuGlobals::creditsMenuButtonNames,
                                  CreditMenuGlobals::creditsMenuButtonSpots(managers::ArtManager::_displaySizeDef));
    // wire must run before setUpMenu, because the buttons are moved into that call.
    menuBuilding::wire(buttons, globals::MiscGlobals::CreditsMenu);
    managers::MenuManager::setUpMenu(globals::MiscGlobals::CreditsMenu, std::move(buttons), std::nullopt, std::nullopt);
}

}  // namespace initializers

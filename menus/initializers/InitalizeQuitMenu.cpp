/*
 * Builds the quit menu's hit areas from its tables, wires them to the quit menu's handlers and
 * replaces only the menu's button list through setUpMenu.
 */
#include "menus/initializers/InitalizeQuitMenu.h"

#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::QuitMenuGlobals;

void InitalizeQuitMenu::initalizeQuitMenu() {
    auto buttons =
        menuBuilding::makeButtons(QuitMenuGlobals::quitMenuButtonNames,
                                  QuitMenuGlobals::quitMenuButtonSpots(managers::ArtManager::_displaySizeDef));
    menuBuilding::wire(buttons, globals::MiscGlobals::QuitMenu);
    managers::MenuManager::setUpMenu(globals::MiscGlobals::QuitMenu, std::move(buttons), std::nullopt, std::nullopt);
}

}  // namespace initializers

/*
 * Builds the found menu's hit areas from its name and rectangle tables and wires them to that
 * menu's handler class. It then makes one text field at display scale, places it and styles it.
 * Both go to MenuManager::setUpFoundMenu, which stores a new FoundMenu at that index.
 */
#include "menus/initializers/InitalizeFoundMenu.h"

#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/helpers/TextHelpers.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::FoundMenuGlobals;
using managers::ArtManager;

void InitalizeFoundMenu::initalizeFoundMenu() {
    const int res = ArtManager::_displaySizeDef;
    auto buttons =
        menuBuilding::makeButtons(FoundMenuGlobals::foundMenuButtonNames, FoundMenuGlobals::foundMenuButtonSpots(res));
    menuBuilding::wire(buttons, globals::MiscGlobals::foundMenu);

    // Styled as every menu text is.
    auto field = std::make_shared<platform::TextField>();
    ArtManager::scaleToDisplay(*field);
    const auto& textSpots = FoundMenuGlobals::foundMenuTextSpots(res);
    // With no text spot for this resolution the field keeps its default position;
    // FoundMenu::setText recentres it whenever text is set.
    if (!textSpots.empty()) ArtManager::placeAt(*field, textSpots.front().x, textSpots.front().y);
    helpers::TextHelpers::textFieldListInitalizer({field});

    managers::MenuManager::setUpFoundMenu(globals::MiscGlobals::foundMenu, std::move(buttons), std::move(field));
}

}  // namespace initializers

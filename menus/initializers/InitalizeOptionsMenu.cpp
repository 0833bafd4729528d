/*
 * Builds the options menu's switches from its tables and wires them to the options handlers. For
 * each toggleable switch it lays a hidden off mark over the switch's rectangle. setUpMenu stores
 * the marks as the menu's picture list, so Menu::setActive puts them on screen after the switches.
 */
#include "menus/initializers/InitalizeOptionsMenu.h"

#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::OptionsMenuGlobals;
using managers::ArtManager;

void InitalizeOptionsMenu::initalizeOptionsMenu() {
    const auto& spots = OptionsMenuGlobals::optionsMenuButtonSpots(ArtManager::_displaySizeDef);
    auto buttons = menuBuilding::makeButtons(OptionsMenuGlobals::optionsMenuButtonNames, spots);
    menuBuilding::wire(buttons, globals::MiscGlobals::optionsMenu);

    // An off mark over each switch, hidden: every switch starts on.
    menus::Menu::DisplayList marks;
    // Mark i sits on switch i, so the toggleable switches must be the first entries of the spot
    // table.
    for (int i = 0; i < OptionsMenuGlobals::numberOfToggleableOptions && i < static_cast<int>(spots.size()); ++i) {
        auto mark = helpers::HelperFunctions::getBitmapFromAssets(OptionsMenuGlobals::toggleableOffArtName);
        ArtManager::scaleToDisplay(*mark);
        ArtManager::placeAt(*mark, spots[i].x, spots[i].y);
        // The name "toggle i" (i from 0) is how handlers find the mark on screen through Menu's
        // show, hide and toggle by name.
        mark->setName("toggle " + std::to_string(i));
        mark->setVisible(false);
        marks.push_back(mark);
    }

    managers::MenuManager::setUpMenu(globals::MiscGlobals::optionsMenu, std::move(buttons), std::move(marks),
                                     std::nullopt);
}

}  // namespace initializers

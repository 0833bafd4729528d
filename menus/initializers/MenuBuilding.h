#pragma once

#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/managers/ArtManager.h"
#include "menus/menus/Menu.h"
#include "platform/geom/Rectangle.h"

// The recipe every menu builder follows: one hit area per table entry, wired to the menu's class.
namespace initializers::menuBuilding {

// Hit areas for the parallel name and rectangle lists (as many as both have).
inline menus::Menu::ButtonList makeButtons(const std::vector<std::string>& names,
                                           const std::vector<platform::Rectangle>& spots) {
    menus::Menu::ButtonList buttons;
    const std::size_t n = std::min(names.size(), spots.size());
    for (std::size_t i = 0; i < n; ++i)
        buttons.push_back(helpers::HelperFunctions::makeButton(spots[i], true, names[i]));
    return buttons;
}

// Wires every entry to the handler class of the menu index.
inline void wire(const menus::Menu::ButtonList& buttons, int menuIndex) {
    const auto& classes = globals::MiscGlobals::menuMouseHelperList;
    if (menuIndex < 0 || menuIndex >= static_cast<int>(classes.size())) return;
    helpers::HelperFunctions::setButtonListners(buttons, classes[menuIndex]);
}

}  // namespace initializers::menuBuilding

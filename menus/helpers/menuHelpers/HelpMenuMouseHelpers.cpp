/*
 * Wires the help menu's mouse events to the shared back-menu code in common. Hovering highlights
 * "Back" or the maker button at the help menu's own spots, and leaving clears the highlight.
 * Pressing goes back or opens the site.
 */
#include "menus/helpers/menuHelpers/HelpMenuMouseHelpers.h"

#include "menus/globals/menuGlobals/HelpMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"

namespace helpers::menuHelpers {

using globals::menuGlobals::HelpMenuGlobals;

void HelpMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    common::backMenu::rollOver(event, HelpMenuGlobals::helpMenuButtonNames,
                               HelpMenuGlobals::helpMenuButtonSpots(managers::ArtManager::_displaySizeDef));
}

void HelpMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void HelpMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    // If no game has started, "Back" leads to the start menu. During a game it returns to the
    // room.
    common::backMenu::pressed(event, globals::MiscGlobals::startMenu);
}

void HelpMenuMouseHelpers::registerHandlers() {
    common::registerThree<HelpMenuMouseHelpers>("helpers.menuHelpers.HelpMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers

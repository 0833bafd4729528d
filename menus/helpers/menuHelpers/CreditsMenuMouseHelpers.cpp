/*
 * Mouse handlers of the credits menu, built on the shared back-menu helpers: a roll-over
 * highlights the button under the mouse from the names and the hit areas of the current display
 * size, a roll-out removes the highlight, and a press goes to the main menu.
 */
#include "menus/helpers/menuHelpers/CreditsMenuMouseHelpers.h"

#include "menus/globals/menuGlobals/CreditMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"

namespace helpers::menuHelpers {

using globals::menuGlobals::CreditMenuGlobals;

void CreditsMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    // The display size picks the low, med or high table: 1 med, 2 high, anything else low.
    common::backMenu::rollOver(event, CreditMenuGlobals::creditsMenuButtonNames,
                               CreditMenuGlobals::creditsMenuButtonSpots(managers::ArtManager::_displaySizeDef));
}

void CreditsMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void CreditsMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    common::backMenu::pressed(event, globals::MiscGlobals::mainMenu);
}

void CreditsMenuMouseHelpers::registerHandlers() {
    common::registerThree<CreditsMenuMouseHelpers>("helpers.menuHelpers.CreditsMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers

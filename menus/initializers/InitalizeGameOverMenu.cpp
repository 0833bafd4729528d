/*
 * Gives the game-over menu the start menu's cat pictures and its own buttons. Each picture named
 * in the start menu's table is fetched from ArtManager, scaled and placed at its spot. The
 * game-over buttons are built from their own tables and wired to the handlers of that index.
 * setUpMenu then replaces the menu's buttons and pictures but keeps any activated list it already
 * had.
 */
#include "menus/initializers/InitalizeGameOverMenu.h"

#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::GameOverGlobals;
using globals::menuGlobals::StartMenuGlobals;
using managers::ArtManager;

void InitalizeGameOverMenu::initalizeGameOverMenu() {
    const int res = ArtManager::_displaySizeDef;

    // The same cat pictures as on the start menu, at the same spots, at display scale.
    menus::Menu::DisplayList pictures;
    const auto& pictureSpots = StartMenuGlobals::startMenuPictureSpots(res);
    const auto& pictureNames = StartMenuGlobals::startMenuPictureNames;
    // Stops at the shorter table, so a name without a spot, or a spot without a name, is dropped.
    for (std::size_t i = 0; i < pictureNames.size() && i < pictureSpots.size(); ++i) {
        auto picture = ArtManager::getInstance().getEnemyPicture(pictureNames[i]);
        // A name ArtManager has no picture for is skipped, so later pictures still reach their own
        // spots.
        if (!picture) continue;
        ArtManager::scaleToDisplay(*picture);
        ArtManager::placeAt(*picture, pictureSpots[i].x, pictureSpots[i].y);
        pictures.push_back(picture);
    }

    auto buttons = menuBuilding::makeButtons(GameOverGlobals::gameOverMenuButtonNames,
                                             GameOverGlobals::gameOverMenuButtonSpots(res));
    menuBuilding::wire(buttons, globals::MiscGlobals::GameOverMenu);

    // New lists replace last game's, stamps and banner included.
    managers::MenuManager::setUpMenu(globals::MiscGlobals::GameOverMenu, std::move(buttons), std::move(pictures),
                                     std::nullopt);
}

}  // namespace initializers

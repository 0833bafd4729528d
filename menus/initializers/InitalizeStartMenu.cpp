/*
 * Builds the start menu in three layers: cat pictures, the check buttons, and one named mark per
 * check. The pictures come from ArtManager by name and are placed at their spots. Buttons come
 * from the start menu's tables and are wired to its handlers. The marks are made from one image
 * file and all start visible. MenuManager::setCurrentMenu later hides the difficulty marks that
 * are not chosen.
 */
#include "menus/initializers/InitalizeStartMenu.h"

#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::StartMenuGlobals;
using managers::ArtManager;

void InitalizeStartMenu::initalizeStartMenu() {
    const int res = ArtManager::_displaySizeDef;
    // cx and cy are the mark's offset from its box, taken from per-resolution tables at the
    // display resolution.
    const int cx = ArtManager::ofDisplayResolution(StartMenuGlobals::checkMarkCorrectionX);
    const int cy = ArtManager::ofDisplayResolution(StartMenuGlobals::checkMarkCorrectionY);

    // The catalogue's own cat pictures (shared with the game-over menu), at their spots.
    menus::Menu::DisplayList pictures;
    const auto& pictureSpots = StartMenuGlobals::startMenuPictureSpots(res);
    const auto& pictureNames = StartMenuGlobals::startMenuPictureNames;
    for (std::size_t i = 0; i < pictureNames.size() && i < pictureSpots.size(); ++i) {
        auto picture = ArtManager::getInstance().getEnemyPicture(pictureNames[i]);
        if (!picture) continue;
        ArtManager::placeAt(*picture, pictureSpots[i].x, pictureSpots[i].y);
        pictures.push_back(picture);
    }

    const auto& buttonSpots = StartMenuGlobals::startMenuButtonSpots(res);
    auto buttons = menuBuilding::makeButtons(StartMenuGlobals::startMenuButtonNames, buttonSpots);
    menuBuilding::wire(buttons, globals::MiscGlobals::startMenu);

    // One mark per cat and difficulty check, cx right of and cy above its box; all visible here.
    menus::Menu::DisplayList checkMarks;
    // Every mark uses the same file, picked out of the button image table by checkMarkFileIndex.
    const std::string& markFile = StartMenuGlobals::startMenuButtonImageNames[StartMenuGlobals::checkMarkFileIndex];
    // Mark i belongs to button spot i, so the checks must be the first entries of the button
    // table.
    for (int i = 0; i < StartMenuGlobals::startMenuNumberOfCheckmarks && i < static_cast<int>(buttonSpots.size());
         ++i) {
        auto mark = helpers::HelperFunctions::getBitmapFromAssets(markFile);
        ArtManager::scaleToDisplay(*mark);
        const auto& spot = buttonSpots[i];
        // Example: a box at (100, 200) with cx 10 and cy 8 gets its mark at (110, 192).
        ArtManager::placeAt(*mark, spot.x + cx, spot.y - cy);
        // MenuManager::setCurrentMenu hides marks by these names. For difficulty 1 it hides "check
        // 5" and "check 7", so indices 5-7 must stay the difficulty checks.
        mark->setName("check " + std::to_string(i));
        checkMarks.push_back(mark);
    }

    managers::MenuManager::setUpMenu(globals::MiscGlobals::startMenu, std::move(buttons), std::move(pictures),
                                     std::move(checkMarks));
}

}  // namespace initializers

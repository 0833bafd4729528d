/*
 * Builds the game-over screen's pictures from the outcome of the game and hands them to the
 * game-over menu. Each start-menu picture name gets a stamp bitmap: found, not found, or not
 * hiding for a missing or inactive cat. The stamp is scaled and put on that cat's start-menu spot.
 * A won or lost banner is then taken from the art manager's loaded buttons. The display scale, art
 * resolution and button catalogue must already be set up, because the positions and the banner
 * lookup read them as they stand.
 */
#include "core/helpers/GameOverHelper.h"

#include <memory>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "menus/managers/MenuManager.h"

namespace helpers {

using globals::menuGlobals::GameOverGlobals;
using globals::menuGlobals::StartMenuGlobals;
using managers::ArtManager;
using managers::GameManager;

namespace {

// Scales first, then converts the design-space corner to screen coordinates through the art
// manager's current scale and draw offset.
void scaleAndPlace(platform::DisplayObject& picture, const platform::Rectangle& spot) {
    ArtManager::scaleToDisplay(picture);
    ArtManager::placeAt(picture, spot.x, spot.y);
}

}  // namespace

void GameOverHelper::whoWasFound() {
    const int artRes = ArtManager::getDisplaySizeDef();
    const auto& spots = StartMenuGlobals::startMenuPictureSpots(artRes);

    std::vector<std::shared_ptr<platform::DisplayObject>> result;
    const auto& pictureNames = StartMenuGlobals::startMenuPictureNames;
    for (std::size_t i = 0; i < pictureNames.size(); ++i) {
        // Spot i shows cat i of the cat list.
        const objects::Enemy* cat = GameManager::cat(static_cast<int>(i));
        // The not-hiding stamp is the default, so a null or inactive cat at index i keeps it and
        // only active cats are sorted into found or not found.
        int stamp = GameOverGlobals::notHidingIndex;
        std::string suffix = " Not Hiding";
        if (cat && cat->getActive()) {
            if (GameManager::getInstance().isCatFound(static_cast<int>(i))) {
                stamp = GameOverGlobals::foundIndex;
                suffix = " Found";
            } else {
                stamp = GameOverGlobals::notFoundIndex;
                suffix = " Not Found";
            }
        }
        // The default directory applies, so the stamp is read from the buttons folder of the
        // current art resolution. For example, an active, found cat 2 gets the found stamp and the
        // name "<picture name 2> Found".
        auto picture = HelperFunctions::getBitmapFromAssets(GameOverGlobals::foundNotFoundStampFileList[stamp]);
        // A picture past the end of the spot list is not positioned and stays wherever a new
        // bitmap starts.
        if (i < spots.size()) scaleAndPlace(*picture, spots[i]);
        picture->setName(pictureNames[i] + suffix);
        result.push_back(picture);
    }

    const platform::Rectangle& bannerSpot = GameOverGlobals::gameOverMenuCongratsSpot(artRes);
    // A game counts as lost whenever fewer cats were found than were in play. For example, 4 of 5
    // takes banner name 3, and 5 of 5 takes name 2.
    const bool lost = GameManager::getNumberOfCatsFound() < GameManager::getNumberOfCatsInGame();
    const auto& bannerNames = GameOverGlobals::gameOverMenuButtonImageNames;
    // The banner is looked up by name among already loaded buttons; when none has that name the
    // result is null and the banner is left out.
    auto banner = ArtManager::getInstance().getButton(lost ? bannerNames[3] : bannerNames[2]);
    if (banner) {
        scaleAndPlace(*banner, bannerSpot);
        result.push_back(banner);
    }

    if (managers::SoundManager::isMusicPlaying()) managers::SoundManager::stopMusic();

    // If the game-over menu is not registered, the built pictures are dropped.
    if (auto menu = managers::MenuManager::getMenu(globals::MiscGlobals::GameOverMenu)) {
        menu->addPicturesToList(result);
    }
}

}  // namespace helpers

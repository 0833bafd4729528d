/*
 * Handles the main menu's mouse events. Hovering a table button highlights its picture at the spot
 * of its row. Hovering the quit button highlights at a spot converted separately. Hovering the
 * window cat shows it, plays a sound and schedules its removal. Presses switch MenuManager to the
 * start, options, credits or quit menu with the button sound, or open the maker's site. Every
 * highlight uses ArtManager's single current selected button, which removeWindowCat checks by name
 * before it clears it.
 */
#include "menus/helpers/menuHelpers/MainMenuMouseHelpers.h"

#include "core/globals/SoundGlobals.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"
#include "menus/managers/MenuManager.h"
#include "platform/time/Timers.h"

namespace helpers::menuHelpers {

using globals::SoundGlobals;
using globals::menuGlobals::MainMenuGlobals;
using managers::MenuManager;
using managers::SoundManager;

namespace {

// The number of seconds between a window-cat hover and the call to removeWindowCat.
constexpr double windowCatSeconds = 5.0;
const std::string windowCatName = "Window Cat";
const std::string quitHighlight = "Quit Red";

// Gives the main-menu rectangles for the current display size. Index i is the spot of row i of
// mainMenuButtonNames.
const std::vector<platform::Rectangle>& spots() {
    return MainMenuGlobals::mainMenuButtonSpots(managers::ArtManager::_displaySizeDef);
}

// The row of a name among the five table buttons, or -1.
int rowOf(const std::string& name) {
    // This is a linear search. An absent name gives -1, which nameAt turns into an empty name and
    // highlight ignores as out of range.
    const auto& names = MainMenuGlobals::mainMenuButtonNames;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

}  // namespace

void MainMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (name == "Start" || name == "Options" || name == "Credits" || name == common::makerButtonName) {
        const int row = rowOf(name);
        // The highlight picture is the name at that row, so a table button's name is also its
        // highlight picture.
        common::highlight(common::nameAt(MainMenuGlobals::mainMenuButtonNames, row), spots(), row);
    } else if (name == windowCatName) {
        addWindowCat();
    } else if (name == MainMenuGlobals::quitButtonName) {
        // The quit button's spot is not taken from the spot list. Its own coordinates go through
        // ofDisplayResolution instead.
        const auto spot = managers::ArtManager::ofDisplayResolution(MainMenuGlobals::quitButtonSpotList);
        managers::ArtManager::getInstance().changeCurrentSelectedButton(quitHighlight, spot.x, spot.y);
    }
}

void MainMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void MainMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    const std::string name = common::targetName(event);
    auto& menus = MenuManager::getInstance();
    if (name == "Start") {
        menus.setCurrentMenu(globals::MiscGlobals::startMenu);
        SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    } else if (name == "Options") {
        menus.setCurrentMenu(globals::MiscGlobals::optionsMenu);
        SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    } else if (name == "Credits") {
        menus.setCurrentMenu(globals::MiscGlobals::CreditsMenu);
        SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    } else if (name == windowCatName) {
        // The window cat only answers the pointer.
    } else if (name == common::makerButtonName) {
        common::openCompanySite();
    } else if (name == MainMenuGlobals::quitButtonName) {
        // This is the only menu change here that passes true as a second argument.
        menus.setCurrentMenu(globals::MiscGlobals::QuitMenu, true);
        SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    }
}

void MainMenuMouseHelpers::addWindowCat() {
    // The window cat's spot index is windowCatArrayPosition, not a rowOf lookup.
    common::highlight(windowCatName, spots(), MainMenuGlobals::windowCatArrayPosition);
    SoundManager::playSoundEffect(SoundGlobals::PatienceEffect);
    // Every hover starts its own timer; none is cancelled.
    platform::delayedCall(windowCatSeconds, &MainMenuMouseHelpers::removeWindowCat);
}

void MainMenuMouseHelpers::removeWindowCat() {
    // The name check keeps a pending timer from clearing another highlight. For example, if Start
    // is hovered within the 5 seconds, Start stays highlighted when the timer fires.
    if (managers::ArtManager::getCurrentSelectedButtonName() == windowCatName) {
        managers::ArtManager::removeCurrentSelectedButton();
    }
}

void MainMenuMouseHelpers::registerHandlers() {
    common::registerThree<MainMenuMouseHelpers>("helpers.menuHelpers.MainMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers

/*
 * Handles the quit menu's mouse events. Hovering "Yes" or "No" highlights a picture at spot 0 or
 * 1, and leaving clears the highlight. Pressing "Yes" ends the process with exit code 0. Pressing
 * "No" returns to the main menu. Both presses play the button sound.
 */
#include "menus/helpers/menuHelpers/QuitMenuMouseHelpers.h"

#include "core/globals/SoundGlobals.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"
#include "menus/managers/MenuManager.h"

namespace helpers::menuHelpers {

using globals::SoundGlobals;
using globals::menuGlobals::QuitMenuGlobals;
using managers::SoundManager;

namespace {
// Gives the quit-menu rectangles for the current display size. Index 0 is "Yes" and index 1 is
// "No".
const std::vector<platform::Rectangle>& spots() {
    return QuitMenuGlobals::quitMenuButtonSpots(managers::ArtManager::_displaySizeDef);
}
}  // namespace

void QuitMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (name == "Yes") {
        common::highlight("Quit Red", spots(), 0);
    } else if (name == "No") {
        // "No" uses the "OK" picture as its highlight.
        common::highlight("OK", spots(), 1);
    }
}

void QuitMenuMouseHelpers::menuButtonRollOut(platform::Event&) { common::removeHighlight(); }

void QuitMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (name == "Yes") {
        // The process ends at once; the button sound is not waited for.
        SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
        platform::Sys::exit(0);
    } else if (name == "No") {
        // "No" leads to the main menu, the menu whose quit button opens this one. The menu changes
        // before the sound plays.
        managers::MenuManager::getInstance().setCurrentMenu(globals::MiscGlobals::mainMenu);
        SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    }
}

void QuitMenuMouseHelpers::registerHandlers() {
    common::registerThree<QuitMenuMouseHelpers>("helpers.menuHelpers.QuitMenuMouseHelpers");
}

}  // namespace helpers::menuHelpers

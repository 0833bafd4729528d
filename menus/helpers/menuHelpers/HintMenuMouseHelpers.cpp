#include "menus/helpers/menuHelpers/HintMenuMouseHelpers.h"

#include "core/managers/GameManager.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/helpers/menuHelpers/MenuHelperCommon.h"

namespace helpers::menuHelpers {

using globals::MiscGlobals;
using globals::menuGlobals::HintMenuGlobals;
using managers::GameManager;

namespace {

const std::vector<platform::Rectangle>& spots() {
    return HintMenuGlobals::hintMenuButtonSpots(managers::ArtManager::_displaySizeDef);
}

// The cat of a hint button ("Hint 1" to "Hint 5"), or -1 for any other name.
int hintCat(const std::string& name) {
    const auto& names = HintMenuGlobals::hintMenuButtonNames;
    for (int c = 0; c < HintMenuGlobals::numberOfHintBoxes && c < static_cast<int>(names.size()); ++c) {
        if (names[c] == name) return c;
    }
    return -1;
}

}  // namespace

void HintMenuMouseHelpers::menuButtonRollOver(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (const int cat = hintCat(name); cat >= 0) {
        // The cat's name shows only while its hint is for sale and well affordable.
        if (!GameManager::wasHintGiven(cat) && GameManager::numberOfGussesGreaterThanTwo()) {
            common::highlight(common::nameAt(MiscGlobals::catNames, cat), spots(), cat);
        }
    } else if (name == "Quit Game") {
        common::highlight("Quit Red", spots(), 5);
    } else if (name == "Back To Game") {
        common::highlight("Play Red", spots(), 6);
    } else if (name == common::makerButtonName) {
        common::highlight(common::nameAt(HintMenuGlobals::hintMenuButtonNames, 7), spots(), 7);
    }
}

void HintMenuMouseHelpers::menuButtonRollOut(platform::Event& event) {
    if (!common::targetOnScreen(event)) return;
    common::removeHighlight();
}

void HintMenuMouseHelpers::menuButtonPressed(platform::Event& event) {
    const std::string name = common::targetName(event);
    if (const int cat = hintCat(name); cat >= 0) {
        GameManager::getInstance().hintRequested(cat);
    } else if (name == "Quit Game") {
        GameManager::getInstance().quitGame();
    } else if (name == "Back To Game") {
        GameManager::getInstance().returnToRoomFromMenu();
    } else if (name == common::makerButtonName) {
        common::openCompanySite();
    }
}

void HintMenuMouseHelpers::registerHandlers() { common::registerThree<HintMenuMouseHelpers>("HintMenuMouseHelpers"); }

}  // namespace helpers::menuHelpers

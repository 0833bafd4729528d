#pragma once

#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/helpers/MouseHelperCommon.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "menus/managers/MenuManager.h"
#include "platform/geom/Rectangle.h"
#include "platform/sys/Sys.h"

// Small pieces the nine menu mouse-helper classes share.
namespace helpers::menuHelpers::common {

using helpers::registerThree;
using helpers::targetName;

// Puts the picture as the highlight at the design corner of button i of the rectangle list.
inline void highlight(const std::string& picture, const std::vector<platform::Rectangle>& spots, int i) {
    if (i < 0 || i >= static_cast<int>(spots.size())) return;
    managers::ArtManager::getInstance().changeCurrentSelectedButton(picture, spots[i].x, spots[i].y);
}

// The picture named in a name list at i (empty outside it, which no picture bears).
inline std::string nameAt(const std::vector<std::string>& names, int i) {
    return i >= 0 && i < static_cast<int>(names.size()) ? names[i] : std::string();
}

inline void removeHighlight() { managers::ArtManager::removeCurrentSelectedButton(); }

// The maker button's press.
inline void openCompanySite() { platform::Sys::openURL(globals::MiscGlobals::companySite); }

// The maker button's name on every menu that has one.
inline const std::string makerButtonName = "Quorvel Games";

// The help and credits menus: one body, their own names and spots, and the menu "Back" leads
// to when no game runs.
namespace backMenu {

inline void rollOver(const platform::Event& event, const std::vector<std::string>& names,
                     const std::vector<platform::Rectangle>& spots) {
    const std::string name = targetName(event);
    if (name == "Back") {
        highlight("Back Red", spots, 0);
    } else if (name == makerButtonName) {
        highlight(nameAt(names, 1), spots, 1);
    }
}

inline void pressed(const platform::Event& event, int menuWithoutGame) {
    const std::string name = targetName(event);
    if (name == "Back") {
        if (managers::GameManager::getGameStarted()) {
            managers::GameManager::getInstance().returnToRoomFromMenu();
        } else {
            managers::MenuManager::getInstance().setCurrentMenu(menuWithoutGame);
        }
    } else if (name == makerButtonName) {
        openCompanySite();
    }
}

}  // namespace backMenu

}  // namespace helpers::menuHelpers::common

#include "menus/menus/HintMenu.h"

#include "core/managers/ArtManager.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "rooms/managers/RoomManager.h"

namespace menus {

using globals::menuGlobals::HintMenuGlobals;
using managers::ArtManager;

namespace {

constexpr int costBox = 0;
constexpr int firstHintBox = 1;
constexpr int lastHintBox = HintMenuGlobals::numberOfHintBoxes;
constexpr int firstDiscriptionBox = HintMenuGlobals::hintDiscriptionBoxOffset;
constexpr int lastDiscriptionBox = firstDiscriptionBox + HintMenuGlobals::numberOfHintBoxes - 1;

}  // namespace

HintMenu::HintMenu(int index) : Menu(index), _hintBoxList(6) {
    _hintSpotWidth = ArtManager::ofDisplayResolution(HintMenuGlobals::hintMenuHintSpotWidth);
}

void HintMenu::setActive(bool overlay) {
    showMenuPicture(overlay);
    addAllToScreen(_buttonList);
    for (const auto& box : _textBoxList) addToScreen(box);

    // The guesses-left text comes along, to the hint menu's own place, on top.
    _tempSpot = HintMenuGlobals::hintMenuGussesLeftSpot(ArtManager::_displaySizeDef);
    const platform::Point corner = ArtManager::toScreen(_tempSpot->x, _tempSpot->y);
    managers::RoomManager::setNumberOfGuesesLeftPosition(corner.x, corner.y);
    managers::RoomManager::addNumberOfGusesLeftToScreen();
}

void HintMenu::setUpTextFields(TextFieldList list) { _textBoxList = std::move(list); }

void HintMenu::setCostText(const std::string& text) {
    if (costBox < static_cast<int>(_textBoxList.size()) && _textBoxList[costBox]) {
        _textBoxList[costBox]->setText(text);
    }
}

void HintMenu::setHint(int index, const std::string& text) {
    if (index < firstHintBox || index > lastHintBox || index >= static_cast<int>(_textBoxList.size())) return;
    const auto& box = _textBoxList[index];
    if (!box) return;
    const auto& spots = HintMenuGlobals::hintMenuRoomTextSpots(ArtManager::_displaySizeDef);
    const platform::Rectangle spot = index < static_cast<int>(spots.size()) ? spots[index] : platform::Rectangle{};
    _scale = ArtManager::_displayScale;

    box->setText(text);
    // Centred in a column _hintSpotWidth design pixels wide, by the width the box now has on
    // screen; a text wider than the column starts left of the column.
    box->setX((_hintSpotWidth * _scale - box->width()) * 0.5 + ArtManager::toScreen(spot.x, spot.y).x);

    // The cat's hint button goes dead: its hint was given or the cat was found.
    if (_buttonList && index - 1 < static_cast<int>(_buttonList->size())) {
        if (const auto& button = (*_buttonList)[index - 1]) button->setMouseEnabled(false);
    }
}

void HintMenu::setFoundDiscription(int index, const std::string& text) {
    if (index < firstDiscriptionBox || index > lastDiscriptionBox || index >= static_cast<int>(_textBoxList.size())) {
        return;
    }
    if (const auto& box = _textBoxList[index]) box->setText(text);
}

}  // namespace menus

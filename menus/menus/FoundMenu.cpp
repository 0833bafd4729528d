/*
 * A Menu that also owns one text field, the found box. When shown it puts its picture, its buttons
 * and then the box on screen, with no picture list or marks. setText writes the text and centres
 * the box in a column whose width comes from a per-resolution table.
 */
#include "menus/menus/FoundMenu.h"

#include "core/managers/ArtManager.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"

namespace menus {

using globals::menuGlobals::FoundMenuGlobals;
using managers::ArtManager;

FoundMenu::FoundMenu(int index) : Menu(index) {}

void FoundMenu::setActive(bool overlay) {
    showMenuPicture(overlay);
    addAllToScreen(_buttonList);
    // Added last, so the box is drawn above the buttons.
    addToScreen(_foundBox);
}

void FoundMenu::setUpTextField(std::shared_ptr<platform::TextField> box) { _foundBox = std::move(box); }

void FoundMenu::setText(const std::string& text) {
    if (!_foundBox) return;
    const int res = ArtManager::_displaySizeDef;
    const auto& spots = FoundMenuGlobals::foundMenuTextSpots(res);
    const platform::Rectangle spot = spots.empty() ? platform::Rectangle{} : spots.front();
    // The column width is in design pixels; it is multiplied by the display scale below to match
    // the box's width on screen.
    const double column = globals::ArtGlobals::ofArtResolution(FoundMenuGlobals::foundBoxOffsetList, res);
    const double s = ArtManager::_displayScale;

    _foundBox->setText(text);
    // Example: column 200, scale 1.5 and a 120-wide text give (300 - 120) / 2 = 90 to the right of
    // the spot's screen x. A text wider than the column starts to its left.
    _foundBox->setX((column * s - _foundBox->width()) * 0.5 + ArtManager::toScreen(spot.x, spot.y).x);
}

}  // namespace menus

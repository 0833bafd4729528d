#include "menus/initializers/InitalizeHintMenu.h"

#include "core/managers/GameManager.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/helpers/TextHelpers.h"
#include "menus/initializers/MenuBuilding.h"
#include "menus/managers/MenuManager.h"

namespace initializers {

using globals::menuGlobals::HintMenuGlobals;
using managers::ArtManager;

namespace {

// Stands in for the hint button of a cat that does not play: unnamed, so no handler acts on it,
// centred in the column of that cat's hint text.
std::shared_ptr<platform::Sprite> notHidingSprite(const platform::Rectangle& textSpot, int columnWidth) {
    const double s = ArtManager::_displayScale;
    auto sprite = std::make_shared<platform::Sprite>();
    auto picture = helpers::HelperFunctions::getBitmapFromAssets(HintMenuGlobals::notHidingFile);
    sprite->addChild(picture);
    ArtManager::scaleToDisplay(*sprite);
    // The column is in design pixels, the sprite's width on screen: scale the column too.
    const platform::Point corner = ArtManager::toScreen(textSpot.x, textSpot.y);
    auto centre = [weak = std::weak_ptr<platform::Sprite>(sprite), column = columnWidth * s, x = corner.x] {
        if (auto held = weak.lock()) held->setX((column - held->width()) * 0.5 + x);
    };
    centre();
    sprite->setY(corner.y);
    // A picture is measured once it is first decoded (before it is ever shown): centred again then.
    if (const auto& data = picture->bitmapData(); data && data->image() && !data->image()->sizeKnown())
        data->image()->onSized.add(centre);
    return sprite;
}

}  // namespace

void InitalizeHintMenu::initalizeHintMenu() {
    const int res = ArtManager::_displaySizeDef;
    const int columnWidth = ArtManager::ofDisplayResolution(HintMenuGlobals::hintMenuHintSpotWidth);
    const auto& spots = HintMenuGlobals::hintMenuButtonSpots(res);
    const auto& texts = HintMenuGlobals::hintMenuRoomTextSpots(res);
    const auto& names = HintMenuGlobals::hintMenuButtonNames;

    menus::Menu::ButtonList buttons;
    for (int i = 0; i < static_cast<int>(spots.size()) && i < static_cast<int>(names.size()); ++i) {
        const bool hintOfAbsentCat = i < HintMenuGlobals::numberOfHintBoxes && !managers::GameManager::isCatActive(i);
        if (hintOfAbsentCat && i + 1 < static_cast<int>(texts.size())) {
            buttons.push_back(notHidingSprite(texts[i + 1], columnWidth));
        } else {
            buttons.push_back(helpers::HelperFunctions::makeButton(spots[i], true, names[i]));
        }
    }
    menuBuilding::wire(buttons, globals::MiscGlobals::hintMenu);

    menus::HintMenu::TextFieldList fields;
    for (const auto& spot : texts) {
        auto field = std::make_shared<platform::TextField>();
        ArtManager::scaleToDisplay(*field);
        ArtManager::placeAt(*field, spot.x, spot.y);
        fields.push_back(field);
    }
    helpers::TextHelpers::textFieldListInitalizer(fields);

    managers::MenuManager::setUpHintMenu(globals::MiscGlobals::hintMenu, std::move(buttons), std::move(fields));
}

}  // namespace initializers

#include "core/helpers/HelperFunctions.h"

#include <array>
#include <cmath>
#include <map>

#include "core/globals/ArtGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "platform/assets/Assets.h"
#include "platform/events/Event.h"
#include "platform/sys/Random.h"
#include "rooms/globals/RoomGlobals.h"

namespace helpers {

using globals::ArtGlobals;
using managers::ArtManager;
using managers::GameManager;

// Hit area colour; it is never seen (alpha 0) but a fill is what the hit test looks at.
constexpr std::uint32_t hitAreaColour = 0x0000FF;

std::shared_ptr<platform::Sprite> HelperFunctions::makeButton(const platform::Rectangle& rect, bool invisible,
                                                              const std::string& name) {
    const double s = ArtManager::getDisplayScale();
    const platform::Point corner = ArtManager::toScreen(rect.x, rect.y);
    auto button = std::make_shared<platform::Sprite>();
    button->setName(name);
    auto& g = button->graphics();
    g.beginFill(hitAreaColour);
    g.drawRect(corner.x, corner.y, rect.width * s, rect.height * s);
    if (invisible) button->setAlpha(0);
    g.endFill();
    button->setUseHandCursor(true);
    button->setButtonMode(true);
    button->setMouseChildren(true);
    return button;
}

namespace {

// A hit area's rollOut handler, run only while the area is on screen. The router sends rollOut
// to the area the pointer was over even when a press has since taken it off the screen; the
// handler must not act on the screen that replaced it (it would take away a highlight of the
// new screen).
struct OnScreenRollOut {
    MouseHandler handler;
    void run(platform::Event& event) {
        const auto* target = event.targetAs<platform::Sprite>();
        if (!target || !target->stage()) return;
        handler(event);
    }
};

// One per handler for the whole run: its address is the listener's identity, so wiring an area
// twice still leaves it one rollOut listener, as for the other two events.
OnScreenRollOut& onScreenRollOut(MouseHandler handler) {
    static std::map<MouseHandler, OnScreenRollOut> guarded;
    return guarded.try_emplace(handler, OnScreenRollOut{handler}).first->second;
}

}  // namespace

void HelperFunctions::setButtonListners(const std::vector<std::shared_ptr<platform::Sprite>>& buttons,
                                        const MouseHelperClass& cls) {
    for (const auto& button : buttons) {
        if (!button) continue;
        // Looked up at wiring time, each by its own name.
        if (auto fn = MouseHelperRegistry::find(cls, "menuButtonRollOver")) {
            button->addEventListener(platform::MouseEvent::ROLL_OVER, fn);
        }
        if (auto fn = MouseHelperRegistry::find(cls, "menuButtonRollOut")) {
            button->addEventListener(platform::MouseEvent::ROLL_OUT, &onScreenRollOut(fn), &OnScreenRollOut::run);
        }
        if (auto fn = MouseHelperRegistry::find(cls, "menuButtonPressed")) {
            button->addEventListener(platform::MouseEvent::CLICK, fn);
        }
    }
}

std::shared_ptr<platform::Bitmap> HelperFunctions::getBitmapFromAssets(const std::string& name,
                                                                       const std::string& directory) {
    const std::string& folder = directory.empty() ? ArtGlobals::buttonsDirectory : directory;
    auto data = platform::Assets::getBitmapData(ArtGlobals::pictureId(ArtManager::getDisplaySizeDef(), folder, name));
    return std::make_shared<platform::Bitmap>(std::move(data), platform::PixelSnapping::Auto, false);
}

void HelperFunctions::checkHidingSpot(int spot) {
    if (spot < 0 || spot >= globals::RoomGlobals::totalNumberOfHidingSpots) return;
    auto& searched = GameManager::_hidingSpotCheckedList;
    if (spot < static_cast<int>(searched.size()) && searched[spot]) {
        managers::SoundManager::playSoundEffect(globals::SoundGlobals::AlreadyCheckedEffect);
        return;
    }
    isCatFound(GameManager::getInstance().isCatHere(spot));
    if (static_cast<int>(searched.size()) < spot + 1) searched.resize(spot + 1, false);
    searched[spot] = true;
}

void HelperFunctions::isCatFound(int cat) {
    auto& rules = GameManager::getInstance();
    if (cat != globals::menuGlobals::HintMenuGlobals::catNotHere) {
        // Only a cat of the list can be found; any other answer is no search at all.
        if (!GameManager::cat(cat)) return;
        // A cat found before is not announced again and costs nothing.
        if (!rules.isCatFound(cat)) {
            rules.setCatToFound(cat);
            rules.decrementNumebrOfGuesses();
        }
        return;
    }
    // The guess goes first: the last one ends the game before the effect starts.
    rules.decrementNumebrOfGuesses();
    managers::SoundManager::playSoundEffect(globals::SoundGlobals::NotFoundEffect);
}

int HelperFunctions::randomNumber(int min, int max) {
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    return min + static_cast<int>(std::floor(platform::Random::random() * span));
}

std::string HelperFunctions::getRoomName(int spot) {
    // The first spot number past each room, in room order.
    static constexpr std::array<int, 11> roomEnds = {6, 7, 10, 13, 18, 21, 22, 25, 28, 32, 36};
    const auto& names = globals::RoomGlobals::roomNames;
    for (std::size_t room = 0; room < roomEnds.size() && room < names.size(); ++room) {
        if (spot < roomEnds[room]) return names[room];
    }
    return {};
}

}  // namespace helpers

#pragma once

// Shared pieces of the room and keyboard tests: a game started headless and brought into a
// room, the screen's children, and a hand-made hit area for calling a room handler directly.

#include <memory>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/managers/GameManager.h"
#include "core/objects/Player.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "tests/game/GameHarness.h"
#include "tests/game/MenuTestSupport.h"

namespace roomtest {

using Handler = void (*)(platform::Event&);

// A game under way in the Main Hallway with every cat out of play, so that every search is a
// miss, and guesses enough that no search ends it.
inline void playWithNoCats(int guesses = 1000) {
    managers::GameManager::getInstance().playGame();
    for (int cat = 0; cat < static_cast<int>(managers::GameManager::_catList.size()); ++cat) {
        managers::GameManager::deactavateCat(cat);
    }
    objects::Player::setNumberOfGuesses(guesses);
}

// The screen's children, bottom first.
inline std::vector<std::shared_ptr<platform::DisplayObject>> screen() {
    return Main::Instance ? Main::Instance->children() : std::vector<std::shared_ptr<platform::DisplayObject>>{};
}

// A mouse event of the type sent straight to a sprite of that name with the handler on it,
// as if the sprite were a hit area of the handler's room. Returns the sprite.
inline std::shared_ptr<platform::Sprite> send(Handler handler, const std::string& type, const std::string& name) {
    auto area = std::make_shared<platform::Sprite>();
    area->setName(name);
    area->addEventListener(type, handler);
    platform::MouseEvent event(type, false, 0, 0);
    area->dispatchEvent(event);
    return area;
}

inline void press(Handler handler, const std::string& name) { send(handler, platform::MouseEvent::CLICK, name); }

// The spots searched so far, by spot number.
inline std::vector<int> searchedSpots() {
    std::vector<int> spots;
    const auto& flags = managers::GameManager::_hidingSpotCheckedList;
    for (int s = 0; s < static_cast<int>(flags.size()); ++s) {
        if (flags[s]) spots.push_back(s);
    }
    return spots;
}

}  // namespace roomtest

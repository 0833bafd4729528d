#pragma once

// Shared pieces of the menu tests: the game started headless, with lookups by name on the
// screen and a record of the sound effects started.

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "menus/managers/MenuManager.h"
#include "tests/game/GameHarness.h"

namespace menutest {

// Any child of the screen bearing the name (hit areas, pictures, texts), or nullptr.
inline std::shared_ptr<platform::DisplayObject> onScreen(const std::string& name) {
    return Main::Instance ? Main::Instance->getChildByName(name) : nullptr;
}

inline bool visibleOnScreen(const std::string& name) {
    auto child = onScreen(name);
    return child && child->visible();
}

// The names of the screen's children, bottom first.
inline std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    if (!Main::Instance) return names;
    for (const auto& child : Main::Instance->children()) names.push_back(child->name());
    return names;
}

inline int screenIndex(const std::shared_ptr<platform::DisplayObject>& object) {
    return Main::Instance ? Main::Instance->getChildIndex(object.get()) : -1;
}

// The voices the mixer has started so far: a mark for effectsSince.
inline std::size_t voiceCount(const testing_game::GameHarness& game) { return game.rt.mixer.voices().size(); }

// The effect indices of the voices started since the mixer held `from` voices.
inline std::vector<int> effectsSince(const platform::testing::TestRuntime& rt, std::size_t from) {
    std::vector<int> effects;
    const auto& voices = rt.mixer.voices();
    const auto& list = managers::SoundManager::_soundEffectList;
    for (std::size_t v = from; v < voices.size(); ++v) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (list[k] && list[k]->buffer().get() == voices[v].buffer) effects.push_back(static_cast<int>(k));
        }
    }
    return effects;
}

// The centre of an object's displayed box, horizontally, in the root's coordinates.
inline double centreX(const platform::DisplayObject& object) { return object.x() + object.width() / 2; }

// A test name part made of the letters and digits of a text.
inline std::string testName(const std::string& text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

template <class T>
std::shared_ptr<T> menuAs(int index) {
    return std::dynamic_pointer_cast<T>(managers::MenuManager::getMenu(index));
}

}  // namespace menutest

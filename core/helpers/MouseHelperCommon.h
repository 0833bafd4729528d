#pragma once

#include <string>
#include <string_view>

#include "core/helpers/MouseHelperRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

// What every mouse-helper class, room or menu, needs of the event and the registry.
namespace helpers {

// The display name of the hit area the event went to; empty (matching nothing) when the target
// is no sprite.
inline std::string targetName(const platform::Event& event) {
    const auto* target = event.targetAs<platform::Sprite>();
    return target ? target->name() : std::string();
}

// Registers the class's three handlers under its name.
template <class Helpers>
void registerThree(std::string_view className) {
    MouseHelperRegistry::add(className, "menuButtonRollOver", &Helpers::menuButtonRollOver);
    MouseHelperRegistry::add(className, "menuButtonRollOut", &Helpers::menuButtonRollOut);
    MouseHelperRegistry::add(className, "menuButtonPressed", &Helpers::menuButtonPressed);
}

}  // namespace helpers

#pragma once

#include <string_view>

namespace platform {
class Event;
}

namespace helpers {

// A mouse handler: a static function of a mouse-helper class, taking the mouse event.
using MouseHandler = void (*)(platform::Event&);

// A reference to a mouse-helper class (a class with the three static handlers
// menuButtonRollOver, menuButtonRollOut and menuButtonPressed). The tables hold these;
// the handlers are found by class and handler name when hit areas are wired.
struct MouseHelperClass {
    std::string_view name;
    bool operator==(const MouseHelperClass&) const = default;
};

// The registry from (class name, handler name) to the handler function. Every handler
// class registers its handlers before any table that refers to it is used.
class MouseHelperRegistry {
public:
    static void add(std::string_view className, std::string_view handlerName, MouseHandler fn);
    // The handler, or nullptr when the class or handler is unknown.
    static MouseHandler find(const MouseHelperClass& cls, std::string_view handlerName);
    static void clear();
};

}  // namespace helpers

#pragma once

#include <string>

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event: a type, its flow flags and, during a dispatch, its target and current target.
class Event {
public:
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* ENTER_FRAME = "enterFrame";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // The object the event was sent to; fixed for the whole dispatch.
    EventDispatcher* target() const { return target_; }
    // The object whose listener is running now.
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    // The target seen as a given class (nullptr when it is not one).
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }

    // The current object's remaining listeners still run; no further objects.
    void stopPropagation() { propagationStopped_ = true; }
    // No further listener runs at all.
    void stopImmediatePropagation() {
        propagationStopped_ = true;
        immediateStopped_ = true;
    }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

    // Used by the dispatcher only.
    void beginDispatch(EventDispatcher* target) {
        target_ = target;
        propagationStopped_ = false;
        immediateStopped_ = false;
    }
    void setCurrent(EventDispatcher* current, EventPhase phase) {
        currentTarget_ = current;
        phase_ = phase;
    }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
};

class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";

    MouseEvent(std::string type, bool bubbles, double x, double y)
        : Event(std::move(type), bubbles), stageX(x), stageY(y) {}

    double stageX = 0;
    double stageY = 0;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned code, bool alt = false, bool ctrl = false, bool shift = false)
        : Event(std::move(type), true, false), keyCode(code), altKey(alt), ctrlKey(ctrl), shiftKey(shift) {}

    unsigned keyCode = 0;
    bool altKey = false;
    bool ctrlKey = false;
    bool shiftKey = false;
};

class FullScreenEvent : public Event {
public:
    static constexpr const char* FULL_SCREEN = "fullScreen";

    FullScreenEvent(std::string type, bool bubbles, bool cancelable, bool isFullScreen, bool isInteractive)
        : Event(std::move(type), bubbles, cancelable), fullScreen(isFullScreen), interactive(isInteractive) {}

    bool fullScreen = false;
    bool interactive = false;
};

// Key codes the platform delivers (the conventional ones).
namespace Keyboard {
constexpr unsigned BACKSPACE = 8;
constexpr unsigned TAB = 9;
constexpr unsigned ENTER = 13;
constexpr unsigned SHIFT = 16;
constexpr unsigned CONTROL = 17;
constexpr unsigned ALT = 18;
constexpr unsigned ESCAPE = 27;
constexpr unsigned SPACE = 32;
constexpr unsigned LEFT = 37;
constexpr unsigned UP = 38;
constexpr unsigned RIGHT = 39;
constexpr unsigned DOWN = 40;
constexpr unsigned NUMBER_0 = 48;  // to 57
constexpr unsigned A = 65;         // to 90
}  // namespace Keyboard

}  // namespace platform

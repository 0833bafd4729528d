#include "platform/display/Stage.h"

namespace platform {

InteractiveObject* Stage::focus() const {
    const auto held = focus_.lock();
    // Only an object on this stage holds the focus.
    if (!held || held->stage() != this) return nullptr;
    return static_cast<InteractiveObject*>(held.get());
}

void Stage::setFocus(InteractiveObject* object) {
    // The stage itself, or an object elsewhere, means no focus: keys then go to the stage alone.
    if (!object || object == this || object->stage() != this) {
        focus_.reset();
        return;
    }
    focus_ = object->weak_from_this();
}

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    invalidate();
}

}  // namespace platform

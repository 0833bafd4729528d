#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that can take mouse input and, for some kinds, the keyboard focus.
class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Whether a mouse press on this object gives it the keyboard focus.
    virtual bool canTakeFocus() const { return false; }

private:
    bool mouseEnabled_ = true;
};

}  // namespace platform

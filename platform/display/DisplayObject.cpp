#include "platform/display/DisplayObject.h"

#include <atomic>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// One display list per process is drawn; the first frame is always due.
std::atomic<bool> displayListChanged{true};

}  // namespace

bool takeDisplayListChanged() { return displayListChanged.exchange(false); }

void markDisplayListChanged() { displayListChanged.store(true); }

void DisplayObject::invalidate() { markDisplayListChanged(); }

Stage* DisplayObject::stage() const {
    if (!parent_) return nullptr;
    const DisplayObject* top = parent_;
    while (top->parent_) top = top->parent_;
    // The top's own answer: a stage names itself, anything else has no stage.
    return top->stage();
}

Point DisplayObject::localToGlobal(Point p) const {
    const Point q{x_ + scaleX_ * p.x, y_ + scaleY_ * p.y};
    return parent_ ? parent_->localToGlobal(q) : q;
}

Point DisplayObject::globalToLocal(Point p) const {
    if (parent_) p = parent_->globalToLocal(p);
    return {(p.x - x_) / scaleX_, (p.y - y_) / scaleY_};
}

bool DisplayObject::dispatchEvent(Event& event) {
    // The path is fixed now and every object on it is held, so listeners may take objects off
    // the display list (or drop the last reference to them) and the event still goes its way.
    struct Node {
        DisplayObject* object;
        std::shared_ptr<DisplayObject> hold;
    };
    std::vector<Node> path;
    path.reserve(8);
    for (DisplayObject* o = this; o; o = o->parent_) path.push_back({o, o->weak_from_this().lock()});

    event.beginDispatch(this);
    const auto run = [&](std::size_t i, EventPhase phase) {
        event.setCurrent(path[i].object, phase);
        path[i].object->invokeListeners(event, phase == EventPhase::Capturing);
        return !event.isPropagationStopped();
    };
    bool going = true;
    for (std::size_t i = path.size(); going && i-- > 1;) going = run(i, EventPhase::Capturing);
    if (going) going = run(0, EventPhase::AtTarget);
    for (std::size_t i = 1; going && event.bubbles() && i < path.size(); ++i) going = run(i, EventPhase::Bubbling);
    event.setCurrent(nullptr, EventPhase::None);
    return true;
}

}  // namespace platform

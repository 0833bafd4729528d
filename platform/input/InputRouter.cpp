#include "platform/input/InputRouter.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"

namespace platform {

namespace {

struct Hit {
    InteractiveObject* target = nullptr;  // what takes the mouse here, if anything
    bool touched = false;                 // whether anything of the object lies under the point
};

// p is in the object's parent's coordinates. Alpha plays no part; invisible objects and their
// children are passed over; a mouse-disabled object is touched but lets the target come from
// below; pictures are touched but never a target; a sprite is touched only where it filled.
Hit hitObject(DisplayObject& object, double px, double py) {
    if (!object.visible() || object.scaleX() == 0 || object.scaleY() == 0) return {};
    const double qx = (px - object.x()) / object.scaleX();
    const double qy = (py - object.y()) / object.scaleY();

    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        bool touched = false;
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const Hit h = hitObject(**it, qx, qy);
            if (h.target && container->mouseChildren()) return {h.target, true};
            touched = touched || h.touched || h.target;
            // Without mouse children the container is the target of anything touched in it.
            if (touched && !container->mouseChildren()) break;
        }
        if (!touched)
            if (auto* sprite = dynamic_cast<Sprite*>(container)) touched = sprite->graphics().hitTest(qx, qy);
        if (!touched) return {};
        return {container->mouseEnabled() ? container : nullptr, true};
    }
    if (auto* interactive = dynamic_cast<InteractiveObject*>(&object)) {
        // A text field: its whole box.
        if (!interactive->localBounds().contains(qx, qy)) return {};
        return {interactive->mouseEnabled() ? interactive : nullptr, true};
    }
    return {nullptr, object.localBounds().contains(qx, qy)};
}

bool sameObject(const std::weak_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

Cursor cursorFor(const InteractiveObject* target) {
    const auto* sprite = dynamic_cast<const Sprite*>(target);
    return sprite && sprite->buttonMode() && sprite->useHandCursor() ? Cursor::Hand : Cursor::Arrow;
}

}  // namespace

InputRouter::InputRouter(Stage& stage) : stage_(stage) {}

InteractiveObject* InputRouter::route(double x, double y, Chain& chain) const {
    const Hit hit = hitObject(stage_, x, y);
    InteractiveObject* target = hit.target ? hit.target : &stage_;
    chain.clear();
    for (DisplayObject* o = target; o; o = o->parent())
        if (auto held = o->weak_from_this().lock()) chain.push_back(std::move(held));
    return target;
}

std::shared_ptr<InteractiveObject> InputRouter::hitTarget(double x, double y) const {
    const Hit hit = hitObject(stage_, x, y);
    InteractiveObject* target = hit.target ? hit.target : &stage_;
    auto held = target->weak_from_this().lock();
    if (!held) return nullptr;
    return std::shared_ptr<InteractiveObject>(std::move(held), target);
}

InputRouter::Chain InputRouter::takeScratch() {
    Chain chain;
    chain.swap(scratch_);
    return chain;
}

void InputRouter::giveBack(Chain& chain) {
    chain.clear();
    scratch_.swap(chain);
}

void InputRouter::mouseMove(double x, double y) {
    Chain chain = takeScratch();
    const Cursor cursor = cursorFor(route(x, y, chain));
    updateHover(chain, x, y);
    showCursor(cursor);
    giveBack(chain);
}

void InputRouter::mouseDown(double x, double y) {
    Chain chain = takeScratch();
    InteractiveObject* target = route(x, y, chain);
    const Cursor cursor = cursorFor(target);
    stage_.setFocus(target->canTakeFocus() ? target : nullptr);
    if (!chain.empty() && chain.front().get() == target)
        pressTarget_ = std::shared_ptr<InteractiveObject>(chain.front(), target);
    else
        pressTarget_.reset();
    updateHover(chain, x, y);
    showCursor(cursor);
    giveBack(chain);
}

void InputRouter::mouseUp(double x, double y) {
    Chain chain = takeScratch();
    InteractiveObject* target = route(x, y, chain);
    const Cursor cursor = cursorFor(target);
    // A click needs the press and the release on the same object (not just the same name).
    const auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    if (pressed && pressed.get() == target) {
        MouseEvent click(MouseEvent::CLICK, true, x, y);
        target->dispatchEvent(click);
    }
    // The chain found before the click: whatever the click changed shows with the next event.
    updateHover(chain, x, y);
    showCursor(cursor);
    giveBack(chain);
}

void InputRouter::mouseLeave() {
    Chain chain = takeScratch();
    chain.clear();
    if (auto stage = stage_.weak_from_this().lock()) chain.push_back(std::move(stage));
    updateHover(chain, -1, -1);
    showCursor(Cursor::Arrow);
    giveBack(chain);
}

void InputRouter::updateHover(const Chain& chain, double x, double y) {
    const bool unchanged = chain.size() == hoverChain_.size() &&
                           std::equal(hoverChain_.begin(), hoverChain_.end(), chain.begin(), sameObject);
    if (unchanged) return;

    const auto inChain = [&chain](const std::weak_ptr<DisplayObject>& w) {
        return std::any_of(chain.begin(), chain.end(), [&w](const auto& s) { return sameObject(w, s); });
    };
    const auto wasHovered = [this](const std::shared_ptr<DisplayObject>& s) {
        return std::any_of(hoverChain_.begin(), hoverChain_.end(), [&s](const auto& w) { return sameObject(w, s); });
    };
    // Objects that left, innermost first, also those taken off the stage, hidden or disabled
    // since the last event (the pointer has left them all the same).
    std::vector<std::shared_ptr<DisplayObject>> left;
    for (const auto& w : hoverChain_)
        if (!inChain(w))
            if (auto s = w.lock()) left.push_back(std::move(s));
    // Objects that entered, outermost first.
    std::vector<std::shared_ptr<DisplayObject>> entered;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!wasHovered(*it)) entered.push_back(*it);
    hoverChain_.assign(chain.begin(), chain.end());

    // Every rollOut before any rollOver: a rollOut handler that clears a highlight must not
    // clear the one the new object's rollOver puts up.
    for (const auto& o : left) {
        MouseEvent out(MouseEvent::ROLL_OUT, false, x, y);
        o->dispatchEvent(out);
    }
    for (const auto& o : entered) {
        MouseEvent over(MouseEvent::ROLL_OVER, false, x, y);
        o->dispatchEvent(over);
    }
}

void InputRouter::showCursor(Cursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    if (cursorListener_) cursorListener_(cursor);
}

void InputRouter::keyDown(unsigned keyCode, bool alt, bool ctrl, bool shift) {
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, keyCode, alt, ctrl, shift);
    if (InteractiveObject* focused = stage_.focus())
        focused->dispatchEvent(event);
    else
        stage_.dispatchEvent(event);
}

void InputRouter::keyUp(unsigned keyCode, bool alt, bool ctrl, bool shift) {
    KeyboardEvent event(KeyboardEvent::KEY_UP, keyCode, alt, ctrl, shift);
    if (InteractiveObject* focused = stage_.focus())
        focused->dispatchEvent(event);
    else
        stage_.dispatchEvent(event);
}

void InputRouter::windowResized(int width, int height) {
    // A minimised window reports no size worth a rescale; keep the last one.
    if (width <= 0 || height <= 0) return;
    if (lastWidth_ < 0) {
        lastWidth_ = stage_.stageWidth();
        lastHeight_ = stage_.stageHeight();
    }
    // The window system repeats itself; the game rescales once per real change.
    if (width == lastWidth_ && height == lastHeight_) return;
    lastWidth_ = width;
    lastHeight_ = height;
    markDisplayListChanged();
    Event resize(Event::RESIZE);
    stage_.dispatchEvent(resize);
}

void InputRouter::windowExposed() { markDisplayListChanged(); }

void InputRouter::quitRequested() { quit_ = true; }

}  // namespace platform

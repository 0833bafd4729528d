#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// A child's bounds in its parent's coordinates (a negative scale flips the rectangle).
Rectangle boundsInParent(const DisplayObject& child) {
    const Rectangle r = child.localBounds();
    double x0 = child.x() + child.scaleX() * r.x;
    double x1 = child.x() + child.scaleX() * r.right();
    double y0 = child.y() + child.scaleY() * r.y;
    double y1 = child.y() + child.scaleY() * r.bottom();
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void unite(Rectangle& into, const Rectangle& r, bool& any) {
    if (r.isEmpty()) return;
    if (!any) {
        into = r;
        any = true;
        return;
    }
    const double right = std::max(into.right(), r.right());
    const double bottom = std::max(into.bottom(), r.bottom());
    into.x = std::min(into.x, r.x);
    into.y = std::min(into.y, r.y);
    into.width = right - into.x;
    into.height = bottom - into.y;
}

void collectSubtree(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get()))
        for (const auto& c : container->children()) collectSubtree(c, out);
}

bool isInside(const DisplayObject* object, const DisplayObject* subtreeRoot) {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == subtreeRoot) return true;
    return false;
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive their parent (the game keeps its pictures); they must not point to it.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    return addChildAt(child, numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& childRef,
                                                                  int index) {
    if (!childRef) return nullptr;
    // A copy: the caller's reference may be an element of a child list this call changes.
    const std::shared_ptr<DisplayObject> child = childRef;
    if (isInside(this, child.get())) throw Error("A display object cannot be added to itself or to its own child");
    if (dynamic_cast<Stage*>(child.get())) throw Error("The stage cannot be added to a container");

    if (child->parent_ == this) {
        // Moving within the list: no removal, so no stage events and no focus change.
        const auto from = static_cast<std::size_t>(getChildIndex(child.get()));
        const auto to = static_cast<std::size_t>(std::clamp(index, 0, numChildren() - 1));
        const auto first = children_.begin();
        if (from < to) std::rotate(first + from, first + from + 1, first + to + 1);
        if (from > to) std::rotate(first + to, first + from, first + from + 1);
        if (from != to) invalidate();
        return child;
    }

    const bool wasOnStage = child->stage() != nullptr;
    if (child->parent_) child->parent_->removeChild(child.get());
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, numChildren()));
    children_.insert(children_.begin() + at, child);
    child->parent_ = this;
    invalidate();

    if (!wasOnStage && stage()) {
        // The child, then each descendant, in tree order. Taken before any listener runs: an
        // object a listener adds gets its own event from its own add, and one a listener takes
        // off the stage gets none.
        std::vector<std::shared_ptr<DisplayObject>> arrived;
        collectSubtree(child, arrived);
        for (const auto& o : arrived) {
            if (!o->stage()) continue;
            Event added(Event::ADDED_TO_STAGE);
            o->dispatchEvent(added);
        }
    }
    return child;
}

void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) { removeChild(child.get()); }

void DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index >= 0) detach(static_cast<std::size_t>(index));
}

void DisplayObjectContainer::removeChildAt(int index) {
    if (index >= 0 && index < numChildren()) detach(static_cast<std::size_t>(index));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (!child || child->parent_ != this) return -1;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const { return object && isInside(object, this); }

Rectangle DisplayObjectContainer::localBounds() const {
    Rectangle result;
    bool any = false;
    unite(result, ownBounds(), any);
    for (const auto& c : children_) unite(result, boundsInParent(*c), any);
    return result;
}

void DisplayObjectContainer::detach(std::size_t index) {
    const std::shared_ptr<DisplayObject> child = children_[index];
    // The focus goes with the object holding it (or with an ancestor of it), and does not come
    // back when the object is added again.
    if (Stage* s = stage()) {
        InteractiveObject* focused = s->focus();
        if (focused && isInside(focused, child.get())) s->setFocus(nullptr);
    }
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    invalidate();
}

}  // namespace platform

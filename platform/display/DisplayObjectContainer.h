#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

// A display object with ordered children: index 0 at the bottom, the last one on top.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(children_.size()); }

    // Puts the child on top and returns it. A child of this container moves to the top (never
    // doubled); a child of another container leaves it first. When this container is on the
    // stage and the child was not, the child (then each descendant) gets "addedToStage" during
    // the call, after it is in the list.
    std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
    // Inserts at index (clamped to the count after the child left any list it was in), so
    // addChildAt(c, numChildren()) puts an existing child on top without a range error.
    std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    // Removes the child; an object that is not a child is left alone, nothing is raised.
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    void removeChild(const DisplayObject* child);
    // Removes the child at index; out of range does nothing.
    void removeChildAt(int index);
    // The first child from the bottom whose name equals name exactly; nullptr when none.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // The union of the children's bounds (in this container's coordinates) and own content.
    Rectangle localBounds() const override;

protected:
    // Own content bounds (a sprite's fills); empty for a plain container.
    virtual Rectangle ownBounds() const { return {}; }

private:
    void detach(std::size_t index);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace platform

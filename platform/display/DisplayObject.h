#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class DisplayObjectContainer;
class Stage;

// Something on the display list: a name, a position and scale (no rotation), alpha and
// visibility. Objects are shared (std::shared_ptr); a parent keeps its children alive and
// a child knows its parent by a plain pointer.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    // An object nobody named has an empty name, which matches no game name.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    void setX(double v) { set(x_, v); }
    double y() const { return y_; }
    void setY(double v) { set(y_, v); }
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) { set(scaleX_, v); }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) { set(scaleY_, v); }
    double alpha() const { return alpha_; }
    void setAlpha(double v) { set(alpha_, v < 0 ? 0 : (v > 1 ? 1 : v)); }
    bool visible() const { return visible_; }
    void setVisible(bool v) {
        if (visible_ != v) {
            visible_ = v;
            invalidate();
        }
    }

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or nullptr when it is not on the display list.
    virtual Stage* stage() const;

    // Bounds in the object's own coordinates (before its own position and scale).
    virtual Rectangle localBounds() const { return {}; }
    // The displayed size in the parent's coordinates, own scale included.
    double width() const { return localBounds().width * scaleX_; }
    double height() const { return localBounds().height * scaleY_; }

    // Own coordinates <-> stage coordinates.
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Sends the event along its path: the target and its ancestors up to the stage, fixed when
    // the dispatch starts. Capture phase down, the target, then bubbling up if the event bubbles.
    // Every object on the path is kept alive until the dispatch ends.
    bool dispatchEvent(Event& event) override;

protected:
    // Marks the display list as changed, so the next frame is drawn.
    static void invalidate();

private:
    friend class DisplayObjectContainer;
    void set(double& field, double v) {
        if (field != v) {
            field = v;
            invalidate();
        }
    }

    std::string name_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double alpha_ = 1;
    bool visible_ = true;
    DisplayObjectContainer* parent_ = nullptr;
};

// Whether anything on the display list changed since the last take (the renderer's dirty flag).
bool takeDisplayListChanged();
void markDisplayListChanged();

}  // namespace platform

#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

// The vector drawing of a sprite: only filled rectangles are needed.
class Graphics {
public:
    struct Fill {
        Rectangle rect;
        std::uint32_t color;
        double alpha;
    };

    void beginFill(std::uint32_t color, double alpha = 1.0);
    // A rectangle of zero or negative width or height draws nothing (and is never hit).
    void drawRect(double x, double y, double width, double height);
    void endFill();
    void clear();

    const std::vector<Fill>& fills() const { return fills_; }
    // Whether a filled rectangle contains the point (own coordinates, half-open).
    bool hitTest(double x, double y) const;
    Rectangle bounds() const;

private:
    std::vector<Fill> fills_;
    bool filling_ = false;
    std::uint32_t color_ = 0;
    double alpha_ = 1.0;
};

// A container with its own vector drawing; in button mode it shows the hand cursor and may
// take the keyboard focus.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    bool canTakeFocus() const override { return buttonMode_; }

protected:
    Rectangle ownBounds() const override { return graphics_.bounds(); }

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

}  // namespace platform

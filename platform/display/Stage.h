#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

enum class StageAlign { TopLeft, Top, Center };
enum class StageScaleMode { NoScale, ShowAll, ExactFit, NoBorder };

// The top of the display list. Its size is the window's drawable size in logical pixels when
// the window opened; stage coordinates are those pixels, origin top-left.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height) : width_(width), height_(height) {}

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    StageAlign align() const { return align_; }
    void setAlign(StageAlign a) { align_ = a; }
    StageScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(StageScaleMode m) { scaleMode_ = m; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }

    // The object holding the keyboard focus, or nullptr.
    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* object);

    Stage* stage() const override { return const_cast<Stage*>(this); }

    // Sets the stage size (the window opening at its real size). No event.
    void setSize(int width, int height);

private:
    int width_;
    int height_;
    StageAlign align_ = StageAlign::TopLeft;
    StageScaleMode scaleMode_ = StageScaleMode::NoScale;
    std::uint32_t color_ = 0xFFFFFF;
    std::weak_ptr<DisplayObject> focus_;
};

}  // namespace platform

#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

enum class PixelSnapping { Never, Auto, Always };

// A picture on the display list. It never takes the mouse. Without data it draws nothing
// and has no size, but keeps its name and position.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false)
        : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) {
        data_ = std::move(data);
        invalidate();
    }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v; }
    PixelSnapping pixelSnapping() const { return snapping_; }

    Rectangle localBounds() const override {
        return data_ ? Rectangle{0, 0, double(data_->width()), double(data_->height())} : Rectangle{};
    }

private:
    std::shared_ptr<BitmapData> data_;
    PixelSnapping snapping_;
    bool smoothing_;
};

}  // namespace platform

#pragma once

#include <memory>

#include "platform/assets/Media.h"

namespace platform {

// Picture data that bitmaps show; one object per decoded picture, shared by every bitmap of it.
class BitmapData {
public:
    explicit BitmapData(std::shared_ptr<Image> image) : image_(std::move(image)) {}
    int width() const { return image_ ? image_->width() : 0; }
    int height() const { return image_ ? image_->height() : 0; }
    const std::shared_ptr<Image>& image() const { return image_; }

private:
    std::shared_ptr<Image> image_;
};

}  // namespace platform

#include "platform/assets/Media.h"

#include <atomic>

namespace platform {

namespace {

std::uint64_t nextImageId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

const std::shared_ptr<const Image::Pixels>& noPixels() {
    static const auto none = std::make_shared<const Image::Pixels>();
    return none;
}

}  // namespace

Image::Image(int width, int height, Pixels rgba)
    : width_(width), height_(height), pixels_(std::make_shared<const Pixels>(std::move(rgba))), id_(nextImageId()) {}

Image::Image(int width, int height, Loader loader)
    : width_(width), height_(height), loader_(std::move(loader)), id_(nextImageId()) {}

std::shared_ptr<const Image::Pixels> Image::pixels() const {
    if (pixels_) return pixels_;
    if (!loader_) return noPixels();
    try {
        pixels_ = std::make_shared<const Pixels>(loader_());
    } catch (...) {
        pixels_ = noPixels();  // out of memory or a broken file: a picture with no pixels
    }
    return pixels_;
}

const Image::Pixels& Image::rgba() const {
    // The pixels live in pixels_ (or are the shared empty ones), which the image keeps until a
    // release.
    return *pixels();
}

bool Image::ready() const { return pixels_ || !loader_; }

bool Image::releasePixels() {
    if (!loader_ || !pixels_) return false;
    pixels_.reset();
    return true;
}

}  // namespace platform

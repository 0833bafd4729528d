#include "platform/assets/Media.h"

#include <atomic>
#include <chrono>

namespace platform {

namespace {

std::uint64_t nextImageId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

std::shared_future<std::vector<std::uint8_t>> readyPixels(std::vector<std::uint8_t> rgba) {
    std::promise<std::vector<std::uint8_t>> promise;
    promise.set_value(std::move(rgba));
    return promise.get_future().share();
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(readyPixels(std::move(rgba))), id_(nextImageId()) {}

Image::Image(int width, int height, std::shared_future<std::vector<std::uint8_t>> pending)
    : width_(width), height_(height), pixels_(std::move(pending)), id_(nextImageId()) {}

const std::vector<std::uint8_t>& Image::rgba() const {
    static const std::vector<std::uint8_t> none;
    if (!pixels_.valid()) return none;
    try {
        return pixels_.get();
    } catch (...) {
        return none;  // the decode failed: a picture with no pixels
    }
}

bool Image::ready() const {
    return !pixels_.valid() || pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace platform

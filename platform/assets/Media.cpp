/*
 * Implements a picture whose pixels are either given, made on demand by a loader, or left to a
 * file decode that runs elsewhere. pixels_ holds made pixels, and prepared_ holds a future started
 * by prepare(). ready() moves a finished future into pixels_. pixels() either waits on that future
 * or runs the loader synchronously, and releasePixels() drops pixels that a loader can make again.
 * Every image takes an id from a process-wide atomic counter. Decoders::decodePicture decodes a
 * whole file and then checks the reservation before copying out its pixels.
 */
#include "platform/assets/Media.h"

#include <atomic>
#include <chrono>

#include "platform/app/Backend.h"

namespace platform {

namespace {

std::uint64_t nextImageId() {
    static std::atomic<std::uint64_t> next{0};
    // The pre-increment returns the new value, so the first id is 1 and 0 is never handed out.
    return ++next;
}

const std::shared_ptr<const Image::Pixels>& noPixels() {
    // A single shared empty vector stands in for every missing or failed set of pixels, so
    // pixels() never returns null.
    static const auto none = std::make_shared<const Image::Pixels>();
    return none;
}

}  // namespace

Image::Image(int width, int height, Pixels rgba)
    : width_(width), height_(height), pixels_(std::make_shared<const Pixels>(std::move(rgba))), id_(nextImageId()) {}

Image::Image(int width, int height, Loader loader)
    : width_(width), height_(height), loader_(std::move(loader)), id_(nextImageId()) {}

Image::Image(Decode decode, std::string name)
    : width_(0),
      height_(0),
      sizeKnown_(false),
      decode_(std::move(decode)),
      name_(std::move(name)),
      id_(nextImageId()) {}

void Image::setSize(int width, int height) {
    // The first call always dispatches, even when the size equals the placeholder 0 x 0.
    const bool changed = !sizeKnown_ || width != width_ || height != height_;
    width_ = width;
    height_ = height;
    sizeKnown_ = true;
    if (changed) onSized.dispatch();
}

Image::Decode Image::decoder() const {
    if (decode_) return decode_;
    if (!loader_) return {};
    // The loader and the size are copied into the lambda when it is built, so the decode holds no
    // reference to the image, and a later setSize does not change it.
    return [loader = loader_, width = width_, height = height_](const Reserve& reserve) {
        DecodedPicture picture;
        picture.width = width;
        picture.height = height;
        // The reservation is asked before the loader runs, so a refusal costs no pixel allocation.
        if (!reserve(width, height)) {
            picture.noRoom = true;
            return picture;
        }
        picture.pixels = loader();
        return picture;
    };
}

namespace {

// The loader's pixels; none when it fails (out of memory or a broken file).
std::shared_ptr<const Image::Pixels> make(const Image::Loader& loader) {
    try {
        return std::make_shared<const Image::Pixels>(loader());
    } catch (...) {
        return noPixels();
    }
}

}  // namespace

std::shared_ptr<const Image::Pixels> Image::pixels() const {
    if (ready() && pixels_) return pixels_;
    // This covers the file form, which has no loader and is never decoded here: until the pixels
    // are set elsewhere it gets the empty pixels.
    if (!loader_) return noPixels();
    if (prepared_.valid()) {
        // On their way: waited for rather than made twice.
        prepared_.wait();
        ready();
        return pixels_;
    }
    // There is no future, so the loader runs on the caller's thread. A failure stores the empty
    // pixels, after which ready() is true and the loader does not run again until a release.
    pixels_ = make(loader_);
    return pixels_;
}

const Image::Pixels& Image::rgba() const {
    // The pixels live in pixels_ (or are the shared empty ones), which the image keeps until a
    // release.
    return *pixels();
}

bool Image::ready() const {
    // True without a loader covers both given pixels and the file form, neither of which prepare()
    // can start.
    if (pixels_ || !loader_) return true;
    if (!prepared_.valid() || prepared_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    try {
        pixels_ = prepared_.get();
    } catch (...) {
        pixels_ = noPixels();  // the work stopped before it came to them
    }
    // Clearing the future makes preparing() false and lets prepare() start again after a later
    // release.
    prepared_ = {};
    return true;
}

void Image::prepare(BackgroundWork& work) {
    if (ready() || prepared_.valid()) return;
    prepared_ = runInBackground(work, [loader = loader_] { return make(loader); });
}

DecodedPicture Decoders::decodePicture(const MediaFile& file, const Image::Reserve& reserve) {
    DecodedPicture picture;
    const auto image = decodeImage(file);
    if (!image) {
        picture.failure = "does not decode";
        return picture;
    }
    picture.width = image->width();
    picture.height = image->height();
    if (!reserve(picture.width, picture.height)) {
        picture.noRoom = true;
        return picture;
    }
    // The whole file is decoded before the reservation is asked here, unlike the loader path
    // above; a refusal then discards the decoded image.
    picture.pixels = *image->pixels();
    return picture;
}

bool Image::releasePixels() {
    // !ready() keeps pixels that are still on their way from the work. As a side effect, ready()
    // first takes over a finished future, so its result is what gets dropped.
    if (!loader_ || !ready() || !pixels_) return false;
    pixels_.reset();
    return true;
}

}  // namespace platform

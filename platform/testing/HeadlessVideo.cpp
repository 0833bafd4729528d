/*
 * Stands in for the window in tests. open records its config, or throws when failToOpen is set.
 * pumpEvents runs the scripted events and may advance the fake clock. A frame is refused while
 * framesHeld counts down, or when the picture cache, asked for every picture the stage would draw,
 * reports in endFrame that it is not ready. retryReady then asks the cache again rather than
 * reading picturesArrived.
 */
#include "platform/Error.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/testing/Fakes.h"

namespace platform::testing {

void HeadlessVideo::open(const WindowConfig& config) {
    if (failToOpen) throw Error("Could not open the window");
    openedWith = config;
    fullScreen_ = config.fullscreen;
    open_ = true;
}

void HeadlessVideo::toggleFullScreen() { fullScreen_ = !fullScreen_; }

void HeadlessVideo::pumpEvents(double timeoutMs, InputSink& sink) {
    waits.push_back(timeoutMs);
    // Only an idle wait advances the clock; with events queued, the loop would have woken at once.
    if (queue_.empty() && clock && timeoutMs > 0) clock->advance(timeoutMs);
    // One at a time, taken off first: an event whose listener throws is not delivered twice.
    while (!queue_.empty()) {
        auto event = std::move(queue_.front());
        queue_.pop_front();
        event(sink);
    }
}

namespace {

// Asks for the pictures of the tree as the renderer would draw them.
void askPictures(const DisplayObject& object, PictureCache& pictures) {
    // Hidden, transparent or zero-scaled objects and all their children are skipped, so their
    // pictures are never asked for.
    if (!object.visible() || object.alpha() <= 0 || object.scaleX() == 0 || object.scaleY() == 0) return;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        const auto& data = bitmap->bitmapData();
        if (data && data->image()) pictures.texture(data->image());
    } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (child) askPictures(*child, pictures);
        }
    }
}

}  // namespace

bool HeadlessVideo::retryReady() {
    if (heldByPictures_) return pictures_ && pictures_->retryReady();
    return picturesArrived;
}

bool HeadlessVideo::present(const Stage& stage) {
    ++presentCalls;
    // Cleared on every call, so a refusal through framesHeld leaves retryReady on picturesArrived.
    heldByPictures_ = false;
    if (framesHeld > 0) {
        --framesHeld;
        return false;
    }
    if (pictures_) {
        pictures_->beginFrame();
        askPictures(stage, *pictures_);
        if (!pictures_->endFrame()) {
            heldByPictures_ = true;
            return false;
        }
    }
    ++frames_;
    return true;
}

void HeadlessVideo::resizeWindow(int width, int height) {
    setSize(width, height);
    queue([width, height](InputSink& sink) { sink.windowResized(width, height); });
}

}  // namespace platform::testing

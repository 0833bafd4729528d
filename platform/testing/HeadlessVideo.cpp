#include "platform/Error.h"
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
    if (queue_.empty() && clock && timeoutMs > 0) clock->advance(timeoutMs);
    // One at a time, taken off first: an event whose listener throws is not delivered twice.
    while (!queue_.empty()) {
        auto event = std::move(queue_.front());
        queue_.pop_front();
        event(sink);
    }
}

bool HeadlessVideo::present(const Stage&) {
    if (framesHeld > 0) {
        --framesHeld;
        return false;
    }
    ++frames_;
    return true;
}

bool HeadlessVideo::prepareAhead(const std::vector<std::shared_ptr<Image>>&) {
    ++aheadCalls;
    if (aheadRounds == 0) return false;
    --aheadRounds;
    return true;
}

void HeadlessVideo::resizeWindow(int width, int height) {
    setSize(width, height);
    queue([width, height](InputSink& sink) { sink.windowResized(width, height); });
}

}  // namespace platform::testing

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/input/InputRouter.h"
#include "platform/testing/Fakes.h"

namespace platform::testing {

TestRuntime::TestRuntime(int stageWidth, int stageHeight)
    : video(stageWidth, stageHeight),
      runtime(Backends{&clock, &mixer, &decoders, &metrics, &system, &video, &work}, stageWidth, stageHeight) {
    video.clock = &clock;
    // Without a window the pictures become numbers, so their sizes and budget work as in the game.
    runtime.pictures().setStore(&textures);
}

TestRuntime::~TestRuntime() = default;

void ManualWork::post(std::function<void()> job) {
    if (runAtOnce) {
        job();
        return;
    }
    jobs_.push_back(std::move(job));
}

void ManualWork::postFirst(std::function<void()> job) {
    if (runAtOnce) {
        job();
        return;
    }
    first_.push_back(std::move(job));
}

bool ManualWork::runNext() {
    auto& lane = first_.empty() ? jobs_ : first_;
    if (lane.empty()) return false;
    auto job = std::move(lane.front());
    lane.pop_front();
    job();
    return true;
}

TextureStore::Texture FakeTextureStore::upload(const Image::Pixels& rgba, int, int, std::string& why) {
    ++uploads;
    lastPixels = rgba.data();
    if (!refuse.empty()) {
        why = refuse;
        return nullptr;
    }
    auto texture = reinterpret_cast<Texture>(++next_);
    alive_.push_back(texture);
    return texture;
}

void FakeTextureStore::destroy(Texture texture) { std::erase(alive_, texture); }

void ManualWork::runAll() {
    while (runNext()) {
    }
}

void TestRuntime::moveTo(double x, double y) { runtime.input().mouseMove(x, y); }

void TestRuntime::press(double x, double y) { runtime.input().mouseDown(x, y); }

void TestRuntime::release(double x, double y) { runtime.input().mouseUp(x, y); }

void TestRuntime::click(double x, double y) {
    moveTo(x, y);
    press(x, y);
    release(x, y);
}

void TestRuntime::keyDown(unsigned code) { runtime.input().keyDown(code, false, false, false); }

void TestRuntime::keyUp(unsigned code) { runtime.input().keyUp(code, false, false, false); }

void TestRuntime::key(unsigned code) {
    keyDown(code);
    keyUp(code);
}

void TestRuntime::resize(int width, int height) {
    video.setSize(width, height);
    runtime.input().windowResized(width, height);
}

// As the loop would: it wakes at every due timer and every sound end on the way, so a
// repeating timer ticks once per period and a sound ending before a timer is delivered first.
void TestRuntime::advance(double ms) {
    const double target = clock.nowMs() + std::max(0.0, ms);
    int stalled = 0;
    for (;;) {
        double next = target;
        if (auto due = runtime.timers().nextDueMs()) next = std::min(next, *due);
        if (auto end = mixer.nextEndMs()) next = std::min(next, *end);
        next = std::max(next, clock.nowMs());
        // A zero-period timer would keep us at one moment for ever: give up on it and move on.
        if (next <= clock.nowMs() && ++stalled > 1000) next = target;
        if (next > clock.nowMs()) stalled = 0;
        clock.set(next);
        runtime.deliverSoundCompletions();
        Assets::deliverLoads();
        runtime.timers().runDue(clock.nowMs());
        if (next >= target) break;
    }
}

}  // namespace platform::testing

namespace platform::testing {

std::shared_ptr<Image> TestRuntime::decode(const std::shared_ptr<Image>& image) {
    if (!image) return image;
    runtime.pictures().need({image});
    work.runAll();
    runtime.pictures().advance({});
    return image;
}

}  // namespace platform::testing

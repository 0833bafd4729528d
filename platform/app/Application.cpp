#include "platform/app/Application.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Preloader.h"
#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"

namespace platform {

namespace {

Application* currentApplication = nullptr;

// While a sound plays the loop wakes at least this often, so its "soundComplete" arrives
// within a frame of its end; so it does while sounds are being decoded, to hand them over.
constexpr double SOUND_POLL_MS = 16;
// The longest sleep with nothing coming: only input can wake an idle screen anyway.
constexpr double IDLE_WAIT_MS = 500;
// Textures made ahead of need in one step: a large one takes the main thread tens of ms.
constexpr std::size_t AHEAD_UPLOADS = 1;

}  // namespace

Application::Application(const AppConfig& config) : config_(config) {
    Runtime& runtime = Runtime::current();
    const WindowConfig window = config_.windows.empty() ? WindowConfig{} : config_.windows.front();
    if (VideoBackend* video = runtime.video()) {
        video->open(window);
        // The stage keeps this size for the whole run; later window sizes are scaled to.
        runtime.stage().setSize(video->width(), video->height());
    }
    runtime.stage().setColor(window.background);
    currentApplication = this;
}

Application::~Application() {
    if (currentApplication == this) currentApplication = nullptr;
    if (Runtime::exists())
        if (VideoBackend* video = Runtime::current().video()) video->close();
}

Application* Application::current() { return currentApplication; }

bool Application::isFullScreen() const {
    if (Runtime::exists())
        if (VideoBackend* video = Runtime::current().video()) return video->isFullScreen();
    return !config_.windows.empty() && config_.windows.front().fullscreen;
}

void Application::quit(int code) {
    running_ = false;
    exitCode_ = code;
}

int Application::exec() {
    while (running_ && step(IDLE_WAIT_MS)) {
    }
    return exitCode_;
}

double Application::waitMs(double maxWaitMs) {
    Runtime& runtime = Runtime::current();
    const double now = runtime.clock().nowMs();
    double wait = std::max(0.0, maxWaitMs);
    // Rounded up, so the loop wakes when the thing is due rather than just before it.
    auto until = [&](double dueMs) { wait = std::min(wait, std::max(0.0, std::ceil(dueMs - now))); };
    if (auto due = runtime.timers().nextDueMs()) until(*due);
    if (runtime.hasPlayingChannels() && !runtime.mixer().wakesLoopOnEnd()) wait = std::min(wait, SOUND_POLL_MS);
    // A frame that waits for pictures looks for them as often (a cheap look, no drawing).
    if (Assets::hasPendingLoads() || aheadPending_ || waitingPictures_) wait = std::min(wait, SOUND_POLL_MS);
    if (preloader_ && preloader_->started() && !preloader_->complete()) wait = 0;
    framePending_ = takeDisplayListChanged() || framePending_;
    // Textures still to be made ahead: one a step, with input looked at in between.
    if (!framePending_ && runtime.pictures().uploadsWaiting()) wait = 0;
    // A frame held for its pictures is not due until something it waits for has come (looked
    // for above): were it due, the loop would never sleep while a picture decodes.
    if (framePending_ && !waitingPictures_) until(lastFrameMs_ + 1000.0 / std::max(1, config_.fps));
    return wait;
}

std::vector<std::shared_ptr<Image>> Application::heldPictures() {
    std::vector<std::shared_ptr<Image>> pictures;
    for (const auto& [id, data] : Runtime::current().assets().images) {
        if (data && data->image()) pictures.push_back(data->image());
    }
    return pictures;
}

bool Application::step(double maxWaitMs) {
    Runtime& runtime = Runtime::current();
    VideoBackend* video = runtime.video();
    InputRouter& input = runtime.input();

    // Window events in arrival order, each dispatched to its end.
    if (video) video->pumpEvents(waitMs(maxWaitMs), gate_);
    if (input.quitWasRequested()) running_ = false;
    if (!running_) return false;

    runtime.deliverSoundCompletions();
    Assets::deliverLoads();
    runtime.timers().runDue(runtime.clock().nowMs());
    if (preloader_) preloader_->update();
    if (!running_) return false;

    // A frame only when something changed, and at most fps of them a second.
    framePending_ = takeDisplayListChanged() || framePending_;
    const double now = runtime.clock().nowMs();
    // A frame that waited for pictures is drawn again once something it waits for has come.
    const bool worthDrawing = !waitingPictures_ || (video && video->retryReady());
    if (framePending_ && worthDrawing && now - lastFrameMs_ >= 1000.0 / std::max(1, config_.fps)) {
        lastFrameMs_ = now;
        const bool presented = !video || video->present(runtime.stage());
        framePending_ = !presented;
        waitingPictures_ = !presented;
        if (presented) {
            shown();
        } else {
            unseen_ = true;
        }
    }
    // With the screen whole, the pictures the game holds are made ready ahead of need.
    if (!framePending_) {
        aheadPending_ = runtime.pictures().advance(heldPictures(), AHEAD_UPLOADS);
    }
    return running_;
}

void Application::shown() {
    if (!unseen_) return;
    unseen_ = false;
    // What is under the pointer now is another screen's: hover is taken afresh. The first
    // screen waits for the pointer to move, as it always has.
    if (pointerInside_ && everShown_) Runtime::current().input().mouseMove(pointerX_, pointerY_);
    everShown_ = true;
}

template <class F>
void Application::Gate::acting(F dispatch) {
    if (app_.unseen_) return;
    // Changes made before belong to earlier input.
    app_.framePending_ = takeDisplayListChanged() || app_.framePending_;
    dispatch(Runtime::current().input());
    if (takeDisplayListChanged()) {
        app_.framePending_ = true;
        app_.unseen_ = true;
    }
}

void Application::Gate::pointerAt(double x, double y) {
    app_.pointerInside_ = true;
    app_.pointerX_ = x;
    app_.pointerY_ = y;
}

void Application::Gate::mouseMove(double x, double y) {
    pointerAt(x, y);
    if (!app_.unseen_) Runtime::current().input().mouseMove(x, y);
}

void Application::Gate::mouseDown(double x, double y) {
    pointerAt(x, y);
    // A press alone changes no screen the player acts on: only releases and keys count.
    if (!app_.unseen_) Runtime::current().input().mouseDown(x, y);
}

void Application::Gate::mouseUp(double x, double y) {
    pointerAt(x, y);
    acting([&](InputRouter& input) { input.mouseUp(x, y); });
}

void Application::Gate::mouseLeave() {
    app_.pointerInside_ = false;
    Runtime::current().input().mouseLeave();
}

void Application::Gate::keyDown(unsigned keyCode, bool alt, bool ctrl, bool shift) {
    acting([&](InputRouter& input) { input.keyDown(keyCode, alt, ctrl, shift); });
}

void Application::Gate::keyUp(unsigned keyCode, bool alt, bool ctrl, bool shift) {
    acting([&](InputRouter& input) { input.keyUp(keyCode, alt, ctrl, shift); });
}

void Application::Gate::windowResized(int width, int height) {
    Runtime::current().input().windowResized(width, height);
}

void Application::Gate::windowExposed() { Runtime::current().input().windowExposed(); }

void Application::Gate::quitRequested() { Runtime::current().input().quitRequested(); }

}  // namespace platform

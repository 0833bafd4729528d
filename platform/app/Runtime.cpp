#include "platform/app/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Error.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/sound/Sound.h"
#include "platform/sys/Sys.h"

namespace platform {

namespace {

// Live runtimes, newest last: the newest is the current one, and destroying one (in any
// order) makes the newest of those left current again.
std::vector<Runtime*>& liveRuntimes() {
    static std::vector<Runtime*> runtimes;
    return runtimes;
}

class NoDecoders : public Decoders {
public:
    std::shared_ptr<Image> decodeImage(const MediaFile&) override { return nullptr; }
    std::shared_ptr<AudioBuffer> decodeAudio(const MediaFile&) override { return nullptr; }
    std::shared_ptr<FontFace> loadFont(const MediaFile&, std::string_view) override { return nullptr; }
};

// Without real glyphs: a fixed advance, so layout still works.
class PlainTextMetrics : public TextMetrics {
public:
    Size measure(const FontFace*, double size, bool, std::string_view text) override {
        return {0.6 * size * static_cast<double>(text.size()), 1.2 * size};
    }
};

class InlineWork : public BackgroundWork {
public:
    void post(std::function<void()> job) override { job(); }
};

class PlainSystem : public SystemServices {
public:
    void showMessageBox(const std::string&, const std::string&) override {}  // Sys wrote it to stderr
    void openURL(const std::string&) override {}
    void exit(int code) override {
        std::fflush(nullptr);
        std::exit(code);
    }
};

}  // namespace

struct Runtime::OwnedBackends {
    SteadyClock clock;
    SilentMixer mixer;
    NoDecoders decoders;
    PlainTextMetrics textMetrics;
    PlainSystem system;
    InlineWork work;
};

Runtime::Runtime(Backends backends, int stageWidth, int stageHeight)
    : owned_(std::make_unique<OwnedBackends>()), backends_(backends) {
    if (!backends_.clock) backends_.clock = &owned_->clock;
    if (!backends_.mixer) backends_.mixer = &owned_->mixer;
    if (!backends_.decoders) backends_.decoders = &owned_->decoders;
    if (!backends_.textMetrics) backends_.textMetrics = &owned_->textMetrics;
    if (!backends_.system) backends_.system = &owned_->system;
    if (!backends_.work) backends_.work = &owned_->work;
    pictures_ = std::make_unique<PictureCache>(*backends_.work);
    // The window draws from the run's pictures.
    if (backends_.video) backends_.video->usePictures(pictures_.get());

    // Current from here on, so whatever the display list does while it is built finds us.
    auto& live = liveRuntimes();
    live.push_back(this);
    try {
        stage_ = std::make_shared<Stage>(stageWidth, stageHeight);
        root_ = std::make_shared<Sprite>();
        stage_->addChild(root_);
        input_ = std::make_unique<InputRouter>(*stage_);
        if (VideoBackend* video = backends_.video)
            input_->setCursorListener([video](Cursor cursor) { video->setCursor(cursor); });
    } catch (...) {
        std::erase(live, this);
        throw;
    }
}

Runtime::~Runtime() {
    // Libraries may outlive us; they must not call back into a runtime that is gone.
    for (auto& [name, library] : assets_.libraries) {
        auto sub = assets_.changeSubscriptions.find(name);
        if (library && sub != assets_.changeSubscriptions.end()) library->onChange.remove(sub->second);
    }
    // Taken down while still current, in case anything they run asks for the runtime.
    channels_.clear();
    input_.reset();
    root_.reset();
    stage_.reset();
    // Its textures go while the window that made them is still there.
    if (backends_.video) backends_.video->usePictures(nullptr);
    pictures_.reset();
    std::erase(liveRuntimes(), this);
}

Runtime& Runtime::current() {
    auto& live = liveRuntimes();
    if (live.empty()) throw Error("There is no platform runtime");
    return *live.back();
}

bool Runtime::exists() { return !liveRuntimes().empty(); }

void Runtime::keepChannel(const std::shared_ptr<SoundChannel>& channel) {
    if (!channel || channel->voice() < 0) return;
    channels_[channel->voice()] = channel;
}

void Runtime::releaseChannel(int voice) {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return;
    // Destroying the channel may run its destructor; do it after the map is consistent.
    auto channel = std::move(it->second);
    channels_.erase(it);
}

int Runtime::deliverSoundCompletions() {
    for (int voice : mixer().takeFinished()) finished_.push_back(voice);
    int delivered = 0;
    while (!finished_.empty()) {
        int voice = finished_.front();
        finished_.pop_front();
        auto it = channels_.find(voice);
        if (it == channels_.end()) continue;  // stopped meanwhile, or not ours
        // Released before the listener runs: it may start a sound on the same voice number.
        auto channel = std::move(it->second);
        channels_.erase(it);
        ++delivered;
        channel->finishNaturally();
    }
    return delivered;
}

}  // namespace platform

#include "platform/sound/Sound.h"

#include "platform/app/Runtime.h"

namespace platform {

std::shared_ptr<SoundChannel> SoundChannel::inert() { return std::make_shared<SoundChannel>(-1, SoundTransform{}); }

SoundChannel::SoundChannel(int voice, SoundTransform transform)
    : voice_(voice), transform_(transform), state_(voice >= 0 ? State::Playing : State::Inert) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    if (state_ != State::Playing) return;
    // Marked first: an end the mixer reached but the loop has not delivered yet must not
    // count as a natural end any more.
    state_ = State::Stopped;
    if (!Runtime::exists()) return;
    Runtime& runtime = Runtime::current();
    runtime.mixer().stop(voice_);
    runtime.releaseChannel(voice_);  // may drop the last reference to this: nothing after it
}

void SoundChannel::setSoundTransform(const SoundTransform& t) {
    transform_ = t;
    if (state_ == State::Playing && Runtime::exists()) Runtime::current().mixer().setVolume(voice_, t.volume, t.pan);
}

void SoundChannel::finishNaturally() {
    if (state_ != State::Playing) return;
    state_ = State::Ended;
    Event complete(Event::SOUND_COMPLETE);
    dispatchEvent(complete);
}

// Only whole, single playings from the start are needed: startTime and loops are accepted
// for the familiar signature but every sound plays once from its beginning.
std::shared_ptr<SoundChannel> Sound::play(double /*startTime*/, int /*loops*/,
                                          std::optional<SoundTransform> transform) {
    SoundTransform t = transform.value_or(SoundTransform{});
    if (!buffer_ || !Runtime::exists()) return std::make_shared<SoundChannel>(-1, t);
    Runtime& runtime = Runtime::current();
    int voice = runtime.mixer().start(*buffer_, t.volume, t.pan);
    if (voice < 0) return std::make_shared<SoundChannel>(-1, t);  // no device or no free voice
    auto channel = std::make_shared<SoundChannel>(voice, t);
    runtime.keepChannel(channel);
    return channel;
}

}  // namespace platform

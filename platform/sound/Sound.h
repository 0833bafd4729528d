#pragma once

#include <memory>
#include <optional>

#include "platform/assets/Media.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

struct SoundTransform {
    SoundTransform(double vol = 1, double panning = 0) : volume(vol), pan(panning) {}
    double volume;  // 0 to 1
    double pan;     // -1 to 1
};

// One playing of a sound. It sends "soundComplete" once when its sound reaches its natural
// end, on the main thread between other events, and never after stop(), even when the end
// was reached but not yet delivered. While it plays the platform keeps it alive.
class SoundChannel : public EventDispatcher {
public:
    enum class State { Playing, Stopped, Ended, Inert };

    // A channel that plays nothing and never completes, for a sound that is not there.
    static std::shared_ptr<SoundChannel> inert();

    explicit SoundChannel(int voice, SoundTransform transform);
    ~SoundChannel() override;

    // Stops the sound; harmless when it has ended or was stopped before.
    void stop();
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& t);
    State state() const { return state_; }
    int voice() const { return voice_; }

    // The mixer reported the voice's natural end: sends "soundComplete" unless stopped.
    void finishNaturally();

private:
    int voice_;
    SoundTransform transform_;
    State state_;
};

// A sound ready to play; every play() starts a new channel.
class Sound {
public:
    explicit Sound(std::shared_ptr<AudioBuffer> buffer) : buffer_(std::move(buffer)) {}
    // Plays from startTime (ms) once; loops and transform as given. Never null: when nothing
    // can play (no audio, no free voice) the channel is inert.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       std::optional<SoundTransform> transform = std::nullopt);
    double length() const { return buffer_ ? buffer_->durationMs : 0; }
    const std::shared_ptr<AudioBuffer>& buffer() const { return buffer_; }

private:
    std::shared_ptr<AudioBuffer> buffer_;
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/assets/Media.h"

namespace platform {

// The backend that sounds voices. Voices are numbered; -1 means none could start.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Starts a voice at the given volume and pan, in force from its first sample.
    virtual int start(const AudioBuffer& buffer, double volume, double pan) = 0;
    virtual void setVolume(int voice, double volume, double pan) = 0;
    // Stops a voice; it will not be reported as finished, even if its end was already reached.
    virtual void stop(int voice) = 0;
    // Voices that reached their natural end since the last call, in the order they ended.
    virtual std::vector<int> takeFinished() = 0;
    // Whether the mixer wakes a waiting loop itself when a voice ends; if not, the loop polls
    // while voices play so that completions arrive within a frame.
    virtual bool wakesLoopOnEnd() const { return false; }
};

// A mixer with no output: nothing starts. Used when no audio device can be opened.
class SilentMixer : public AudioMixer {
public:
    int start(const AudioBuffer&, double, double) override { return -1; }
    void setVolume(int, double, double) override {}
    void stop(int) override {}
    std::vector<int> takeFinished() override { return {}; }
};

}  // namespace platform

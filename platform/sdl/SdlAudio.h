#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/sound/AudioMixer.h"

namespace platform::sdl {

// The mixer on SDL_mixer: one mixer channel per voice. Audio is optional: if no device opens,
// SDL's dummy driver is tried so that sounds still take their time and complete silently
// (on the dummy driver nothing is mixed at all: the master volume is 0); if even that fails,
// nothing starts (as a silent mixer).
//
// SDL_mixer reports a channel's end from its audio thread, and a halt the same way as a
// natural end. Every play of a channel ends exactly once and in the order they started (a
// channel is only played again once idle), so the callback names the play by counting the
// ends of its channel: the n-th end belongs to the n-th play. It never reads what start()
// writes, so an end reported after start() has reused the channel stays the old voice's. The
// callback only queues (channel, play), and stop() forgets the voice before halting it: a queued
// end of a voice that is no longer known is dropped. That keeps a stopped voice from ever
// counting as finished, also when its end was reached but not taken.
class SdlAudio : public AudioMixer {
public:
    static constexpr int CHANNELS = 32;
    // Frames mixed at a time: about 46 ms at 44.1 kHz. Effects still start and end (each end
    // wakes the loop at once) well inside what feels immediate, and playing music wakes the
    // audio thread half as often as with 1024 frames.
    static constexpr int CHUNK_FRAMES = 2048;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether a device (real or dummy) is open.
    bool isOpen() const { return open_; }

    int start(const AudioBuffer& buffer, double volume, double pan) override;
    void setVolume(int voice, double volume, double pan) override;
    void stop(int voice) override;
    std::vector<int> takeFinished() override;
    // The finished callback posts an SDL event, which wakes a loop waiting for window events.
    bool wakesLoopOnEnd() const override;
    // Silences everything at once (exit does not wait for sounds).
    void haltAll();

    // Called by SDL_mixer, on its audio thread or inside a halt.
    static void channelFinished(int channel);

private:
    struct Voice {
        int channel;
        unsigned play;                // which play of its channel, counted from 1
        std::shared_ptr<void> chunk;  // kept while it plays: freeing a playing chunk halts it
    };
    bool openDevice();
    void close();
    void applyVolume(int channel, double volume, double pan);

    bool open_ = false;
    bool subsystemStarted_ = false;
    int nextVoice_ = 1;
    std::map<int, Voice> voices_;                  // playing (or ended, not yet taken), main thread only
    unsigned plays_[CHANNELS] = {};                // plays started on each channel, main thread only
    std::mutex endedMutex_;                        // for the two below
    unsigned ends_[CHANNELS] = {};                 // ends reported on each channel
    std::vector<std::pair<int, unsigned>> ended_;  // (channel, play), filled by the audio thread
};

}  // namespace platform::sdl

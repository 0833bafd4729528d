#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/sys/Log.h"

namespace platform::sdl {

namespace {

std::atomic<SdlAudio*> current{nullptr};
// Pushed when a voice ends, so that a loop waiting for window events wakes to deliver it.
std::atomic<Uint32> wakeEvent{0};

const LogPosition HERE{"SdlAudio", "SdlAudio"};

}  // namespace

SdlAudio::SdlAudio() {
    // No Mix_Init: the decoders hand SDL_mixer samples, so it needs none of its codecs.
    open_ = openDevice();
    if (!open_) {
        Log::info(std::string("No audio device (") + SDL_GetError() + "); sounds play silently", HERE);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = openDevice();
    }
    if (!open_) {
        Log::info(std::string("Audio cannot start (") + SDL_GetError() + "); there is no sound", HERE);
        return;
    }
    // Nobody hears the dummy device: mixing at volume 0 skips the samples (the idle cost of
    // the music), while every channel still plays out its length and reports its end.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string(driver) == "dummy") Mix_MasterVolume(0);
    Mix_AllocateChannels(CHANNELS);
    if (SDL_WasInit(SDL_INIT_EVENTS) && wakeEvent.load() == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != Uint32(-1)) wakeEvent = type;
    }
    current = this;
    Mix_ChannelFinished(&SdlAudio::channelFinished);
}

SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    subsystemStarted_ = true;
    return true;
}

void SdlAudio::close() {
    if (!open_) return;
    Mix_ChannelFinished(nullptr);
    voices_.clear();
    Mix_HaltChannel(-1);
    Mix_MasterVolume(MIX_MAX_VOLUME);  // the next device may be a real one
    Mix_CloseAudio();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SdlAudio* self = this;
    current.compare_exchange_strong(self, nullptr);
    open_ = false;
}

bool SdlAudio::wakesLoopOnEnd() const { return wakeEvent.load() != 0; }

void SdlAudio::channelFinished(int channel) {
    SdlAudio* self = current.load();
    if (!self || channel < 0 || channel >= CHANNELS) return;
    {
        std::lock_guard lock(self->endedMutex_);
        self->ended_.emplace_back(channel, ++self->ends_[channel]);
    }
    if (const Uint32 type = wakeEvent.load()) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }
}

void SdlAudio::applyVolume(int channel, double volume, double pan) {
    const double v = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
    const double p = std::clamp(std::isfinite(pan) ? pan : 0.0, -1.0, 1.0);
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + p)));
    Mix_SetPanning(channel, left, right);
}

int SdlAudio::start(const AudioBuffer& buffer, double volume, double pan) {
    if (!open_ || !buffer.native) return -1;
    // Only this thread starts sounds, so a channel found idle stays idle until played below.
    int channel = -1;
    for (int c = 0; c < CHANNELS; ++c) {
        if (!Mix_Playing(c)) {
            channel = c;
            break;
        }
    }
    if (channel < 0) return -1;
    // Volume and pan before the first sample.
    applyVolume(channel, volume, pan);
    if (Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(buffer.native.get()), 0) < 0) return -1;
    // Counted once it plays: a play that did not start never ends.
    const unsigned play = ++plays_[channel];
    const int voice = nextVoice_++;
    voices_[voice] = Voice{channel, play, buffer.native};
    return voice;
}

void SdlAudio::setVolume(int voice, double volume, double pan) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (plays_[it->second.channel] == it->second.play) applyVolume(it->second.channel, volume, pan);
}

void SdlAudio::stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const Voice v = it->second;
    // Forgotten before the halt: the halt's report, and any end already queued, find no voice.
    voices_.erase(it);
    if (plays_[v.channel] == v.play) Mix_HaltChannel(v.channel);
}

void SdlAudio::haltAll() {
    if (!open_) return;
    voices_.clear();
    Mix_HaltChannel(-1);
}

std::vector<int> SdlAudio::takeFinished() {
    std::vector<std::pair<int, unsigned>> ended;
    {
        std::lock_guard lock(endedMutex_);
        ended.swap(ended_);
    }
    std::vector<int> finished;
    for (const auto& [channel, play] : ended) {
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const auto& entry) {
            return entry.second.channel == channel && entry.second.play == play;
        });
        if (it == voices_.end()) continue;  // stopped: not a natural end
        finished.push_back(it->first);
        voices_.erase(it);
    }
    return finished;
}

}  // namespace platform::sdl

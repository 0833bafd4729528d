// The mixer on SDL_mixer with SDL's dummy audio driver, which plays in real time without a
// sound card (muted, since nobody hears it): natural ends are reported once and in time,
// stops never, volumes apply from the start.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "OggFiles.h"
#include "SdlTestSupport.h"
#include "platform/assets/Limits.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDecoders.h"
#include "platform/sys/Log.h"

using platform::AudioBuffer;
using platform::MediaFile;
using platform::sdl::SdlAudio;
using platform::sdl::SdlDecoders;
using platform::sdl::SoundBudget;

namespace {

// A budget of the game's size, this test's own.
std::shared_ptr<SoundBudget> ownSoundBudget() {
    return std::make_shared<SoundBudget>(platform::media::SOUND_BUDGET_BYTES);
}

class SdlMixing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.isOpen());
        sdltest::writeOggVorbis(dir.file("short.ogg"), 60);
        sdltest::writeOggVorbis(dir.file("long.ogg"), 3000);
        shortSound = decoders.decodeAudio(MediaFile::unconfined(dir.file("short.ogg")));
        longSound = decoders.decodeAudio(MediaFile::unconfined(dir.file("long.ogg")));
        ASSERT_TRUE(shortSound && shortSound->native);
        ASSERT_TRUE(longSound && longSound->native);
    }

    // Collects reported ends until the voice's end is among them.
    bool waitForEnd(int voice) {
        return sdltest::waitFor([&] {
            collect();
            return std::count(finished.begin(), finished.end(), voice) > 0;
        });
    }
    void collect() {
        for (int v : audio.takeFinished()) finished.push_back(v);
    }
    static bool silent() { return Mix_Playing(-1) == 0; }
    static int playingChannel() {
        for (int c = 0; c < SdlAudio::CHANNELS; ++c)
            if (Mix_Playing(c)) return c;
        return -1;
    }

    sdltest::TempDir dir;
    SdlAudio audio;
    SdlDecoders decoders{ownSoundBudget()};
    std::shared_ptr<AudioBuffer> shortSound;
    std::shared_ptr<AudioBuffer> longSound;
    std::vector<int> finished;
};

TEST_F(SdlMixing, SoundPlaysToItsEndAndCompletesOnce) {
    const int voice = audio.start(*shortSound, 1, 0);
    ASSERT_GE(voice, 0);
    ASSERT_TRUE(waitForEnd(voice));
    // A later sound's end is the proof that nothing else was still on its way.
    const int next = audio.start(*shortSound, 1, 0);
    ASSERT_TRUE(waitForEnd(next));
    EXPECT_EQ(finished, (std::vector<int>{voice, next}));
}

TEST_F(SdlMixing, ASoundNobodyHearsStillTakesItsLength) {
    // The dummy device mixes nothing; the end must still come when the sound would have ended.
    sdltest::writeOggVorbis(dir.file("medium.ogg"), 400);
    auto sound = decoders.decodeAudio(MediaFile::unconfined(dir.file("medium.ogg")));
    ASSERT_TRUE(sound && sound->native);
    const auto started = std::chrono::steady_clock::now();
    const int voice = audio.start(*sound, 1, 0);
    ASSERT_TRUE(waitForEnd(voice));
    const auto took = std::chrono::steady_clock::now() - started;
    // Its end is reported while the buffer it ends in is mixed: at most two buffers early.
    const auto buffer = std::chrono::milliseconds(1000 * SdlAudio::CHUNK_FRAMES / 44100);
    EXPECT_GE(took, std::chrono::milliseconds(400) - 2 * buffer);
}

TEST_F(SdlMixing, StoppedSoundNeverCompletes) {
    const int stopped = audio.start(*longSound, 1, 0);
    ASSERT_GE(stopped, 0);
    audio.stop(stopped);
    audio.stop(stopped);  // twice is harmless
    EXPECT_TRUE(silent());
    const int next = audio.start(*shortSound, 1, 0);
    ASSERT_TRUE(waitForEnd(next));
    EXPECT_EQ(finished, std::vector<int>{next});
}

TEST_F(SdlMixing, StopAfterTheEndWasReachedButNotTakenNeverCompletes) {
    const int voice = audio.start(*shortSound, 1, 0);
    ASSERT_TRUE(sdltest::waitFor(silent));  // ended, and its end is waiting to be taken
    audio.stop(voice);
    // A new voice on the same channel must not inherit the old report either.
    const int next = audio.start(*longSound, 1, 0);
    ASSERT_GE(next, 0);
    collect();
    EXPECT_TRUE(finished.empty());
    audio.stop(next);
}

TEST_F(SdlMixing, VolumeIsInForceFromTheStart) {
    const struct {
        double volume;
        int mixerVolume;
    } cases[] = {{0, 0}, {0.3, 38}, {0.5, 64}, {1, 128}, {2, 128}, {-1, 0}};
    for (const auto& c : cases) {
        const int voice = audio.start(*longSound, c.volume, 0);
        ASSERT_GE(voice, 0);
        const int channel = playingChannel();
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixerVolume) << c.volume;
        audio.setVolume(voice, 0.25, 0.5);
        EXPECT_EQ(Mix_Volume(channel, -1), 32);
        audio.stop(voice);
    }
}

TEST_F(SdlMixing, AnEndedVoiceLeavesTheNextOnItsChannelAlone) {
    const int old = audio.start(*shortSound, 1, 0);
    ASSERT_TRUE(sdltest::waitFor(silent));
    const int current = audio.start(*longSound, 0.5, 0);
    const int channel = playingChannel();
    ASSERT_GE(channel, 0);
    audio.setVolume(old, 0.1, 0);
    audio.stop(old);
    EXPECT_EQ(Mix_Playing(channel), 1) << "stopping the old voice halted the new one";
    EXPECT_EQ(Mix_Volume(channel, -1), 64) << "the old voice's volume reached the new one";
    audio.stop(current);
    collect();
    EXPECT_TRUE(finished.empty());
}

// Ends SDL_mixer reports while a test holds them back, to hand them on late.
std::mutex heldMutex;
std::vector<int> heldEnds;
void holdEnd(int channel) {
    std::lock_guard lock(heldMutex);
    heldEnds.push_back(channel);
}

TEST_F(SdlMixing, EndTakenAfterItsChannelWasReusedBelongsToTheOldVoice) {
    // The audio thread marks the channel idle before it reports the end: start() may reuse the
    // channel in between. Here the report is held back until it has.
    {
        std::lock_guard lock(heldMutex);
        heldEnds.clear();
    }
    Mix_ChannelFinished(&holdEnd);
    const int old = audio.start(*shortSound, 1, 0);
    ASSERT_GE(old, 0);
    const int channel = playingChannel();
    ASSERT_TRUE(sdltest::waitFor([] {
        std::lock_guard lock(heldMutex);
        return !heldEnds.empty();
    }));
    Mix_ChannelFinished(&SdlAudio::channelFinished);
    const int current = audio.start(*longSound, 1, 0);
    ASSERT_GE(current, 0);
    ASSERT_EQ(playingChannel(), channel) << "the channel was not reused";
    {
        std::lock_guard lock(heldMutex);
        ASSERT_EQ(heldEnds, std::vector<int>{channel});
    }
    SdlAudio::channelFinished(channel);  // the old voice's end, late
    collect();
    EXPECT_EQ(finished, std::vector<int>{old});
    audio.stop(current);
    collect();
    EXPECT_EQ(finished, std::vector<int>{old});
}

TEST_F(SdlMixing, WithoutChannelsOrSoundNothingStarts) {
    std::set<int> voices;
    for (int i = 0; i < SdlAudio::CHANNELS; ++i) voices.insert(audio.start(*longSound, 0, 0));
    EXPECT_EQ(voices.size(), std::size_t(SdlAudio::CHANNELS));
    EXPECT_EQ(voices.count(-1), 0u);
    EXPECT_EQ(audio.start(*longSound, 0, 0), -1);
    EXPECT_EQ(audio.start(AudioBuffer{}, 1, 0), -1);
    audio.haltAll();
    EXPECT_TRUE(silent());
    collect();
    EXPECT_TRUE(finished.empty()) << "a halt counted as a natural end";
}

TEST(SdlAudioDevice, NoDeviceFallsBackToTheDummyDriverAndStillCompletes) {
    std::vector<std::string> lines;
    auto previous =
        platform::Log::setSink([&](platform::Log::Level, const std::string& line) { lines.push_back(line); });
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio;
        EXPECT_TRUE(audio.isOpen());
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
        EXPECT_EQ(Mix_MasterVolume(-1), 0) << "samples mixed for a device nobody hears";
        sdltest::TempDir dir;
        sdltest::writeOggVorbis(dir.file("short.ogg"), 30);
        SdlDecoders decoders{ownSoundBudget()};
        auto sound = decoders.decodeAudio(MediaFile::unconfined(dir.file("short.ogg")));
        ASSERT_TRUE(sound && sound->native);
        const int voice = audio.start(*sound, 1, 0);
        std::vector<int> finished;
        EXPECT_TRUE(sdltest::waitFor([&] {
            for (int v : audio.takeFinished()) finished.push_back(v);
            return !finished.empty();
        }));
        EXPECT_EQ(finished, std::vector<int>{voice});
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME) << "the next device would stay silent";
    platform::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[SdlAudio] INFO: No audio device", 0), 0u) << lines[0];
}

}  // namespace

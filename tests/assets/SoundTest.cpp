/*
 * Decodes every expected sound once per suite through SDL_mixer, opened for 22050 Hz 16-bit mono,
 * and keeps the samples by path. The tests then check that each sound has samples, that peaks lie
 * between 8000 and 32000, that effects and cat voices last at most two seconds, that the main and
 * victory songs fall within fixed lengths, that the main song's ends meet near silence, and that
 * the cat voices differ pairwise. SetUp fails each test when the device did not open or its format
 * is not 16-bit.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>

#include "core/globals/SoundGlobals.h"
#include "tests/assets/ExpectedAssets.h"

namespace assettest {
namespace {

using globals::SoundGlobals;

// Every sound decoded by SDL_mixer into 16-bit mono samples, as the game's audio would load it.
class assetSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Mix_Init(MIX_INIT_OGG);
        // Mix_OpenAudio returns 0 on success; on failure decoded stays empty and SetUp fails every
        // test before any reads it.
        opened = Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0;
        if (!opened) return;
        // The device may grant another spec than asked; seconds() divides by the granted values,
        // and SetUp checks the format the int16 cast relies on.
        Mix_QuerySpec(&frequency, &format, &channels);
        for (const auto& s : expectedSounds()) {
            Mix_Chunk* chunk = Mix_LoadWAV(s.id.c_str());
            std::vector<std::int16_t> samples;
            if (chunk) {
                const auto* data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
                // alen counts bytes, two per 16-bit sample: 44100 bytes give 22050 samples.
                samples.assign(data, data + chunk->alen / 2);
                Mix_FreeChunk(chunk);
            }
            // A sound that fails to load is stored empty, so at() still finds it and the first
            // test names it.
            decoded[s.id] = std::move(samples);
        }
    }
    static void TearDownTestSuite() {
        if (opened) Mix_CloseAudio();
        Mix_Quit();
    }
    void SetUp() override {
        ASSERT_TRUE(opened) << Mix_GetError();
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    // 44100 mono samples at 22050 Hz give 2.0 seconds; at() throws for an id outside the expected
    // list.
    static double seconds(const std::string& id) { return double(decoded.at(id).size()) / channels / frequency; }

    static inline bool opened = false;
    static inline int frequency = 0, channels = 0;
    static inline Uint16 format = 0;
    static inline std::map<std::string, std::vector<std::int16_t>> decoded;
};

TEST_F(assetSounds, everySoundDecodesToSamples) {
    for (const auto& s : expectedSounds()) EXPECT_GT(decoded.at(s.id).size(), 0u) << s.id;
}

TEST_F(assetSounds, noSoundClips) {
    for (const auto& [id, samples] : decoded) {
        int peak = 0;
        for (auto v : samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 32000) << id;
        EXPECT_GT(peak, 8000) << id << " is nearly silent";
    }
}

TEST_F(assetSounds, effectsAreShortTheMainSongIsALongLoopAndVictoryAFewSeconds) {
    for (const auto& id : SoundGlobals::soundEffectsPathList) EXPECT_LE(seconds(id), 2.0) << id;
    for (const auto& id : SoundGlobals::catSoundFilePathList) EXPECT_LE(seconds(id), 2.0) << id;
    const double prowl = seconds(SoundGlobals::musicFilePathList[SoundGlobals::ProwlSong]);
    EXPECT_GE(prowl, 30.0);
    EXPECT_LE(prowl, 60.0);
    const double victory = seconds(SoundGlobals::musicFilePathList[SoundGlobals::VictorySong]);
    EXPECT_GE(victory, 2.0);
    EXPECT_LE(victory, 8.0);
}

TEST_F(assetSounds, mainSongEndsWhereItStartsSoItRestartsWithoutAClick) {
    const auto& s = decoded.at(SoundGlobals::musicFilePathList[SoundGlobals::ProwlSong]);
    ASSERT_GT(s.size(), 100u);
    // Full scale is 32767: both ends lie near silence and near each other.
    EXPECT_LT(std::abs(int(s.front())), 400);
    EXPECT_LT(std::abs(int(s.back())), 400);
    EXPECT_LT(std::abs(int(s.back()) - int(s.front())), 400);
}

TEST_F(assetSounds, theFiveCatVoicesAreDifferentSounds) {
    const auto& voices = SoundGlobals::catSoundFilePathList;
    for (std::size_t a = 0; a < voices.size(); ++a) {
        for (std::size_t b = a + 1; b < voices.size(); ++b) {
            // Vectors compare equal only with the same length and every sample matching.
            EXPECT_NE(decoded.at(voices[a]), decoded.at(voices[b])) << voices[a] << " and " << voices[b];
        }
    }
}

}  // namespace
}  // namespace assettest

// Sounds that arrive after they were asked for: the decoder hands each over on the main thread
// when it is done, and the music and effects keep their rules whatever the order.
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globals/SoundGlobals.h"
#include "core/managers/SoundManager.h"
#include "tests/game/SoundTestSupport.h"

namespace {

using globals::SoundGlobals;
using managers::SoundManager;
using soundtest::effectId;
using soundtest::kEffectMs;
using soundtest::kSongMs;
using soundtest::kVictoryMs;

const std::string& prowl() { return soundtest::songId(SoundGlobals::ProwlSong); }
const std::string& victory() { return soundtest::songId(SoundGlobals::VictorySong); }

// Every game sound is known, and each is decoded only when the test says so.
class LateSoundLibrary : public soundtest::SoundLibrary {
public:
    // The decoder is done with the id: it gives its buffer, or nothing for a damaged file.
    void arrive(const std::string& id) { decodes.at(id).set_value(buffers.at(id)); }
    void fail(const std::string& id) { decodes.at(id).set_value(nullptr); }

    PendingAudio loadAudioBuffer(const std::string& id) override { return decodes[id].get_future().share(); }

    std::map<std::string, std::promise<std::shared_ptr<platform::AudioBuffer>>> decodes;
};

using SoundHandoverTest = soundtest::SoundFixture<LateSoundLibrary>;

TEST_F(SoundHandoverTest, ASongAskedForBeforeItIsDecodedStartsWhenItArrives) {
    SoundManager::playSong(SoundGlobals::ProwlSong);
    rt.advance(400);
    EXPECT_EQ(started(), 0);
    // It counts as playing meanwhile: a second request does not queue another song.
    EXPECT_TRUE(SoundManager::isMusicPlaying());
    SoundManager::playSong(SoundGlobals::VictorySong);

    library->arrive(victory());
    rt.advance(0);
    EXPECT_EQ(started(), 0) << "the victory song was never asked for while the main song waited";
    library->arrive(prowl());
    rt.advance(0);
    ASSERT_EQ(started(), 1);
    EXPECT_EQ(sounding(), (std::vector{buffer(prowl())}));
    EXPECT_DOUBLE_EQ(soundtest::lastVoice(rt.mixer).volume, 0.5);
    EXPECT_DOUBLE_EQ(soundtest::lastVoice(rt.mixer).startMs, 400);
    EXPECT_TRUE(SoundManager::isMusicPlaying());
}

TEST_F(SoundHandoverTest, ALateMainSongEndsOnlyAtItsOwnNaturalEndAndRepeats) {
    SoundManager::playSong(SoundGlobals::ProwlSong);
    rt.advance(300);
    library->arrive(prowl());
    rt.advance(0);
    // Its length counts from when it really started, not from when it was asked for.
    rt.advance(kSongMs - 1);
    ASSERT_EQ(started(), 1);
    EXPECT_FALSE(rt.mixer.voices()[0].finished);
    rt.advance(1);
    ASSERT_EQ(started(), 2);
    EXPECT_TRUE(rt.mixer.voices()[0].finished);
    EXPECT_EQ(sounding(), (std::vector{buffer(prowl())}));
    rt.advance(kSongMs);
    EXPECT_EQ(started(), 3);
    EXPECT_EQ(sounding(), (std::vector{buffer(prowl())}));
}

TEST_F(SoundHandoverTest, ALateVictorySongIsFollowedByTheMainSong) {
    library->arrive(prowl());
    rt.advance(0);
    SoundManager::playSong(SoundGlobals::ProwlSong);
    SoundManager::stopMusic();
    SoundManager::playSong(SoundGlobals::VictorySong);
    rt.advance(200);
    EXPECT_EQ(sounding(), (std::vector<const platform::AudioBuffer*>{}));
    library->arrive(victory());
    rt.advance(0);
    EXPECT_EQ(sounding(), (std::vector{buffer(victory())}));
    rt.advance(kVictoryMs);
    EXPECT_EQ(sounding(), (std::vector{buffer(prowl())}));
    EXPECT_EQ(started(), 3);
}

// Each way of stopping the music, used while the song it asked for is still being decoded.
struct StopCase {
    const char* name;
    void (*stop)();
    void (*restart)();  // switches the music back on (nothing: the stop is not a switch)
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopWhileWaiting : public SoundHandoverTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopWhileWaiting, TheSongNeverStartsOnItsArrivalNorCompletes) {
    SoundManager::playSong(SoundGlobals::ProwlSong);
    GetParam().stop();
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    library->arrive(prowl());
    rt.advance(kSongMs * 2);
    EXPECT_EQ(started(), 0);
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    if (GetParam().restart) {
        // Switched back on after the arrival: the song is there and plays at once.
        GetParam().restart();
        EXPECT_EQ(sounding(), (std::vector{buffer(prowl())}));
    }
}

INSTANTIATE_TEST_SUITE_P(Stops, StopWhileWaiting,
                         ::testing::Values(StopCase{"StopMusic", &SoundManager::stopMusic, nullptr},
                                           StopCase{"MusicOff", &SoundManager::toggleMusic, &SoundManager::toggleMusic},
                                           StopCase{"SoundOff", &SoundManager::toggleSound,
                                                    &SoundManager::toggleSound}),
                         [](const ::testing::TestParamInfo<StopCase>& paramInfo) { return paramInfo.param.name; });

// Chosen: an effect asked for before its sound is decoded is skipped (it would answer its
// click late); the first request after the arrival plays it.
TEST_F(SoundHandoverTest, AnEffectAskedForEarlyIsSkippedAndPlaysOnceArrived) {
    SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    EXPECT_FALSE(SoundManager::isSoundPlaying());
    library->arrive(effectId(SoundGlobals::ButtonPressedEffect));
    rt.advance(100);
    EXPECT_EQ(started(), 0) << "a skipped effect must not sound late";
    SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    EXPECT_EQ(sounding(), (std::vector{buffer(effectId(SoundGlobals::ButtonPressedEffect))}));
    EXPECT_TRUE(SoundManager::isSoundPlaying());
    rt.advance(kEffectMs);
    EXPECT_FALSE(SoundManager::isSoundPlaying());
}

TEST_F(SoundHandoverTest, SoundsArrivingInAnyOrderAreAllThereAfterwards) {
    SoundManager::playSong(SoundGlobals::ProwlSong);
    for (int i = SoundGlobals::numberOfSounds - 1; i >= 0; --i) {
        SoundManager::playSoundEffect(i);  // too early: skipped
        library->arrive(effectId(i));
        rt.advance(10);
    }
    library->arrive(victory());
    library->arrive(prowl());
    rt.advance(10);
    EXPECT_EQ(sounding(), (std::vector{buffer(prowl())}));
    for (int i = 0; i < SoundGlobals::numberOfSounds; ++i) {
        SoundManager::playSoundEffect(i);
        EXPECT_EQ(soundtest::lastVoice(rt.mixer).buffer, buffer(effectId(i))) << "effect " << i;
    }
    SoundManager::stopMusic();
    SoundManager::playSong(SoundGlobals::VictorySong);
    EXPECT_EQ(soundtest::lastVoice(rt.mixer).buffer, buffer(victory()));
}

TEST_F(SoundHandoverTest, ADamagedSongGivesTheUsualInfoLineAndTheGameGoesOn) {
    platform::testing::LogCapture log;
    SoundManager::playSong(SoundGlobals::ProwlSong);
    library->fail(prowl());
    rt.advance(0);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Assets] INFO: Could not load the SOUND asset \"music/Prowl.ogg\""}));
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_EQ(started(), 0);
    // Nothing waits for it any more: the victory song and the effects play.
    library->arrive(victory());
    library->arrive(effectId(SoundGlobals::SwitchOnEffect));
    rt.advance(0);
    SoundManager::playSong(SoundGlobals::VictorySong);
    SoundManager::playSoundEffect(SoundGlobals::SwitchOnEffect);
    EXPECT_EQ(sounding(), (std::vector{buffer(victory()), buffer(effectId(SoundGlobals::SwitchOnEffect))}));
    // At the victory song's end the main song is asked for again, and is still missing.
    rt.advance(kVictoryMs);
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace

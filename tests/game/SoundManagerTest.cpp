// The music and effects: two channels, the three switches, and sounds that cannot play.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/globals/SoundGlobals.h"
#include "core/managers/SoundManager.h"
#include "platform/Error.h"
#include "tests/game/SoundTestSupport.h"

namespace {

using globals::SoundGlobals;
using managers::SoundManager;
using soundtest::kEffectMs;
using soundtest::kSongMs;
using soundtest::kVictoryMs;
using soundtest::SoundLibrary;

// Each test gets a fresh fixture whose library holds every sound, so song and effect turn a
// manager index into the buffer the library made for that index's file, and tests compare mixer
// voices by pointer.
class SoundManagerTest : public soundtest::SoundFixture<SoundLibrary> {
protected:
    const platform::AudioBuffer* song(int index) { return buffer(soundtest::songId(index)); }
    const platform::AudioBuffer* effect(int index) { return buffer(soundtest::effectId(index)); }
};

TEST_F(SoundManagerTest, SetUpLoadsEveryEffectAndSongByIndexAndTurnsAllSwitchesOnSilently) {
    // Eleven effects means the game's effect paths followed by the cats' sounds, in the order
    // effectId gives them.
    ASSERT_EQ(SoundManager::_soundEffectList.size(), 11u);
    ASSERT_EQ(SoundManager::_musicList.size(), 2u);
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(SoundManager::_soundEffectList[i]) << i;
        // Pointer equality checks that slot i holds the very buffer the library returned for
        // effect i's id, so a mix-up in load order would show here.
        EXPECT_EQ(SoundManager::_soundEffectList[i]->buffer().get(), effect(i)) << "effect " << i;
    }
    EXPECT_EQ(soundtest::heldSong(0), song(0));
    EXPECT_EQ(soundtest::heldSong(1), song(1));
    EXPECT_TRUE(SoundManager::isSoundEnabled());
    EXPECT_TRUE(SoundManager::isMusicEnabled());
    EXPECT_TRUE(SoundManager::isEffectsEnabled());
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_FALSE(SoundManager::isSoundPlaying());
    // Setting up loads everything but starts no voice, so the mixer is still empty.
    EXPECT_EQ(started(), 0);
}

TEST_F(SoundManagerTest, SongAndEffectPlayTogetherAtTheirOwnVolumes) {
    SoundManager::playSong(SoundGlobals::ProwlSong);
    // The song voice sounds at 0.5; the effect voice that follows sounds at 0.3 alongside it and
    // does not cut the song off.
    EXPECT_DOUBLE_EQ(lastVoice().volume, 0.5);
    SoundManager::playSoundEffect(SoundGlobals::SwitchOnEffect);
    EXPECT_DOUBLE_EQ(lastVoice().volume, 0.3);
    EXPECT_EQ(sounding(), (std::vector{song(0), effect(SoundGlobals::SwitchOnEffect)}));
    EXPECT_TRUE(SoundManager::isMusicPlaying());
    EXPECT_TRUE(SoundManager::isSoundPlaying());
}

TEST_F(SoundManagerTest, IsSoundPlayingReportsTheEffectNotTheSong) {
    SoundManager::playSong(0);
    EXPECT_FALSE(SoundManager::isSoundPlaying());
    SoundManager::playSoundEffect(0);
    // After 1000 ms the effect voice finishes and clears the effect flag, while the 5000 ms song
    // keeps the music flag on.
    rt.advance(kEffectMs);
    EXPECT_FALSE(SoundManager::isSoundPlaying());
    EXPECT_TRUE(SoundManager::isMusicPlaying());
}

TEST_F(SoundManagerTest, MainSongRepeatsAtEachOfItsEnds) {
    SoundManager::playSong(0);
    rt.advance(kSongMs);
    rt.advance(kSongMs);
    // Each 5000 ms end starts the song again: the first start plus two repeats gives three voices,
    // all of song 0.
    ASSERT_EQ(started(), 3);
    for (const auto& v : rt.mixer.voices()) EXPECT_EQ(v.buffer, song(0));
    EXPECT_TRUE(SoundManager::isMusicPlaying());
}

TEST_F(SoundManagerTest, VictorySongIsFollowedByTheMainSong) {
    SoundManager::playSong(SoundGlobals::VictorySong);
    // Index 1 is the 3000 ms victory song; its end starts song 0.
    rt.advance(kVictoryMs);
    EXPECT_EQ(sounding(), (std::vector{song(0)}));
    EXPECT_TRUE(SoundManager::isMusicPlaying());
}

TEST_F(SoundManagerTest, VictorySongNeedsTheMusicStoppedFirst) {
    SoundManager::playSong(0);
    // The main song holds the music channel, so this request is dropped until stopMusic frees it.
    SoundManager::playSong(1);
    EXPECT_EQ(sounding(), (std::vector{song(0)}));
    SoundManager::stopMusic();
    SoundManager::playSong(1);
    EXPECT_EQ(sounding(), (std::vector{song(1)}));
}

TEST_F(SoundManagerTest, AStoppedSongNeverCompletesSoNothingFollowsIt) {
    SoundManager::playSong(0);
    SoundManager::stopMusic();
    // A stopped voice never finishes, so no end reaches the manager and 15000 ms later there is
    // still only the one start.
    rt.advance(kSongMs * 3);
    EXPECT_EQ(started(), 1);
    EXPECT_FALSE(SoundManager::isMusicPlaying());
}

TEST_F(SoundManagerTest, SwitchingMusicOffAndOnDuringTheVictorySongStartsTheMainSongFromItsStart) {
    SoundManager::playSong(1);
    rt.advance(1000);
    SoundManager::toggleMusic();
    EXPECT_TRUE(sounding().empty());
    SoundManager::toggleMusic();
    // Switching music back on does not resume the victory song; it starts song 0 afresh, at the
    // current 1000 ms.
    EXPECT_EQ(sounding(), (std::vector{song(0)}));
    EXPECT_DOUBLE_EQ(lastVoice().startMs, rt.clock.nowMs());
}

TEST_F(SoundManagerTest, ANewEffectCutsOffThePlayingOneAndLeavesTheSong) {
    SoundManager::playSong(0);
    SoundManager::playSoundEffect(SoundGlobals::ButtonPressedEffect);
    SoundManager::playSoundEffect(SoundGlobals::NotFoundEffect);
    EXPECT_EQ(sounding(), (std::vector{song(0), effect(SoundGlobals::NotFoundEffect)}));
    // The cut-off effect never reports an end that would clear the new one's flag.
    rt.advance(kEffectMs / 2);
    EXPECT_TRUE(SoundManager::isSoundPlaying());
}

TEST_F(SoundManagerTest, StopCurrentEffectSilencesItForGood) {
    SoundManager::playSoundEffect(0);
    // The voice is marked stopped at once and never finishes later, so there is still just one
    // start after 2000 ms.
    SoundManager::stopCurrentEffect();
    EXPECT_FALSE(SoundManager::isSoundPlaying());
    EXPECT_TRUE(sounding().empty());
    rt.advance(kEffectMs * 2);
    EXPECT_EQ(started(), 1);
}

TEST_F(SoundManagerTest, SwitchingEffectsOffLetsThePlayingEffectFinishAndPlaysNoMore) {
    SoundManager::playSoundEffect(0);
    SoundManager::toggleEffects();
    // Switching effects off leaves the running effect voice alone; only later requests, such as
    // effect 1 below, start nothing.
    EXPECT_EQ(sounding(), (std::vector{effect(0)}));
    SoundManager::playSoundEffect(1);
    EXPECT_EQ(started(), 1);
    EXPECT_FALSE(SoundManager::isEffectsEnabled());
}

// Sound is the master switch: music and effects stay silent while it is off, whatever their
// own switches say, and it brings the main song back only when music is on.
struct SwitchCase {
    const char* name;
    // Toggles run in this order, each one flipping its switch.
    std::vector<void (*)()> toggles;  // applied after the main song started
    // Expected music flag, and whether a voice still sounds, both right after the toggles and
    // after the stop-and-replay below.
    bool musicAfter;
    // Whether ChangeRoomsEffect then starts a voice and sets the effect flag.
    bool effectPlays;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class SoundSwitchTest : public SoundManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitchTest, SwitchesGateSongsAndEffects) {
    SoundManager::playSong(0);
    for (auto toggle : GetParam().toggles) toggle();
    EXPECT_EQ(SoundManager::isMusicPlaying(), GetParam().musicAfter);
    // With only the song started, a voice sounds exactly when the music flag is on, so switching
    // off must also silence the song's voice.
    EXPECT_EQ(!sounding().empty(), GetParam().musicAfter);
    // A game quit restarts the main song the way the lifecycle asks for it.
    SoundManager::stopMusic();
    // The replay after stopMusic still obeys the switches: with sound or music off it starts
    // nothing.
    SoundManager::playSong(0);
    EXPECT_EQ(SoundManager::isMusicPlaying(), GetParam().musicAfter);
    const int before = started();
    SoundManager::playSoundEffect(SoundGlobals::ChangeRoomsEffect);
    EXPECT_EQ(started() > before, GetParam().effectPlays);
    EXPECT_EQ(SoundManager::isSoundPlaying(), GetParam().effectPlays);
}

// SoundOffThenMusicOffAndOn shows the master rule: music switched back on while sound is off
// brings no song and effects stay silent; MusicOffThenSoundOffAndOn brings effects back but not
// the song.
INSTANTIATE_TEST_SUITE_P(
    Combinations, SoundSwitchTest,
    ::testing::Values(SwitchCase{"AllOn", {}, true, true},
                      SwitchCase{"SoundOff", {&SoundManager::toggleSound}, false, false},
                      SwitchCase{"SoundOffAndOn", {&SoundManager::toggleSound, &SoundManager::toggleSound}, true, true},
                      SwitchCase{"MusicOff", {&SoundManager::toggleMusic}, false, true},
                      SwitchCase{"MusicOffThenSoundOffAndOn",
                                 {&SoundManager::toggleMusic, &SoundManager::toggleSound, &SoundManager::toggleSound},
                                 false,
                                 true},
                      SwitchCase{"SoundOffThenMusicOffAndOn",
                                 {&SoundManager::toggleSound, &SoundManager::toggleMusic, &SoundManager::toggleMusic},
                                 false,
                                 false},
                      SwitchCase{"EffectsOff", {&SoundManager::toggleEffects}, true, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(SoundManagerTest, SwitchingSoundOnAgainRestartsTheMainSongFromItsStart) {
    SoundManager::playSong(1);
    SoundManager::toggleSound();
    rt.advance(500);
    // Sound back on starts song 0, not the victory song that was cut off, at the current 500 ms.
    SoundManager::toggleSound();
    EXPECT_EQ(sounding(), (std::vector{song(0)}));
    EXPECT_DOUBLE_EQ(lastVoice().startMs, rt.clock.nowMs());
}

TEST_F(SoundManagerTest, AMissingSoundFilePlaysNothingAndClaimsNothing) {
    auto lib = std::make_shared<SoundLibrary>();
    // An erased id makes exists false and getAudioBuffer return null, as a missing file would.
    lib->buffers.erase(SoundGlobals::soundEffectsPathList[SoundGlobals::AlreadyCheckedEffect]);
    lib->buffers.erase(SoundGlobals::musicFilePathList[SoundGlobals::ProwlSong]);
    // start registers the new library, clears both channels and sets the sound up again over the
    // state SetUp left.
    start(lib);

    SoundManager::playSoundEffect(SoundGlobals::AlreadyCheckedEffect);
    SoundManager::playSong(SoundGlobals::ProwlSong);
    EXPECT_EQ(started(), 0);
    EXPECT_FALSE(SoundManager::isSoundPlaying());
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    // The victory song is there: nothing holds the channel as if the main song played.
    SoundManager::playSong(SoundGlobals::VictorySong);
    EXPECT_EQ(sounding(), (std::vector{song(1)}));
    // Its end asks for the missing main song: silence, and no flag left on.
    rt.advance(kVictoryMs);
    // The victory song's end asks for the missing main song, which starts nothing, so the voice
    // list shows silence.
    EXPECT_TRUE(sounding().empty());
    EXPECT_FALSE(SoundManager::isMusicPlaying());
}

TEST_F(SoundManagerTest, WithoutAnAudioDeviceNothingClaimsToPlayAndALaterDeviceStillWorks) {
    // The mixer refuses every start, so neither request may set its flag; the stops and toggles
    // then run with nothing playing.
    rt.mixer.refuseStarts = true;
    SoundManager::playSong(0);
    SoundManager::playSoundEffect(0);
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_FALSE(SoundManager::isSoundPlaying());
    SoundManager::stopMusic();
    SoundManager::stopCurrentEffect();
    SoundManager::toggleMusic();
    SoundManager::toggleMusic();

    rt.mixer.refuseStarts = false;
    // Once starts are allowed again the same request plays, so the refusals left no flag or
    // channel claimed.
    SoundManager::playSong(0);
    EXPECT_TRUE(SoundManager::isMusicPlaying());
    EXPECT_EQ(sounding(), (std::vector{song(0)}));
}

TEST_F(SoundManagerTest, StoppingBeforeAnySongOrEffectAndIndicesOutsideTheListsDoNothing) {
    SoundManager::stopMusic();
    SoundManager::stopCurrentEffect();
    SoundManager::toggleSound();
    // Sound back on brings the main song: the one start counted below.
    SoundManager::toggleSound();  // starts the main song
    SoundManager::stopMusic();
    // -1, 2 and 99 fall outside both songs and -1, 11 and 99 outside the eleven effects; none of
    // them starts a voice.
    for (int index : {-1, 2, 99}) SoundManager::playSong(index);
    for (int index : {-1, 11, 99}) SoundManager::playSoundEffect(index);
    EXPECT_EQ(started(), 1);
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_FALSE(SoundManager::isSoundPlaying());
}

TEST_F(SoundManagerTest, AnEffectNumberOutsideTheListLeavesThePlayingEffectAlone) {
    SoundManager::playSoundEffect(SoundGlobals::SwitchOnEffect);
    // An effect number outside the list is dropped before the playing effect is cut off, so it
    // keeps sounding.
    for (int index : {-1, 11, 99}) SoundManager::playSoundEffect(index);
    EXPECT_EQ(sounding(), (std::vector{effect(SoundGlobals::SwitchOnEffect)}));
    EXPECT_TRUE(SoundManager::isSoundPlaying());
    EXPECT_EQ(started(), 1);
}

}  // namespace

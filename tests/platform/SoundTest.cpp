// Sounds and sound channels on the fake mixer: new channel per play, the transform from the
// first sample, "soundComplete" once on a natural end, never after stop.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/sound/Sound.h"
#include "platform/testing/Fakes.h"

using platform::Event;
using platform::SoundChannel;
using platform::SoundTransform;
using platform::testing::TestRuntime;
using State = platform::SoundChannel::State;

namespace {

// Builds a buffer with only its duration set. The fixture's sound uses 1000 ms, so its channels
// end at 1000 ms on the fake clock.
std::shared_ptr<platform::AudioBuffer> buffer(double ms) {
    auto b = std::make_shared<platform::AudioBuffer>();
    b->durationMs = ms;
    return b;
}

// The runtime is declared before the sound, so it is built first and destroyed last. Each test
// gets a fresh pair.
class Sound : public ::testing::Test {
protected:
    TestRuntime t;
    platform::Sound sound{buffer(1000)};

    // Counts "soundComplete" on the channel.
    static std::shared_ptr<int> countCompletions(SoundChannel& channel) {
        // The listener captures its own copy of the pointer, so the count stays readable for as
        // long as the test keeps the returned pointer.
        auto count = std::make_shared<int>(0);
        channel.addListener(Event::SOUND_COMPLETE, [count](Event&) { ++*count; });
        return count;
    }
};

TEST_F(Sound, EveryPlayStartsANewChannelAndTheySoundTogether) {
    auto a = sound.play();
    auto b = sound.play();
    ASSERT_TRUE(a && b);
    // Two distinct channel objects on two distinct mixer voices: a second play neither reuses nor
    // restarts the first.
    EXPECT_NE(a, b);
    EXPECT_NE(a->voice(), b->voice());
    // Both voices count as playing at the same time.
    EXPECT_EQ(t.mixer.playingCount(), 2);
    EXPECT_EQ(a->state(), State::Playing);
}

TEST_F(Sound, TransformIsInForceFromTheFirstSample) {
    struct Case {
        const char* name;
        // nullopt stands for a play with no transform, which must give volume 1 and pan 0.
        std::optional<SoundTransform> given;
        double volume, pan;
    };
    const Case cases[] = {
        {"music", SoundTransform(0.5, 0), 0.5, 0},
        {"effect", SoundTransform(0.3, 0), 0.3, 0},
        {"none given", std::nullopt, 1, 0},
        {"panned", SoundTransform(1, -1), 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plays the fixture's sound again, so the earlier cases' channels keep playing.
        // The voice is read straight after play, before any time passes, so the transform must be
        // in place when the voice starts.
        auto channel = sound.play(0, 0, c.given);
        const auto& voice = t.mixer.voices().at(channel->voice());
        EXPECT_EQ(voice.volume, c.volume);
        EXPECT_EQ(voice.pan, c.pan);
        EXPECT_EQ(channel->soundTransform().volume, c.volume);
    }
}

TEST_F(Sound, TransformSetAfterPlayReachesTheVoice) {
    auto channel = sound.play();
    // The voice's volume and pan change at once, with no time advanced.
    channel->setSoundTransform(SoundTransform(0.3, 0.25));
    EXPECT_EQ(t.mixer.voices().at(channel->voice()).volume, 0.3);
    EXPECT_EQ(t.mixer.voices().at(channel->voice()).pan, 0.25);
}

TEST_F(Sound, NaturalEndSendsSoundCompleteOnceFromTheLoop) {
    auto channel = sound.play();
    auto completions = countCompletions(*channel);
    // The test keeps the channel pointer alive and the listener captures it by reference, so the
    // event's target can be compared with it.
    channel->addListener(Event::SOUND_COMPLETE, [&](Event& e) { EXPECT_EQ(e.target(), channel.get()); });

    // 999 ms is one short of the 1000 ms buffer, so nothing has ended yet.
    t.advance(999);
    EXPECT_EQ(*completions, 0);
    // The end is reached, but only the loop's delivery sends the event.
    t.clock.advance(1);
    EXPECT_EQ(*completions, 0);
    // Delivery reports one completion, for the one ended channel.
    EXPECT_EQ(t.runtime.deliverSoundCompletions(), 1);
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(channel->state(), State::Ended);
    // More time and a second delivery find nothing: each channel completes once.
    t.advance(5000);
    EXPECT_EQ(t.runtime.deliverSoundCompletions(), 0);
    EXPECT_EQ(*completions, 1);
}

TEST_F(Sound, StopPreventsSoundComplete) {
    struct Case {
        const char* name;
        double stopAfterMs;
    };
    // The last case: the end was reached but not yet delivered when the game stopped it.
    const Case cases[] = {{"midway", 400}, {"at once", 0}, {"end reached, not delivered", 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime r;
        auto channel = sound.play();
        auto completions = countCompletions(*channel);
        // Only the clock moves and the loop does not run, so in the 1000 ms case the end is
        // reached with no delivery before stop().
        r.clock.advance(c.stopAfterMs);
        channel->stop();
        // The later advance runs the loop for 5 s; a stopped channel must send nothing during it.
        r.advance(5000);
        EXPECT_EQ(*completions, 0);
        EXPECT_EQ(channel->state(), State::Stopped);
        // stop() also marks the mixer voice as stopped.
        EXPECT_TRUE(r.mixer.voices().at(channel->voice()).stopped);
    }
}

TEST_F(Sound, StoppedOrEndedChannelIgnoresALateEndReport) {
    // As if a mixer reported an end it had reached before the stop.
    for (State before : {State::Stopped, State::Ended}) {
        auto channel = sound.play();
        auto completions = countCompletions(*channel);
        if (before == State::Stopped) {
            channel->stop();
        } else {
            // Running to 1000 ms delivers the real completion first, so `seen` is 1 in this case
            // and 0 after stop().
            t.advance(1000);
        }
        int seen = *completions;
        // finishNaturally() is called directly to imitate that report; neither the count nor the
        // state may change.
        channel->finishNaturally();
        EXPECT_EQ(*completions, seen);
        EXPECT_EQ(channel->state(), before);
    }
}

TEST_F(Sound, StopTwiceOrAfterTheEndIsHarmless) {
    auto stopped = sound.play();
    stopped->stop();
    stopped->stop();
    EXPECT_EQ(stopped->state(), State::Stopped);

    auto ended = sound.play();
    auto completions = countCompletions(*ended);
    t.advance(1000);
    // stop() on an ended channel leaves it Ended, and the completion already sent stays the only
    // one.
    ended->stop();
    ended->stop();
    EXPECT_EQ(ended->state(), State::Ended);
    EXPECT_EQ(*completions, 1);
}

TEST_F(Sound, PlayingChannelIsKeptAliveUntilItEnds) {
    bool completed = false;
    std::weak_ptr<SoundChannel> weak;
    {
        // The test's only strong pointer goes away at the end of this block.
        auto channel = sound.play();
        channel->addListener(Event::SOUND_COMPLETE, [&](Event&) { completed = true; });
        weak = channel;
    }
    // The playing channel is still held after the test's pointer is gone.
    EXPECT_FALSE(weak.expired());
    t.advance(1000);
    EXPECT_TRUE(completed);
    // After the natural end and its delivery the hold is dropped, as the expired pointer and the
    // empty playing set show.
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(t.runtime.hasPlayingChannels());
}

TEST_F(Sound, StoppedChannelIsReleased) {
    std::weak_ptr<SoundChannel> weak;
    {
        auto channel = sound.play();
        weak = channel;
        // stop() drops the hold at once, so the test's pointer leaving scope frees the channel.
        channel->stop();
    }
    EXPECT_TRUE(weak.expired());
}

TEST_F(Sound, CompletionListenerMayStartTheNextSong) {
    // The music handler starts the song again when it ends.
    std::vector<std::shared_ptr<SoundChannel>> songs;
    // The listener captures playSong by reference and calls it, so each completion starts the next
    // song from inside the delivery.
    std::function<void()> playSong = [&] {
        auto channel = sound.play(0, 0, SoundTransform(0.5, 0));
        channel->addListener(Event::SOUND_COMPLETE, [&](Event&) { playSong(); });
        songs.push_back(channel);
    };
    playSong();
    // Trace: songs start at 0, 1000, 2000 and 3000 ms, each ending 1000 ms later, so at 3500 the
    // fourth one is playing.
    t.advance(3500);
    ASSERT_EQ(songs.size(), 4u);
    EXPECT_EQ(songs[3]->state(), State::Playing);
    // The new voice starts at the delivery time of the previous end, 3000 ms.
    EXPECT_EQ(t.mixer.voices().at(songs[3]->voice()).startMs, 3000);
}

TEST_F(Sound, EndsReachedTogetherAreDeliveredInOrderEvenWhenAListenerThrows) {
    // This sound is 100 ms long. The clock jump to 2000 puts both ends into one delivery, with the
    // first channel started and ended earlier.
    platform::Sound shortSound(buffer(100));
    auto first = shortSound.play();
    auto second = sound.play();
    std::vector<int> order;
    first->addListener(Event::SOUND_COMPLETE, [&](Event&) {
        order.push_back(1);
        throw std::runtime_error("handler failed");
    });
    second->addListener(Event::SOUND_COMPLETE, [&](Event&) { order.push_back(2); });
    t.clock.advance(2000);
    // The first listener's exception leaves the delivery after it has recorded 1.
    EXPECT_THROW(t.runtime.deliverSoundCompletions(), std::runtime_error);
    // The next delivery sends the remaining completion, and the thrown one is not sent again, so
    // the order holds just 1 then 2.
    EXPECT_EQ(t.runtime.deliverSoundCompletions(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Sound, NothingToPlayGivesAnInertChannelThatNeverCompletes) {
    struct Case {
        const char* name;
        bool refuse;
        bool withBuffer;
    };
    const Case cases[] = {{"no free voice or no device", true, true}, {"sound without data", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime r;
        // refuseStarts makes the fake mixer decline to start a voice; the second case has no
        // buffer at all.
        r.mixer.refuseStarts = c.refuse;
        platform::Sound s(c.withBuffer ? buffer(10) : nullptr);
        // play still returns a channel rather than null, carrying the transform it was given.
        auto channel = s.play(0, 0, SoundTransform(0.3, 0));
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->state(), State::Inert);
        EXPECT_EQ(channel->soundTransform().volume, 0.3);
        auto completions = countCompletions(*channel);
        r.advance(1000);
        // stop() and setSoundTransform() on an inert channel neither throw nor change its state.
        channel->stop();
        channel->setSoundTransform(SoundTransform(1, 0));
        EXPECT_EQ(*completions, 0);
        EXPECT_EQ(channel->state(), State::Inert);
        EXPECT_FALSE(r.runtime.hasPlayingChannels());
    }
    // inert() gives an inert channel without anything being played.
    EXPECT_EQ(SoundChannel::inert()->state(), State::Inert);
}

TEST_F(Sound, LengthIsTheBufferDuration) {
    EXPECT_EQ(sound.length(), 1000);
    // A sound without a buffer has length 0.
    EXPECT_EQ(platform::Sound(nullptr).length(), 0);
}

}  // namespace

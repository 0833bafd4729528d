#pragma once

// Shared pieces of the sound tests: every game sound with a buffer of known length, and a
// fixture that sets the sound up on a test runtime and reads back what the mixer plays.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globals/SoundGlobals.h"
#include "core/managers/SoundManager.h"
#include "platform/assets/Assets.h"
#include "platform/testing/Fakes.h"

namespace soundtest {

constexpr double kSongMs = 5000;
constexpr double kVictoryMs = 3000;
constexpr double kEffectMs = 1000;

// The id of effect 0 to 10: the game's effects, then the cats' sounds.
inline const std::string& effectId(int index) {
    using globals::SoundGlobals;
    const auto effects = static_cast<int>(SoundGlobals::soundEffectsPathList.size());
    return index < effects ? SoundGlobals::soundEffectsPathList[index]
                           : SoundGlobals::catSoundFilePathList[index - effects];
}

inline const std::string& songId(int index) { return globals::SoundGlobals::musicFilePathList[index]; }

// The buffer of the sound the manager holds at that index; nullptr, failing the test with what
// is missing, when it holds none there (never loaded, or refused by the library).
inline const platform::AudioBuffer* heldBuffer(const std::vector<std::shared_ptr<platform::Sound>>& list, int index,
                                               const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) {
        ADD_FAILURE() << what << " " << index << " is not loaded";
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)]->buffer().get();
}
inline const platform::AudioBuffer* heldEffect(int index) {
    return heldBuffer(managers::SoundManager::_soundEffectList, index, "effect");
}
inline const platform::AudioBuffer* heldSong(int index) {
    return heldBuffer(managers::SoundManager::_musicList, index, "song");
}

// The voice started last; a silent one, failing the test, when none was started.
inline platform::testing::FakeMixer::Voice lastVoice(const platform::testing::FakeMixer& mixer) {
    if (mixer.voices().empty()) {
        ADD_FAILURE() << "no sound was started";
        return {};
    }
    return mixer.voices().back();
}

// Knows every game sound, each with a buffer of its length; an id it lacks is a missing file.
class SoundLibrary : public platform::testing::EmptyLibrary {
public:
    SoundLibrary() {
        using globals::SoundGlobals;
        for (int i = 0; i < SoundGlobals::numberOfSounds; ++i) buffers[effectId(i)] = make(kEffectMs);
        buffers[songId(SoundGlobals::ProwlSong)] = make(kSongMs);
        buffers[songId(SoundGlobals::VictorySong)] = make(kVictoryMs);
    }
    static std::shared_ptr<platform::AudioBuffer> make(double ms) {
        auto b = std::make_shared<platform::AudioBuffer>();
        b->durationMs = ms;
        return b;
    }
    bool exists(const std::string& id, const platform::AssetKind&) override { return buffers.count(id) > 0; }
    std::shared_ptr<platform::AudioBuffer> getAudioBuffer(const std::string& id) override {
        auto it = buffers.find(id);
        return it == buffers.end() ? nullptr : it->second;
    }

    std::map<std::string, std::shared_ptr<platform::AudioBuffer>> buffers;
};

// The sound set up from a Library (a SoundLibrary) registered as "default".
template <class Library>
class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override { start(std::make_shared<Library>()); }

    void start(std::shared_ptr<Library> lib) {
        library = std::move(lib);
        platform::Assets::registerLibrary("default", library);
        managers::SoundManager::_musicChannel = nullptr;
        managers::SoundManager::_soundEffectChannel = nullptr;
        managers::SoundManager::setUpSound();
    }

    const platform::AudioBuffer* buffer(const std::string& id) { return library->buffers.at(id).get(); }
    // The voices still sounding, by the buffer they play.
    std::vector<const platform::AudioBuffer*> sounding() const {
        std::vector<const platform::AudioBuffer*> out;
        for (const auto& v : rt.mixer.voices()) {
            if (!v.stopped && !v.finished) out.push_back(v.buffer);
        }
        return out;
    }
    int started() const { return static_cast<int>(rt.mixer.voices().size()); }
    platform::testing::FakeMixer::Voice lastVoice() const { return soundtest::lastVoice(rt.mixer); }

    platform::testing::TestRuntime rt{1920, 1080};
    std::shared_ptr<Library> library;
};

}  // namespace soundtest

#include "core/managers/SoundManager.h"

#include <cstddef>
#include <string>

#include "core/globals/SoundGlobals.h"
#include "core/helpers/SingleInstance.h"
#include "platform/Error.h"
#include "platform/assets/Assets.h"
#include "platform/events/Event.h"

namespace managers {

using globals::SoundGlobals;

namespace {

// The sound at the index, or null when the index is outside the list or its file was missing.
std::shared_ptr<platform::Sound> soundAt(const std::vector<std::shared_ptr<platform::Sound>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return list[index];
}

// Plays the sound once from its start. Null when nothing really started (no sound in the
// entry, no audio device, no free voice), so that no flag claims a sound that is silent.
std::shared_ptr<platform::SoundChannel> startChannel(const std::shared_ptr<platform::Sound>& sound,
                                                     const platform::SoundTransform& transform,
                                                     platform::EventDispatcher::Handler onComplete) {
    if (!sound) {
        return nullptr;
    }
    auto channel = sound->play(0, 0, transform);
    if (!channel || channel->state() == platform::SoundChannel::State::Inert) {
        return nullptr;
    }
    channel->addEventListener(platform::Event::SOUND_COMPLETE, onComplete);
    return channel;
}

void stopChannel(const std::shared_ptr<platform::SoundChannel>& channel) {
    if (channel) {
        channel->stop();
    }
}

}  // namespace

SoundManager::SoundManager() {
    if (!_allowInstantiation) {
        throw platform::Error("Error: Instantiation failed: Use SoundManager.getInstance() instead of new.");
    }
}

SoundManager& SoundManager::getInstance() { return helpers::singleInstance<SoundManager>(); }

void SoundManager::setUpSound() {
    _soundEffectList.clear();
    _musicList.clear();
    _musicEnabled = true;
    _soundEnabled = true;
    _effectsEnabled = true;
    _musicPlaying = false;
    _soundEffectPlaying = false;
    _musicTransform = platform::SoundTransform(1, 0);
    _musicTransform.volume = SoundGlobals::defaultMusicVolume;
    _soundEffectTransform = platform::SoundTransform(1, 0);
    _soundEffectTransform.volume = SoundGlobals::defaultSoundEffectVolume;
    _waitingSong = -1;
    // Every entry is empty until its sound is decoded; the platform hands each over on the
    // main thread, at once when it is decoded already.
    _soundEffectList.resize(SoundGlobals::soundEffectsPathList.size() + SoundGlobals::catSoundFilePathList.size());
    _musicList.resize(SoundGlobals::musicFilePathList.size());
    _loadingSongs.assign(_musicList.size(), true);
    std::size_t effect = 0;
    for (const auto* paths : {&SoundGlobals::soundEffectsPathList, &SoundGlobals::catSoundFilePathList}) {
        for (const std::string& id : *paths) {
            platform::Assets::loadSound(
                id, [effect](std::shared_ptr<platform::Sound> sound) { effectLoaded(effect, std::move(sound)); });
            ++effect;
        }
    }
    for (std::size_t song = 0; song < SoundGlobals::musicFilePathList.size(); ++song) {
        platform::Assets::loadSound(
            SoundGlobals::musicFilePathList[song],
            [song](std::shared_ptr<platform::Sound> sound) { songLoaded(song, std::move(sound)); });
    }
}

void SoundManager::effectLoaded(std::size_t index, std::shared_ptr<platform::Sound> sound) {
    if (index >= _soundEffectList.size()) return;
    _soundEffectList[index] = std::move(sound);
}

void SoundManager::songLoaded(std::size_t index, std::shared_ptr<platform::Sound> sound) {
    if (index >= _musicList.size()) return;
    _musicList[index] = std::move(sound);
    _loadingSongs[index] = false;
    if (_waitingSong != static_cast<int>(index)) return;
    // The song was asked for while it was decoded: it starts now (nothing, as for a missing
    // file, when it did not decode).
    _waitingSong = -1;
    _musicPlaying = false;
    playSong(static_cast<int>(index));
}

// An effect asked for while its sound is still being decoded is skipped, as a missing one
// is: it belongs to the moment of its click, and heard later it would answer nothing. The
// next request after the sound arrived plays it.
void SoundManager::playSoundEffect(int index) {
    // Sound is the master switch: with it off, no effect is heard either.
    if (!_effectsEnabled || !_soundEnabled) {
        return;
    }
    // An effect number that names no effect leaves the playing one alone.
    if (index < 0 || index >= static_cast<int>(_soundEffectList.size())) {
        return;
    }
    if (_soundEffectPlaying) {
        stopChannel(_soundEffectChannel);
        _soundEffectPlaying = false;
    }
    auto channel = startChannel(soundAt(_soundEffectList, index), _soundEffectTransform, &handleSoundEffectComplete);
    if (channel) {
        _soundEffectChannel = std::move(channel);
        _soundEffectPlaying = true;
    }
}

void SoundManager::stopCurrentEffect() {
    if (_soundEffectPlaying) {
        stopChannel(_soundEffectChannel);
        _soundEffectPlaying = false;
    }
}

void SoundManager::handleSoundEffectComplete(platform::Event& event) {
    // Only the channel of the effect started last speaks for the flag.
    if (event.target() == _soundEffectChannel.get()) {
        _soundEffectPlaying = false;
    }
}

void SoundManager::playSong(int index) {
    if (!_musicEnabled || !_soundEnabled || _musicPlaying) {
        return;
    }
    if (index >= 0 && index < static_cast<int>(_loadingSongs.size()) && _loadingSongs[index]) {
        // Playing from the moment it is decoded: until then it counts as playing, so that
        // every switch and stop treats it as the song it is about to be.
        _waitingSong = index;
        _musicPlaying = true;
        return;
    }
    auto channel = startChannel(soundAt(_musicList, index), _musicTransform, &handleMusicComplete);
    if (channel) {
        _musicChannel = std::move(channel);
        _musicPlaying = true;
    }
}

void SoundManager::stopMusic() {
    stopChannel(_musicChannel);
    _musicPlaying = false;
    _waitingSong = -1;
}

void SoundManager::handleMusicComplete(platform::Event& event) {
    if (event.target() != _musicChannel.get()) {
        return;
    }
    _musicPlaying = false;
    stopChannel(_musicChannel);
    playSong(_currentActiveSongIndex);
}

void SoundManager::toggleSound() {
    _soundEnabled = !_soundEnabled;
    if (!_soundEnabled) {
        stopMusic();
    } else {
        playSong(_currentActiveSongIndex);
    }
}

void SoundManager::toggleMusic() {
    _musicEnabled = !_musicEnabled;
    if (!_musicEnabled) {
        stopMusic();
    } else {
        playSong(_currentActiveSongIndex);
    }
}

void SoundManager::toggleEffects() { _effectsEnabled = !_effectsEnabled; }

}  // namespace managers

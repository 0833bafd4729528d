#include "core/managers/SoundManager.h"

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

SoundManager& SoundManager::getInstance() {
    return helpers::singleInstance<SoundManager>();
}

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
    for (const std::string& id : SoundGlobals::soundEffectsPathList) {
        _soundEffectList.push_back(platform::Assets::getSound(id));
    }
    for (const std::string& id : SoundGlobals::catSoundFilePathList) {
        _soundEffectList.push_back(platform::Assets::getSound(id));
    }
    for (const std::string& id : SoundGlobals::musicFilePathList) {
        _musicList.push_back(platform::Assets::getSound(id));
    }
}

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
    auto channel = startChannel(soundAt(_musicList, index), _musicTransform, &handleMusicComplete);
    if (channel) {
        _musicChannel = std::move(channel);
        _musicPlaying = true;
    }
}

void SoundManager::stopMusic() {
    stopChannel(_musicChannel);
    _musicPlaying = false;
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

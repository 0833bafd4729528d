#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/sound/Sound.h"

namespace platform {
class Event;
}

namespace managers {

// The game's music and sound effects on two channels (at most one song and one effect at a
// time) with the three switches of the options menu: sound (the master switch), music and
// effects. All state is static and lives for the whole process.
class SoundManager {
public:
    // Throws platform::Error unless called from getInstance().
    SoundManager();

    static SoundManager& getInstance();

    static bool isSoundEnabled() { return _soundEnabled; }
    static bool isMusicEnabled() { return _musicEnabled; }
    static bool isEffectsEnabled() { return _effectsEnabled; }
    // An effect is playing (not a song).
    static bool isSoundPlaying() { return _soundEffectPlaying; }
    static bool isMusicPlaying() { return _musicPlaying; }

    // Asks for the eleven effects and two songs and turns every switch on. Once, at set-up.
    // Sounds still being decoded arrive later (see playSong and playSoundEffect).
    static void setUpSound();
    // Plays effect 0 to 10, cutting off the effect that is playing; nothing while sound or
    // effects are off.
    static void playSoundEffect(int index);
    static void stopCurrentEffect();
    static void handleSoundEffectComplete(platform::Event& event);
    // Starts song 0 or 1 unless sound or music is off or a song is already playing. A song
    // still being decoded starts as soon as it arrives.
    static void playSong(int index);
    static void stopMusic();
    // A song ended: the main song follows.
    static void handleMusicComplete(platform::Event& event);
    static void toggleSound();
    static void toggleMusic();
    static void toggleEffects();

    // A sound asked for at set-up has arrived (null: it could not be loaded).
    static void effectLoaded(std::size_t index, std::shared_ptr<platform::Sound> sound);
    static void songLoaded(std::size_t index, std::shared_ptr<platform::Sound> sound);

    static inline bool _allowInstantiation = false;
    static inline std::unique_ptr<SoundManager> _instance;
    // By effect and song index; an entry is null when its file could not be loaded, or while
    // it is still being decoded (for a song, _loadingSongs says which).
    static inline std::vector<std::shared_ptr<platform::Sound>> _soundEffectList;
    static inline std::vector<std::shared_ptr<platform::Sound>> _musicList;
    static inline std::vector<bool> _loadingSongs;
    // The song asked for while still being decoded (-1: none); _musicPlaying is true meanwhile.
    static inline int _waitingSong = -1;
    // The song every restart plays; nothing changes it.
    static inline int _currentActiveSongIndex = 0;
    static inline bool _musicEnabled = false;
    static inline bool _soundEnabled = false;
    static inline bool _effectsEnabled = false;
    // True only while a channel really plays (an absent sound or no audio device start none).
    static inline bool _musicPlaying = false;
    static inline bool _soundEffectPlaying = false;
    static inline std::shared_ptr<platform::SoundChannel> _musicChannel;
    static inline std::shared_ptr<platform::SoundChannel> _soundEffectChannel;
    static inline platform::SoundTransform _musicTransform{0, 0};
    static inline platform::SoundTransform _soundEffectTransform{0, 0};
};

}  // namespace managers

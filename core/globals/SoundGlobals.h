#pragma once

#include <string>
#include <vector>

namespace globals {

// Sound and song indices and their files; a file's path is also its asset id.
struct SoundGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    static constexpr int numberOfSounds = 11;
    static constexpr int numberOfSongs = 2;
    static constexpr double defaultSoundEffectVolume = 0.3;
    static constexpr double defaultMusicVolume = 0.5;

    static constexpr int ProwlSong = 0;
    static constexpr int VictorySong = 1;

    static constexpr int ButtonPressedEffect = 0;
    static constexpr int ChangeRoomsEffect = 1;
    static constexpr int NotFoundEffect = 2;
    static constexpr int SwitchOnEffect = 3;
    static constexpr int GoingUpStairsEffect = 4;
    static constexpr int AlreadyCheckedEffect = 5;
    // The voices are played as 6 + the cat's index in MiscGlobals::catNames, so effect 6
    // is Patience's voice whatever its constant's name says.
    static constexpr int GingerEffect = 6;
    static constexpr int PatienceEffect = 7;
    static constexpr int MouseEffect = 8;
    static constexpr int MorikEffect = 9;
    static constexpr int DrizzitEffect = 10;

    // Effects 0 to 5.
    static inline const std::vector<std::string> soundEffectsPathList = {
        "effects/ButtonPressed.ogg",
        "effects/ChangingRooms.ogg",
        "effects/NotFound.ogg",
        "effects/ButtonSwitchOn.ogg",
        "effects/GoingUpStairs.ogg",
        "effects/Dog.ogg",
    };

    // Effects 6 to 10.
    static inline const std::vector<std::string> catSoundFilePathList = {
        "catSounds/Cat1.ogg",
        "catSounds/Cat2.ogg",
        "catSounds/Cat3.ogg",
        "catSounds/Cat4.ogg",
        "catSounds/Cat5.ogg",
    };

    // By song index.
    static inline const std::vector<std::string> musicFilePathList = {
        "music/Prowl.ogg",
        "music/Victory.ogg",
    };
    // clang-format on
};

}  // namespace globals

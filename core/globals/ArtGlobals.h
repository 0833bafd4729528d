#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace globals {

// Picture constants: the three resolution sets, the file-name rule's parts, the picture
// file names of every catalogue list and the two alphas the screen uses.
struct ArtGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    // Design size of each art resolution; the heights are also the thresholds that pick it.
    static inline const std::vector<int> sizeWidthMinimum = {700, 1280, 1920};
    static inline const std::vector<int> sizeHeightMinimum = {500, 720, 1080};

    static constexpr int lowSizeDef = 0;
    static constexpr int medSizeDef = 1;
    static constexpr int highSizeDef = 2;

    // Asset id = texturePathList[art resolution] + folder + file + textureExtension.
    static inline const std::string textureExtension = ".png";
    static inline const std::vector<std::string> texturePathList = {"low_", "med_", "high_"};
    static inline const std::string catsDirectory = "cats/";
    static inline const std::string roomsDirectory = "rooms/";
    static inline const std::string menusDirectory = "menus/";
    static inline const std::string buttonsDirectory = "buttons/";
    static inline const std::string catNameDirectory = "catNames/";

    // Named from StartMenuGlobals::startMenuPictureNames.
    static inline const std::vector<std::string> catFileNames = {"Cat1", "Cat2", "Cat3", "Cat4", "Cat5"};

    // By room number; named from RoomGlobals::roomNames.
    static inline const std::vector<std::string> roomFileNames = {
        "Basement", "MainHall", "Kitchen", "Dining", "Living", "Den",
        "UpStairs", "Master", "Bath", "BoysRoom", "GirlsRoom",
    };

    // By menu index; named from MiscGlobals::menuNames.
    static inline const std::vector<std::string> menuFileNames = {
        "MainMenu", "PlayMenu", "OptionsMenu", "HintMenu", "FoundMenu",
        "GameOverMenu", "HelpMenu", "CreditsMenu", "QuitMenu",
    };

    // The button lists, walked in this order; each pairs with a picture-name list of its menu
    // (or of the rooms, or the cat names).
    static inline const std::vector<std::string> mainButtonFileNames = {
        "StartRed", "OptionsRed", "CreditsRed", "WindowCat", "LogoRed"};
    static inline const std::vector<std::string> startButtonFileNames = {
        "ArrowRightRed", "CheckMark", "ArrowLeftRed", "PawRed"};
    static inline const std::vector<std::string> optionButtonFileNames = {"ArrowLeftRed", "ArrowRightRed"};
    static inline const std::vector<std::string> hintButtonFileNames = {"PowerRed"};
    static inline const std::vector<std::string> foundButtonFileNames = {"GoBackRed"};
    static inline const std::vector<std::string> gameOverButtonFileNames = {
        "PowerRed", "PlayAgainPicked", "CongratsGreen", "CongratsRed"};
    static inline const std::vector<std::string> roomButtonFileNames = {"GuessRed", "infinite", "PawRed"};
    // Folder catNames/, the others buttons/.
    static inline const std::vector<std::string> catNameButtonFileNames = {
        "PatienceRed", "GingerRed", "MouseRed", "MorikRed", "DrizzitRed"};

    static constexpr double normalAlpha = 1.0;
    static constexpr double overlayBackgroundAlpha = 0.5;
    // clang-format on

    // The one of three per-resolution tables that an art resolution index selects:
    // 1 med, 2 high, anything else low.
    template <typename T>
    static const T& byArtResolution(int artRes, const T& low, const T& med, const T& high) {
        return artRes == medSizeDef ? med : artRes == highSizeDef ? high : low;
    }

    // The entry of a list that holds one per art resolution, indexed by it. The index always
    // comes from the stage size (0 to 2); anything else is a bug, reported rather than read past.
    template <typename T>
    static const T& ofArtResolution(const std::vector<T>& list, int artRes) {
        return list.at(static_cast<std::size_t>(artRes));
    }

    // The asset id of a picture file of one art resolution, e.g. "med_buttons/CheckMark.png".
    static std::string pictureId(int artRes, const std::string& folder, const std::string& file) {
        return ofArtResolution(texturePathList, artRes) + folder + file + textureExtension;
    }
};

}  // namespace globals

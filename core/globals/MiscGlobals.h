#pragma once

#include <string>
#include <vector>

#include "core/helpers/MouseHelperRegistry.h"

namespace globals {

// Constants the whole game shares: states, difficulties, starting values, menu indices
// with their names and handler classes, the cats' names, the font and the maker's site.
struct MiscGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    // The maker's web site, opened by the "Quorvel Games" button. The one place it is written.
    static inline const std::string companySite = "https://quorvel.example/";

    static constexpr int menuState = 0;
    static constexpr int playState = 1;
    // Never stored; kept as the game defines them.
    static constexpr int wonState = 2;
    static constexpr int lostState = 3;

    static constexpr int defaultGameDifficulty = 1;
    static constexpr int defaultNumberOfGuesses = 20;
    static constexpr int defaultGuessesMultiplier = 4;
    static constexpr int defaultMenu = 0;

    static constexpr int easyGame = 0;
    static constexpr int mediumGame = 1;
    static constexpr int hardGame = 2;

    static inline const std::string defaultPlayerName = "Player";
    static constexpr int playerStartingFloor = 1;
    static constexpr int playerStartingRoom = 0;

    // The position in this list is the cat index.
    static inline const std::vector<std::string> catNames = {"Patience", "Ginger", "Mouse", "Morik", "Drizzit"};

    static constexpr int mainMenu = 0;
    static constexpr int startMenu = 1;
    static constexpr int optionsMenu = 2;
    static constexpr int hintMenu = 3;
    static constexpr int foundMenu = 4;
    static constexpr int GameOverMenu = 5;
    static constexpr int HelpMenu = 6;
    static constexpr int CreditsMenu = 7;
    static constexpr int QuitMenu = 8;
    static constexpr int numberOfMenus = 9;

    // By menu index: the name of the menu's background picture.
    static inline const std::vector<std::string> menuNames = {
        "Main Menu",
        "Start Menu",
        "Options Menu",
        "Hint Menu",
        "Found Menu",
        "Game Over Menu",
        "Help Menu",
        "Credits Menu",
        "Quit Menu",
    };

    // By menu index: the class whose handlers the menu's hit areas get.
    static inline const std::vector<helpers::MouseHelperClass> menuMouseHelperList = {
        helpers::MouseHelperClass{"helpers.menuHelpers.MainMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.StartMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.OptionsMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.HintMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.FoundMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.GameOverMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.HelpMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.CreditsMenuMouseHelpers"},
        helpers::MouseHelperClass{"helpers.menuHelpers.QuitMenuMouseHelpers"},
    };

    static constexpr int numberOfCatsIntotal = 5;
    static constexpr int numberOfDifficultyLevels = 3;

    // Text size by art resolution: low, med, high.
    static inline const std::vector<int> fontSizeList = {14, 22, 28};
    static inline const std::string fontPathAndName = "fonts/ARIBLK.TTF";
    static constexpr bool fontBold = true;
    // clang-format on
};

}  // namespace globals

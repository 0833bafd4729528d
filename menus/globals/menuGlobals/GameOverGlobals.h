#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the game-over menu (menu 5): stamps over the cats and the result banner.
struct GameOverGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static inline const Names foundNotFoundStampFileList = {"NotHidingStamp", "NotFoundStamp", "FoundStamp"};
    static constexpr int notHidingIndex = 0;
    static constexpr int notFoundIndex = 1;
    static constexpr int foundIndex = 2;

    static inline const Names gameOverMenuButtonNames = {"Quit Game", "Play Again", "Quorvel Games"};
    // Entries 2 and 3 are the result banners: won, lost.
    static inline const Names gameOverMenuButtonImageNames = {
        "Quit Red",
        "Play Again Red",
        "Congratulations Green",
        "Congratulations Red",
    };

    static inline const Rects gameOverMenuButtonSpotsLow = {
        {80, 396, 37, 35},  // Quit Game
        {270, 398, 150, 31},  // Play Again
        {153, 412, 106, 28},  // Quorvel Games
    };
    static inline const platform::Rectangle gameOverMenuCongratsSpotLow = {160, 326, 394, 55};

    static inline const Rects gameOverMenuButtonSpotsMed = {
        {157, 580, 64, 54},  // Quit Game
        {492, 580, 270, 39},  // Play Again
        {281, 590, 200, 55},  // Quorvel Games
    };
    static inline const platform::Rectangle gameOverMenuCongratsSpotMed = {290, 474, 692, 64};

    static inline const Rects gameOverMenuButtonSpotsHigh = {
        {238, 866, 90, 87},  // Quit Game
        {738, 867, 401, 62},  // Play Again
        {422, 890, 300, 75},  // Quorvel Games
    };
    static inline const platform::Rectangle gameOverMenuCongratsSpotHigh = {451, 727, 363, 26};
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& gameOverMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, gameOverMenuButtonSpotsLow, gameOverMenuButtonSpotsMed,
                                           gameOverMenuButtonSpotsHigh);
    }
    static const platform::Rectangle& gameOverMenuCongratsSpot(int artRes) {
        return ArtGlobals::byArtResolution(artRes, gameOverMenuCongratsSpotLow, gameOverMenuCongratsSpotMed,
                                           gameOverMenuCongratsSpotHigh);
    }
};

}  // namespace globals::menuGlobals

#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the start menu (menu 1): cat pictures, cat and difficulty checks.
struct StartMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static constexpr int checkMarkFileIndex = 1;
    static inline const Names startMenuButtonImageNames = {
        "Play Red",
        "CheckMark",
        "Back Red",
        "Large Paw Red",
    };

    static inline const Names startMenuButtonNames = {
        "Cat One Check",
        "Cat Two Check",
        "Cat Three Check",
        "Cat Four Check",
        "Cat Five Check",
        "Easy Difficulty Check",
        "Medium Difficulty Check",
        "Hard Difficulty Check",
        "Back",
        "Play",
        "Quorvel Games",
        "Test Help",
    };
    // The pictures follow the cats' order, so each check box sits under its own cat.
    static inline const Names startMenuPictureNames = {"Patience", "Ginger", "Mouse", "Morik", "Drizzit"};
    static constexpr int startMenuNumberOfCheckmarks = 8;
    // Design pixels a check mark moves right (X) and up (Y) from its box, per art resolution.
    static inline const std::vector<int> checkMarkCorrectionX = {6, 6, 0};
    static inline const std::vector<int> checkMarkCorrectionY = {5, 17, 10};

    static inline const Rects startMenuButtonSpotsLow = {
        {146, 269, 22, 26},  // Cat One Check
        {249, 269, 22, 26},  // Cat Two Check
        {352, 269, 22, 26},  // Cat Three Check
        {454, 269, 22, 26},  // Cat Four Check
        {558, 269, 22, 26},  // Cat Five Check
        {183, 313, 22, 26},  // Easy Difficulty Check
        {183, 343, 22, 26},  // Medium Difficulty Check
        {183, 372, 22, 26},  // Hard Difficulty Check
        {80, 396, 37, 35},  // Back
        {579, 395, 37, 35},  // Play
        {153, 412, 106, 28},  // Quorvel Games
        {459, 350, 60, 60},  // Test Help
    };
    static inline const Rects startMenuPictureSpotsLow = {
        {106, 147, 79, 107},  // Patience
        {209, 147, 79, 107},  // Ginger
        {312, 147, 79, 107},  // Mouse
        {415, 147, 79, 107},  // Morik
        {517, 147, 79, 107},  // Drizzit
    };
    static inline const Rects startMenuButtonSpotsMed = {
        {267, 393, 35, 35},  // Cat One Check
        {455, 393, 35, 35},  // Cat Two Check
        {645, 393, 35, 35},  // Cat Three Check
        {834, 393, 35, 35},  // Cat Four Check
        {1020, 393, 35, 35},  // Cat Five Check
        {331, 454, 35, 35},  // Easy Difficulty Check
        {331, 496, 35, 35},  // Medium Difficulty Check
        {331, 538, 35, 35},  // Hard Difficulty Check
        {158, 579, 64, 54},  // Back
        {1076, 579, 64, 54},  // Play
        {281, 590, 200, 55},  // Quorvel Games
        {857, 513, 80, 80},  // Test Help
    };
    static inline const Rects startMenuPictureSpotsMed = {
        {194, 212, 143, 148},  // Patience
        {383, 212, 143, 148},  // Ginger
        {570, 212, 143, 148},  // Mouse
        {758, 212, 143, 148},  // Morik
        {945, 212, 143, 148},  // Drizzit
    };
    static inline const Rects startMenuButtonSpotsHigh = {
        {406, 580, 50, 54},  // Cat One Check
        {691, 580, 50, 54},  // Cat Two Check
        {974, 580, 50, 54},  // Cat Three Check
        {1254, 580, 50, 54},  // Cat Four Check
        {1535, 580, 50, 54},  // Cat Five Check
        {510, 678, 50, 54},  // Easy Difficulty Check
        {510, 741, 50, 54},  // Medium Difficulty Check
        {510, 803, 50, 54},  // Hard Difficulty Check
        {238, 866, 90, 87},  // Back
        {1614, 867, 90, 87},  // Play
        {422, 890, 300, 75},  // Quorvel Games
        {1291, 775, 112, 107},  // Test Help
    };
    static inline const Rects startMenuPictureSpotsHigh = {
        {291, 320, 216, 221},  // Patience
        {573, 320, 216, 221},  // Ginger
        {853, 320, 216, 221},  // Mouse
        {1135, 320, 216, 221},  // Morik
        {1416, 320, 216, 221},  // Drizzit
    };
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& startMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, startMenuButtonSpotsLow, startMenuButtonSpotsMed,
                                           startMenuButtonSpotsHigh);
    }
    static const Rects& startMenuPictureSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, startMenuPictureSpotsLow, startMenuPictureSpotsMed,
                                           startMenuPictureSpotsHigh);
    }
};

}  // namespace globals::menuGlobals

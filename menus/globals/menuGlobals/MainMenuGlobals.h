#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the main menu (menu 0).
struct MainMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static constexpr int windowCatArrayPosition = 3;
    // The sixth hit area of the main menu; not one of mainMenuButtonNames.
    static inline const std::string quitButtonName = "Quit";
    static inline const std::string quitButtonFile = "PowerGreen";
    static inline const std::string quitButtonImageName = "Quit Green";
    // One per art resolution: low, med, high.
    static inline const Rects quitButtonSpotList = {
        {16, 450, 37, 35}, {29, 647, 64, 54}, {60, 951, 90, 81}};

    static inline const Names mainMenuButtonNames = {
        "Start",
        "Options",
        "Credits",
        "Window Cat",
        "Quorvel Games",
    };
    static inline const Rects mainMenuButtonSpotsLow = {
        {176, 211, 190, 50},  // Start
        {176, 287, 190, 50},  // Options
        {176, 365, 190, 50},  // Credits
        {525, 192, 29, 29},  // Window Cat
        {198, 437, 105, 32},  // Quorvel Games
    };
    static inline const Rects mainMenuButtonSpotsMed = {
        {322, 302, 339, 68},  // Start
        {322, 413, 339, 68},  // Options
        {322, 526, 339, 68},  // Credits
        {970, 281, 33, 39},  // Window Cat
        {361, 628, 200, 55},  // Quorvel Games
    };
    static inline const Rects mainMenuButtonSpotsHigh = {
        {482, 453, 510, 104},  // Start
        {482, 619, 510, 104},  // Options
        {482, 789, 510, 104},  // Credits
        {1445, 419, 52, 59},  // Window Cat
        {543, 943, 300, 75},  // Quorvel Games
    };
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& mainMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, mainMenuButtonSpotsLow, mainMenuButtonSpotsMed,
                                           mainMenuButtonSpotsHigh);
    }
};

}  // namespace globals::menuGlobals

#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the quit menu (menu 8): the yes/no box over the main menu.
struct QuitMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static inline const Names quitMenuButtonNames = {"Yes", "No"};
    // Where the quit box is shown over the main menu, per art resolution.
    static inline const Rects quitMenuPositionList = {
        {240, 141, 220, 220}, {445, 156, 408, 408}, {650, 234, 614, 614}};
    static inline const Rects quitMenuButtonSpotsLow = {
        {273, 286, 37, 35},  // Yes
        {384, 286, 37, 35},  // No
    };
    static inline const Rects quitMenuButtonSpotsMed = {
        {508, 428, 64, 54},  // Yes
        {712, 428, 64, 54},  // No
    };
    static inline const Rects quitMenuButtonSpotsHigh = {
        {747, 643, 90, 87},  // Yes
        {1053, 643, 90, 87},  // No
    };
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& quitMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, quitMenuButtonSpotsLow, quitMenuButtonSpotsMed,
                                           quitMenuButtonSpotsHigh);
    }
};

}  // namespace globals::menuGlobals

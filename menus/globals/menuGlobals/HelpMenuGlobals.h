#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the help menu (menu 6).
struct HelpMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static inline const Names helpMenuButtonNames = {"Back", "Quorvel Games"};
    static inline const Rects helpMenuButtonSpotsLow = {
        {80, 396, 37, 35},  // Back
        {153, 412, 106, 28},  // Quorvel Games
    };
    static inline const Rects helpMenuButtonSpotsMed = {
        {157, 580, 64, 54},  // Back
        {281, 590, 200, 55},  // Quorvel Games
    };
    static inline const Rects helpMenuButtonSpotsHigh = {
        {238, 866, 90, 87},  // Back
        {422, 890, 300, 75},  // Quorvel Games
    };
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& helpMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, helpMenuButtonSpotsLow, helpMenuButtonSpotsMed,
                                           helpMenuButtonSpotsHigh);
    }
};

}  // namespace globals::menuGlobals

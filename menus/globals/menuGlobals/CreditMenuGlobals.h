#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the credits menu (menu 7).
struct CreditMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static inline const Names creditsMenuButtonNames = {"Back", "Quorvel Games"};
    static inline const Rects creditsMenuButtonSpotsLow = {
        {80, 396, 37, 35},  // Back
        {153, 412, 106, 28},  // Quorvel Games
    };
    static inline const Rects creditsMenuButtonSpotsMed = {
        {158, 579, 64, 54},  // Back
        {281, 590, 200, 55},  // Quorvel Games
    };
    static inline const Rects creditsMenuButtonSpotsHigh = {
        {238, 866, 90, 87},  // Back
        {422, 890, 300, 75},  // Quorvel Games
    };
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& creditsMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, creditsMenuButtonSpotsLow, creditsMenuButtonSpotsMed,
                                           creditsMenuButtonSpotsHigh);
    }
};

}  // namespace globals::menuGlobals

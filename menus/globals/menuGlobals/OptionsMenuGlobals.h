#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the options menu (menu 2): three on/off switches, done, maker.
struct OptionsMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static inline const std::string toggleableOffArtName = "ButtonOff";
    static constexpr int numberOfToggleableOptions = 3;
    static inline const Names optionsMenuButtonImageNames = {"Done Red", "Apply Red"};

    static inline const Names optionsMenuButtonNames = {
        "Sound On/Off",
        "Music On/Off",
        "Effects On/Off",
        "Done",
        "Quorvel Games",
    };
    static inline const Rects optionsMenuButtonSpotsLow = {
        {213, 190, 71, 20},  // Sound On/Off
        {235, 240, 71, 20},  // Music On/Off
        {242, 296, 71, 20},  // Effects On/Off
        {80, 396, 37, 35},  // Done
        {153, 412, 106, 28},  // Quorvel Games
    };
    static inline const Rects optionsMenuButtonSpotsMed = {
        {390, 274, 121, 24},  // Sound On/Off
        {428, 349, 121, 24},  // Music On/Off
        {441, 431, 121, 24},  // Effects On/Off
        {158, 579, 64, 54},  // Done
        {281, 590, 200, 55},  // Quorvel Games
    };
    static inline const Rects optionsMenuButtonSpotsHigh = {
        {582, 414, 189, 36},  // Sound On/Off
        {641, 524, 189, 36},  // Music On/Off
        {659, 645, 189, 36},  // Effects On/Off
        {238, 866, 90, 87},  // Done
        {422, 890, 300, 75},  // Quorvel Games
    };
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& optionsMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, optionsMenuButtonSpotsLow, optionsMenuButtonSpotsMed,
                                           optionsMenuButtonSpotsHigh);
    }
};

}  // namespace globals::menuGlobals

#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the hint menu (menu 3): one hint button and text row per cat.
struct HintMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    // Text box c + 6 holds the found-spot description of cat c.
    static constexpr int hintDiscriptionBoxOffset = 6;
    // The search answer when no playing cat hides at a spot.
    static constexpr int catNotHere = 999;
    static inline const Names hintMenuButtonImageNames = {"Quit Red", "Not Hiding"};
    static constexpr int numberOfHintBoxes = 5;

    static inline const Names hintMenuButtonNames = {
        "Hint 1",
        "Hint 2",
        "Hint 3",
        "Hint 4",
        "Hint 5",
        "Quit Game",
        "Back To Game",
        "Quorvel Games",
    };
    static inline const std::string notHidingFile = "NotHiding";
    // Width of the column a hint text or the NotHiding picture is centred in, per art resolution.
    static inline const std::vector<int> hintMenuHintSpotWidth = {106, 106, 278};

    static inline const Rects hintMenuButtonSpotsLow = {
        {124, 154, 152, 48},  // Hint 1
        {124, 205, 150, 48},  // Hint 2
        {124, 258, 152, 48},  // Hint 3
        {124, 310, 150, 48},  // Hint 4
        {124, 362, 152, 48},  // Hint 5
        {80, 396, 37, 35},  // Quit Game
        {579, 395, 37, 35},  // Back To Game
        {153, 412, 106, 28},  // Quorvel Games
    };
    // 0 hint cost, 1-5 hints of cats 0-4, 6-10 found-spot descriptions of cats 0-4.
    static inline const Rects hintMenuRoomTextSpotsLow = {
        {282, 129, 9, 10},
        {146, 175, 116, 247},
        {146, 227, 116, 247},
        {146, 279, 116, 247},
        {146, 331, 116, 247},
        {146, 383, 116, 247},
        {445, 170, 10, 10},
        {445, 220, 10, 10},
        {445, 270, 10, 10},
        {445, 320, 10, 10},
        {445, 370, 10, 10},
    };
    static inline const platform::Rectangle hintMenuGussesLeftSpotLow = {404, 129, 9, 10};

    static inline const Rects hintMenuButtonSpotsMed = {
        {228, 222, 275, 64},  // Hint 1
        {228, 297, 275, 64},  // Hint 2
        {228, 372, 275, 64},  // Hint 3
        {228, 447, 275, 64},  // Hint 4
        {228, 522, 275, 64},  // Hint 5
        {158, 579, 64, 54},  // Quit Game
        {1076, 579, 64, 54},  // Back To Game
        {281, 590, 200, 55},  // Quorvel Games
    };
    // 0 hint cost, 1-5 hints of cats 0-4, 6-10 found-spot descriptions of cats 0-4.
    static inline const Rects hintMenuRoomTextSpotsMed = {
        {525, 183, 9, 10},
        {308, 250, 116, 247},
        {308, 325, 116, 247},
        {308, 400, 116, 247},
        {308, 475, 116, 247},
        {308, 550, 116, 247},
        {816, 240, 10, 10},
        {816, 313, 10, 10},
        {816, 386, 10, 10},
        {816, 459, 10, 10},
        {816, 532, 10, 10},
    };
    static inline const platform::Rectangle hintMenuGussesLeftSpotMed = {745, 183, 9, 10};

    static inline const Rects hintMenuButtonSpotsHigh = {
        {339, 335, 409, 98},  // Hint 1
        {339, 446, 409, 98},  // Hint 2
        {339, 561, 409, 98},  // Hint 3
        {339, 673, 409, 98},  // Hint 4
        {339, 785, 409, 98},  // Hint 5
        {238, 866, 90, 87},  // Quit Game
        {1614, 867, 90, 87},  // Back To Game
        {422, 890, 300, 75},  // Quorvel Games
    };
    // 0 hint cost, 1-5 hints of cats 0-4, 6-10 found-spot descriptions of cats 0-4.
    static inline const Rects hintMenuRoomTextSpotsHigh = {
        {787, 280, 35, 29},
        {408, 387, 116, 247},
        {408, 501, 387, 247},
        {408, 614, 116, 247},
        {408, 726, 116, 247},
        {408, 839, 116, 247},
        {1220, 377, 444, 38},
        {1220, 491, 444, 38},
        {1220, 604, 444, 38},
        {1220, 716, 444, 38},
        {1220, 829, 444, 38},
    };
    static inline const platform::Rectangle hintMenuGussesLeftSpotHigh = {1122, 280, 35, 29};
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const Rects& hintMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, hintMenuButtonSpotsLow, hintMenuButtonSpotsMed,
                                           hintMenuButtonSpotsHigh);
    }
    static const Rects& hintMenuRoomTextSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, hintMenuRoomTextSpotsLow, hintMenuRoomTextSpotsMed,
                                           hintMenuRoomTextSpotsHigh);
    }
    static const platform::Rectangle& hintMenuGussesLeftSpot(int artRes) {
        return ArtGlobals::byArtResolution(artRes, hintMenuGussesLeftSpotLow, hintMenuGussesLeftSpotMed,
                                           hintMenuGussesLeftSpotHigh);
    }
};

}  // namespace globals::menuGlobals

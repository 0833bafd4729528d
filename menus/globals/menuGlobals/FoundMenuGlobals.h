#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "platform/geom/Rectangle.h"

namespace globals::menuGlobals {

// Layout of the found menu (menu 4): the box shown over the room when a cat is found.
struct FoundMenuGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    static inline const Names foundMenuButtonImageNames = {"OK"};
    static inline const Names foundMenuButtonNames = {"OK"};
    // Width of the box the found text is centred in, per art resolution.
    static inline const std::vector<int> foundBoxOffsetList = {80, 158, 300};
    // Where the found box is shown over the room, per art resolution.
    static inline const Rects foundMenuPositionList = {
        {236, 87, 228, 325}, {525, 168, 230, 385}, {793, 202, 348, 588}};

    static inline const platform::Rectangle foundMenuPicturePositionLow = {294, 178, 79, 107};
    static inline const Rects foundMenuTextSpotsLow = {{290, 300, 80, 104}};
    static inline const Rects foundMenuButtonSpotsLow = {{315, 335, 37, 35}};

    static inline const platform::Rectangle foundMenuPicturePositionMed = {569, 258, 143, 148};
    static inline const Rects foundMenuTextSpotsMed = {{561, 426, 158, 31}};
    static inline const Rects foundMenuButtonSpotsMed = {{609, 464, 64, 54}};

    static inline const platform::Rectangle foundMenuPicturePositionHigh = {858, 342, 216, 221};
    static inline const Rects foundMenuTextSpotsHigh = {{820, 600, 230, 35}};
    static inline const Rects foundMenuButtonSpotsHigh = {{922, 653, 90, 87}};
    // clang-format on

    // The table of an art resolution: 1 med, 2 high, anything else low.
    static const platform::Rectangle& foundMenuPicturePosition(int artRes) {
        return ArtGlobals::byArtResolution(artRes, foundMenuPicturePositionLow, foundMenuPicturePositionMed,
                                           foundMenuPicturePositionHigh);
    }
    static const Rects& foundMenuTextSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, foundMenuTextSpotsLow, foundMenuTextSpotsMed,
                                           foundMenuTextSpotsHigh);
    }
    static const Rects& foundMenuButtonSpots(int artRes) {
        return ArtGlobals::byArtResolution(artRes, foundMenuButtonSpotsLow, foundMenuButtonSpotsMed,
                                           foundMenuButtonSpotsHigh);
    }
};

}  // namespace globals::menuGlobals

/*
 * Derives the boxes the menu art is drawn to from the game's menu tables at each art resolution (0
 * low, 1 med, 2 high). Design sizes and the unit come from the art globals. The shape functions
 * take the smallest of the places a picture is laid at, so one drawing fits every one of them. The
 * hint functions measure the hint rows against their room-name texts to place the white patch and
 * the "Not hiding" label inside it.
 */
#include "tools/assets/Layout.h"

#include <algorithm>
#include <cmath>

#include "core/globals/ArtGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "rooms/globals/RoomGlobals.h"

namespace assets::layout {

using globals::ArtGlobals;
using namespace globals::menuGlobals;

int designWidth(int artRes) { return ArtGlobals::sizeWidthMinimum.at(artRes); }
int designHeight(int artRes) { return ArtGlobals::sizeHeightMinimum.at(artRes); }
// Scale of a set against the low set: a set whose design height is twice the low one gives 2, and
// the low set itself gives 1.
double unit(int artRes) { return designHeight(artRes) / double(designHeight(ArtGlobals::lowSizeDef)); }

Box largest(std::initializer_list<platform::Rectangle> rects) {
    Box b;
    for (const auto& r : rects) {
        b.w = std::max(b.w, r.width);
        b.h = std::max(b.h, r.height);
    }
    return b;
}

Box smallest(std::initializer_list<platform::Rectangle> rects) {
    // Starting at 1e9 lets the first rectangle set both sizes; an empty list returns 1e9 by 1e9. x
    // and y stay 0, so the result is drawn from a place's top-left corner.
    Box b{0, 0, 1e9, 1e9};
    for (const auto& r : rects) {
        b.w = std::min(b.w, r.width);
        b.h = std::min(b.h, r.height);
    }
    return b;
}

Box logoShape(int r) {
    return smallest({MainMenuGlobals::mainMenuButtonSpots(r).at(4), StartMenuGlobals::startMenuButtonSpots(r).at(10)});
}

Box powerShape(int r) {
    return smallest({MainMenuGlobals::quitButtonSpotList.at(r), HintMenuGlobals::hintMenuButtonSpots(r).at(5),
                     GameOverGlobals::gameOverMenuButtonSpots(r).at(0), QuitMenuGlobals::quitMenuButtonSpots(r).at(0)});
}

Box goBackShape(int r) {
    return smallest({FoundMenuGlobals::foundMenuButtonSpots(r).at(0), QuitMenuGlobals::quitMenuButtonSpots(r).at(1)});
}

Box pawShape(int r) {
    return smallest(
        {StartMenuGlobals::startMenuButtonSpots(r).at(11), globals::RoomGlobals::helpMenuButtonLocationList.at(r)});
}

Box hintRowShape(int r) {
    // Only the first numberOfHintBoxes entries are hint rows; later entries of this list are the
    // Quit, Resume and logo places the hint menu draws at 5, 6 and 7.
    const auto& rows = HintMenuGlobals::hintMenuButtonSpots(r);
    Box b{0, 0, 1e9, 1e9};
    for (int i = 0; i < HintMenuGlobals::numberOfHintBoxes; ++i) {
        b.w = std::min(b.w, rows[i].width);
        b.h = std::min(b.h, rows[i].height);
    }
    return b;
}

Box placed(const platform::Rectangle& place, const Box& shape) { return {place.x, place.y, shape.w, shape.h}; }

Box congratsBanner(int artRes) {
    const auto& spot = GameOverGlobals::gameOverMenuCongratsSpot(artRes);
    // Sets other than high use the table's place as it is.
    if (artRes != ArtGlobals::highSizeDef) return {spot.x, spot.y, spot.width, spot.height};
    const auto& med = GameOverGlobals::gameOverMenuCongratsSpotMed;
    const double scale = designHeight(artRes) / double(designHeight(ArtGlobals::medSizeDef));
    // The width mirrors the left margin about the centre: with a design width of 1000 and x 300,
    // the banner spans 300 to 700. The height is the medium banner's, scaled by the ratio of
    // design heights and rounded.
    return {spot.x, spot.y, 2 * (designWidth(artRes) / 2.0 - spot.x), std::round(med.height * scale)};
}

Box notHidingSize(int artRes) {
    const auto& rows = HintMenuGlobals::hintMenuButtonSpots(artRes);
    const auto& texts = HintMenuGlobals::hintMenuRoomTextSpots(artRes);
    const Box patch = hintPatch(artRes);
    double height = 1e9, width = HintMenuGlobals::hintMenuHintSpotWidth.at(artRes);
    for (int i = 0; i < HintMenuGlobals::numberOfHintBoxes; ++i) {
        // Down to the white inside the box's outline (one unit wide, on the box's edge), with
        // half a unit to spare.
        height = std::min(height, rows[i].y + patch.y + patch.h - unit(artRes) - texts[i + 1].y);
        width = std::min(width, rows[i].width);
    }
    // Six units come off the narrowest width, and both sizes are floored to whole pixels.
    return {0, 0, std::floor(width - 6 * unit(artRes)), std::floor(height)};
}

Box hintPatch(int artRes) {
    const auto& rows = HintMenuGlobals::hintMenuButtonSpots(artRes);
    const auto& texts = HintMenuGlobals::hintMenuRoomTextSpots(artRes);
    double top = 1e9;
    // texts[i + 1] is row i's room name, because entry 0 is the hint price. top is the smallest
    // offset of a name below its row's top, then raised by two units.
    for (int i = 0; i < HintMenuGlobals::numberOfHintBoxes; ++i) top = std::min(top, texts[i + 1].y - rows[i].y);
    top -= 2 * unit(artRes);
    const Box row = hintRowShape(artRes);
    // The padding is a tenth of the row height but at least 3: a 40-high row gets 4, a 20-high row
    // gets 3. The bottom also leaves 1.5 units for the row's outline.
    const double pad = std::max(3.0, row.h * 0.1);
    return {pad, top, row.w - 2 * pad, row.h - top - pad - 1.5 * unit(artRes)};
}

}  // namespace assets::layout

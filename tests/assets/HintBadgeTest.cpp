// The "Not hiding" badge stands where the hint menu writes a hint, in the white box of its row:
// it must lie inside that box as the menu picture draws it, in every set.
#include <gtest/gtest.h>

#include "core/globals/ArtGlobals.h"
#include "core/globals/MiscGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "tests/assets/ExpectedAssets.h"

namespace assettest {
namespace {

using globals::ArtGlobals;
using globals::menuGlobals::HintMenuGlobals;

// The white of the boxes the game writes in.
constexpr Pixels::Rgba kPaper{0xFF, 0xFB, 0xF4, 255};

bool paper(const Pixels& px, int x, int y) {
    return x >= 0 && y >= 0 && x < px.width && y < px.height && difference(px.at(x, y), kPaper) <= 12;
}

// The run of white through (x, y) along one direction: the first and one past the last pixel.
std::pair<int, int> whiteRun(const Pixels& px, int x, int y, int dx, int dy) {
    int back = 0, ahead = 0;
    while (paper(px, x - (back + 1) * dx, y - (back + 1) * dy)) ++back;
    while (paper(px, x + (ahead + 1) * dx, y + (ahead + 1) * dy)) ++ahead;
    const int at = dx ? x : y;
    return {at - back, at + ahead + 1};
}

TEST(HintBadge, LiesInsideTheWhiteBoxOfEveryHintRowInEverySet) {
    for (int r = 0; r < kArtResolutions; ++r) {
        const std::string menuFile = ArtGlobals::menuFileNames.at(globals::MiscGlobals::hintMenu);
        const Pixels menu = loadPixels(ArtGlobals::pictureId(r, ArtGlobals::menusDirectory, menuFile));
        const Pixels badge =
            loadPixels(ArtGlobals::pictureId(r, ArtGlobals::buttonsDirectory, HintMenuGlobals::notHidingFile));
        ASSERT_GT(menu.width, 0) << "set " << r;
        ASSERT_GT(badge.width, 0) << "set " << r;
        const auto& texts = HintMenuGlobals::hintMenuRoomTextSpots(r);
        const double column = HintMenuGlobals::hintMenuHintSpotWidth.at(r);
        for (int row = 0; row < HintMenuGlobals::numberOfHintBoxes; ++row) {
            SCOPED_TRACE("set " + std::to_string(r) + " row " + std::to_string(row));
            // Where the game puts the badge: centred in the hint column, at the hint's top.
            const auto& text = texts.at(row + 1);
            const double left = text.x + (column - badge.width) / 2, top = text.y;
            const double right = left + badge.width, bottom = top + badge.height;
            const int cx = static_cast<int>(left + badge.width / 2.0);
            const int cy = static_cast<int>(top + badge.height / 2.0);
            ASSERT_TRUE(paper(menu, cx, cy)) << "the badge's middle is not on a white box";
            for (int x : {static_cast<int>(left), cx, static_cast<int>(right) - 1}) {
                const auto [boxTop, boxBottom] = whiteRun(menu, x, cy, 0, 1);
                EXPECT_GE(top, boxTop) << "at x " << x;
                EXPECT_LE(bottom, boxBottom) << "at x " << x;
            }
            const auto [boxLeft, boxRight] = whiteRun(menu, cx, cy, 1, 0);
            EXPECT_GE(left, boxLeft);
            EXPECT_LE(right, boxRight);
        }
    }
}

}  // namespace
}  // namespace assettest

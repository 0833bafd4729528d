/*
 * Checks, for each of the three art sets, that a sample of hit areas the game places falls on
 * something drawn rather than on plain background. Each Probe names a picture, a function giving
 * the area's rectangle for a set, and the side where plain background lies. The test compares the
 * mean colour of the area's middle with a thin strip beside it on that side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "core/globals/ArtGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "rooms/globals/RoomGlobals.h"
#include "tests/assets/ExpectedAssets.h"

namespace assettest {
namespace {

using globals::ArtGlobals;
using globals::RoomGlobals;
using namespace globals::menuGlobals;

// Which neighbour of the rectangle the background strip is taken from.
enum class Side { Left, Right, Above, Below };

// A place the game puts a hit area, in the picture that must show something there, and the
// side on which the picture's plain background lies next to it.
struct Probe {
    std::string name;
    std::string folder;
    std::string file;
    std::function<platform::Rectangle(int)> place;
    Side plainSide;
};

// Looks the hiding spot up by name; its rectangle sits at the same index in the position list for
// set r.
platform::Rectangle spotOf(int room, const std::string& name, int r) {
    const auto& names = RoomGlobals::hiddingSpotNames(room);
    const auto it = std::find(names.begin(), names.end(), name);
    return RoomGlobals::hiddingSpotPositions(room, r).at(std::size_t(it - names.begin()));
}

const std::vector<Probe>& probes() {
    static const std::vector<Probe> list = {
        {"basement filing cabinet", "rooms/", "Basement",
         [](int r) { return spotOf(RoomGlobals::Basement, "Filing Cabinet", r); }, Side::Above},
        {"kitchen fridge", "rooms/", "Kitchen", [](int r) { return spotOf(RoomGlobals::Kitchen, "Fridge", r); },
         Side::Above},
        {"living room fish tank", "rooms/", "Living", [](int r) { return spotOf(RoomGlobals::Living, "Fish Tank", r); },
         Side::Above},
        {"den bookcase", "rooms/", "Den", [](int r) { return spotOf(RoomGlobals::Den, "Bookcase", r); }, Side::Above},
        {"bathtub", "rooms/", "Bath", [](int r) { return spotOf(RoomGlobals::Bathroom, "Bathtub", r); }, Side::Above},
        {"hallway door to the kitchen", "rooms/", "MainHall",
         [](int r) { return RoomGlobals::doorPositions(RoomGlobals::MainHallay, r).at(1); }, Side::Left},
        {"room hint button", "rooms/", "Dining", [](int r) { return RoomGlobals::hintMenuButtonLocationList.at(r); },
         Side::Below},
        {"main menu Start", "menus/", "MainMenu", [](int r) { return MainMenuGlobals::mainMenuButtonSpots(r).at(0); },
         Side::Left},
        {"start menu first cat check", "menus/", "PlayMenu",
         [](int r) { return StartMenuGlobals::startMenuButtonSpots(r).at(0); }, Side::Left},
        {"start menu Play", "menus/", "PlayMenu", [](int r) { return StartMenuGlobals::startMenuButtonSpots(r).at(9); },
         Side::Right},
        {"options sound switch", "menus/", "OptionsMenu",
         [](int r) { return OptionsMenuGlobals::optionsMenuButtonSpots(r).at(0); }, Side::Above},
        {"hint menu first hint", "menus/", "HintMenu",
         [](int r) { return HintMenuGlobals::hintMenuButtonSpots(r).at(0); }, Side::Left},
        {"game over Play Again", "menus/", "GameOverMenu",
         [](int r) { return GameOverGlobals::gameOverMenuButtonSpots(r).at(1); }, Side::Below},
        {"quit box Yes", "menus/", "QuitMenu",
         [](int r) {
             // Inside the quit box's own picture.
             const auto& box = QuitMenuGlobals::quitMenuPositionList.at(r);
             // Quit button spots are screen coordinates, but the quit picture holds only the box.
             // Subtracting the box's corner gives coordinates inside that picture.
             auto yes = QuitMenuGlobals::quitMenuButtonSpots(r).at(0);
             yes.x -= box.x;
             yes.y -= box.y;
             return yes;
         },
         Side::Left},
    };
    return list;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages red, green and blue over the pixels whose integer coordinates lie in [x0, x1) by [y0,
// y1), clipped to the picture. An area holding no pixels returns all zeros.
Mean meanOver(const Pixels& px, double x0, double y0, double x1, double y1) {
    Mean m;
    int n = 0;
    for (int y = std::max(0, int(y0)); y < std::min(px.height, int(y1)); ++y) {
        for (int x = std::max(0, int(x0)); x < std::min(px.width, int(x1)); ++x) {
            const auto c = px.at(x, y);
            m.r += c.r;
            m.g += c.g;
            m.b += c.b;
            ++n;
        }
    }
    if (n) {
        m.r /= n;
        m.g /= n;
        m.b /= n;
    }
    return m;
}

class assetLayout : public ::testing::TestWithParam<int> {
protected:
    // Loads each id at most once. gtest makes a fresh fixture for each test, so the cache lasts
    // only for one set's run.
    const Pixels& picture(const std::string& id) {
        auto it = cache.find(id);
        if (it == cache.end()) it = cache.emplace(id, loadPixels(id)).first;
        return it->second;
    }
    std::map<std::string, Pixels> cache;
};

TEST_P(assetLayout, eachProbedPlaceShowsSomethingOtherThanThePlainBackgroundBesideIt) {
    const int r = GetParam();
    // The set's design height scales the gap and the strip depth below.
    const double H = ArtGlobals::sizeHeightMinimum.at(r);
    for (const auto& p : probes()) {
        const Pixels& px = picture(ArtGlobals::pictureId(r, p.folder, p.file));
        ASSERT_GT(px.width, 0) << p.file;
        const auto rect = p.place(r);
        // The middle of the place, clipped to the picture.
        const double x0 = rect.x + rect.width * 0.2, x1 = rect.x + rect.width * 0.8;
        // Takes the middle 60 percent of the rectangle, after first clipping its bottom to the
        // picture. For y 100 and height 50 in a taller picture, this gives rows 110 to 140.
        const double y0 = rect.y + rect.height * 0.2,
                     y1 = std::min<double>(px.height, rect.y + rect.height) - rect.height * 0.2;
        const Mean inside = meanOver(px, x0, y0, x1, y1);
        // A strip just beside it, on its plain side.
        const double gap = H * 0.01, depth = H * 0.03;
        Mean outside;
        switch (p.plainSide) {
            case Side::Left:
                outside = meanOver(px, rect.x - gap - depth, y0, rect.x - gap, y1);
                break;
            case Side::Right:
                outside = meanOver(px, rect.right() + gap, y0, rect.right() + gap + depth, y1);
                break;
            case Side::Above:
                outside = meanOver(px, x0, rect.y - gap - depth, x1, rect.y - gap);
                break;
            case Side::Below:
                outside = meanOver(px, x0, rect.bottom() + gap, x1, rect.bottom() + gap + depth);
                break;
        }
        // Sums the three channel differences between the two means; the test needs more than 30.
        const double diff =
            std::abs(inside.r - outside.r) + std::abs(inside.g - outside.g) + std::abs(inside.b - outside.b);
        EXPECT_GT(diff, 30.0) << p.name << " at set " << r;
    }
}

// Runs once per art set, using the same three values as kArtResolutions.
INSTANTIATE_TEST_SUITE_P(everySet, assetLayout, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace assettest

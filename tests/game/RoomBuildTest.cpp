// The room builder: every room's hit areas at the three art resolutions (and scaled screens),
// named and wired as the tables say, stacked so that later ones take the mouse where they
// overlap, and left alone by a resize.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/ArtManager.h"
#include "platform/input/InputRouter.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/RoomTestSupport.h"

namespace {

using globals::RoomGlobals;
using managers::ArtManager;
using managers::RoomManager;
using testing_game::GameHarness;

// One screen size together with what the art layer must choose for it: the art resolution index,
// plus the scale and offsets that map a table rectangle to the screen as design*scale+offset.
struct Screen {
    int width;
    int height;
    // Expected getDisplaySizeDef: 0 for 700x500 and 800x600, 1 for 1280x720 and 1600x900, and 2
    // for both 1920-wide screens.
    int artRes;
    double scale;
    double offsetX;
    double offsetY;
};

std::string screenName(const ::testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class RoomHitAreas : public ::testing::TestWithParam<Screen> {};

// Independent of the tables: what the house holds, room by room.
const std::vector<int> buttonCounts = {8, 3, 5, 5, 7, 5, 3, 5, 5, 6, 6};
// Indexed by room number, 0 to 10. Each button count includes Hint/Pause and Help, so the
// Basement's 8 is those two plus its six spots, and the Main Hallway's 6 are its four doors and
// two stairs.
const std::vector<int> doorCounts = {1, 6, 1, 1, 1, 1, 5, 1, 1, 1, 1};

// For 800x600, with scale 8/7 and offsetY (600-500*8/7)/2 of about 14.29, a table rectangle at y
// 100 must land at about 128.57.
void expectHitArea(const platform::Sprite* area, const std::string& name, const platform::Rectangle& design,
                   const Screen& s) {
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->name(), name);
    // Exactly one fill is required before front() is read; all placement lives in that rectangle,
    // since the sprite itself must stay at 0,0.
    ASSERT_EQ(area->graphics().fills().size(), 1u) << name;
    const auto& fill = area->graphics().fills().front();
    EXPECT_NEAR(fill.rect.x, design.x * s.scale + s.offsetX, 1e-9) << name;
    EXPECT_NEAR(fill.rect.y, design.y * s.scale + s.offsetY, 1e-9) << name;
    EXPECT_NEAR(fill.rect.width, design.width * s.scale, 1e-9) << name;
    EXPECT_NEAR(fill.rect.height, design.height * s.scale, 1e-9) << name;
    EXPECT_EQ(fill.color, 0x0000FFu) << name;
    // The area is invisible, yet it must still answer the pointer with a hand cursor and all three
    // mouse listeners.
    EXPECT_EQ(area->alpha(), 0.0) << name;
    EXPECT_TRUE(area->buttonMode()) << name;
    EXPECT_TRUE(area->useHandCursor()) << name;
    EXPECT_EQ(area->x(), 0.0) << name;
    EXPECT_EQ(area->y(), 0.0) << name;
    for (const char* type :
         {platform::MouseEvent::ROLL_OVER, platform::MouseEvent::ROLL_OUT, platform::MouseEvent::CLICK}) {
        EXPECT_TRUE(area->hasEventListener(type)) << name << " " << type;
    }
    // Built, not shown: a room's hit areas come on screen when the room does.
    EXPECT_EQ(area->parent(), nullptr) << name;
}

TEST_P(RoomHitAreas, EveryHitAreaSitsAtItsScaledTableRectangleWithItsName) {
    const Screen s = GetParam();
    GameHarness game(s.width, s.height);
    ASSERT_EQ(ArtManager::getDisplaySizeDef(), s.artRes);

    ASSERT_EQ(RoomManager::_roomList.size(), 11u);
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        SCOPED_TRACE("room " + std::to_string(r));
        const objects::Room* room = RoomManager::getRoom(r);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->getIndex(), r);
        // Both lists are optionals, and they must be filled for every room before they are
        // dereferenced.
        ASSERT_TRUE(room->getObstacleList().has_value());
        ASSERT_TRUE(room->getDoorList().has_value());
        const auto& buttons = *room->getObstacleList();
        const auto& doors = *room->getDoorList();
        ASSERT_EQ(static_cast<int>(buttons.size()), buttonCounts[r]);
        ASSERT_EQ(static_cast<int>(doors.size()), doorCounts[r]);
        // The names table also starts with these two, since it is compared with the obstacle list
        // index by index below.
        EXPECT_EQ(buttons[0]->name(), "Hint/Pause");
        EXPECT_EQ(buttons[1]->name(), "Help");

        // Rectangles are looked up by room and art resolution, then matched by index with the
        // built lists, so table order must equal build order.
        const auto& buttonRects = RoomGlobals::hiddingSpotPositions(r, s.artRes);
        for (std::size_t j = 0; j < buttons.size(); ++j) {
            expectHitArea(buttons[j].get(), RoomGlobals::hiddingSpotNames(r)[j], buttonRects[j], s);
        }
        const auto& doorRects = RoomGlobals::doorPositions(r, s.artRes);
        for (std::size_t j = 0; j < doors.size(); ++j) {
            expectHitArea(doors[j].get(), RoomGlobals::doorNames(r)[j], doorRects[j], s);
        }
    }
}

// 1600x900 uses the 1280 art scaled by 1600/1280 = 1.25, while 1920x1200 keeps the 1920 art at
// scale 1, centred with offsetY (1200-1080)/2 = 60.
INSTANTIATE_TEST_SUITE_P(Screens, RoomHitAreas,
                         ::testing::Values(Screen{700, 500, 0, 1, 0, 0},
                                           // Width-bound: scaled 8/7 and centred vertically.
                                           Screen{800, 600, 0, 800.0 / 700, 0, (600 - 500 * (800.0 / 700)) / 2},
                                           Screen{1280, 720, 1, 1, 0, 0}, Screen{1600, 900, 1, 1.25, 0, 0},
                                           Screen{1920, 1080, 2, 1, 0, 0}, Screen{1920, 1200, 2, 1, 0, 60}),
                         screenName);

// ---- Overlaps: the hit area added later takes the mouse ------------------------------------------

struct Overlap {
    int width;
    int height;
    int room;
    // designX and designY are in the chosen art's own table coordinates and are mapped to the
    // screen below with the live scale and offset.
    double designX;
    double designY;
    std::string winner;
    std::string under;  // the hit area that also covers the point ("" when none)
};

class RoomOverlaps : public ::testing::TestWithParam<Overlap> {};

TEST_P(RoomOverlaps, TheHitTestFindsTheLaterHitArea) {
    const Overlap o = GetParam();
    GameHarness game(o.width, o.height);
    RoomManager::setCurrentRoom(o.room);
    const double s = ArtManager::getDisplayScale();
    const platform::Point off = ArtManager::getDrawOffset();
    const double x = o.designX * s + off.x;
    const double y = o.designY * s + off.y;

    // When a second area is named, the point is first proven to lie inside its fill, so the winner
    // below is decided by stacking order alone.
    if (!o.under.empty()) {
        // The point really lies in both, so the order alone decides.
        auto under = std::dynamic_pointer_cast<platform::Sprite>(Main::Instance->getChildByName(o.under));
        ASSERT_NE(under, nullptr);
        ASSERT_TRUE(under->graphics().hitTest(x, y));
    }
    auto target = game.rt.runtime.input().hitTarget(x, y);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), o.winner);
}

// The 1280x720 Boys case repeats the 700x500 one in the larger art's coordinates; the Basement
// point at 50,400 has no second area, so the Dryer must win where the Suitcase does not reach.
INSTANTIATE_TEST_SUITE_P(
    Tables, RoomOverlaps,
    ::testing::Values(
        Overlap{700, 500, RoomGlobals::UpstairsHallway, 240, 255, "UpstairsDownStairsDoor", "Clothes Basket"},
        Overlap{800, 600, RoomGlobals::UpstairsHallway, 240, 255, "UpstairsDownStairsDoor", "Clothes Basket"},
        Overlap{1280, 720, RoomGlobals::MainHallay, 129, 500, "HallwayKitchenDoor", "Plant"},
        Overlap{700, 500, RoomGlobals::Boys, 561, 300, "Dresser", "Toy Chest"},
        Overlap{1280, 720, RoomGlobals::Boys, 1028, 450, "Dresser", "Toy Chest"},
        Overlap{700, 500, RoomGlobals::Basement, 137, 400, "Suitcase", "Dryer"},
        Overlap{700, 500, RoomGlobals::Basement, 50, 400, "Dryer", ""},
        // At High the same spots lie apart.
        Overlap{1920, 1080, RoomGlobals::UpstairsHallway, 600, 560, "Clothes Basket", ""}),
    [](const auto& paramInfo) {
        // Names come out as Room<index>At<width>x<height> followed by the winner's name passed
        // through menutest::testName.
        return "Room" + std::to_string(paramInfo.param.room) + "At" + std::to_string(paramInfo.param.width) + "x" +
               std::to_string(paramInfo.param.height) + menutest::testName(paramInfo.param.winner);
    });

TEST(RoomGuessesText, LiesOverADoorWithoutTakingTheMouseFromIt) {
    GameHarness game(700, 500);
    managers::GameManager::getInstance().playGame();
    RoomManager::setCurrentRoom(RoomGlobals::Basement);
    const auto text = RoomManager::getNumberOfGuesesLeftBox();
    // The text is asserted to be the topmost child, so if it took part in hit tests it would win
    // any point it covers.
    ASSERT_EQ(Main::Instance->getChildAt(Main::Instance->numChildren() - 1), text);
    // The text's box (149, 14, 100 x 100) covers the top of the stairs' hit area.
    const platform::Point p{240, 110};
    // With the box starting at 149,14 and 100 wide and high, the point 240,110 lies inside it, so
    // the door winning below is not trivial.
    ASSERT_GE(p.x, text->x());
    ASSERT_LT(p.x, text->x() + text->width());
    ASSERT_GE(p.y, text->y());
    ASSERT_LT(p.y, text->y() + text->height());

    auto target = game.rt.runtime.input().hitTarget(p.x, p.y);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), "BasementDoor");
}

// ---- Built once --------------------------------------------------------------------------------------

TEST(RoomHitAreasAfterResize, KeepTheirBuildTimeRectanglesAndTheGuessesTextItsPlace) {
    // The rooms are built at 1920x1080 with art resolution 2, then the screen is resized to
    // 1280x720, where a fresh build would pick resolution 1.
    GameHarness game(1920, 1080);
    std::vector<platform::Rectangle> before;
    ASSERT_EQ(RoomManager::_roomList.size(), 11u);
    for (const auto& room : RoomManager::_roomList) {
        ASSERT_TRUE(room && room->getObstacleList() && room->getDoorList()) << "a room without its hit areas";
        // Obstacles, then doors, room by room: the same order the loop after the resize walks.
        for (const auto& area : *room->getObstacleList()) before.push_back(area->graphics().fills().front().rect);
        for (const auto& area : *room->getDoorList()) before.push_back(area->graphics().fills().front().rect);
    }
    const auto text = RoomManager::getNumberOfGuesesLeftBox();
    ASSERT_NE(text, nullptr) << "the guesses-left text is missing";
    const double x = text->x(), y = text->y(), scale = text->scaleX();

    game.rt.resize(1280, 720);
    game.rt.advance(16);

    std::size_t i = 0;
    for (const auto& room : RoomManager::_roomList) {
        for (const auto& list : {*room->getObstacleList(), *room->getDoorList()}) {
            for (const auto& area : list) {
                const auto& now = area->graphics().fills().front().rect;
                // Keeps before[i] in range if the resize left more areas than there were before.
                ASSERT_LT(i, before.size());
                EXPECT_EQ(now.x, before[i].x);
                EXPECT_EQ(now.y, before[i].y);
                EXPECT_EQ(now.width, before[i].width);
                EXPECT_EQ(now.height, before[i].height);
                ++i;
            }
        }
    }
    // Equal counts mean the resize added or removed no hit area.
    EXPECT_EQ(i, before.size());
    EXPECT_EQ(text->x(), x);
    EXPECT_EQ(text->y(), y);
    EXPECT_EQ(text->scaleX(), scale);
}

}  // namespace

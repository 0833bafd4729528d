// The room mouse handlers: each room's names lead to its own spots and passages (doors and
// stairs call different changes), a searched spot only sounds, "Hint/Pause" and "Help" open
// their menus and highlight on hover, and anything else is ignored.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "platform/input/InputRouter.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/BasementMouseHelpers.h"
#include "rooms/helpers/roomHelpers/BathRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/BoysRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/DenMouseHelpers.h"
#include "rooms/helpers/roomHelpers/DiningRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/GirlsRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/KitchenMouseHelpers.h"
#include "rooms/helpers/roomHelpers/LivingRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/MainHallwayMouseHelpers.h"
#include "rooms/helpers/roomHelpers/MasterBedroomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/RoomMouseHelperCommon.h"
#include "rooms/helpers/roomHelpers/UpstairsHallwayMouseHelpers.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/RoomTestSupport.h"

namespace {

using namespace helpers::roomHelpers;
using globals::MiscGlobals;
using globals::RoomGlobals;
using globals::SoundGlobals;
using managers::ArtManager;
using managers::GameManager;
using managers::MenuManager;
using managers::RoomManager;
using menutest::voiceCount;
using objects::Player;
using roomtest::Handler;
using testing_game::GameHarness;

// The click handler of each room, by room number.
const std::vector<Handler> pressedOf = {
    &BasementMouseHelpers::menuButtonPressed,        &MainHallwayMouseHelpers::menuButtonPressed,
    &KitchenMouseHelpers::menuButtonPressed,         &DiningRoomMouseHelpers::menuButtonPressed,
    &LivingRoomMouseHelpers::menuButtonPressed,      &DenMouseHelpers::menuButtonPressed,
    &UpstairsHallwayMouseHelpers::menuButtonPressed, &MasterBedroomMouseHelpers::menuButtonPressed,
    &BathRoomMouseHelpers::menuButtonPressed,        &BoysRoomMouseHelpers::menuButtonPressed,
    &GirlsRoomMouseHelpers::menuButtonPressed,
};

// ---- Hiding spots ---------------------------------------------------------------------------------------

struct Spot {
    int room;
    std::string name;
    // The house-wide spot index, which keeps counting across rooms rather than restarting in each
    // room.
    int spot;
};

// Written out, not derived from the tables: the spot each room's name stands for.
const std::vector<Spot> spots = {
    {0, "Dryer", 0},           {0, "Suitcase", 1},       {0, "Boxes", 2},
    {0, "Clothes Pile", 3},    {0, "Filing Cabinet", 4}, {0, "Under The Stairs", 5},
    {1, "Plant", 6},           {2, "Table", 7},          {2, "Stove", 8},
    {2, "Fridge", 9},          {3, "China Cabinet", 10}, {3, "Table", 11},
    {3, "Plant", 12},          {4, "Chair", 13},         {4, "Sofa", 14},
    {4, "Fish Tank", 15},      {4, "TV Stand", 16},      {4, "Plant", 17},
    {5, "Desk", 18},           {5, "Plant", 19},         {5, "Bookcase", 20},
    {6, "Clothes Basket", 21}, {7, "Bed", 22},           {7, "Vanity", 23},
    {7, "Dresser", 24},        {8, "Toilet", 25},        {8, "Sink", 26},
    {8, "Bathtub", 27},        {9, "Bed", 28},           {9, "Desk", 29},
    {9, "Toy Chest", 30},      {9, "Dresser", 31},       {10, "Bed", 32},
    {10, "Dresser", 33},       {10, "Hope Chest", 34},   {10, "Desk", 35},
};

// Handlers are called directly, without the stage. The expected list grows by one spot each step
// and is kept in ascending order, so roomtest::searchedSpots must report every spot searched so
// far exactly once, sorted.
TEST(RoomSpots, EachNameSearchesItsOwnRoomsSpotAndNoOther) {
    GameHarness game;
    roomtest::playWithNoCats();
    std::vector<int> searched;
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::to_string(s.room) + " " + s.name);
        const int guesses = Player::getNumberOfGuesses();
        // The handler is picked through pressedOf by the Spot's room, so a shared name such as
        // Table or Bed reaches a different room class each time.
        roomtest::press(pressedOf[s.room], s.name);
        searched.push_back(s.spot);
        std::sort(searched.begin(), searched.end());
        EXPECT_EQ(roomtest::searchedSpots(), searched);
        // Every first search of a spot costs one guess.
        EXPECT_EQ(Player::getNumberOfGuesses(), guesses - 1);
    }
}

// The same table through the stage: each room's built hit areas are wired to that room's own
// class, so "Bed" clicked in three rooms searches three different spots.
class RoomSpotsOnScreen : public ::testing::TestWithParam<std::pair<int, int>> {};

// Here the click goes through the stage: the room is put on screen, the pointer is placed at the
// area's centre, and the real hit test and listeners decide the outcome.
TEST_P(RoomSpotsOnScreen, AClickOnEachBuiltSpotSearchesThatRoomsSpot) {
    GameHarness game(GetParam().first, GetParam().second);
    roomtest::playWithNoCats();
    std::vector<int> searched;
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::to_string(s.room) + " " + s.name);
        // The player's room and the current room are both set, so the hit areas built for s.room
        // are the ones on screen.
        Player::setRoom(s.room);
        RoomManager::setCurrentRoom(s.room);
        const auto area = game.hitArea(s.name);
        ASSERT_NE(area, nullptr);
        const platform::Point p = game.centreOf(s.name);
        // No later hit area covers a spot's centre at these sizes.
        ASSERT_EQ(game.rt.runtime.input().hitTarget(p.x, p.y), area);

        const int guesses = Player::getNumberOfGuesses();
        game.rt.click(p.x, p.y);
        searched.push_back(s.spot);
        std::sort(searched.begin(), searched.end());
        EXPECT_EQ(roomtest::searchedSpots(), searched);
        EXPECT_EQ(Player::getNumberOfGuesses(), guesses - 1);
        // A search never moves the player to another room.
        EXPECT_EQ(RoomManager::getCurrentRoom(), s.room);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomSpotsOnScreen,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{700, 500}),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.first) + "x" +
                                    std::to_string(paramInfo.param.second);
                         });

// Each first spot is the previous one plus the previous room's spot count from the table above;
// for example, 13 = 10 + the Dining Room's three, and 28 = 25 + the Bathroom's three.
TEST(RoomSpots, FirstSpotOfEachRoomFollowsTheSpotsOfTheRoomsBefore) {
    const std::vector<int> first = {0, 6, 7, 10, 13, 18, 21, 22, 25, 28, 32};
    for (int r = 0; r < 11; ++r) EXPECT_EQ(common::firstSpotOf(r), first[r]) << r;
}

// With ten guesses, the first Stove search leaves 9. The repeat must leave 9 and start exactly one
// effect, AlreadyCheckedEffect, while the Kitchen stays on screen.
TEST(RoomSpots, ASpotSearchedBeforeOnlyPlaysTheAlreadySearchedEffect) {
    GameHarness game;
    roomtest::playWithNoCats(10);
    // The door leads from the Main Hallway, where playWithNoCats leaves the player, into the
    // Kitchen, which holds the Stove.
    ASSERT_TRUE(game.click("HallwayKitchenDoor"));
    ASSERT_TRUE(game.click("Stove"));
    ASSERT_EQ(Player::getNumberOfGuesses(), 9);
    const auto before = voiceCount(game);

    ASSERT_TRUE(game.click("Stove"));
    EXPECT_EQ(Player::getNumberOfGuesses(), 9);
    EXPECT_EQ(menutest::effectsSince(game.rt, before), std::vector<int>{SoundGlobals::AlreadyCheckedEffect});
    EXPECT_EQ(game.bottomName(), "Kitchen");
}

TEST(RoomSpots, AFindThroughTheHitAreaOpensTheFoundMenuOverTheRoom) {
    GameHarness game;
    GameManager::getInstance().playGame();
    testing_game::hideCat(2, RoomGlobals::MainHallwayPlant);
    // Cat 2 goes behind the Main Hallway plant, and each of the other four gets its own spot
    // counted down from GirlsDesk.
    for (int cat : {0, 1, 3, 4}) testing_game::hideCat(cat, RoomGlobals::GirlsDesk - cat);

    ASSERT_TRUE(game.click("Plant"));
    EXPECT_TRUE(GameManager::getInstance().isCatFound(2));
    EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::foundMenu);
    // A search that finds a cat still costs one guess.
    EXPECT_EQ(Player::getNumberOfGuesses(), 19);
}

// ---- Doors and stairs -------------------------------------------------------------------------------------

struct Passage {
    int room;
    std::string name;
    int target;
    // Selects both the counter that must grow, stairs or doors, and the effect that must sound,
    // GoingUpStairsEffect or ChangeRoomsEffect.
    bool stairs;
};

// Every passage of every room; the Main Hallway's six entries are two stairs and four doors.
const std::vector<Passage> passages = {
    {0, "BasementDoor", 1, true},        {1, "HallwayBasementDoor", 0, true},   {1, "HallwayKitchenDoor", 2, false},
    {1, "HallwayDiningDoor", 3, false},  {1, "HallwayLivingDoor", 4, false},    {1, "HallwayDenDoor", 5, false},
    {1, "HallwayUpstairsDoor", 6, true}, {2, "KitchenHallwayDoor", 1, false},   {3, "DiningHallwayDoor", 1, false},
    {4, "LivingHallwayDoor", 1, false},  {5, "DenHallwayDoor", 1, false},       {6, "UpstairsDownStairsDoor", 1, true},
    {6, "UpstairsMasterDoor", 7, false}, {6, "UpstairsBathroomDoor", 8, false}, {6, "UpstairsBoysDoor", 9, false},
    {6, "UpstairsGirlsDoor", 10, false}, {7, "MasterDoor", 6, false},           {8, "BathroomDoor", 6, false},
    {9, "BoysDoor", 6, false},           {10, "GirlsDoor", 6, false},
};

TEST(RoomPassages, DoorsAndStairsLeadToTheirRoomByTheirOwnKindOfChange) {
    GameHarness game;
    roomtest::playWithNoCats();
    for (const Passage& p : passages) {
        SCOPED_TRACE(p.name);
        // Both the shown room and the player's room are reset each time, so every passage is
        // clicked from its own room no matter where the previous one led.
        RoomManager::setCurrentRoom(p.room);
        Player::setRoom(p.room);
        const int doors = Player::getNumberOfDoors();
        const int stairs = Player::getNumberOfStairs();
        const auto before = voiceCount(game);

        ASSERT_TRUE(game.click(p.name));
        EXPECT_EQ(Player::getRoom(), p.target);
        EXPECT_EQ(RoomManager::getCurrentRoom(), p.target);
        EXPECT_EQ(game.bottomName(), RoomGlobals::roomNames[p.target]);
        // Exactly one counter moves by one: a door adds to doors and stairs add to stairs, never
        // both.
        EXPECT_EQ(Player::getNumberOfDoors(), doors + (p.stairs ? 0 : 1));
        EXPECT_EQ(Player::getNumberOfStairs(), stairs + (p.stairs ? 1 : 0));
        EXPECT_EQ(menutest::effectsSince(game.rt, before),
                  std::vector<int>{p.stairs ? SoundGlobals::GoingUpStairsEffect : SoundGlobals::ChangeRoomsEffect});
    }
    // Walking through passages searches nothing.
    EXPECT_TRUE(roomtest::searchedSpots().empty());
}

// ---- Hint/Pause and Help ---------------------------------------------------------------------------------

struct MenuButton {
    std::string name;
    int menu;
    // The name of the bottom child on screen while that menu is shown.
    std::string picture;
};

class RoomMenuButtons : public ::testing::TestWithParam<MenuButton> {};

TEST_P(RoomMenuButtons, ReplaceTheRoomWithTheirMenu) {
    GameHarness game;
    roomtest::playWithNoCats();
    ASSERT_TRUE(game.click(GetParam().name));
    EXPECT_EQ(MenuManager::getCurrentMenu(), GetParam().menu);
    // Shown full, not laid over the dimmed room.
    EXPECT_EQ(game.bottomName(), GetParam().picture);
    // The Main Hallway's Plant area is gone, so the room's hit areas have left the screen.
    EXPECT_EQ(game.hitArea("Plant"), nullptr);
    // Opening either menu costs no guess; playWithNoCats leaves 1000 here.
    EXPECT_EQ(Player::getNumberOfGuesses(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RoomMenuButtons,
                         ::testing::Values(MenuButton{"Hint/Pause", MiscGlobals::hintMenu, "Hint Menu"},
                                           MenuButton{"Help", MiscGlobals::HelpMenu, "Help Menu"}),
                         [](const auto& paramInfo) { return menutest::testName(paramInfo.param.name); });

struct Hover {
    int width;
    int height;
    std::string name;
    double x;  // where the highlight picture lands on screen
    double y;
};

class RoomButtonHover : public ::testing::TestWithParam<Hover> {};

TEST_P(RoomButtonHover, ShowsTheButtonsPictureAtItsPlaceUntilThePointerLeaves) {
    const Hover h = GetParam();
    GameHarness game(h.width, h.height);
    roomtest::playWithNoCats();
    // Children are counted before the hover, so the highlight must be added exactly at this index,
    // on top of everything else.
    const int count = Main::Instance->numChildren();

    ASSERT_TRUE(game.hover(h.name));
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), h.name);
    ASSERT_EQ(Main::Instance->numChildren(), count + 1);
    const auto picture = Main::Instance->getChildAt(count);
    ASSERT_NE(picture, nullptr) << "no child at that place";
    EXPECT_EQ(picture->name(), h.name);
    EXPECT_DOUBLE_EQ(picture->x(), h.x);
    EXPECT_DOUBLE_EQ(picture->y(), h.y);

    // Moving to the bottom-left pixel, which no hit area covers at these sizes, rolls out of the
    // button and must remove the picture.
    game.rt.moveTo(1, h.height - 1);
    EXPECT_EQ(Main::Instance->numChildren(), count);
    EXPECT_EQ(menutest::screenIndex(picture), -1);
}

// The 1600x900 case places the 1280 art's position scaled by 1.25, giving 1471.25 and 13.75; the
// other sizes use their own art's positions unscaled.
INSTANTIATE_TEST_SUITE_P(Screens, RoomButtonHover,
                         ::testing::Values(Hover{1920, 1080, "Hint/Pause", 38, 23}, Hover{1920, 1080, "Help", 1771, 20},
                                           Hover{1280, 720, "Help", 1177, 11},
                                           Hover{1600, 900, "Help", 1177 * 1.25, 11 * 1.25},
                                           Hover{700, 500, "Hint/Pause", 8, 4}),
                         [](const auto& paramInfo) {
                             return menutest::testName(paramInfo.param.name) + std::to_string(paramInfo.param.width) +
                                    "x" + std::to_string(paramInfo.param.height);
                         });

// At 1280x720, the art resolution is 1 and the scale is 1, so entry 1 of each location list is
// already the screen position.
TEST(RoomHover, EveryRoomHighlightsItsHintAndHelpButtonsAndNothingElse) {
    GameHarness game(1280, 720);
    roomtest::playWithNoCats();
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        SCOPED_TRACE(RoomGlobals::roomNames[r]);
        Player::setRoom(r);
        RoomManager::setCurrentRoom(r);
        // A snapshot of the room's screen: each hover below must add only the highlight, and each
        // roll out must restore exactly this list.
        const auto shown = roomtest::screen();
        for (const auto& [name, place] : {std::pair{"Hint/Pause", RoomGlobals::hintMenuButtonLocationList[1]},
                                          std::pair{"Help", RoomGlobals::helpMenuButtonLocationList[1]}}) {
            ASSERT_TRUE(game.hover(name)) << name;
            ASSERT_EQ(roomtest::screen().size(), shown.size() + 1) << name;
            const auto picture = roomtest::screen().back();
            EXPECT_EQ(picture->name(), name);
            EXPECT_DOUBLE_EQ(picture->x(), place.x);
            EXPECT_DOUBLE_EQ(picture->y(), place.y);
            // Off every hit area: the picture goes and nothing else changed.
            game.rt.moveTo(640, 719);
            EXPECT_EQ(roomtest::screen(), shown) << name;
        }
        // The room's spots and passages show nothing on hover.
        const auto& names = RoomGlobals::hiddingSpotNames(r);
        // The room's last spot and first passage are hovered in turn, and neither may add a
        // picture.
        ASSERT_TRUE(game.hover(names.back()));
        ASSERT_TRUE(game.hover(RoomGlobals::doorNames(r).front()));
        EXPECT_EQ(roomtest::screen(), shown);
        game.rt.moveTo(640, 719);
    }
}

TEST(RoomHover, DoorsStairsAndSpotsLeaveTheScreenAsItIsEvenWithAHighlightShowing) {
    GameHarness game;
    roomtest::playWithNoCats();
    ASSERT_TRUE(game.hover("Help"));
    const auto shown = roomtest::screen();
    // Hovering each spot or passage leaves Help, which must take its highlight away; the pointer
    // is then parked and Help is hovered again for the next name.
    for (const char* name : {"Plant", "HallwayDenDoor", "HallwayUpstairsDoor"}) {
        ASSERT_TRUE(game.hover(name)) << name;
        game.rt.moveTo(960, 1079);
        // Leaving "Help" took its highlight; nothing else came or went.
        auto expected = shown;
        // The highlight was the top child in the snapshot, so dropping the last entry gives the
        // screen without it.
        expected.erase(expected.end() - 1);
        EXPECT_EQ(roomtest::screen(), expected) << name;
        ASSERT_TRUE(game.hover("Help"));
    }
}

TEST(RoomHover, ARollOutAfterItsHitAreaLeftTheScreenLeavesTheNewHighlight) {
    GameHarness game;
    roomtest::playWithNoCats();
    // Captured while the Main Hallway is shown, before the door click takes it off the screen.
    const auto oldHelp = game.hitArea("Help");
    ASSERT_NE(oldHelp, nullptr);
    ASSERT_TRUE(game.click("HallwayKitchenDoor"));
    ASSERT_TRUE(game.hover("Hint/Pause"));
    const auto highlight = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    ASSERT_NE(highlight, nullptr) << "the screen is empty";
    ASSERT_EQ(highlight->name(), "Hint/Pause");

    // The Main Hallway's "Help" hit area is no longer on screen.
    platform::MouseEvent late(platform::MouseEvent::ROLL_OUT, false, 0, 0);
    // Sent straight to the stale area, this roll out must neither remove the Kitchen's Hint/Pause
    // highlight nor change the selected button name.
    oldHelp->dispatchEvent(late);
    EXPECT_GE(menutest::screenIndex(highlight), 0);
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Hint/Pause");
}

// ---- Names a room does not know -------------------------------------------------------------------------

TEST(RoomNames, ANameOutsideTheRoomsTableIsIgnoredByAllThreeHandlers) {
    GameHarness game;
    roomtest::playWithNoCats();
    const auto before = roomtest::screen();
    const auto voices = voiceCount(game);
    // Each Boys' Room handler is paired by index with its event type in types.
    const std::vector<Handler> all = {&BoysRoomMouseHelpers::menuButtonRollOver,
                                      &BoysRoomMouseHelpers::menuButtonRollOut,
                                      &BoysRoomMouseHelpers::menuButtonPressed};
    const std::vector<const char*> types = {platform::MouseEvent::ROLL_OVER, platform::MouseEvent::ROLL_OUT,
                                            platform::MouseEvent::CLICK};
    // "Vanity" is the Master Bedroom's; "Infinite" names a picture, not a button; "BasementDoor"
    // is another room's door; and a hit area without a name.
    for (const char* name : {"Vanity", "Infinite", "BasementDoor", "", "bed", "Bed "}) {
        // The lowercase and trailing-space variants of Bed, a real Boys' Room spot, show that
        // names must match exactly.
        for (std::size_t h = 0; h < all.size(); ++h) roomtest::send(all[h], types[h], name);
    }
    EXPECT_EQ(roomtest::screen(), before);
    EXPECT_TRUE(roomtest::searchedSpots().empty());
    // The Boys' Room handlers were called while the player is in the Main Hallway, and none of the
    // names may move the player, search, sound or change the game state.
    EXPECT_EQ(Player::getRoom(), RoomGlobals::MainHallay);
    EXPECT_EQ(voiceCount(game), voices);
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::playState);
}

TEST(RoomNames, AnEventWhoseTargetIsNoSpriteIsIgnored) {
    GameHarness game;
    roomtest::playWithNoCats();
    const auto before = roomtest::screen();
    // A bare EventDispatcher is not a Sprite, so each handler gets an event whose target is no
    // Sprite and must leave the screen as it was.
    platform::EventDispatcher plain;
    plain.addEventListener(platform::MouseEvent::CLICK, &MainHallwayMouseHelpers::menuButtonPressed);
    plain.addEventListener(platform::MouseEvent::ROLL_OVER, &MainHallwayMouseHelpers::menuButtonRollOver);
    plain.addEventListener(platform::MouseEvent::ROLL_OUT, &MainHallwayMouseHelpers::menuButtonRollOut);
    for (const char* type :
         {platform::MouseEvent::CLICK, platform::MouseEvent::ROLL_OVER, platform::MouseEvent::ROLL_OUT}) {
        platform::MouseEvent event(type, false, 0, 0);
        plain.dispatchEvent(event);
    }
    EXPECT_EQ(roomtest::screen(), before);
}

}  // namespace

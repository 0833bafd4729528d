// Rooms and the room manager: the single instance, the eleven rooms, what a room puts on
// screen and in which order, and the guesses-left text (look, place, stacking, the count).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "platform/Error.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"
#include "rooms/objects/Room.h"
#include "tests/game/RoomTestSupport.h"

namespace {

using globals::RoomGlobals;
using managers::GameManager;
using managers::RoomManager;
using objects::Room;
using testing_game::GameHarness;

// Room's constructor looks its name up by index. Both ends of the 0..10 table are checked, and so
// is one step past each end, where the name is empty. A fresh room has no obstacle or door list at
// all (empty optionals), which is not the same as having empty lists.
TEST(RoomObject, TakesItsNameFromTheRoomTableAndNoneOutsideIt) {
    EXPECT_EQ(Room(0).getName(), "Basement");
    EXPECT_EQ(Room(10).getName(), "Girls Room");
    EXPECT_EQ(Room(11).getName(), "");
    EXPECT_EQ(Room(-1).getName(), "");
    EXPECT_FALSE(Room(4).getObstacleList().has_value());
    EXPECT_FALSE(Room(4).getDoorList().has_value());
}

// setUpButtons takes each list as an optional. Nullopt leaves the stored list as it was, while a
// list that is present, even an empty one, replaces it. Trace: one button and two doors are
// stored. Then (nullopt, {}) keeps the button and clears the doors. Then ({}, nullopt) clears the
// buttons and keeps the doors, which are already empty.
TEST(RoomObject, AnAbsentListKeepsTheStoredOne) {
    Room room(2);
    const Room::HitAreaList buttons = {std::make_shared<platform::Sprite>()};
    const Room::HitAreaList doors = {std::make_shared<platform::Sprite>(), std::make_shared<platform::Sprite>()};
    room.setUpButtons(buttons, doors);
    room.setUpButtons(std::nullopt, Room::HitAreaList{});
    EXPECT_EQ(*room.getObstacleList(), buttons);
    EXPECT_TRUE(room.getDoorList()->empty());
    room.setUpButtons(Room::HitAreaList{}, std::nullopt);
    EXPECT_TRUE(room.getObstacleList()->empty());
    EXPECT_TRUE(room.getDoorList()->empty());
}

// Building the harness sets up the manager. Slot r of the static _roomList holds room r, named by
// roomNames[r], and _listCount agrees with the size. getRoom answers nullptr on both sides of
// 0..10.
TEST(RoomManagerSetUp, MakesElevenRoomsInRoomOrder) {
    GameHarness game;
    ASSERT_EQ(RoomManager::_roomList.size(), 11u);
    EXPECT_EQ(RoomManager::_listCount, 11);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(RoomManager::_roomList[r]->getIndex(), r);
        EXPECT_EQ(RoomManager::_roomList[r]->getName(), RoomGlobals::roomNames[r]);
    }
    EXPECT_EQ(RoomManager::getRoom(11), nullptr);
    EXPECT_EQ(RoomManager::getRoom(-1), nullptr);
}

// ---- On screen ----------------------------------------------------------------------------------------

TEST(RoomOnScreen, PictureThenButtonsThenDoorsThenTheGuessesTextOnTop) {
    // The expected stack, bottom first, is the art manager's room picture, then the obstacle hit
    // areas in list order, then the doors, and last the guesses-left text. This puts the text
    // above every clickable area.
    GameHarness game;
    RoomManager::setCurrentRoom(RoomGlobals::UpstairsHallway);
    EXPECT_EQ(RoomManager::getCurrentRoom(), RoomGlobals::UpstairsHallway);

    const Room* room = RoomManager::getRoom(RoomGlobals::UpstairsHallway);
    ASSERT_NE(room, nullptr) << "the Upstairs Hallway is missing";
    // Both checks stop the test before the optionals are dereferenced to build the expected list.
    ASSERT_TRUE(room->getObstacleList() && room->getDoorList()) << "the Upstairs Hallway has no hit areas";
    std::vector<std::shared_ptr<platform::DisplayObject>> expected = {managers::ArtManager::getInstance()._currentRoom};
    for (const auto& a : *room->getObstacleList()) expected.push_back(a);
    for (const auto& a : *room->getDoorList()) expected.push_back(a);
    expected.push_back(RoomManager::getNumberOfGuesesLeftBox());
    EXPECT_EQ(roomtest::screen(), expected);
    EXPECT_EQ(game.bottomName(), "Upstairs Hallway");
}

// Plant belongs to the Main Hallway and HallwayKitchenDoor leads out of it. Neither may survive
// the move, while the kitchen's own door back must be present.
TEST(RoomOnScreen, ChangingRoomsLeavesNothingOfTheRoomBefore) {
    GameHarness game;
    RoomManager::setCurrentRoom(RoomGlobals::MainHallay);
    RoomManager::setCurrentRoom(RoomGlobals::Kitchen);
    EXPECT_EQ(game.bottomName(), "Kitchen");
    EXPECT_EQ(game.hitArea("Plant"), nullptr);
    EXPECT_EQ(game.hitArea("HallwayKitchenDoor"), nullptr);
    EXPECT_NE(game.hitArea("KitchenHallwayDoor"), nullptr);
    // Picture, five buttons, one door, the text.
    EXPECT_EQ(Main::Instance->numChildren(), 8);
}

// This room is built directly and never given lists, so making it active puts only its picture on
// screen, with no hit areas and no guesses text. It still gives the bottom child the room's name.
TEST(RoomOnScreen, ARoomWithoutListsShowsOnlyItsPicture) {
    GameHarness game;
    Room bare(RoomGlobals::Den);
    bare.setActive();
    ASSERT_EQ(Main::Instance->numChildren(), 1);
    EXPECT_EQ(game.bottomName(), "Den");
}

// Room numbers 11 and -1 in setCurrentRoom, and 42 in setUpRoom, are ignored. The children stay
// the same objects in the same order, and the current room stays the Kitchen.
TEST(RoomOnScreen, ARoomNumberOutsideTheHouseChangesNothing) {
    GameHarness game;
    RoomManager::setCurrentRoom(RoomGlobals::Kitchen);
    const auto before = roomtest::screen();
    RoomManager::setCurrentRoom(11);
    RoomManager::setCurrentRoom(-1);
    RoomManager::setUpRoom(42, Room::HitAreaList{}, Room::HitAreaList{});
    EXPECT_EQ(roomtest::screen(), before);
    EXPECT_EQ(RoomManager::getCurrentRoom(), RoomGlobals::Kitchen);
}

// ---- The guesses-left text -------------------------------------------------------------------------------

struct TextPlace {
    // Screen size the harness opens with.
    int width;
    int height;
    // Expected RoomManager::_scale and text scale at that size.
    double scale;
    // Expected text position in screen pixels, already multiplied by the scale.
    double x;
    double y;
};

class GuessesTextPlace : public ::testing::TestWithParam<TextPlace> {};

// At every size, scaleX and scaleY both equal _scale, and the position is the table's corner for
// that size times the same scale.
TEST_P(GuessesTextPlace, StandsAtTheTablePlaceScaledAndOffsetWithTheDisplayScale) {
    const TextPlace p = GetParam();
    GameHarness game(p.width, p.height);
    const auto text = RoomManager::getNumberOfGuesesLeftBox();
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(RoomManager::_scale, p.scale);
    EXPECT_DOUBLE_EQ(text->scaleX(), p.scale);
    EXPECT_DOUBLE_EQ(text->scaleY(), p.scale);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftX(), p.x);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftY(), p.y);
    // Only the place's corner is used; the box keeps the field's own default size.
    EXPECT_DOUBLE_EQ(text->boxWidth(), platform::TextField::DEFAULT_WIDTH);
    EXPECT_DOUBLE_EQ(text->boxHeight(), platform::TextField::DEFAULT_HEIGHT);
}

// At scale 1, the sizes 700x500, 1280x720 and 1920x1080 each have their own corner: (149,14),
// (282,18) and (406,32). 1600x900 is 1280x720 times 1.25 in both directions, so it gets 282*1.25 =
// 352.5 and 18*1.25 = 22.5. 1920x1200 keeps x at 406 and puts y 60 lower than at 1920x1080, at 92.
INSTANTIATE_TEST_SUITE_P(Screens, GuessesTextPlace,
                         ::testing::Values(TextPlace{700, 500, 1, 149, 14}, TextPlace{1280, 720, 1, 282, 18},
                                           TextPlace{1600, 900, 1.25, 282 * 1.25, 18 * 1.25},
                                           TextPlace{1920, 1080, 1, 406, 32}, TextPlace{1920, 1200, 1, 406, 32 + 60}),
                         [](const auto& paramInfo) {
                             // Each case becomes a test name such as "1600x900".
                             return std::to_string(paramInfo.param.width) + "x" +
                                    std::to_string(paramInfo.param.height);
                         });

// Before a game the text is empty, has no parent, and takes no mouse input. playGame fills it with
// the opening count of 20.
TEST(GuessesText, IsBlueInTheDefaultFormatWithoutMouseAndEmptyUntilAGameStarts) {
    GameHarness game;
    const auto text = RoomManager::getNumberOfGuesesLeftBox();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(text->parent(), nullptr);
    EXPECT_FALSE(text->mouseEnabled());
    EXPECT_TRUE(text->embedFonts());

    GameManager::getInstance().playGame();
    EXPECT_EQ(text->text(), "20");
    EXPECT_EQ(text->textColor(), 0x0000FFu);
    // The format keeps the menu manager's shared font, size and bold, and overrides only the
    // color. That color matches textColor.
    const platform::TextFormat shown = text->effectiveFormat();
    const platform::TextFormat& shared = managers::MenuManager::getDefaultTextFormat();
    EXPECT_EQ(shown.font, shared.font);
    EXPECT_EQ(shown.size, shared.size);
    EXPECT_EQ(shown.bold, shared.bold);
    EXPECT_EQ(shown.color, std::optional<std::uint32_t>(0x0000FF));
}

// With no cats in play every search is a miss. Plant takes 7 down to 6, the door to the Den costs
// nothing, and Bookcase takes 6 down to 5. After both the search and the room change, the text is
// the last child again.
TEST(GuessesText, FollowsEveryGuessTakenAndStaysOnTopOfTheRoom) {
    GameHarness game;
    roomtest::playWithNoCats(7);
    ASSERT_TRUE(game.click("Plant"));
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "6");
    EXPECT_EQ(Main::Instance->getChildAt(Main::Instance->numChildren() - 1), RoomManager::getNumberOfGuesesLeftBox());

    ASSERT_TRUE(game.click("HallwayDenDoor"));
    ASSERT_TRUE(game.click("Bookcase"));
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "5");
    EXPECT_EQ(Main::Instance->getChildAt(Main::Instance->numChildren() - 1), RoomManager::getNumberOfGuesesLeftBox());
}

// At 1600x900 the scale is 1.25, yet the position reads back exactly as set, so setter and getters
// both work in screen pixels. resetNumberOfGusesText writes the player's count as it is, even a
// negative one.
TEST(GuessesText, TheAccessorsPassScreenPixelsThroughUnchanged) {
    GameHarness game(1600, 900);
    RoomManager::setNumberOfGuesesLeftPosition(10.5, 20.25);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftX(), 10.5);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftY(), 20.25);
    RoomManager::setNumberOfGuesesLeftText("abc");
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "abc");
    objects::Player::setNumberOfGuesses(-1);
    RoomManager::resetNumberOfGusesText();
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "-1");
}

// The text is already a child when the highlight goes on top. Adding it again moves it rather than
// inserting a second copy. The count grows only by the highlight, and the text ends at index
// count, the last slot.
TEST(GuessesText, AddingItAgainPutsItOnTopWithoutDoublingIt) {
    GameHarness game;
    RoomManager::setCurrentRoom(RoomGlobals::MainHallay);
    const int count = Main::Instance->numChildren();
    auto highlight = std::make_shared<platform::Sprite>();
    Main::Instance->addChild(highlight);
    RoomManager::addNumberOfGusesLeftToScreen();
    EXPECT_EQ(Main::Instance->numChildren(), count + 1);
    EXPECT_EQ(Main::Instance->getChildAt(count), RoomManager::getNumberOfGuesesLeftBox());
}

}  // namespace

// A whole game played through the stage with the synthetic mouse and keys, at the three art
// resolutions: Start, Play, the Main Hallway; doors and stairs through the house; a miss, a
// spot searched twice, the five finds with their "OK"; the hint and help menus and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/managers/GameManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/RoomTestSupport.h"

namespace {

using globals::MiscGlobals;
using globals::RoomGlobals;
using globals::SoundGlobals;
using managers::GameManager;
using managers::MenuManager;
using managers::RoomManager;
using objects::Player;
using testing_game::GameHarness;

struct Size {
    int width;
    int height;
};

class Playthrough : public ::testing::TestWithParam<Size> {
protected:
    Playthrough() : game(GetParam().width, GetParam().height) {}

    // Clicks and returns the effects the click started.
    std::vector<int> click(const std::string& name) {
        const auto from = menutest::voiceCount(game);
        EXPECT_TRUE(game.click(name)) << name << " is not on screen";
        return menutest::effectsSince(game.rt, from);
    }

    void walk(const std::string& passage, const std::string& room, int effect) {
        SCOPED_TRACE(passage);
        EXPECT_EQ(click(passage), std::vector<int>{effect});
        EXPECT_EQ(game.bottomName(), room);
        EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), std::to_string(Player::getNumberOfGuesses()));
    }

    void find(const std::string& spot, const std::string& cat, const std::string& room) {
        SCOPED_TRACE(spot);
        click(spot);
        EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::foundMenu);
        // Laid over the dimmed room, the cat's picture on it.
        EXPECT_TRUE(game.onScreen(cat));
        EXPECT_EQ(Main::Instance->getChildAt(Main::Instance->numChildren() - 1),
                  RoomManager::getNumberOfGuesesLeftBox());
        click("OK");
        if (GameManager::getNumberOfCatsFound() < GameManager::getNumberOfCatsInGame()) {
            EXPECT_EQ(game.bottomName(), room);
            EXPECT_EQ(GameManager::getGameState(), MiscGlobals::playState);
        }
    }

    GameHarness game;
};

TEST_P(Playthrough, StartPlayWalkTheHouseSearchAndFindEveryCat) {
    ASSERT_EQ(game.bottomName(), "Main Menu");
    ASSERT_TRUE(game.click("Start"));
    ASSERT_EQ(game.bottomName(), "Start Menu");
    const auto played = click("Play");
    EXPECT_NE(std::find(played.begin(), played.end(), SoundGlobals::ChangeRoomsEffect), played.end());
    ASSERT_EQ(game.bottomName(), "Main Hallway");
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "20");
    EXPECT_TRUE(game.onScreen("HallwayUpstairsDoor"));

    // Where the cats hide this time.
    const std::vector<int> hideAt = {RoomGlobals::KitchenStove, RoomGlobals::BasmentBoxes, RoomGlobals::GirlsHopeChest,
                                     RoomGlobals::UpstairsHallwayBasket, RoomGlobals::DenDesk};
    for (int c = 0; c < 5; ++c) testing_game::hideCat(c, hideAt[c]);

    walk("HallwayKitchenDoor", "Kitchen", SoundGlobals::ChangeRoomsEffect);
    EXPECT_EQ(click("Table"), std::vector<int>{SoundGlobals::NotFoundEffect});
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "19");
    EXPECT_EQ(click("Table"), std::vector<int>{SoundGlobals::AlreadyCheckedEffect});
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "19");
    find("Stove", "Patience", "Kitchen");
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "18");

    // The hint and help menus replace the room and lead back to it.
    ASSERT_TRUE(game.click("Hint/Pause"));
    EXPECT_EQ(game.bottomName(), "Hint Menu");
    ASSERT_TRUE(game.click("Back To Game"));
    EXPECT_EQ(game.bottomName(), "Kitchen");
    ASSERT_TRUE(game.click("Help"));
    EXPECT_EQ(game.bottomName(), "Help Menu");
    ASSERT_TRUE(game.click("Back"));
    EXPECT_EQ(game.bottomName(), "Kitchen");

    walk("KitchenHallwayDoor", "Main Hallway", SoundGlobals::ChangeRoomsEffect);
    walk("HallwayUpstairsDoor", "Upstairs Hallway", SoundGlobals::GoingUpStairsEffect);
    walk("UpstairsGirlsDoor", "Girls Room", SoundGlobals::ChangeRoomsEffect);
    find("Hope Chest", "Mouse", "Girls Room");
    walk("GirlsDoor", "Upstairs Hallway", SoundGlobals::ChangeRoomsEffect);
    find("Clothes Basket", "Morik", "Upstairs Hallway");
    walk("UpstairsDownStairsDoor", "Main Hallway", SoundGlobals::GoingUpStairsEffect);
    walk("HallwayBasementDoor", "Basement", SoundGlobals::GoingUpStairsEffect);
    find("Boxes", "Ginger", "Basement");
    walk("BasementDoor", "Main Hallway", SoundGlobals::GoingUpStairsEffect);
    walk("HallwayDenDoor", "Den", SoundGlobals::ChangeRoomsEffect);
    find("Desk", "Drizzit", "Den");

    // The last "OK" ended the game.
    EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::GameOverMenu);
    EXPECT_EQ(game.bottomName(), "Game Over Menu");
    EXPECT_EQ(Player::getNumberOfGuesses(), 14);
    EXPECT_EQ(Player::getNumberOfDoors(), 5);
    EXPECT_EQ(Player::getNumberOfStairs(), 4);
}

TEST_P(Playthrough, KeysInARoomOpenTheHintMenuAndGoBack) {
    ASSERT_TRUE(game.click("Start"));
    ASSERT_TRUE(game.click("Play"));
    for (int c = 0; c < 5; ++c) testing_game::hideCat(c, RoomGlobals::BasmentDryer + c);

    // A miss keeps the room on screen and the spot's hit area holds the focus.
    click("Plant");
    game.key(platform::Keyboard::SPACE);
    EXPECT_EQ(game.bottomName(), "Hint Menu");
    game.key(platform::Keyboard::ESCAPE);
    EXPECT_EQ(game.bottomName(), "Main Hallway");
    // The room came back new: nothing holds the focus, Space goes unheard.
    game.key(platform::Keyboard::SPACE);
    EXPECT_EQ(game.bottomName(), "Main Hallway");
    game.key(platform::Keyboard::ESCAPE);
    EXPECT_EQ(game.bottomName(), "Hint Menu");
    ASSERT_TRUE(game.click("Quit Game"));
    EXPECT_EQ(game.bottomName(), "Main Menu");
    game.key(platform::Keyboard::ESCAPE);
    EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::QuitMenu);
}

INSTANTIATE_TEST_SUITE_P(Screens, Playthrough, ::testing::Values(Size{1920, 1080}, Size{1280, 720}, Size{800, 600}),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width) + "x" +
                                    std::to_string(paramInfo.param.height);
                         });

}  // namespace

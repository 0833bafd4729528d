// Putting the game back to how a fresh process finds it, which the game tests do between tests.
#include <gtest/gtest.h>

#include "core/ApplicationMain.h"
#include "core/Main.h"
#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "core/helpers/MouseHelperRegistry.h"
#include "core/helpers/SingleInstance.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "platform/display/DisplayObject.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/GameHarness.h"

namespace {

using managers::ArtManager;
using managers::GameManager;
using managers::MenuManager;
using managers::RoomManager;
using managers::SoundManager;
using objects::Player;

TEST(ProcessState, AResetAfterAGameLeavesWhatAFreshProcessFinds) {
    testing_game::GameHarness game(1280, 720);
    GameManager::getInstance().playGame();
    ASSERT_TRUE(game.click("Hint/Pause"));
    platform::takeDisplayListChanged();
    const helpers::MouseHelperClass mainMenuHandlers = globals::MiscGlobals::menuMouseHelperList[0];
    ASSERT_NE(helpers::MouseHelperRegistry::find(mainMenuHandlers, "menuButtonPressed"), nullptr);

    // A song still being decoded when the game went away.
    SoundManager::_waitingSong = globals::SoundGlobals::ProwlSong;
    helpers::resetToProcessStart();

    EXPECT_EQ(Main::Instance, nullptr);
    EXPECT_EQ(ApplicationMain::application(), nullptr);
    EXPECT_EQ(ApplicationMain::preloader, nullptr);
    EXPECT_TRUE(ApplicationMain::config.windows.empty());
    EXPECT_EQ(helpers::MouseHelperRegistry::find(mainMenuHandlers, "menuButtonPressed"), nullptr);
    EXPECT_TRUE(platform::takeDisplayListChanged()) << "a fresh process has its first frame due";

    EXPECT_EQ(Player::_instance, nullptr);
    EXPECT_EQ(Player::_numberOfGuesses, 0);
    EXPECT_EQ(Player::_room, 0);
    EXPECT_EQ(GameManager::_instance, nullptr);
    EXPECT_EQ(GameManager::_player, nullptr);
    EXPECT_TRUE(GameManager::_catList.empty());
    EXPECT_TRUE(GameManager::_hidingSpotCheckedList.empty());
    EXPECT_FALSE(GameManager::_gameStarted);
    EXPECT_EQ(GameManager::_gameState, 0);
    EXPECT_EQ(GameManager::_dificulty, 0);
    EXPECT_EQ(GameManager::_numberOfCatsInGame, 0);
    EXPECT_EQ(ArtManager::_instance, nullptr);
    EXPECT_EQ(ArtManager::_displaySizeDef, 0);
    EXPECT_EQ(ArtManager::_displayScale, 0.0);
    EXPECT_TRUE(ArtManager::_enemyImageList.empty());
    EXPECT_TRUE(ArtManager::_menuButtonImageList.empty());
    EXPECT_EQ(ArtManager::_currentSelectedButton, nullptr);
    EXPECT_EQ(SoundManager::_instance, nullptr);
    EXPECT_TRUE(SoundManager::_soundEffectList.empty());
    EXPECT_TRUE(SoundManager::_loadingSongs.empty());
    EXPECT_EQ(SoundManager::_waitingSong, -1);
    EXPECT_FALSE(SoundManager::_musicEnabled);
    EXPECT_FALSE(SoundManager::_musicPlaying);
    EXPECT_EQ(SoundManager::_musicChannel, nullptr);
    EXPECT_EQ(RoomManager::_instance, nullptr);
    EXPECT_TRUE(RoomManager::_roomList.empty());
    EXPECT_EQ(RoomManager::_numberOfGuesesLeft, nullptr);
    EXPECT_EQ(MenuManager::_instance, nullptr);
    EXPECT_TRUE(MenuManager::MenuList.empty());
    EXPECT_EQ(MenuManager::_currentMenu, 0);
    EXPECT_FALSE(MenuManager::_defaultTextFormat.font.has_value());
}

// What the reset is for: the next game in the same process starts as the first did.
TEST(ProcessState, AGameStartedAfterAResetIsSetUpAgainFromTheStart) {
    {
        testing_game::GameHarness first;
        GameManager::getInstance().playGame();
        ASSERT_EQ(first.bottomName(), "Main Hallway");
    }
    testing_game::GameHarness second;
    EXPECT_EQ(second.bottomName(), "Main Menu");
    EXPECT_FALSE(GameManager::getGameStarted());
    ASSERT_TRUE(second.click("Start"));
    EXPECT_EQ(second.bottomName(), "Start Menu");
}

}  // namespace

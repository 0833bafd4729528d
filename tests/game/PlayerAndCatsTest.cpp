// The player's record, the cats, and the single-instance rule of the classes that have one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/initializers/InitalizeCats.h"
#include "core/managers/GameManager.h"
#include "core/objects/Enemy.h"
#include "core/objects/Player.h"
#include "platform/Error.h"
#include "rooms/globals/RoomGlobals.h"

namespace {

using managers::GameManager;
using objects::Enemy;
using objects::Player;

// The text a direct construction throws, or "" when it does not throw.
std::string constructionError(const std::function<void()>& construct) {
    try {
        construct();
    } catch (const platform::Error& e) {
        return e.message();
    }
    return "";
}

TEST(SingleInstance, GetInstanceAlwaysAnswersTheSameObjectAndLowersTheGuard) {
    EXPECT_EQ(&Player::getInstance(), &Player::getInstance());
    EXPECT_EQ(&GameManager::getInstance(), &GameManager::getInstance());
    EXPECT_FALSE(Player::_allowInstantiation);
    EXPECT_FALSE(GameManager::_allowInstantiation);
}

TEST(SingleInstance, DirectConstructionFailsWithTheClassNameAndKeepsTheInstance) {
    Player* player = &Player::getInstance();
    GameManager* game = &GameManager::getInstance();
    EXPECT_EQ(constructionError([] { Player p; }),
              "Error: Instantiation failed: Use Player.getInstance() instead of new.");
    EXPECT_EQ(constructionError([] { GameManager g; }),
              "Error: Instantiation failed: Use GameManager.getInstance() instead of new.");
    EXPECT_EQ(Player::_instance.get(), player);
    EXPECT_EQ(GameManager::_instance.get(), game);
}

TEST(PlayerRecord, SetUpStartsWithTwentyGuessesAndNothingWalked) {
    Player::setNumberOfDoors(4);
    Player::setNumberOfStairs(2);
    Player::setUp("Player", 0);
    EXPECT_EQ(Player::_name, "Player");
    EXPECT_EQ(Player::getRoom(), 0);
    EXPECT_EQ(Player::getNumberOfDoors(), 0);
    EXPECT_EQ(Player::getNumberOfStairs(), 0);
    EXPECT_EQ(Player::getNumberOfGuesses(), 20);
    EXPECT_EQ(Player::getNumberOfGuessesAsString(), "20");
}

TEST(PlayerRecord, GuessesAreWrittenInDecimalWithAMinusSignBelowZero) {
    for (auto [guesses, text] : {std::pair{0, "0"}, {-1, "-1"}, {7, "7"}, {-12, "-12"}}) {
        Player::setNumberOfGuesses(guesses);
        EXPECT_EQ(Player::getNumberOfGuessesAsString(), text);
    }
}

TEST(Cat, ANewCatPlaysIsNotFoundHasNoHintAndHidesNowhere) {
    Enemy cat("Mouse");
    EXPECT_EQ(cat.getName(), "Mouse");
    EXPECT_TRUE(cat.getActive());
    EXPECT_FALSE(cat.getFound());
    EXPECT_FALSE(cat.getWasHintGiven());
    EXPECT_EQ(cat.getHidingSpot(), 0);
    EXPECT_EQ(cat.getRoomName(), "");
    EXPECT_EQ(cat.getHint(), "");
    EXPECT_EQ(cat.getSpotDiscription(), "");
}

TEST(Cat, HidingSpotGivesTheRoomAsHintAndTheSpotsDescription) {
    const auto& descriptions = globals::RoomGlobals::hidingSpotDiscriptions;
    struct Case {
        int spot;
        const char* room;
    };
    for (Case c : {Case{0, "Basement"},
                   {5, "Basement"},
                   {6, "Main Hallway"},
                   {21, "Upstairs Hallway"},
                   {27, "Bathroom"},
                   {35, "Girls Room"}}) {
        Enemy cat("Ginger");
        cat.setHidingSpot(c.spot);
        EXPECT_EQ(cat.getHidingSpot(), c.spot);
        EXPECT_EQ(cat.getRoomName(), c.room) << c.spot;
        EXPECT_EQ(cat.getHint(), cat.getRoomName());
        EXPECT_EQ(cat.getSpotDiscription(), descriptions[c.spot]);
    }
}

TEST(Cat, ASpotOutsideTheHouseLeavesNoRoomAndNoDescription) {
    for (int spot : {36, 99}) {
        Enemy cat("Morik");
        cat.setHidingSpot(3);
        cat.setHidingSpot(spot);
        EXPECT_EQ(cat.getHidingSpot(), spot);
        EXPECT_EQ(cat.getRoomName(), "") << spot;
        EXPECT_EQ(cat.getSpotDiscription(), "") << spot;
    }
}

TEST(Cat, MovingToANewSpotKeepsItsFlags) {
    Enemy cat("Drizzit");
    cat.setActive(false);
    cat.setFound(true);
    cat.setWasHintGiven(true);
    cat.setHidingSpot(12);
    EXPECT_FALSE(cat.getActive());
    EXPECT_TRUE(cat.getFound());
    EXPECT_TRUE(cat.getWasHintGiven());
}

TEST(Cat, ABoolSetterGivenNoValueStoresFalse) {
    Enemy cat("Patience");
    cat.setFound(true);
    cat.setFound();
    cat.setActive();
    EXPECT_FALSE(cat.getFound());
    EXPECT_FALSE(cat.getActive());
}

TEST(InitalizeCatsTest, BuildsOneActiveCatPerNameInTheOrderOfTheNames) {
    GameManager::_numberOfCatsInGame = 5;
    initializers::InitalizeCats::initalizeCats();
    const char* expected[] = {"Patience", "Ginger", "Mouse", "Morik", "Drizzit"};
    ASSERT_EQ(GameManager::_catList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GameManager::_catList[i]->getName(), expected[i]);
        EXPECT_TRUE(GameManager::_catList[i]->getActive());
        EXPECT_FALSE(GameManager::_catList[i]->getFound());
    }
}

}  // namespace

// The life of a run: set-up, starting a game, its end, quitting it and going back to the room.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/globals/SoundGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "menus/menus/HintMenu.h"
#include "platform/events/Event.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/SoundTestSupport.h"

namespace {

using globals::SoundGlobals;
using helpers::HelperFunctions;
using managers::GameManager;
using managers::MenuManager;
using managers::RoomManager;
using managers::SoundManager;
using objects::Player;

// Fixture giving each test a fresh GameHarness, plus helpers that read the shared GameManager,
// MenuManager and Player state and the harness's fake mixer. The gm reference is bound after game
// is built, because members are initialised in the order they are declared.
class LifecycleTest : public ::testing::Test {
protected:
    // Looks up held effect and song buffers by index, so tests can match them against mixer voices
    // by pointer.
    const platform::AudioBuffer* effect(int index) const { return soundtest::heldEffect(index); }
    const platform::AudioBuffer* song(int index) const { return soundtest::heldSong(index); }
    platform::testing::FakeMixer::Voice lastVoice() const { return soundtest::lastVoice(game.rt.mixer); }
    // A buffer counts as sounding only while some voice plays it and that voice is neither stopped
    // nor finished. A voice that played it earlier and was then stopped gives false.
    bool sounding(const platform::AudioBuffer* buffer) const {
        for (const auto& v : game.rt.mixer.voices()) {
            if (v.buffer == buffer && !v.stopped && !v.finished) return true;
        }
        return false;
    }
    // Reads the first text box of menu 3 when it casts to HintMenu. A missing or different menu
    // yields a placeholder text, so a comparison fails readably rather than dereferencing null.
    std::string costText() const {
        auto hint = std::dynamic_pointer_cast<menus::HintMenu>(MenuManager::getMenu(3));
        return hint ? hint->getTextBoxList().at(0)->text() : "<no hint menu>";
    }
    // Gathers the five cats' hiding spots in cat order. A missing cat adds a test failure and
    // leaves -1 in its slot, so the array can still be compared.
    std::array<int, 5> spots() const {
        std::array<int, 5> out{};
        for (int i = 0; i < 5; ++i) {
            const objects::Enemy* cat = GameManager::cat(i);
            if (!cat) ADD_FAILURE() << "cat " << i << " is missing";
            out[static_cast<std::size_t>(i)] = cat ? cat->getHidingSpot() : -1;
        }
        return out;
    }
    // True when any entry of the shared searched-spot list is set. An empty list gives false.
    bool anySearched() const {
        for (bool searched : GameManager::_hidingSpotCheckedList) {
            if (searched) return true;
        }
        return false;
    }
    // Sends a Space key-down through the root, so it reaches any keyboard listener that playGame
    // registered there.
    void space() {
        platform::KeyboardEvent press(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::SPACE);
        Main::Instance->dispatchEvent(press);
    }

    testing_game::GameHarness game;
    GameManager& gm = GameManager::getInstance();
};

TEST_F(LifecycleTest, StartUpShowsTheMainMenuWithTheMainSongAndNoGame) {
    EXPECT_EQ(game.bottomName(), "Main Menu");
    EXPECT_TRUE(SoundManager::isMusicPlaying());
    EXPECT_TRUE(sounding(song(SoundGlobals::ProwlSong)));
    EXPECT_EQ(GameManager::getGameState(), 0);
    EXPECT_FALSE(GameManager::getGameStarted());
    EXPECT_EQ(GameManager::getDificulty(), 1);
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 5);
    EXPECT_EQ(GameManager::_catList.size(), 5u);
    // One searched flag per hiding spot, 36 in all, and none set before any game.
    EXPECT_EQ(GameManager::_hidingSpotCheckedList.size(), 36u);
    EXPECT_FALSE(anySearched());
    EXPECT_EQ(GameManager::_player, &Player::getInstance());
    EXPECT_EQ(Player::getNumberOfGuesses(), 20);
    EXPECT_EQ(Player::getRoom(), 0);
    // The menus of a game are built when it starts.
    for (int menu : {3, 4, 5}) {
        const auto built = MenuManager::getMenu(menu);
        ASSERT_NE(built, nullptr) << "menu " << menu;
        // The menu objects exist from start-up, but they have no button list until a game fills
        // them.
        EXPECT_FALSE(built->getButtonList().has_value()) << menu;
    }
    // No key listener exists before the first game; PlayGameTest shows that playGame adds it.
    EXPECT_FALSE(Main::Instance->hasEventListener(platform::KeyboardEvent::KEY_DOWN));
}

// One start set-up. catsLeftOut cats are taken out from index 4 downward, difficulty is set before
// playing, and guesses is the expected starting count. The cases give four guesses per playing cat
// whatever the difficulty: 5 cats give 20, 1 gives 4, 3 give 12.
struct StartCase {
    int catsLeftOut;
    int difficulty;
    int guesses;
};

// Lets gtest print a case readably, for example "3 cats, difficulty 2" for catsLeftOut 2.
void PrintTo(const StartCase& c, std::ostream* os) { *os << 5 - c.catsLeftOut << " cats, difficulty " << c.difficulty; }

class PlayGameTest : public LifecycleTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PlayGameTest, AGameStartsInTheMainHallwayWithFourGuessesPerPlayingCat) {
    const StartCase c = GetParam();
    // With catsLeftOut 2 this deactivates cats 4 and then 3, leaving cats 0 to 2 in play.
    for (int i = 0; i < c.catsLeftOut; ++i) GameManager::deactavateCat(4 - i);
    gm.setDifficulty(c.difficulty);
    gm.playGame();
    EXPECT_EQ(game.bottomName(), "Main Hallway");
    EXPECT_EQ(Player::getRoom(), 1);
    EXPECT_EQ(RoomManager::getCurrentRoom(), 1);
    EXPECT_EQ(Player::getNumberOfGuesses(), c.guesses);
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), std::to_string(c.guesses));
    // The hint menu's cost text is the difficulty number itself, for example "2" at difficulty 2.
    EXPECT_EQ(costText(), std::to_string(c.difficulty));
    // The room change into the hallway must be the last voice started.
    EXPECT_EQ(lastVoice().buffer, effect(SoundGlobals::ChangeRoomsEffect));
    EXPECT_EQ(GameManager::getGameState(), 1);
    EXPECT_TRUE(GameManager::getGameStarted());
    EXPECT_TRUE(Main::Instance->hasEventListener(platform::KeyboardEvent::KEY_DOWN));
}

// Test names such as "5CatsDifficulty1", "1CatsDifficulty0" and "3CatsDifficulty2".
INSTANTIATE_TEST_SUITE_P(CatsAndDifficulty, PlayGameTest,
                         ::testing::Values(StartCase{0, 1, 20}, StartCase{4, 0, 4}, StartCase{2, 2, 12}),
                         [](const auto& paramInfo) {
                             return std::to_string(5 - paramInfo.param.catsLeftOut) + "CatsDifficulty" +
                                    std::to_string(paramInfo.param.difficulty);
                         });

// After gameOver the state goes back to 0 while the started flag stays set until a quit, and the
// victory song replaces the prowl song.
TEST_F(LifecycleTest, GameOverShowsTheGameOverMenuWithTheVictorySongAndTheGameStillStarted) {
    gm.playGame();
    gm.gameOver();
    EXPECT_EQ(MenuManager::getCurrentMenu(), 5);
    EXPECT_EQ(game.bottomName(), "Game Over Menu");
    EXPECT_EQ(GameManager::getGameState(), 0);
    EXPECT_TRUE(GameManager::getGameStarted());
    EXPECT_TRUE(sounding(song(SoundGlobals::VictorySong)));
    EXPECT_FALSE(sounding(song(SoundGlobals::ProwlSong)));
}

// playAgain is passed to quitGame; menu and picture are the current menu and the bottom screen
// child expected afterwards.
struct QuitCase {
    bool playAgain;
    int menu;
    const char* picture;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << (c.playAgain ? "play again" : "quit"); }

class QuitGameTest : public LifecycleTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitGameTest, QuittingClearsTheGameKeepsTheChoicesAndRestartsTheMainSong) {
    GameManager::deactavateCat(4);
    gm.setDifficulty(2);
    gm.playGame();
    // The spots are read after playGame, so the search below hits a real hiding spot of cat 0.
    const auto hidden = spots();
    gm.hintRequested(1);
    HelperFunctions::checkHidingSpot(hidden[0]);
    gm.gameOver();
    // The guesses left at the game's end, kept to show that quitting does not reset them.
    const int guesses = Player::getNumberOfGuesses();

    // Moves the fake clock 100 ms past start-up, so the prowl voice's start time can only equal
    // nowMs if quitGame started it afresh.
    game.rt.advance(100);
    gm.quitGame(GetParam().playAgain);
    EXPECT_EQ(MenuManager::getCurrentMenu(), GetParam().menu);
    EXPECT_EQ(game.bottomName(), GetParam().picture);
    EXPECT_FALSE(GameManager::getGameStarted());
    EXPECT_EQ(GameManager::getNumberOfCatsFound(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(gm.isCatFound(i)) << i;
        EXPECT_FALSE(GameManager::wasHintGiven(i)) << i;
    }
    EXPECT_FALSE(anySearched());
    EXPECT_EQ(lastVoice().buffer, song(SoundGlobals::ProwlSong));
    EXPECT_DOUBLE_EQ(lastVoice().startMs, game.rt.clock.nowMs());
    EXPECT_FALSE(sounding(song(SoundGlobals::VictorySong)));
    // What the player chose survives the quit: difficulty 2, four cats with cat 4 inactive, and
    // the guesses count. ASecondGameDrawsNewSpotsAndForgetsTheSearchedOnes shows the guesses are
    // set again only by the next playGame.
    EXPECT_EQ(GameManager::getDificulty(), 2);
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 4);
    EXPECT_FALSE(GameManager::isCatActive(4));
    EXPECT_EQ(Player::getNumberOfGuesses(), guesses);
}

// Playing again leads to menu 1, the start menu; quitting leads to menu 0, the main menu.
INSTANTIATE_TEST_SUITE_P(PlayAgainOrNot, QuitGameTest,
                         ::testing::Values(QuitCase{true, 1, "Start Menu"}, QuitCase{false, 0, "Main Menu"}),
                         [](const auto& paramInfo) { return paramInfo.param.playAgain ? "PlayAgain" : "QuitGame"; });

// Opening menu 3 moves the guesses-left text away from its room position, which the ASSERT
// confirms. quitGame must put it back at the position recorded in the room.
TEST_F(LifecycleTest, QuittingFromTheHintMenuPutsTheGuessesTextBackAtItsRoomPlace) {
    gm.playGame();
    const double x = RoomManager::getNumberOfGuesesLeftX();
    const double y = RoomManager::getNumberOfGuesesLeftY();
    MenuManager::getInstance().setCurrentMenu(3);
    ASSERT_NE(RoomManager::getNumberOfGuesesLeftX(), x);
    gm.quitGame();
    EXPECT_EQ(MenuManager::getCurrentMenu(), 0);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftX(), x);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftY(), y);
}

// After a door change, a return from menu 3 must show the player's current room, 2 (the kitchen),
// not the hallway. It must also restore play state 1 and menu 0.
TEST_F(LifecycleTest, ReturningFromTheHintMenuShowsThePlayersRoomWithTheTextInPlace) {
    gm.playGame();
    gm.changeRoomViaDoor(2);
    const double x = RoomManager::getNumberOfGuesesLeftX();
    const double y = RoomManager::getNumberOfGuesesLeftY();
    MenuManager::getInstance().setCurrentMenu(3);
    gm.returnToRoomFromMenu();
    EXPECT_EQ(game.bottomName(), "Kitchen");
    EXPECT_EQ(GameManager::getGameState(), 1);
    EXPECT_EQ(MenuManager::getCurrentMenu(), 0);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftX(), x);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftY(), y);
    EXPECT_TRUE(game.onScreen("Kitchen"));
}

// From menu 6 the return leaves the text at the position set by hand, (3, 4).
TEST_F(LifecycleTest, ReturningFromAnotherMenuLeavesTheGuessesTextWhereItIs) {
    gm.playGame();
    MenuManager::getInstance().setCurrentMenu(6);
    RoomManager::setNumberOfGuesesLeftPosition(3, 4);
    gm.returnToRoomFromMenu();
    EXPECT_EQ(game.bottomName(), "Main Hallway");
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftX(), 3);
    EXPECT_DOUBLE_EQ(RoomManager::getNumberOfGuesesLeftY(), 4);
}

// Expects at least one of the five spots to differ after a new draw, and the searched flags and
// guesses to be reset.
TEST_F(LifecycleTest, ASecondGameDrawsNewSpotsAndForgetsTheSearchedOnes) {
    gm.playGame();
    const auto first = spots();
    HelperFunctions::checkHidingSpot(first[0]);
    gm.quitGame(true);
    gm.playGame();
    EXPECT_NE(spots(), first);
    EXPECT_FALSE(anySearched());
    EXPECT_EQ(Player::getNumberOfGuesses(), 20);
    EXPECT_TRUE(GameManager::getGameStarted());
}

// Plays two games in a row, then sends a single Space press.
TEST_F(LifecycleTest, TheSpaceKeyListenerIsRegisteredOnceHoweverManyGamesArePlayed) {
    gm.playGame();
    gm.quitGame();
    gm.playGame();
    space();
    // Registered twice, the second call would take the player straight back to the room.
    EXPECT_EQ(MenuManager::getCurrentMenu(), 3);
}

// clearScreen empties the root's whole child list, not just the room.
TEST_F(LifecycleTest, ClearScreenRemovesEverythingFromTheRoot) {
    gm.playGame();
    ASSERT_GT(Main::Instance->numChildren(), 0);
    GameManager::clearScreen();
    EXPECT_EQ(Main::Instance->numChildren(), 0);
}

}  // namespace

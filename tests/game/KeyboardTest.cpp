// Keyboard navigation through the stage with synthetic keys: Escape goes back from every
// screen; Space toggles between a room and the hint menu during a game (only while a hit area
// holds the focus), takes the found menu's "OK" route, and does nothing once the game is over
// or quit; every other key and every release does nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/managers/GameManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "platform/display/Stage.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/RoomTestSupport.h"

namespace {

using globals::MiscGlobals;
using globals::RoomGlobals;
using managers::GameManager;
using managers::MenuManager;
using managers::RoomManager;
using platform::Keyboard::ESCAPE;
using platform::Keyboard::SPACE;
using testing_game::GameHarness;

// Where the keys left the game.
struct Outcome {
    bool inRoom;  // a room (with the player's room at the bottom) rather than a menu
    int menu;     // the current menu index when not in a room
    bool gameStarted;
};

std::string describe(const Outcome& o) {
    return (o.inRoom ? "room" : "menu " + std::to_string(o.menu)) + (o.gameStarted ? ", started" : ", not started");
}

Outcome outcome(const GameHarness& game) {
    const bool inRoom = GameManager::getGameState() == MiscGlobals::playState &&
                        game.bottomName() == RoomGlobals::roomNames[RoomManager::getCurrentRoom()];
    return {inRoom, inRoom ? -1 : MenuManager::getCurrentMenu(), GameManager::getGameStarted()};
}

// Gives the keyboard focus to the topmost hit area on screen, as a press on it would.
void focusTopHitArea(GameHarness& game) {
    const auto& children = Main::Instance->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto sprite = std::dynamic_pointer_cast<platform::Sprite>(*it);
        if (sprite && sprite->buttonMode()) {
            game.rt.runtime.stage().setFocus(sprite.get());
            return;
        }
    }
    FAIL() << "no hit area on screen";
}

// Plays with only Patience, hidden behind the Main Hallway's plant (and Ginger too when two).
void playWithCatsAtHand(int cats) {
    for (int c = cats; c < 5; ++c) GameManager::toggleActavateCat(c);
    GameManager::getInstance().playGame();
    GameManager::_catList[0]->setHidingSpot(RoomGlobals::MainHallwayPlant);
    for (int c = 1; c < 5; ++c) GameManager::_catList[c]->setHidingSpot(RoomGlobals::GirlsDesk - c);
}

// The found menu over the Main Hallway: the last cat found with one cat, not with two.
void findPatience(GameHarness& game, int cats) {
    playWithCatsAtHand(cats);
    ASSERT_TRUE(game.click("Plant"));
    ASSERT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::foundMenu);
}

// ---- Escape -----------------------------------------------------------------------------------------------

struct EscapeCase {
    std::string name;
    std::function<void(GameHarness&)> reach;
    Outcome expected;
};

class EscapeRoutes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeRoutes, GoBack) {
    GameHarness game;
    GetParam().reach(game);
    game.key(ESCAPE);
    const Outcome got = outcome(game);
    const Outcome& want = GetParam().expected;
    EXPECT_EQ(describe(got), describe(want));
}

void showMenu(int menu) { MenuManager::getInstance().setCurrentMenu(menu); }

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeRoutes,
    ::testing::Values(
        EscapeCase{"MainMenuBeforeAGame", [](GameHarness&) {}, {false, MiscGlobals::QuitMenu, false}},
        EscapeCase{"QuitMenu", [](GameHarness& g) { ASSERT_TRUE(g.click("Quit")); }, {false, MiscGlobals::mainMenu, false}},
        EscapeCase{"StartMenu", [](GameHarness&) { showMenu(MiscGlobals::startMenu); }, {false, MiscGlobals::mainMenu, false}},
        EscapeCase{"OptionsMenu", [](GameHarness&) { showMenu(MiscGlobals::optionsMenu); }, {false, MiscGlobals::mainMenu, false}},
        EscapeCase{"HelpMenuBeforeAGame", [](GameHarness&) { showMenu(MiscGlobals::HelpMenu); }, {false, MiscGlobals::mainMenu, false}},
        EscapeCase{"CreditsMenu", [](GameHarness&) { showMenu(MiscGlobals::CreditsMenu); }, {false, MiscGlobals::mainMenu, false}},
        EscapeCase{"Room", [](GameHarness&) { GameManager::getInstance().playGame(); }, {false, MiscGlobals::hintMenu, true}},
        EscapeCase{"HintMenu", [](GameHarness& g) { GameManager::getInstance().playGame(); ASSERT_TRUE(g.click("Hint/Pause")); }, {true, -1, true}},
        EscapeCase{"HelpMenuInAGame", [](GameHarness& g) { GameManager::getInstance().playGame(); ASSERT_TRUE(g.click("Help")); }, {true, -1, true}},
        EscapeCase{"FoundMenuWithCatsLeft", [](GameHarness& g) { findPatience(g, 2); }, {true, -1, true}},
        // As its "OK": the last cat found ends the game.
        EscapeCase{"FoundMenuAfterTheLastCat", [](GameHarness& g) { findPatience(g, 1); }, {false, MiscGlobals::GameOverMenu, true}},
        EscapeCase{"GameOverMenu", [](GameHarness&) { GameManager::getInstance().playGame(); GameManager::getInstance().gameOver(); }, {false, MiscGlobals::mainMenu, false}},
        EscapeCase{"StartMenuAfterAGameWasQuit", [](GameHarness&) { GameManager::getInstance().playGame(); GameManager::getInstance().quitGame(true); }, {false, MiscGlobals::mainMenu, false}},
        EscapeCase{"MainMenuAfterAGameWasQuit", [](GameHarness&) { GameManager::getInstance().playGame(); GameManager::getInstance().quitGame(false); }, {false, MiscGlobals::QuitMenu, false}},
        // The hit area's own listener sees Escape first and lets it pass: one step only.
        EscapeCase{"RoomWithAHitAreaFocused", [](GameHarness& g) { GameManager::getInstance().playGame(); ASSERT_TRUE(g.click("Plant")); }, {false, MiscGlobals::hintMenu, true}}),
    [](const auto& info) { return info.param.name; });

TEST(EscapeKey, TheQuitMenuComesOverTheDimmedMainMenu) {
    GameHarness game;
    game.key(ESCAPE);
    const auto names = menutest::screenNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "Main Menu");
    EXPECT_EQ(names[1], "Quit Menu");
}

TEST(EscapeKey, TwiceInARoomGoesToTheHintMenuAndBack) {
    GameHarness game;
    GameManager::getInstance().playGame();
    ASSERT_TRUE(game.click("HallwayDenDoor"));
    game.key(ESCAPE);
    EXPECT_EQ(game.bottomName(), "Hint Menu");
    game.key(ESCAPE);
    EXPECT_EQ(game.bottomName(), "Den");
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::playState);
}

// ---- Space ---------------------------------------------------------------------------------------------------

struct SpaceCase {
    std::string name;
    std::function<void(GameHarness&)> reach;  // ends with the focus where the case needs it
    Outcome expected;
};

class SpaceRoutes : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(SpaceRoutes, FollowTheGame) {
    GameHarness game;
    GetParam().reach(game);
    game.key(SPACE);
    EXPECT_EQ(describe(outcome(game)), describe(GetParam().expected));
}

void inGameOn(GameHarness& g, int menu) {
    GameManager::getInstance().playGame();
    MenuManager::getInstance().setCurrentMenu(menu);
    focusTopHitArea(g);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SpaceRoutes,
    ::testing::Values(
        // A press on a spot that left the room on screen gives the spot the focus.
        SpaceCase{"RoomAfterASearch", [](GameHarness& g) { roomtest::playWithNoCats(); ASSERT_TRUE(g.click("Plant")); }, {false, MiscGlobals::hintMenu, true}},
        // A room change removed the focused hit area: only the stage hears the key.
        SpaceCase{"RoomRightAfterAChange", [](GameHarness& g) { GameManager::getInstance().playGame(); ASSERT_TRUE(g.click("HallwayKitchenDoor")); }, {true, -1, true}},
        SpaceCase{"RoomAfterAPressOnTheBackground", [](GameHarness& g) { roomtest::playWithNoCats(); ASSERT_TRUE(g.click("Plant")); g.rt.click(900, 60); }, {true, -1, true}},
        SpaceCase{"HintMenu", [](GameHarness& g) { inGameOn(g, MiscGlobals::hintMenu); }, {true, -1, true}},
        SpaceCase{"HelpMenu", [](GameHarness& g) { inGameOn(g, MiscGlobals::HelpMenu); }, {true, -1, true}},
        SpaceCase{"FoundMenuWithCatsLeft", [](GameHarness& g) { findPatience(g, 2); focusTopHitArea(g); }, {true, -1, true}},
        SpaceCase{"FoundMenuAfterTheLastCat", [](GameHarness& g) { findPatience(g, 1); focusTopHitArea(g); }, {false, MiscGlobals::GameOverMenu, true}},
        // After a game: no room comes back.
        SpaceCase{"GameOverMenu", [](GameHarness& g) { GameManager::getInstance().playGame(); GameManager::getInstance().gameOver(); focusTopHitArea(g); }, {false, MiscGlobals::GameOverMenu, true}},
        SpaceCase{"StartMenuAfterPlayAgain", [](GameHarness& g) { GameManager::getInstance().playGame(); GameManager::getInstance().quitGame(true); ASSERT_TRUE(g.click("Cat One Check")); }, {false, MiscGlobals::startMenu, false}},
        SpaceCase{"MainMenuAfterQuitting", [](GameHarness& g) { GameManager::getInstance().playGame(); GameManager::getInstance().quitGame(false); focusTopHitArea(g); }, {false, MiscGlobals::mainMenu, false}},
        SpaceCase{"StartMenuBeforeAnyGame", [](GameHarness& g) { ASSERT_TRUE(g.click("Start")); ASSERT_TRUE(g.click("Cat One Check")); }, {false, MiscGlobals::startMenu, false}}),
    [](const auto& info) { return info.param.name; });

TEST(SpaceKey, AfterAGameTheRoomsStateStaysAsTheMenuLeftIt) {
    GameHarness game;
    GameManager::getInstance().playGame();
    GameManager::getInstance().quitGame(true);
    ASSERT_TRUE(game.click("Cat One Check"));
    game.key(SPACE);
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::menuState);
    EXPECT_EQ(game.bottomName(), "Start Menu");
}

// ---- Everything else -----------------------------------------------------------------------------------------

TEST(OtherKeys, ChangeNothingInARoomWithAFocusedHitArea) {
    GameHarness game;
    roomtest::playWithNoCats();
    ASSERT_TRUE(game.click("Plant"));
    const auto before = roomtest::screen();
    for (unsigned code : {platform::Keyboard::ENTER, platform::Keyboard::A, platform::Keyboard::TAB, 31u, 33u}) {
        game.key(code);
        EXPECT_EQ(roomtest::screen(), before) << code;
    }
    game.rt.keyUp(ESCAPE);
    game.rt.keyUp(SPACE);
    EXPECT_EQ(roomtest::screen(), before);
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::playState);
}

TEST(OtherKeys, TheStageListenersStopEveryKeyEvent) {
    GameHarness game;
    int heard = 0;
    auto& stage = game.rt.runtime.stage();
    stage.addListener(platform::KeyboardEvent::KEY_DOWN, [&](platform::Event&) { ++heard; });
    stage.addListener(platform::KeyboardEvent::KEY_UP, [&](platform::Event&) { ++heard; });
    game.key(platform::Keyboard::A);
    game.key(SPACE);
    EXPECT_EQ(heard, 0);
}

}  // namespace

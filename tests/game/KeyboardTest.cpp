// Keyboard navigation through the stage with synthetic keys: Escape goes back from every
// screen; Space toggles between a room and the hint menu during a game (only while a hit area
// holds the focus), takes the found menu's "OK" route, and does nothing once the game is over
// or quit; every other key and every release does nothing.

#include <gtest/gtest.h>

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
    testing_game::hideCat(0, RoomGlobals::MainHallwayPlant);
    for (int c = 1; c < 5; ++c) testing_game::hideCat(c, RoomGlobals::GirlsDesk - c);
}

// The found menu over the Main Hallway: the last cat found with one cat, not with two.
void findPatience(GameHarness& game, int cats) {
    playWithCatsAtHand(cats);
    ASSERT_TRUE(game.click("Plant"));
    ASSERT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::foundMenu);
}

// ---- The screens the keys are tried on ------------------------------------------------------------------

using Reach = void (*)(GameHarness&);

void mainMenu(GameHarness&) {}
void quitMenu(GameHarness& g) { ASSERT_TRUE(g.click("Quit")); }
void startMenu(GameHarness&) { MenuManager::getInstance().setCurrentMenu(MiscGlobals::startMenu); }
void optionsMenu(GameHarness&) { MenuManager::getInstance().setCurrentMenu(MiscGlobals::optionsMenu); }
void helpMenu(GameHarness&) { MenuManager::getInstance().setCurrentMenu(MiscGlobals::HelpMenu); }
void creditsMenu(GameHarness&) { MenuManager::getInstance().setCurrentMenu(MiscGlobals::CreditsMenu); }
void room(GameHarness&) { GameManager::getInstance().playGame(); }
// A press on a spot that left the room on screen gives the spot the focus.
void roomAfterASearch(GameHarness& g) {
    roomtest::playWithNoCats();
    ASSERT_TRUE(g.click("Plant"));
}
// A room change removed the focused hit area: only the stage hears keys.
void roomRightAfterAChange(GameHarness& g) {
    roomAfterASearch(g);
    ASSERT_TRUE(g.click("HallwayKitchenDoor"));
}
// A press where no hit area lies clears the focus.
void roomAfterAPressOnTheBackground(GameHarness& g) {
    roomAfterASearch(g);
    g.rt.click(900, 60);
}
void hintMenuInAGame(GameHarness& g) {
    room(g);
    ASSERT_TRUE(g.click("Hint/Pause"));
}
void helpMenuInAGame(GameHarness& g) {
    room(g);
    ASSERT_TRUE(g.click("Help"));
}
void foundMenuWithCatsLeft(GameHarness& g) { findPatience(g, 2); }
void foundMenuAfterTheLastCat(GameHarness& g) { findPatience(g, 1); }
void gameOverMenu(GameHarness& g) {
    room(g);
    GameManager::getInstance().gameOver();
}
void startMenuAfterPlayAgain(GameHarness& g) {
    room(g);
    GameManager::getInstance().quitGame(true);
}
void mainMenuAfterQuitting(GameHarness& g) {
    room(g);
    GameManager::getInstance().quitGame(false);
}
// Ticking a cat gives its check box the focus and leaves the start menu on screen.
void startMenuWithACatTicked(GameHarness& g) {
    if (MenuManager::getCurrentMenu() != MiscGlobals::startMenu) {
        ASSERT_TRUE(g.click("Start"));
    }
    ASSERT_TRUE(g.click("Cat One Check"));
}
void startMenuAfterPlayAgainWithACatTicked(GameHarness& g) {
    startMenuAfterPlayAgain(g);
    startMenuWithACatTicked(g);
}

struct KeyCase {
    std::string name;
    Reach reach;
    bool focusHitArea;  // a hit area on screen takes the focus before the key
    Outcome expected;
};

std::string caseName(const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; }

constexpr int none = -1;
constexpr Outcome inRoom{true, none, true};
constexpr Outcome onMainMenu{false, MiscGlobals::mainMenu, false};

// Reaches the case's screen, presses the key and checks where the game went.
void expectRoute(const KeyCase& c, unsigned key) {
    GameHarness game;
    c.reach(game);
    if (c.focusHitArea) focusTopHitArea(game);
    game.key(key);
    EXPECT_EQ(describe(outcome(game)), describe(c.expected));
}

// ---- Escape -----------------------------------------------------------------------------------------------

class EscapeRoutes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EscapeRoutes, GoBack) { expectRoute(GetParam(), ESCAPE); }

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeRoutes,
    ::testing::Values(
        KeyCase{"MainMenu", mainMenu, false, {false, MiscGlobals::QuitMenu, false}},
        KeyCase{"QuitMenu", quitMenu, false, onMainMenu}, KeyCase{"StartMenu", startMenu, false, onMainMenu},
        KeyCase{"OptionsMenu", optionsMenu, false, onMainMenu},
        // Although its "Back" leads to the start menu.
        KeyCase{"HelpMenuBeforeAGame", helpMenu, false, onMainMenu},
        KeyCase{"CreditsMenu", creditsMenu, false, onMainMenu},
        KeyCase{"Room", room, false, {false, MiscGlobals::hintMenu, true}},
        // The hit area's listener on the root sees Escape first and lets it pass: one step.
        KeyCase{"RoomWithAHitAreaFocused", roomAfterASearch, false, {false, MiscGlobals::hintMenu, true}},
        KeyCase{"HintMenu", hintMenuInAGame, false, inRoom}, KeyCase{"HelpMenuInAGame", helpMenuInAGame, false, inRoom},
        KeyCase{"FoundMenuWithCatsLeft", foundMenuWithCatsLeft, false, inRoom},
        // As its "OK": the last cat found ends the game.
        KeyCase{"FoundMenuAfterTheLastCat", foundMenuAfterTheLastCat, false, {false, MiscGlobals::GameOverMenu, true}},
        KeyCase{"GameOverMenu", gameOverMenu, false, onMainMenu},
        KeyCase{"StartMenuAfterPlayAgain", startMenuAfterPlayAgain, false, onMainMenu},
        KeyCase{"MainMenuAfterQuitting", mainMenuAfterQuitting, false, {false, MiscGlobals::QuitMenu, false}}),
    caseName);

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

class SpaceRoutes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SpaceRoutes, FollowTheGame) { expectRoute(GetParam(), SPACE); }

INSTANTIATE_TEST_SUITE_P(
    Screens, SpaceRoutes,
    ::testing::Values(
        KeyCase{"RoomAfterASearch", roomAfterASearch, false, {false, MiscGlobals::hintMenu, true}},
        KeyCase{"RoomRightAfterAChange", roomRightAfterAChange, false, inRoom},
        KeyCase{"RoomAfterAPressOnTheBackground", roomAfterAPressOnTheBackground, false, inRoom},
        KeyCase{"HintMenu", hintMenuInAGame, true, inRoom}, KeyCase{"HelpMenu", helpMenuInAGame, true, inRoom},
        KeyCase{"FoundMenuWithCatsLeft", foundMenuWithCatsLeft, true, inRoom},
        KeyCase{"FoundMenuAfterTheLastCat", foundMenuAfterTheLastCat, true, {false, MiscGlobals::GameOverMenu, true}},
        // Once the game is over or quit, no room comes back.
        KeyCase{"GameOverMenu", gameOverMenu, true, {false, MiscGlobals::GameOverMenu, true}},
        KeyCase{"StartMenuAfterPlayAgain",
                startMenuAfterPlayAgainWithACatTicked,
                false,
                {false, MiscGlobals::startMenu, false}},
        KeyCase{"MainMenuAfterQuitting", mainMenuAfterQuitting, true, onMainMenu},
        KeyCase{"StartMenuBeforeAnyGame", startMenuWithACatTicked, false, {false, MiscGlobals::startMenu, false}}),
    caseName);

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

// The menu model and the menu manager: what a shown menu puts on the screen and in which order,
// the marks the start and options menus set when shown, and the texts of the hint and found
// menus with their centring, at scale 1 and at a scale that is not 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "menus/globals/menuGlobals/CreditMenuGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HelpMenuGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "menus/managers/MenuManager.h"
#include "menus/menus/FoundMenu.h"
#include "menus/menus/HintMenu.h"
#include "platform/Error.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"
#include "tests/game/MenuTestSupport.h"

namespace {

using globals::MiscGlobals;
using globals::menuGlobals::FoundMenuGlobals;
using globals::menuGlobals::HintMenuGlobals;
using globals::menuGlobals::StartMenuGlobals;
using managers::ArtManager;
using managers::GameManager;
using managers::MenuManager;
using menutest::onScreen;
using menutest::screenNames;
using menutest::visibleOnScreen;

// Shorthand for the manager's single instance, used for setCurrentMenu; the reads (getCurrentMenu,
// getMenu, setToDefaultMenu) are static and are called on the class directly.
MenuManager& menus() { return MenuManager::getInstance(); }

// ---- What a shown menu puts on the screen ------------------------------------------------

TEST(MenuStack, AFullMenuIsItsPictureThenButtonsThenPicturesThenMarks) {
    // No second argument to setCurrentMenu means a full menu, so the screen must hold only the
    // start menu's own objects, bottom first: its picture, then its buttons in table order, then
    // its pictures, then its marks.
    testing_game::GameHarness game;
    menus().setCurrentMenu(MiscGlobals::startMenu);

    std::vector<std::string> expected = {"Start Menu"};
    for (const auto& name : StartMenuGlobals::startMenuButtonNames) expected.push_back(name);
    for (const auto& name : StartMenuGlobals::startMenuPictureNames) expected.push_back(name);
    // Eight check marks, "check 0" to "check 7", come last, above every button and picture.
    for (int i = 0; i < 8; ++i) expected.push_back("check " + std::to_string(i));
    EXPECT_EQ(screenNames(), expected);
    // Showing any menu moves the game into menu state, and the manager records which menu is
    // current.
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::menuState);
    EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::startMenu);
}

TEST(MenuStack, AnOverlayLiesOverTheDimmedPictureOfTheMenuThatWasShowing) {
    testing_game::GameHarness game;
    // With true the quit menu is an overlay: the main menu, current after the harness starts,
    // keeps only its picture under the overlay, and its buttons leave the screen.
    menus().setCurrentMenu(MiscGlobals::QuitMenu, true);

    EXPECT_EQ(screenNames(), (std::vector<std::string>{"Main Menu", "Quit Menu", "Yes", "No"}));
    ASSERT_NE(onScreen("Main Menu"), nullptr);
    // The picture left under an overlay is dimmed to half alpha.
    EXPECT_DOUBLE_EQ(onScreen("Main Menu")->alpha(), 0.5);
    EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::QuitMenu);
}

TEST(MenuStack, TheFoundMenuLiesOverTheDimmedRoomAndEndsPlayState) {
    testing_game::GameHarness game;
    // The room picture "Main Hallway" must be bottom-most once a game is under way, so the game
    // starts before the found menu is shown.
    GameManager::getInstance().playGame();
    ASSERT_EQ(GameManager::getGameState(), MiscGlobals::playState);

    menus().setCurrentMenu(MiscGlobals::foundMenu, true);

    const auto names = screenNames();
    // Four children at least: the dimmed room, the found picture, its OK button and the found box.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "Main Hallway");
    ASSERT_NE(onScreen("Main Hallway"), nullptr);
    EXPECT_DOUBLE_EQ(onScreen("Main Hallway")->alpha(), 0.5);
    EXPECT_EQ(names[1], "Found Menu");
    EXPECT_EQ(names[2], "OK");
    // Menu 4 must be a FoundMenu by now; its text box sits at child index 3, right above the OK
    // button.
    const auto found = menutest::menuAs<menus::FoundMenu>(4);
    ASSERT_NE(found, nullptr) << "the found menu is missing";
    EXPECT_EQ(Main::Instance->getChildAt(3), found->getFoundBox());
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::menuState);
}

TEST(MenuStack, TheMainMenuQuitPictureLiesAboveEveryChildOfTheMainMenu) {
    testing_game::GameHarness game;
    // Showing the options menu first means the main menu is drawn again over a screen that held
    // another menu, so a second "Quit Green" would show in the count.
    menus().setCurrentMenu(MiscGlobals::optionsMenu);
    menus().setCurrentMenu(MiscGlobals::mainMenu);

    const auto names = screenNames();
    EXPECT_EQ(names.front(), "Main Menu");
    EXPECT_EQ(names.back(), "Quit Green");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Quit Green"), 1);
}

// "check 2" is hidden by hand and the start menu is then left and shown again; the hidden mark
// stays hidden while "check 1" is still visible.
TEST(MenuStack, ShowingAMenuAgainKeepsAMarkItHidBefore) {
    testing_game::GameHarness game;
    menus().setCurrentMenu(MiscGlobals::startMenu);
    ASSERT_NE(onScreen("check 2"), nullptr);
    onScreen("check 2")->setVisible(false);

    menus().setCurrentMenu(MiscGlobals::mainMenu);
    menus().setCurrentMenu(MiscGlobals::startMenu);

    EXPECT_FALSE(visibleOnScreen("check 2"));
    EXPECT_TRUE(visibleOnScreen("check 1"));
}

// What each menu puts on screen, bottom first, when shown as a full menu (the hint and
// game-over menus during a game, with every cat playing). The quit and found overlays are above.
struct StackCase {
    // Index into the manager's menu list, the same index used for MiscGlobals::menuNames.
    int menu;
    // True when a game must be played first, as the hint and game-over menus need one to hold
    // their buttons and texts.
    bool duringGame;
    // Expected screen names, bottom first.
    std::vector<std::string> names;
};

class MenuStacks : public ::testing::TestWithParam<StackCase> {};

TEST_P(MenuStacks, AreThePictureThenTheButtonsThenThePicturesThenTheMarks) {
    testing_game::GameHarness game;
    const auto& c = GetParam();
    // playGame runs before the menu is shown, so the menu's objects are those of the running game.
    if (c.duringGame) GameManager::getInstance().playGame();

    menus().setCurrentMenu(c.menu);

    EXPECT_EQ(screenNames(), c.names);
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::menuState);
    EXPECT_EQ(MenuManager::getCurrentMenu(), c.menu);
}

// The hint menu's picture, its eight buttons (five hints named "Hint 1" to "Hint 5" because every
// cat plays here), then twelve empty names.
const std::vector<std::string> hintStack = {"Hint Menu", "Hint 1", "Hint 2", "Hint 3", "Hint 4", "Hint 5", "Quit Game",
                                            "Back To Game", "Quorvel Games",
                                            // the eleven text boxes, then the guesses-left text, all unnamed
                                            "", "", "", "", "", "", "", "", "", "", "", ""};

// Menu 1 is covered by the first test, menus 4 and 8 by the overlay tests, so six menus remain
// here; the game-over menu ends with five cat-name pictures and the options menu with its three
// toggle marks.
INSTANTIATE_TEST_SUITE_P(EveryFullMenu, MenuStacks,
                         ::testing::Values(StackCase{0,
                                                     false,
                                                     {"Main Menu", "Start", "Options", "Credits", "Window Cat",
                                                      "Quorvel Games", "Quit", "Quit Green"}},
                                           StackCase{2,
                                                     false,
                                                     {"Options Menu", "Sound On/Off", "Music On/Off", "Effects On/Off",
                                                      "Done", "Quorvel Games", "toggle 0", "toggle 1", "toggle 2"}},
                                           StackCase{3, true, hintStack},
                                           StackCase{5,
                                                     true,
                                                     {"Game Over Menu", "Quit Game", "Play Again", "Quorvel Games",
                                                      "Patience", "Ginger", "Mouse", "Morik", "Drizzit"}},
                                           StackCase{6, false, {"Help Menu", "Back", "Quorvel Games"}},
                                           StackCase{7, false, {"Credits Menu", "Back", "Quorvel Games"}}),
                         [](const auto& paramInfo) {
                             // The test suffix comes from the case's entry in
                             // MiscGlobals::menuNames, passed through menutest::testName.
                             return menutest::testName(MiscGlobals::menuNames[paramInfo.param.menu]);
                         });

// Valid indices run 0 to 8; 9 and -1 both give a null pointer rather than an error.
TEST(MenuManagerList, HoldsNineMenusAndNothingPastThem) {
    testing_game::GameHarness game;
    EXPECT_NE(MenuManager::getMenu(8), nullptr);
    EXPECT_EQ(MenuManager::getMenu(9), nullptr);
    EXPECT_EQ(MenuManager::getMenu(-1), nullptr);
    // Before a game the hint and found menus are plain menus without buttons.
    EXPECT_EQ(menutest::menuAs<menus::HintMenu>(3), nullptr);
    // Before playGame, menu 3 does not cast to HintMenu and its button list is nullopt, not an
    // empty list.
    ASSERT_NE(MenuManager::getMenu(3), nullptr);
    EXPECT_FALSE(MenuManager::getMenu(3)->getButtonList().has_value());
}

// An index past either end, full or overlay, leaves the screen as the harness left it and keeps
// the main menu current.
TEST(MenuManagerList, ShowingAMenuPastTheEndChangesNothing) {
    testing_game::GameHarness game;
    const auto before = screenNames();
    menus().setCurrentMenu(9);
    menus().setCurrentMenu(-1, true);
    EXPECT_EQ(screenNames(), before);
    EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::mainMenu);
}

// setToDefaultMenu only rewrites the record: the hint menu stays on screen while getCurrentMenu
// reports the main menu.
TEST(MenuManagerList, SetToDefaultMenuOnlyChangesTheRecord) {
    testing_game::GameHarness game;
    GameManager::getInstance().playGame();
    menus().setCurrentMenu(MiscGlobals::hintMenu);
    const auto before = screenNames();

    MenuManager::setToDefaultMenu();

    EXPECT_EQ(MenuManager::getCurrentMenu(), MiscGlobals::mainMenu);
    EXPECT_EQ(screenNames(), before);
}

// Pointers to menus 1, 3, 4 and 5 are taken during the first game, then compared after
// quitGame(true) and a second playGame.
TEST(MenuManagerList, EachGameGetsNewHintAndFoundMenusButKeepsTheGameOverMenu) {
    testing_game::GameHarness game;
    GameManager::getInstance().playGame();
    const auto hint = MenuManager::getMenu(3);
    const auto found = MenuManager::getMenu(4);
    const auto over = MenuManager::getMenu(5);
    ASSERT_NE(over, nullptr) << "menu 5 is missing";
    ASSERT_TRUE(over->getButtonList()) << "the game-over menu has no buttons";
    // A copy of the game-over buttons, so the entries of the first game can still be compared
    // after the menu's own list changes.
    const auto overButtons = *over->getButtonList();
    const auto start = MenuManager::getMenu(1);

    GameManager::getInstance().quitGame(true);
    GameManager::getInstance().playGame();

    // The hint and found menus are new objects in each game, the start menu is the same object.
    EXPECT_NE(MenuManager::getMenu(3), hint);
    EXPECT_NE(MenuManager::getMenu(4), found);
    EXPECT_EQ(MenuManager::getMenu(1), start);
    ASSERT_EQ(MenuManager::getMenu(5), over);
    ASSERT_TRUE(over->getButtonList() && !over->getButtonList()->empty() && !overButtons.empty());
    // The game-over menu is the same object, but its button list was built anew: its first entry
    // is not the first game's.
    EXPECT_NE(over->getButtonList()->front(), overButtons.front());
}

// ---- Marks set when a menu is shown --------------------------------------------------------

class DifficultyMarks : public ::testing::TestWithParam<int> {};

// The difficulty marks are "check 5" to "check 7" for difficulties 0 to 2.
TEST_P(DifficultyMarks, ShowingTheStartMenuHidesTheOtherTwoAndLeavesTheChosenOneAlone) {
    testing_game::GameHarness game;
    const int chosen = GetParam();
    menus().setCurrentMenu(MiscGlobals::startMenu);
    GameManager::getInstance().setDifficulty(chosen);
    // The chosen mark is hidden and the other two shown by hand, the opposite of what showing the
    // menu should leave, so each change is visible.
    for (int d = 0; d < 3; ++d) onScreen("check " + std::to_string(5 + d))->setVisible(d != chosen);

    // Showing the start menu again hides the two marks of the other difficulties.
    menus().setCurrentMenu(MiscGlobals::startMenu);

    // The chosen mark was hidden by hand above: it is not touched, so it stays hidden.
    for (int d = 0; d < 3; ++d) EXPECT_FALSE(visibleOnScreen("check " + std::to_string(5 + d))) << d;
    // Marks outside the difficulty group, such as "check 0", keep their visibility.
    EXPECT_TRUE(visibleOnScreen("check 0"));
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, DifficultyMarks, ::testing::Values(0, 1, 2),
                         [](const auto& paramInfo) { return "Difficulty" + std::to_string(paramInfo.param); });

struct SwitchCase {
    // The switch states the case sets up before the options menu is shown.
    bool sound, music, effects;
    // Expected visibility of "toggle 0" to "toggle 2".
    bool mark0, mark1, mark2;  // shown = off
};

class OptionsMarksOnShow : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(OptionsMarksOnShow, ShowTheRealStateOfTheSwitches) {
    testing_game::GameHarness game;
    const auto c = GetParam();
    using managers::SoundManager;
    // Each toggle is called only for a switch that must end up off, so every switch is on when the
    // harness starts, as the all-on case, whose marks are all hidden, shows.
    if (!c.music) SoundManager::toggleMusic();
    if (!c.effects) SoundManager::toggleEffects();
    if (!c.sound) SoundManager::toggleSound();

    // The marks are read when the menu is shown; nothing on the menu is clicked.
    menus().setCurrentMenu(MiscGlobals::optionsMenu);

    EXPECT_EQ(visibleOnScreen("toggle 0"), c.mark0);
    EXPECT_EQ(visibleOnScreen("toggle 1"), c.mark1);
    EXPECT_EQ(visibleOnScreen("toggle 2"), c.mark2);
}

// The last case shows that with sound off all three marks are shown, even though music and effects
// were never toggled.
INSTANTIATE_TEST_SUITE_P(Switches, OptionsMarksOnShow,
                         ::testing::Values(SwitchCase{true, true, true, false, false, false},
                                           SwitchCase{true, false, true, false, true, false},
                                           SwitchCase{true, true, false, false, false, true},
                                           SwitchCase{false, true, true, true, true, true}),
                         [](const auto& paramInfo) {
                             // Names such as "SoundNoMusicEffects", one word for each switch.
                             const auto& c = paramInfo.param;
                             return std::string(c.sound ? "Sound" : "NoSound") + (c.music ? "Music" : "NoMusic") +
                                    (c.effects ? "Effects" : "NoEffects");
                         });

// ---- The hit areas the builders make ---------------------------------------------------------

// Every menu's hit areas, in list order, named and placed by its tables (the main menu's "Quit"
// last), each with the three mouse listeners. The medium set at a scale that is not 1, with the
// design area moved down, so a rectangle taken unscaled or without the offset shows.
struct HitAreaCase {
    // Index of the menu whose button list is checked.
    int menu;
    // Expected button names in list order.
    std::vector<std::string> names;
    // Expected rectangles in design units for the medium set, before scaling and offset.
    std::vector<platform::Rectangle> spots;
};

// The main menu's quit rectangle is taken from its own table at index 1, the medium entry, to
// match the art resolution asserted in the test.
std::vector<platform::Rectangle> withQuit(std::vector<platform::Rectangle> spots) {
    spots.push_back(globals::menuGlobals::MainMenuGlobals::quitButtonSpotList[1]);
    return spots;
}

class BuiltHitAreas : public ::testing::TestWithParam<HitAreaCase> {};

TEST_P(BuiltHitAreas, FollowTheTablesScaledAndOffsetWithTheThreeListeners) {
    // A 1400 by 1000 screen selects art resolution 1 with a scale other than 1 and a vertical
    // offset; the asserts below stop the test if the harness maps it otherwise.
    testing_game::GameHarness game(1400, 1000);
    GameManager::getInstance().playGame();
    const double s = ArtManager::_displayScale;
    const auto offset = ArtManager::_drawOffset;
    // Index 1 picks the Med tables used in every case.
    ASSERT_EQ(ArtManager::_displaySizeDef, 1);
    ASSERT_NE(s, 1.0);
    ASSERT_NE(offset.y, 0.0);

    const auto& c = GetParam();
    ASSERT_NE(MenuManager::getMenu(c.menu), nullptr) << "menu " << c.menu << " is missing";
    const auto& buttons = MenuManager::getMenu(c.menu)->getButtonList();
    ASSERT_TRUE(buttons.has_value());
    ASSERT_EQ(buttons->size(), c.names.size());
    ASSERT_EQ(c.spots.size(), c.names.size());
    // Each button must be a single filled rectangle; a second fill would make the checked
    // rectangle ambiguous.
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        const auto& button = *(*buttons)[i];
        EXPECT_EQ(button.name(), c.names[i]) << i;
        ASSERT_EQ(button.graphics().fills().size(), 1u) << i;
        const auto& r = c.spots[i];
        // The fill is the design rectangle times s plus the offset: a spot at x 100 with s 1.25
        // and offset x 20 lies at x 145, and width 40 becomes 50.
        EXPECT_EQ(button.graphics().fills().front().rect,
                  (platform::Rectangle{r.x * s + offset.x, r.y * s + offset.y, r.width * s, r.height * s}))
            << c.names[i];
        // Roll over, roll out and click must all be listened for on each button.
        for (const auto type :
             {platform::MouseEvent::ROLL_OVER, platform::MouseEvent::ROLL_OUT, platform::MouseEvent::CLICK}) {
            EXPECT_TRUE(button.hasEventListener(type)) << c.names[i] << " " << type;
        }
    }
}

// Appends "Quit" to the main menu's names, the name that matches the rectangle withQuit appends.
std::vector<std::string> withQuitName(std::vector<std::string> names) {
    names.push_back("Quit");
    return names;
}

namespace mg = globals::menuGlobals;

// One case for each of the nine menus, 0 to 8, each using its own names and Med rectangles.
INSTANTIATE_TEST_SUITE_P(
    EveryMenu, BuiltHitAreas,
    ::testing::Values(
        HitAreaCase{0, withQuitName(mg::MainMenuGlobals::mainMenuButtonNames),
                    withQuit(mg::MainMenuGlobals::mainMenuButtonSpotsMed)},
        HitAreaCase{1, mg::StartMenuGlobals::startMenuButtonNames, mg::StartMenuGlobals::startMenuButtonSpotsMed},
        HitAreaCase{2, mg::OptionsMenuGlobals::optionsMenuButtonNames,
                    mg::OptionsMenuGlobals::optionsMenuButtonSpotsMed},
        HitAreaCase{3, mg::HintMenuGlobals::hintMenuButtonNames, mg::HintMenuGlobals::hintMenuButtonSpotsMed},
        HitAreaCase{4, mg::FoundMenuGlobals::foundMenuButtonNames, mg::FoundMenuGlobals::foundMenuButtonSpotsMed},
        HitAreaCase{5, mg::GameOverGlobals::gameOverMenuButtonNames, mg::GameOverGlobals::gameOverMenuButtonSpotsMed},
        HitAreaCase{6, mg::HelpMenuGlobals::helpMenuButtonNames, mg::HelpMenuGlobals::helpMenuButtonSpotsMed},
        HitAreaCase{7, mg::CreditMenuGlobals::creditsMenuButtonNames, mg::CreditMenuGlobals::creditsMenuButtonSpotsMed},
        HitAreaCase{8, mg::QuitMenuGlobals::quitMenuButtonNames, mg::QuitMenuGlobals::quitMenuButtonSpotsMed}),
    [](const auto& paramInfo) { return menutest::testName(MiscGlobals::menuNames[paramInfo.param.menu]); });

// ---- Where the builders put the marks --------------------------------------------------------

// Design sizes (scale 1, no offset): check marks cx right of and cy above their box, off marks
// on their switch's corner. Check marks start visible, off marks hidden.
struct MarkCase {
    // Screen size given to the harness.
    int width, height;
    // Name of the mark to find.
    std::string mark;
    // Expected position in design units, equal to screen units at scale 1.
    double x, y;
};

class BuiltMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(BuiltMarks, StandWhereTheirButtonIsAndStartAsBuilt) {
    const auto& c = GetParam();
    // Each screen size used here gives scale 1 and no offset, which the asserts check, so the
    // table's design numbers are compared directly.
    testing_game::GameHarness game(c.width, c.height);
    ASSERT_DOUBLE_EQ(ArtManager::_displayScale, 1.0);
    ASSERT_DOUBLE_EQ(ArtManager::_drawOffset.x, 0.0);
    ASSERT_DOUBLE_EQ(ArtManager::_drawOffset.y, 0.0);

    // rfind at position 0 tests that the name starts with "check": check marks sit in the start
    // menu's activated-button list, toggle marks in the options menu's picture list.
    const bool isCheck = c.mark.rfind("check", 0) == 0;
    ASSERT_NE(MenuManager::getMenu(MiscGlobals::startMenu), nullptr);
    ASSERT_NE(MenuManager::getMenu(MiscGlobals::optionsMenu), nullptr);
    const auto& list = isCheck ? MenuManager::getMenu(MiscGlobals::startMenu)->getActavatedButtonList()
                               : MenuManager::getMenu(MiscGlobals::optionsMenu)->getPictureList();
    ASSERT_TRUE(list.has_value());
    const auto found = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o->name() == c.mark; });
    ASSERT_NE(found, list->end());
    // The same mark stands elsewhere on other resolutions, e.g. "check 0" at (152, 264) on 700 by
    // 500 but at (273, 376) on 1280 by 720.
    EXPECT_DOUBLE_EQ((*found)->x(), c.x);
    EXPECT_DOUBLE_EQ((*found)->y(), c.y);
    EXPECT_DOUBLE_EQ((*found)->scaleX(), 1.0);
    // Check marks start visible and toggle marks hidden.
    EXPECT_EQ((*found)->visible(), isCheck);
}

INSTANTIATE_TEST_SUITE_P(
    DesignSizes, BuiltMarks,
    ::testing::Values(MarkCase{700, 500, "check 0", 152, 264}, MarkCase{700, 500, "check 5", 189, 308},
                      MarkCase{700, 500, "check 7", 189, 367}, MarkCase{1280, 720, "check 0", 273, 376},
                      MarkCase{1280, 720, "check 6", 337, 479}, MarkCase{1920, 1080, "check 4", 1535, 570},
                      MarkCase{1920, 1080, "check 5", 510, 668}, MarkCase{700, 500, "toggle 0", 213, 190},
                      MarkCase{1280, 720, "toggle 1", 428, 349}, MarkCase{1920, 1080, "toggle 2", 659, 645}),
    [](const auto& paramInfo) {
        // Names such as "700x500" followed by the mark's test name.
        return std::to_string(paramInfo.param.width) + "x" + std::to_string(paramInfo.param.height) +
               menutest::testName(paramInfo.param.mark);
    });

// ---- Hint and found menu texts -------------------------------------------------------------

// Two screens: the high set at scale 1, and the medium set at a scale that is not 1 with the
// design area moved down.
struct Screen {
    // Screen size given to the harness.
    int width, height;
};

class HintMenuTexts : public ::testing::TestWithParam<Screen> {
protected:
    // One harness per test, at the parameter's size, so each test starts from a fresh game.
    void SetUp() override {
        game = std::make_unique<testing_game::GameHarness>(GetParam().width, GetParam().height);
        // Cats 1 and 3 stay at home.
        GameManager::toggleActavateCat(1);
        GameManager::toggleActavateCat(3);
        GameManager::getInstance().playGame();
        // Its pictures are measured once decoded, before they are ever shown.
        testing_game::GameHarness::settlePictures();
        // After playGame menu 3 must be a HintMenu with eight buttons and eleven text boxes.
        hint = menutest::menuAs<menus::HintMenu>(MiscGlobals::hintMenu);
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(hint->getButtonList() && hint->getButtonList()->size() == 8u) << "the hint menu lacks buttons";
        ASSERT_EQ(hint->getTextBoxList().size(), 11u);
        // Scale, offset and resolution index are read after the harness has set them for this
        // screen.
        s = ArtManager::_displayScale;
        offset = ArtManager::_drawOffset;
        res = ArtManager::_displaySizeDef;
        // The width of a hint column in design units for this resolution.
        column = HintMenuGlobals::hintMenuHintSpotWidth[res];
        // One design rectangle for each text box.
        texts = HintMenuGlobals::hintMenuRoomTextSpots(res);
    }
    // The middle of the column of text box i, on screen.
    double columnCentre(int box) const { return texts[box].x * s + offset.x + column * s / 2; }

    // Owns the game for the whole test; released after TearDown.
    std::unique_ptr<testing_game::GameHarness> game;
    std::shared_ptr<menus::HintMenu> hint;
    double s = 0;
    platform::Point offset;
    int res = 0;
    int column = 0;
    std::vector<platform::Rectangle> texts;
};

// Box 0 holds the price, "1" with the harness's defaults.
TEST_P(HintMenuTexts, ThePriceIsTheDifficulty) { EXPECT_EQ(hint->getTextBoxList()[0]->text(), "1"); }

TEST_P(HintMenuTexts, AHintIsCentredInItsColumnAndItsButtonGoesDead) {
    // Hint indices are one-based: index 3 writes box 3 and disables button 2, "Hint 3".
    hint->setHint(3, "Kitchen");
    const auto& box = *hint->getTextBoxList()[3];
    EXPECT_EQ(box.text(), "Kitchen");
    // The text is centred on its column, not placed at the column's left edge.
    EXPECT_NEAR(menutest::centreX(box), columnCentre(3), 1e-9);
    // The y comes straight from the table, scaled and offset.
    EXPECT_DOUBLE_EQ(box.y(), texts[3].y * s + offset.y);

    const auto& buttons = *hint->getButtonList();
    EXPECT_FALSE(buttons[2]->mouseEnabled());
    EXPECT_TRUE(buttons[0]->mouseEnabled());
    EXPECT_TRUE(buttons[4]->mouseEnabled());

    // Again for the same cat: only the text changes, centred anew.
    hint->setHint(3, "Dining Room");
    EXPECT_EQ(box.text(), "Dining Room");
    EXPECT_NEAR(menutest::centreX(box), columnCentre(3), 1e-9);
}

// Text wider than the column is not clamped: it starts left of the column and its centre still
// matches.
TEST_P(HintMenuTexts, AHintWiderThanItsColumnStartsLeftOfIt) {
    hint->setHint(1, "The Room At The Far End Of The Upstairs Hallway");
    const auto& box = *hint->getTextBoxList()[1];
    EXPECT_GT(box.width(), column * s);
    EXPECT_LT(box.x(), texts[1].x * s + offset.x);
    EXPECT_NEAR(menutest::centreX(box), columnCentre(1), 1e-9);
}

// Description boxes keep the table's left x; unlike hints they are never centred.
TEST_P(HintMenuTexts, AFoundSpotGoesToItsBoxWithoutMovingIt) {
    const auto& box = *hint->getTextBoxList()[8];
    const double x = box.x();
    hint->setFoundDiscription(8, "Behind the fridge");
    EXPECT_EQ(box.text(), "Behind the fridge");
    EXPECT_DOUBLE_EQ(box.x(), x);
    EXPECT_DOUBLE_EQ(x, texts[8].x * s + offset.x);
}

// setHint accepts 1 to 5 and setFoundDiscription 6 to 10; 0, 6, -4, 5 and 11 fall outside and are
// ignored.
TEST_P(HintMenuTexts, IndicesOutsideTheirRangesChangeNothing) {
    hint->setHint(0, "x");
    hint->setHint(6, "x");
    hint->setHint(-4, "x");
    hint->setFoundDiscription(5, "x");
    hint->setFoundDiscription(11, "x");
    EXPECT_EQ(hint->getTextBoxList()[0]->text(), "1");
    // Boxes 1 to 10 are empty before any hint or description is set.
    for (int i = 1; i < 11; ++i) EXPECT_EQ(hint->getTextBoxList()[i]->text(), "") << i;
    for (const auto& button : *hint->getButtonList()) EXPECT_TRUE(button->mouseEnabled());
}

// Buttons 1 and 3 belong to the cats deactivated in SetUp, so they are unnamed.
TEST_P(HintMenuTexts, CatsThatDoNotPlayGetAnUnnamedNotHidingPictureCentredInTheirColumn) {
    const auto& buttons = *hint->getButtonList();
    ASSERT_EQ(buttons.size(), 8u);
    const std::vector<std::string> expected = {"Hint 1", "",          "Hint 3",       "",
                                               "Hint 5", "Quit Game", "Back To Game", "Quorvel Games"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buttons[i]->name(), expected[i]) << i;

    // Button i lines up with text box i+1, since box 0 holds the price.
    for (int cat : {1, 3}) {
        const auto& sprite = *buttons[cat];
        // The picture is not in button mode and holds one child, scaled by s like the screen.
        EXPECT_FALSE(sprite.buttonMode());
        ASSERT_EQ(sprite.numChildren(), 1);
        EXPECT_GT(sprite.width(), 0);
        EXPECT_DOUBLE_EQ(sprite.scaleX(), s);
        // Its centre matches the column of box cat+1, which needs the picture's width measured,
        // hence settlePictures in SetUp.
        EXPECT_NEAR(menutest::centreX(sprite), columnCentre(cat + 1), 1e-9) << cat;
        EXPECT_DOUBLE_EQ(sprite.y(), texts[cat + 1].y * s + offset.y);
    }
}

// Showing the menu puts the guesses-left text last among the screen's children, so it lies on top.
TEST_P(HintMenuTexts, ShowingItBringsTheGuessesLeftTextToItsOwnPlaceOnTop) {
    menus().setCurrentMenu(MiscGlobals::hintMenu);
    auto top =
        std::dynamic_pointer_cast<platform::TextField>(Main::Instance->getChildAt(Main::Instance->numChildren() - 1));
    ASSERT_NE(top, nullptr);
    // Four guesses for each of the three cats still playing.
    EXPECT_EQ(top->text(), "12");  // three cats, four guesses each
    const auto& spot = HintMenuGlobals::hintMenuGussesLeftSpot(res);
    EXPECT_DOUBLE_EQ(top->x(), spot.x * s + offset.x);
    EXPECT_DOUBLE_EQ(top->y(), spot.y * s + offset.y);
    // The eleven text boxes are on screen under it.
    for (const auto& box : hint->getTextBoxList()) EXPECT_GE(menutest::screenIndex(box), 0);
}

// The found box keeps one y for every text and is centred on a column whose width comes from
// foundBoxOffsetList.
TEST_P(HintMenuTexts, TheFoundTextIsCentredInTheFoundBox) {
    auto found = menutest::menuAs<menus::FoundMenu>(MiscGlobals::foundMenu);
    ASSERT_NE(found, nullptr);
    const auto& box = *found->getFoundBox();
    const double y = box.y();
    const auto spot = FoundMenuGlobals::foundMenuTextSpots(res).front();
    const double columnWidth = FoundMenuGlobals::foundBoxOffsetList[res];

    // Two names of different lengths, so a box placed at the left edge instead of centred would
    // fail for at least one of them.
    for (const std::string name : {"Mouse", "Patience"}) {
        found->setText(name);
        EXPECT_EQ(box.text(), name);
        EXPECT_NEAR(menutest::centreX(box), spot.x * s + offset.x + columnWidth * s / 2, 1e-9) << name;
        EXPECT_DOUBLE_EQ(box.y(), y);
    }
    EXPECT_DOUBLE_EQ(y, spot.y * s + offset.y);
}

std::string screenName(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, HintMenuTexts, ::testing::Values(Screen{1920, 1080}, Screen{1400, 1000}),
                         [](const auto& paramInfo) { return screenName(paramInfo.param); });

// The main menu is a plain Menu: the hint and found operations throw platform::Error there rather
// than doing nothing.
TEST(MenuOperations, TheHintAndFoundOperationsAreNotThoseOfAPlainMenu) {
    testing_game::GameHarness game;
    auto plain = MenuManager::getMenu(MiscGlobals::mainMenu);
    ASSERT_NE(plain, nullptr) << "menu " << MiscGlobals::mainMenu << " is missing";
    EXPECT_THROW(plain->setHint(1, "Den"), platform::Error);
    EXPECT_THROW(plain->setText("Mouse"), platform::Error);
}

// The hint menu has unnamed children (its text boxes, the guesses-left text): an empty name must
// not pick one of them.
TEST(MenuOperations, MarksByAnEmptyNameOrOneNoChildBearsAreIgnored) {
    // A game is played first so the hint menu has its unnamed text children on screen.
    testing_game::GameHarness game;
    GameManager::getInstance().playGame();
    menus().setCurrentMenu(MiscGlobals::hintMenu);
    // An unnamed child is visible, so a lookup that matched an empty name would change what is
    // visible.
    ASSERT_NE(onScreen(""), nullptr);
    ASSERT_TRUE(onScreen("")->visible());
    // Snapshot of the visibility of every child on screen, in screen order.
    const auto visibility = [] {
        std::vector<bool> shown;
        for (const auto& child : Main::Instance->children()) shown.push_back(child->visible());
        return shown;
    };
    const auto before = visibility();
    auto menu = MenuManager::getMenu(MiscGlobals::hintMenu);
    ASSERT_NE(menu, nullptr) << "menu " << MiscGlobals::hintMenu << " is missing";

    using Operation = void (menus::Menu::*)(const std::string&);
    // Calls hide, show and toggle through member pointers so each gets the same two names.
    const std::vector<std::pair<const char*, Operation>> operations = {{"hide", &menus::Menu::hideActavatedButton},
                                                                       {"show", &menus::Menu::showActavatedButton},
                                                                       {"toggle", &menus::Menu::toggleActavatedButton}};
    for (const auto& [what, operation] : operations) {
        for (const std::string name : {"", "check 99"}) {
            ((*menu).*operation)(name);
            EXPECT_EQ(visibility(), before) << what << " \"" << name << "\"";
        }
    }
}

// A menu's picture list is kept when nullopt is passed for it.
TEST(MenuOperations, ListsGivenAsNulloptKeepTheMenuOwn) {
    testing_game::GameHarness game;
    auto start = MenuManager::getMenu(MiscGlobals::startMenu);
    ASSERT_NE(start, nullptr) << "menu " << MiscGlobals::startMenu << " is missing";
    const auto pictures = start->getPictureList();
    // An empty button list is a value, not nullopt, so it replaces the buttons; the two nullopt
    // lists leave theirs as they were.
    start->setUpButtonsPlusPictures(menus::Menu::ButtonList{}, std::nullopt, std::nullopt);
    ASSERT_TRUE(start->getButtonList().has_value());
    EXPECT_TRUE(start->getButtonList()->empty());
    EXPECT_EQ(start->getPictureList(), pictures);
}

// ---- The one text format ---------------------------------------------------------------------

struct FormatCase {
    Screen screen;
    double size;
};

class DefaultTextFormat : public ::testing::TestWithParam<FormatCase> {};

// The default format sets no colour; each text that uses it must set its own.
TEST_P(DefaultTextFormat, IsBoldArialBlackSizedForTheArtResolution) {
    testing_game::GameHarness game(GetParam().screen.width, GetParam().screen.height);
    const auto& format = MenuManager::getDefaultTextFormat();
    EXPECT_EQ(format.size, GetParam().size);
    EXPECT_EQ(format.bold, true);
    EXPECT_EQ(format.font, std::optional<std::string>("Arial Black"));
    EXPECT_FALSE(format.color.has_value());
}

// Every text of the hint and found menus: blue, bold "Arial Black" at the resolution's size, and
// never in the way of the hit areas under it.
TEST_P(DefaultTextFormat, StylesEveryTextOfTheHintAndFoundMenus) {
    testing_game::GameHarness game(GetParam().screen.width, GetParam().screen.height);
    GameManager::getInstance().playGame();
    GameManager::getInstance().setCatToFound(0);  // the found box and a description hold text
    const auto hint = menutest::menuAs<menus::HintMenu>(MiscGlobals::hintMenu);
    const auto found = menutest::menuAs<menus::FoundMenu>(MiscGlobals::foundMenu);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(found, nullptr);
    std::vector<std::shared_ptr<platform::TextField>> texts = hint->getTextBoxList();
    texts.push_back(found->getFoundBox());
    ASSERT_GT(texts.size(), 1u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& text = texts[i];
        ASSERT_NE(text, nullptr) << i;
        const platform::TextFormat shown = text->effectiveFormat();
        // Every text is blue, and none takes mouse events, so clicks reach the buttons under it.
        EXPECT_EQ(text->textColor(), 0x0000FFu) << i;
        EXPECT_EQ(shown.font, std::optional<std::string>("Arial Black")) << i;
        EXPECT_EQ(shown.size, GetParam().size) << i;
        EXPECT_EQ(shown.bold, true) << i;
        EXPECT_FALSE(text->mouseEnabled()) << i;
    }
}

// Each screen gives its own size: 800 by 600 gives 14, 1280 by 720 gives 22, 1920 by 1080 gives
// 28.
INSTANTIATE_TEST_SUITE_P(ArtResolutions, DefaultTextFormat,
                         ::testing::Values(FormatCase{{800, 600}, 14}, FormatCase{{1280, 720}, 22},
                                           FormatCase{{1920, 1080}, 28}),
                         [](const auto& paramInfo) { return screenName(paramInfo.param.screen); });

}  // namespace

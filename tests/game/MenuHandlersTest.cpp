// The menu mouse handlers, driven through the stage with the synthetic mouse at the centres of
// the hit areas: which menu each button leads to, the sounds, the start menu's checks, the
// options switches with their off marks, the window cat's timer, the maker button, hints, the
// found menu's OK, and the quit menu's "Yes".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "core/objects/Player.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "menus/helpers/menuHelpers/FoundMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/OptionsMenuMouseHelpers.h"
#include "menus/managers/MenuManager.h"
#include "platform/events/Event.h"
#include "tests/game/MenuTestSupport.h"

namespace {

using globals::MiscGlobals;
using managers::ArtManager;
using managers::GameManager;
using managers::MenuManager;
using managers::SoundManager;
using menutest::effectsSince;
using menutest::onScreen;
using menutest::visibleOnScreen;
using menutest::voiceCount;
using testing_game::GameHarness;

// Moves the pointer where no hit area of any menu lies.
void moveAway(GameHarness& game) { game.rt.moveTo(1, 1); }

// ---- Main menu ---------------------------------------------------------------------------------

struct MainButton {
    // A main menu button, and the names expected at the two lowest positions of the root's child
    // list after it is clicked.
    std::string name;
    std::vector<std::string> bottomTwo;  // the two lowest children afterwards
};

class MainMenuButtons : public ::testing::TestWithParam<MainButton> {};

// Clicks the button, compares the two lowest screen children, and expects exactly one new effect,
// index 0.
TEST_P(MainMenuButtons, LeadToTheirMenuWithTheButtonSound) {
    GameHarness game;
    const auto before = voiceCount(game);
    ASSERT_TRUE(game.click(GetParam().name));
    const auto names = menutest::screenNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{names[0], names[1]}), GetParam().bottomTwo);
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{0});
}

// The Quit case is checked the other way round from the rest: the main menu stays lowest and the
// quit box sits right above it.
INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuButtons,
                         ::testing::Values(MainButton{"Start", {"Start Menu", "Cat One Check"}},
                                           MainButton{"Options", {"Options Menu", "Sound On/Off"}},
                                           MainButton{"Credits", {"Credits Menu", "Back"}},
                                           // The quit menu is an overlay over the dimmed main menu.
                                           MainButton{"Quit", {"Main Menu", "Quit Menu"}}),
                         [](const auto& paramInfo) { return menutest::testName(paramInfo.param.name); });

// The hover plays effect 7 once and starts a timer. At 4999 ms the cat is still the top child and
// the selection, and one more millisecond removes it from the screen.
TEST(WindowCat, HoveringShowsTheCatWithItsVoiceUntilFiveSecondsHavePassed) {
    GameHarness game;
    const auto before = voiceCount(game);
    ASSERT_TRUE(game.hover("Window Cat"));
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Window Cat");
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{7});

    // 4999 ms plus 1 lands exactly on 5000 ms, fixing the boundary to the millisecond.
    game.rt.advance(4999);
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Window Cat");
    const auto top = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    ASSERT_NE(top, nullptr) << "the screen is empty";
    EXPECT_EQ(top->name(), "Window Cat");

    game.rt.advance(1);
    EXPECT_NE(Main::Instance->getChildAt(Main::Instance->numChildren() - 1), top);
    EXPECT_EQ(menutest::screenIndex(top), -1);
}

// Leaving takes the cat away at once, without waiting for its timer.
TEST(WindowCat, LeavingItRemovesTheCatAtOnce) {
    GameHarness game;
    ASSERT_TRUE(game.hover("Window Cat"));
    const auto cat = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    ASSERT_NE(cat, nullptr) << "the screen is empty";
    moveAway(game);
    EXPECT_EQ(menutest::screenIndex(cat), -1);
}

// The cat's timer fires at 5000 ms (2000 + 3000), while Credits is highlighted. It must leave both
// the Credits selection and its picture alone.
TEST(WindowCat, TheTimerLeavesTheHighlightOfAnotherButton) {
    GameHarness game;
    ASSERT_TRUE(game.hover("Window Cat"));
    game.rt.advance(2000);
    ASSERT_TRUE(game.hover("Credits"));
    ASSERT_EQ(ArtManager::getCurrentSelectedButtonName(), "Credits");
    const auto credits = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    ASSERT_NE(credits, nullptr) << "the screen is empty";

    game.rt.advance(3000);
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Credits");
    EXPECT_GE(menutest::screenIndex(credits), 0);
}

// Every hover starts its own timer: the first to expire takes the cat away, however recently the
// pointer came back.
TEST(WindowCat, HoveringAgainStartsASecondTimerAndTheFirstToExpireRemovesTheCat) {
    GameHarness game;
    ASSERT_TRUE(game.hover("Window Cat"));
    game.rt.advance(1000);
    moveAway(game);
    game.rt.advance(1000);
    ASSERT_TRUE(game.hover("Window Cat"));
    const auto cat = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    ASSERT_NE(cat, nullptr) << "the screen is empty";
    ASSERT_EQ(cat->name(), "Window Cat");

    // First hover at 0 ms, leave at 1000, hover again at 2000. The first timer ends at 5000, which
    // is 3000 ms after the second hover, so the cat is still there at 2999 and gone at 3000, with
    // no selection left.
    game.rt.advance(2999);
    EXPECT_GE(menutest::screenIndex(cat), 0);
    game.rt.advance(1);
    EXPECT_EQ(menutest::screenIndex(cat), -1);
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "");
}

// ---- The maker button, on every menu that has one -------------------------------------------------

// Brings the screen to the menu: through a game for the hint, found and game-over menus, and
// the found and quit menus as the overlays they are. The game opens on the main menu.
void showMenu(int index) {
    auto& manager = GameManager::getInstance();
    // The hint, found and game-over menus are reached only through a running game.
    if (index == MiscGlobals::hintMenu || index == MiscGlobals::foundMenu || index == MiscGlobals::GameOverMenu)
        manager.playGame();
    if (index == MiscGlobals::GameOverMenu) {
        manager.gameOver();
    } else if (index != MiscGlobals::mainMenu) {
        // The found and quit menus are drawn as overlays over the current screen; the others
        // replace it.
        const bool overlay = index == MiscGlobals::foundMenu || index == MiscGlobals::QuitMenu;
        MenuManager::getInstance().setCurrentMenu(index, overlay);
    }
}

// Menus 4 and 8 are not in this list; in the highlight table below, neither of them has the maker
// button.
class MakerButton : public ::testing::TestWithParam<int> {};

// A hover only highlights the button. A click records exactly one URL, the company site, and
// leaves the current menu unchanged.
TEST_P(MakerButton, OpensTheCompanySiteOnAPressOnly) {
    GameHarness game;
    showMenu(GetParam());
    ASSERT_TRUE(game.hover("Quorvel Games"));
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Quorvel Games");
    EXPECT_TRUE(game.rt.system.urls.empty());

    ASSERT_TRUE(game.click("Quorvel Games"));
    EXPECT_EQ(game.rt.system.urls, std::vector<std::string>{MiscGlobals::companySite});
    EXPECT_EQ(MenuManager::getCurrentMenu(), GetParam());
}

// Each test is named after its menu through MiscGlobals::menuNames.
INSTANTIATE_TEST_SUITE_P(Menus, MakerButton, ::testing::Values(0, 1, 2, 3, 5, 6, 7), [](const auto& paramInfo) {
    return menutest::testName(MiscGlobals::menuNames[paramInfo.param]);
});

// ---- Quit menu ---------------------------------------------------------------------------------------

TEST(QuitMenu, YesPlaysTheButtonSoundAndEndsWithCodeZero) {
    // The fake system throws ExitCalled instead of ending the process. The FAIL after the click
    // runs only if no exit happened.
    GameHarness game;
    ASSERT_TRUE(game.click("Quit"));
    const auto before = voiceCount(game);
    try {
        game.click("Yes");
        FAIL() << "the program did not end";
    } catch (const platform::testing::ExitCalled& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    // The button effect, index 0, is started before the exit.
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{0});
}

TEST(QuitMenu, NoShowsTheMainMenuWithTheButtonSound) {
    GameHarness game;
    ASSERT_TRUE(game.click("Quit"));
    const auto mainMenu = Main::Instance->getChildAt(0);
    ASSERT_NE(mainMenu, nullptr) << "the screen is empty";
    // Before the answer, the main menu under the quit box is drawn with an alpha below 1.
    ASSERT_LT(mainMenu->alpha(), 1.0) << "the quit box stands over the dimmed main menu";
    const auto before = voiceCount(game);
    ASSERT_TRUE(game.click("No"));
    EXPECT_EQ(game.bottomName(), "Main Menu");
    ASSERT_NE(Main::Instance->getChildAt(0), nullptr) << "the screen is empty";
    EXPECT_DOUBLE_EQ(Main::Instance->getChildAt(0)->alpha(), 1.0) << "the main menu stays dimmed";
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{0});
    // An empty exit code shows the program was not ended.
    EXPECT_FALSE(game.rt.system.exitCode.has_value());
}

// ---- Start menu ----------------------------------------------------------------------------------------

const std::vector<std::string> catChecks = {"Cat One Check", "Cat Two Check", "Cat Three Check", "Cat Four Check",
                                            "Cat Five Check"};

// Clicks cats 1 to 4 out, leaving one cat. A click on cat 0 is then refused: the count stays 1 and
// its mark stays, though effect 6 still plays. Clicking cat 2 back in plays effect 8 and raises
// the count to 2.
TEST(StartMenuCats, TheLastPlayingCatCannotBeTakenOut) {
    GameHarness game;
    ASSERT_TRUE(game.click("Start"));
    for (int c = 1; c < 5; ++c) ASSERT_TRUE(game.click(catChecks[c]));
    ASSERT_EQ(GameManager::getNumberOfCatsInGame(), 1);
    // The cat marks are named "check 0" to "check 4", indexed like catChecks.
    for (int c = 1; c < 5; ++c) EXPECT_FALSE(visibleOnScreen("check " + std::to_string(c))) << c;

    auto before = voiceCount(game);
    ASSERT_TRUE(game.click(catChecks[0]));
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 1);
    EXPECT_TRUE(GameManager::isCatActive(0));
    EXPECT_TRUE(visibleOnScreen("check 0"));
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{6});  // its voice all the same

    before = voiceCount(game);
    ASSERT_TRUE(game.click(catChecks[2]));
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 2);
    EXPECT_TRUE(GameManager::isCatActive(2));
    EXPECT_TRUE(visibleOnScreen("check 2"));
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{8});
}

// Two clicks on cat 4 take it out and bring it back, each time with its mark.
TEST(StartMenuCats, AnActiveCatIsTakenOutWhileOthersPlay) {
    GameHarness game;
    ASSERT_TRUE(game.click("Start"));
    ASSERT_TRUE(game.click(catChecks[4]));
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 4);
    EXPECT_FALSE(GameManager::isCatActive(4));
    EXPECT_FALSE(visibleOnScreen("check 4"));
    ASSERT_TRUE(game.click(catChecks[4]));
    EXPECT_TRUE(GameManager::isCatActive(4));
    EXPECT_TRUE(visibleOnScreen("check 4"));
}

// A cat check's hover adds no child to the screen.
TEST(StartMenuCats, HoveringACatCheckShowsNoHighlight) {
    GameHarness game;
    ASSERT_TRUE(game.click("Start"));
    const int before = Main::Instance->numChildren();
    ASSERT_TRUE(game.hover(catChecks[1]));
    EXPECT_EQ(Main::Instance->numChildren(), before);
}

// Difficulty d is shown by mark "check (5 + d)": easy 0 is check 5, medium 1 is check 6, hard 2 is
// check 7. Clicking the chosen medium plays nothing and changes nothing. Hard then sets 2, hides
// marks 5 and 6, shows mark 7 and plays effect 3.
TEST(StartMenuDifficulty, TheChosenOneIsSilentAnotherSwapsTheMarksWithTheSwitchSound) {
    GameHarness game;
    ASSERT_TRUE(game.click("Start"));
    ASSERT_EQ(GameManager::getDificulty(), 1);

    auto before = voiceCount(game);
    ASSERT_TRUE(game.click("Medium Difficulty Check"));
    EXPECT_EQ(GameManager::getDificulty(), 1);
    EXPECT_TRUE(visibleOnScreen("check 6"));
    EXPECT_TRUE(effectsSince(game.rt, before).empty());

    before = voiceCount(game);
    ASSERT_TRUE(game.click("Hard Difficulty Check"));
    EXPECT_EQ(GameManager::getDificulty(), 2);
    EXPECT_FALSE(visibleOnScreen("check 5"));
    EXPECT_FALSE(visibleOnScreen("check 6"));
    EXPECT_TRUE(visibleOnScreen("check 7"));
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{3});
}

// The hover highlight is a CheckMark placed exactly on the easy mark's x and y.
TEST(StartMenuDifficulty, HoveringShowsACheckMarkWhereTheButtonsOwnMarkStands) {
    GameHarness game;
    ASSERT_TRUE(game.click("Start"));
    ASSERT_TRUE(game.hover("Easy Difficulty Check"));
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "CheckMark");
    const auto highlight = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    ASSERT_NE(highlight, nullptr) << "the screen is empty";
    const auto mark = onScreen("check 5");
    ASSERT_NE(mark, nullptr) << "check 5 is not on screen";
    EXPECT_DOUBLE_EQ(highlight->x(), mark->x());
    EXPECT_DOUBLE_EQ(highlight->y(), mark->y());
}

// Effects are turned off before entering the menu. A cat check and a difficulty still take effect,
// yet no voice is added.
TEST(StartMenuEffectsOff, ChecksAndDifficultiesStillChangeTheGameButPlayNothing) {
    GameHarness game;
    SoundManager::toggleEffects();
    ASSERT_TRUE(game.click("Start"));
    const auto before = voiceCount(game);

    ASSERT_TRUE(game.click(catChecks[3]));
    EXPECT_FALSE(GameManager::isCatActive(3));
    EXPECT_FALSE(visibleOnScreen("check 3"));
    ASSERT_TRUE(game.click("Easy Difficulty Check"));
    EXPECT_EQ(GameManager::getDificulty(), 0);
    EXPECT_TRUE(visibleOnScreen("check 5"));
    EXPECT_FALSE(visibleOnScreen("check 6"));

    EXPECT_TRUE(effectsSince(game.rt, before).empty());
}

struct StartButton {
    std::string name;
    std::string bottom;
};

class StartMenuButtons : public ::testing::TestWithParam<StartButton> {};

// Any effect heard must be index 1. Back and Test Help are expected to play none; only Play's
// entry into the hallway may play.
TEST_P(StartMenuButtons, LeadWithoutASound) {
    GameHarness game;
    ASSERT_TRUE(game.click("Start"));
    const auto before = voiceCount(game);
    ASSERT_TRUE(game.click(GetParam().name));
    EXPECT_EQ(game.bottomName(), GetParam().bottom);
    for (int effect : effectsSince(game.rt, before)) EXPECT_EQ(effect, 1);  // only a game's room change
}

INSTANTIATE_TEST_SUITE_P(Buttons, StartMenuButtons,
                         ::testing::Values(StartButton{"Back", "Main Menu"}, StartButton{"Test Help", "Help Menu"},
                                           StartButton{"Play", "Main Hallway"}),
                         [](const auto& paramInfo) { return menutest::testName(paramInfo.param.name); });

// ---- Options menu -----------------------------------------------------------------------------------------

std::vector<bool> marks() {
    return {visibleOnScreen("toggle 0"), visibleOnScreen("toggle 1"), visibleOnScreen("toggle 2")};
}
using Marks = std::vector<bool>;

// A hover previews what a press would do by showing the marks it would set. All on: the hover
// shows {t,t,t}; the press turns sound off silently, and the preview now shows {f,t,t}; leaving
// shows the real {t,t,t}. A second hover shows {f,f,f}; the press plays effect 3 and shows
// {t,f,f}; leaving shows {f,f,f}.
TEST(OptionsSound, HoverPressAndLeaveShowWhatThePressDoes) {
    GameHarness game;
    ASSERT_TRUE(game.click("Options"));
    moveAway(game);
    ASSERT_EQ(marks(), (Marks{false, false, false}));

    ASSERT_TRUE(game.hover("Sound On/Off"));
    EXPECT_EQ(marks(), (Marks{true, true, true}));
    auto before = voiceCount(game);
    ASSERT_TRUE(game.click("Sound On/Off"));
    EXPECT_TRUE(effectsSince(game.rt, before).empty());  // sound off silences the switch sound too
    EXPECT_FALSE(SoundManager::isSoundEnabled());
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_EQ(marks(), (Marks{false, true, true}));
    moveAway(game);
    EXPECT_EQ(marks(), (Marks{true, true, true}));

    ASSERT_TRUE(game.hover("Sound On/Off"));
    EXPECT_EQ(marks(), (Marks{false, false, false}));
    before = voiceCount(game);
    ASSERT_TRUE(game.click("Sound On/Off"));
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{3});
    EXPECT_TRUE(SoundManager::isSoundEnabled());
    EXPECT_TRUE(SoundManager::isMusicPlaying());
    EXPECT_EQ(marks(), (Marks{true, false, false}));
    moveAway(game);
    EXPECT_EQ(marks(), (Marks{false, false, false}));
}

// With sound off, the music and effects switches move no mark on hover, press or leave, and both
// flags stay enabled.
TEST(OptionsSound, WhileSoundIsOffMusicAndEffectsDoNothing) {
    GameHarness game;
    ASSERT_TRUE(game.click("Options"));
    ASSERT_TRUE(game.click("Sound On/Off"));
    moveAway(game);
    const auto shown = marks();

    for (const std::string name : {"Music On/Off", "Effects On/Off"}) {
        ASSERT_TRUE(game.hover(name));
        EXPECT_EQ(marks(), shown) << name;
        ASSERT_TRUE(game.click(name));
        EXPECT_EQ(marks(), shown) << name;
        moveAway(game);
        EXPECT_EQ(marks(), shown) << name;
    }
    EXPECT_TRUE(SoundManager::isMusicEnabled());
    EXPECT_TRUE(SoundManager::isEffectsEnabled());
}

// A music or effects switch: its name, the index of its mark, the flag getter, and the effects
// expected when turning it off.
struct SubSwitch {
    std::string name;
    int mark;
    bool (*enabled)();
    std::vector<int> effectsWhenTurnedOff;  // turning effects off is silent
};

class OptionsSubSwitch : public ::testing::TestWithParam<SubSwitch> {};

// Hover shows the mark a press would set; the press turns the option off. Hover then previews
// turning it back on with the mark hidden, and leaving shows it again with the sound mark (0)
// still hidden. A second press turns it on with effect 3, and all marks end hidden.
TEST_P(OptionsSubSwitch, PressFlipsTheOptionAndItsMarkAndLeavingShowsTheRest) {
    GameHarness game;
    const auto& c = GetParam();
    ASSERT_TRUE(game.click("Options"));
    moveAway(game);

    ASSERT_TRUE(game.hover(c.name));
    EXPECT_TRUE(marks()[c.mark]);  // preview: a press turns it off
    const auto first = voiceCount(game);
    ASSERT_TRUE(game.click(c.name));
    EXPECT_FALSE(c.enabled());
    EXPECT_EQ(effectsSince(game.rt, first), c.effectsWhenTurnedOff);
    EXPECT_FALSE(marks()[c.mark]);  // preview: a press turns it back on
    moveAway(game);
    EXPECT_TRUE(marks()[c.mark]);
    EXPECT_FALSE(marks()[0]);

    const auto before = voiceCount(game);
    ASSERT_TRUE(game.click(c.name));
    EXPECT_TRUE(c.enabled());
    EXPECT_EQ(effectsSince(game.rt, before), std::vector<int>{3});
    moveAway(game);
    EXPECT_EQ(marks(), (Marks{false, false, false}));
}

// Turning music off still plays effect 3, since effects remain on; turning effects off plays
// nothing.
INSTANTIATE_TEST_SUITE_P(Switches, OptionsSubSwitch,
                         ::testing::Values(SubSwitch{"Music On/Off", 1, &SoundManager::isMusicEnabled, {3}},
                                           SubSwitch{"Effects On/Off", 2, &SoundManager::isEffectsEnabled, {}}),
                         [](const auto& paramInfo) { return menutest::testName(paramInfo.param.name); });

// Hovering Sound shows its preview; the menu is then left by setCurrentMenu, with no rollOut.
TEST(OptionsSound, APreviewLeftByLeavingTheMenuIsGoneOnTheNextVisit) {
    GameHarness game;
    ASSERT_TRUE(game.click("Options"));
    ASSERT_TRUE(game.hover("Sound On/Off"));
    ASSERT_EQ(marks(), (Marks{true, true, true}));

    // Left without a rollOut, as Escape does.
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::mainMenu);
    ASSERT_TRUE(game.click("Options"));
    // The next visit shows the real state, all marks hidden, not the stale preview.
    EXPECT_EQ(marks(), (Marks{false, false, false}));
}

TEST(OptionsSound, ARollOutOfASwitchNoLongerOnScreenIsIgnored) {
    GameHarness game;
    ASSERT_TRUE(game.click("Options"));
    // Sound is turned off, so the marks differ from their hover-free start.
    SoundManager::toggleSound();
    // A switch's hit area wired as the builder wires it, but no longer on screen.
    auto stale = std::make_shared<platform::Sprite>();
    stale->setName("Sound On/Off");
    helpers::HelperFunctions::setButtonListners({stale}, MiscGlobals::menuMouseHelperList[MiscGlobals::optionsMenu]);
    const auto shown = marks();

    platform::MouseEvent out(platform::MouseEvent::ROLL_OUT, false, 0, 0);
    // A ROLL_OUT from a sprite that is wired like the switch but not on screen must leave the
    // shown marks as they were.
    stale->dispatchEvent(out);

    EXPECT_EQ(marks(), shown);
}

// Done leads back to the main menu without any effect.
TEST(OptionsDone, LeadsToTheMainMenuSilently) {
    GameHarness game;
    ASSERT_TRUE(game.click("Options"));
    const auto before = voiceCount(game);
    ASSERT_TRUE(game.click("Done"));
    EXPECT_EQ(game.bottomName(), "Main Menu");
    EXPECT_TRUE(effectsSince(game.rt, before).empty());
}

// ---- Help and credits ------------------------------------------------------------------------------------

TEST(BackButtons, BeforeAGameHelpLeadsToTheStartMenuAndCreditsToTheMainMenu) {
    // Both menus are opened directly, before any game. Help's Back then leads to the start menu
    // and Credits' Back to the main menu.
    GameHarness game;
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::HelpMenu);
    ASSERT_TRUE(game.click("Back"));
    EXPECT_EQ(game.bottomName(), "Start Menu");

    MenuManager::getInstance().setCurrentMenu(MiscGlobals::CreditsMenu);
    ASSERT_TRUE(game.click("Back"));
    EXPECT_EQ(game.bottomName(), "Main Menu");
}

// In a game, Help is opened from the room, and its Back returns to the hallway in play state.
TEST(BackButtons, DuringAGameHelpReturnsToTheRoom) {
    GameHarness game;
    GameManager::getInstance().playGame();
    ASSERT_TRUE(game.click("Help"));
    ASSERT_EQ(game.bottomName(), "Help Menu");
    ASSERT_TRUE(game.click("Back"));
    EXPECT_EQ(game.bottomName(), "Main Hallway");
    EXPECT_EQ(GameManager::getGameState(), MiscGlobals::playState);
}

// ---- Hint menu -------------------------------------------------------------------------------------------

struct HintHover {
    int difficulty;
    int guesses;
    bool nameShown;
};

class HintButtonHover : public ::testing::TestWithParam<HintHover> {};

// Sets the difficulty, starts a game, forces the guesses left and opens the hint menu. The cases
// fit the rule that the name shows only when the guesses exceed twice the difficulty: at
// difficulty 1, 3 shows it and 2 does not; at difficulty 2, 5 shows it and 4 does not; at
// difficulty 0, even 1 shows it.
TEST_P(HintButtonHover, ShowsTheCatsNameOnlyWhileTheHintIsWellAffordable) {
    GameHarness game;
    GameManager::getInstance().setDifficulty(GetParam().difficulty);
    GameManager::getInstance().playGame();
    objects::Player::setNumberOfGuesses(GetParam().guesses);
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::hintMenu);

    ASSERT_TRUE(game.hover("Hint 1"));
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName() == "Patience", GetParam().nameShown);
}

INSTANTIATE_TEST_SUITE_P(Guesses, HintButtonHover,
                         ::testing::Values(HintHover{1, 2, false}, HintHover{1, 3, true}, HintHover{0, 1, true},
                                           HintHover{2, 5, true}, HintHover{2, 4, false}),
                         [](const auto& paramInfo) {
                             return "Difficulty" + std::to_string(paramInfo.param.difficulty) + "Guesses" +
                                    std::to_string(paramInfo.param.guesses);
                         });

// At 10 guesses and the default difficulty 1, hovering Hint 2 shows "Ginger". The press marks cat
// 1's hint as given, puts its text in text box 2, disables button 1 and lowers the guesses from 10
// to 9.
TEST(HintMenu, APressBuysTheHintAndTheButtonGoesDead) {
    GameHarness game;
    GameManager::getInstance().playGame();
    objects::Player::setNumberOfGuesses(10);
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::hintMenu);
    ASSERT_TRUE(game.hover("Hint 2"));
    ASSERT_EQ(ArtManager::getCurrentSelectedButtonName(), "Ginger") << "a hint for sale shows the cat's name";

    ASSERT_TRUE(game.click("Hint 2"));
    auto hint = menutest::menuAs<menus::HintMenu>(MiscGlobals::hintMenu);
    ASSERT_NE(hint, nullptr) << "menu " << MiscGlobals::hintMenu << " is missing";
    EXPECT_TRUE(GameManager::wasHintGiven(1));
    ASSERT_GT(hint->getTextBoxList().size(), 2u);
    ASSERT_NE(GameManager::cat(1), nullptr);
    EXPECT_EQ(hint->getTextBoxList()[2]->text(), GameManager::cat(1)->getHint());
    ASSERT_TRUE(hint->getButtonList() && hint->getButtonList()->size() > 1) << "the hint menu has no Hint 2";
    EXPECT_FALSE((*hint->getButtonList())[1]->mouseEnabled());
    EXPECT_EQ(objects::Player::getNumberOfGuesses(), 9);

    // A given hint shows no name on hover, though the guesses left would afford the name.
    moveAway(game);
    // Makes sure the guesses left would allow the name, so its absence comes from the given hint
    // alone.
    ASSERT_TRUE(GameManager::numberOfGussesGreaterThanTwo());
    ASSERT_TRUE(game.hover("Hint 2"));
    EXPECT_NE(ArtManager::getCurrentSelectedButtonName(), "Ginger");
    EXPECT_EQ(onScreen("Ginger"), nullptr) << "the given hint's name shows on hover";
}

// The hovered hint button goes dead when its hint is bought; the pointer leaving it must still
// take the cat's name picture away.
TEST(HintMenu, TheNamePictureGoesWhenThePointerLeavesTheButtonItsPressKilled) {
    GameHarness game;
    GameManager::getInstance().playGame();
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::hintMenu);
    ASSERT_TRUE(game.hover("Hint 1"));
    // The top child after the hover is the cat's name picture, kept to check its removal later.
    const auto name = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    ASSERT_NE(name, nullptr) << "the screen is empty";
    ASSERT_EQ(name->name(), "Patience");

    ASSERT_TRUE(game.click("Hint 1"));
    ASSERT_TRUE(GameManager::wasHintGiven(0));
    moveAway(game);

    // The picture must be off the screen once the pointer leaves, although the press disabled the
    // button.
    EXPECT_EQ(menutest::screenIndex(name), -1);
}

// Back To Game returns to the hallway. Quit Game from a reopened hint menu ends the game on the
// main menu.
TEST(HintMenu, BackToGameReturnsToTheRoomAndQuitGameEndsIt) {
    GameHarness game;
    GameManager::getInstance().playGame();
    MenuManager::getInstance().setCurrentMenu(MiscGlobals::hintMenu);
    ASSERT_TRUE(game.click("Back To Game"));
    EXPECT_EQ(game.bottomName(), "Main Hallway");

    MenuManager::getInstance().setCurrentMenu(MiscGlobals::hintMenu);
    ASSERT_TRUE(game.click("Quit Game"));
    EXPECT_EQ(game.bottomName(), "Main Menu");
    EXPECT_FALSE(GameManager::getGameStarted());
}

// ---- Found and game-over menus ------------------------------------------------------------------------------

TEST(FoundMenu, OkReturnsToTheRoomWhileCatsHideAndEndsTheGameAfterTheLast) {
    // Cats 3 and 4 are toggled out, so three cats play.
    GameHarness game;
    GameManager::toggleActavateCat(3);
    GameManager::toggleActavateCat(4);
    GameManager::getInstance().playGame();

    for (int cat : {0, 1}) {
        GameManager::getInstance().setCatToFound(cat);
        // The found menu is an overlay: the room stays at index 0 and the box sits at index 1.
        ASSERT_EQ(menutest::screenNames().at(1), "Found Menu");
        ASSERT_TRUE(game.click("OK"));
        EXPECT_EQ(game.bottomName(), "Main Hallway") << cat;
        EXPECT_EQ(GameManager::getGameState(), MiscGlobals::playState);
    }
    // The third and last cat found: its OK leads to the game-over menu instead of the room.
    GameManager::getInstance().setCatToFound(2);
    ASSERT_TRUE(game.click("OK"));
    EXPECT_EQ(game.bottomName(), "Game Over Menu");
}

// The found box shows the cat found: its picture at the box's picture place, above the box,
// and its name in the box's text.
struct FoundCase {
    // Screen size in pixels, and the index of the cat found.
    int width, height;
    int cat;
};

class FoundBox : public ::testing::TestWithParam<FoundCase> {};

// The found cat's picture must be named after it and drawn above the found menu. Its design
// position is mapped to the screen by scale and draw offset, and the box's text must show the
// cat's name on screen.
TEST_P(FoundBox, ShowsTheFoundCatsPictureAndName) {
    const FoundCase& c = GetParam();
    GameHarness game(c.width, c.height);
    GameManager::getInstance().playGame();
    GameManager::getInstance().setCatToFound(c.cat);

    const std::string name = MiscGlobals::catNames[c.cat];
    const auto picture = ArtManager::_enemyImageList.at(static_cast<std::size_t>(c.cat));
    ASSERT_NE(picture, nullptr) << "the picture of cat " << c.cat << " is missing";
    ASSERT_EQ(picture->name(), name);
    EXPECT_GT(menutest::screenIndex(picture), menutest::screenIndex(onScreen("Found Menu")));
    const auto& place = globals::menuGlobals::FoundMenuGlobals::foundMenuPicturePosition(ArtManager::_displaySizeDef);
    const double scale = ArtManager::_displayScale;
    // Screen place = design place × display scale + draw offset, the same mapping on both axes.
    EXPECT_DOUBLE_EQ(picture->x(), place.x * scale + ArtManager::_drawOffset.x);
    EXPECT_DOUBLE_EQ(picture->y(), place.y * scale + ArtManager::_drawOffset.y);

    const auto found = menutest::menuAs<menus::FoundMenu>(MiscGlobals::foundMenu);
    ASSERT_NE(found, nullptr) << "the found menu is missing";
    const auto box = found->getFoundBox();
    ASSERT_NE(box, nullptr) << "the found menu has no text box";
    EXPECT_EQ(box->text(), name);
    EXPECT_GE(menutest::screenIndex(box), 0) << "the name is not on screen";
}

// Three screen sizes, one cat each; the tests are named after the cat.
INSTANTIATE_TEST_SUITE_P(Cats, FoundBox,
                         ::testing::Values(FoundCase{1920, 1080, 2}, FoundCase{1600, 900, 4}, FoundCase{700, 500, 0}),
                         [](const auto& paramInfo) { return MiscGlobals::catNames[paramInfo.param.cat]; });

// A game's end puts every cat picture back at its start-menu place, a found one too.
struct EndCase {
    const char* what;
    void (*end)();
    const char* bottom;
};

class GameEnd : public ::testing::TestWithParam<EndCase> {};

// A 1600 × 900 screen gives a scale other than 1 and a nonzero offset. Cat 1 is found, moving its
// picture into the box, and each way of ending must put all five pictures back at their start-menu
// spots.
TEST_P(GameEnd, PutsTheCatPicturesBackAtTheirStartMenuPlaces) {
    GameHarness game(1600, 900);  // scale and offset both at work
    GameManager::getInstance().playGame();
    GameManager::getInstance().setCatToFound(1);
    const auto& spots = globals::menuGlobals::StartMenuGlobals::startMenuPictureSpots(ArtManager::_displaySizeDef);
    const double scale = ArtManager::_displayScale;
    const auto& offset = ArtManager::_drawOffset;
    // Confirms the found cat has really left its start-menu spot, so the check after the end is
    // not passed in advance.
    ASSERT_NE(ArtManager::_enemyImageList.at(1)->x(), spots[1].x * scale + offset.x)
        << "the found cat stands in its box";

    GetParam().end();
    EXPECT_EQ(game.bottomName(), GetParam().bottom);
    ASSERT_EQ(ArtManager::_enemyImageList.size(), 5u);
    for (std::size_t cat = 0; cat < ArtManager::_enemyImageList.size(); ++cat) {
        const auto& picture = ArtManager::_enemyImageList.at(cat);
        EXPECT_DOUBLE_EQ(picture->x(), spots[cat].x * scale + offset.x) << cat;
        EXPECT_DOUBLE_EQ(picture->y(), spots[cat].y * scale + offset.y) << cat;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameEnd,
    ::testing::Values(EndCase{"GameOver", [] { GameManager::getInstance().gameOver(); }, "Game Over Menu"},
                      EndCase{"QuitToPlayAgain", [] { GameManager::getInstance().quitGame(true); }, "Start Menu"},
                      EndCase{"QuitToTheMainMenu", [] { GameManager::getInstance().quitGame(false); }, "Main Menu"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.what); });

// okPressed called directly returns to the room, just as a click on OK does.
TEST(FoundMenu, TheOkActionCanBeCalledWithoutTheMouse) {
    GameHarness game;
    GameManager::getInstance().playGame();
    GameManager::getInstance().setCatToFound(0);
    helpers::menuHelpers::FoundMenuMouseHelpers::okPressed();
    EXPECT_EQ(game.bottomName(), "Main Hallway");
}

struct GameOverButton {
    std::string name;
    std::string bottom;
};

class GameOverButtons : public ::testing::TestWithParam<GameOverButton> {};

// Both buttons on the game-over menu clear the started flag and lead to their menu.
TEST_P(GameOverButtons, EndTheGameOnTheirMenu) {
    GameHarness game;
    GameManager::getInstance().playGame();
    GameManager::getInstance().gameOver();
    ASSERT_TRUE(game.click(GetParam().name));
    EXPECT_EQ(game.bottomName(), GetParam().bottom);
    EXPECT_FALSE(GameManager::getGameStarted());
}

INSTANTIATE_TEST_SUITE_P(Buttons, GameOverButtons,
                         ::testing::Values(GameOverButton{"Quit Game", "Main Menu"},
                                           GameOverButton{"Play Again", "Start Menu"}),
                         [](const auto& paramInfo) { return menutest::testName(paramInfo.param.name); });

// ---- Every highlight, on every menu, at two art resolutions --------------------------------------

// Design sizes, so scale 1 and no offset: a highlight's corner is its design spot. An empty
// picture means the hover shows nothing.
struct HighlightRow {
    // One hover on a menu: the button, the picture expected on top, and that picture's corner in
    // screen pixels.
    std::string button;
    std::string picture;
    double x, y;
};

// One menu at one screen size, with its rows of hovers.
struct MenuHighlights {
    int width, height;
    int menu;
    std::vector<HighlightRow> rows;
};

class Highlight : public ::testing::TestWithParam<MenuHighlights> {};

TEST_P(Highlight, IsTheButtonsPictureAtItsSpotAndGoesWhenThePointerLeaves) {
    const auto& c = GetParam();
    GameHarness game(c.width, c.height);
    // Both sizes in the table must give scale 1 and a zero offset, so the rows' x and y are read
    // directly as screen coordinates.
    ASSERT_DOUBLE_EQ(ArtManager::_displayScale, 1.0);
    ASSERT_DOUBLE_EQ(ArtManager::_drawOffset.x, 0.0);
    ASSERT_DOUBLE_EQ(ArtManager::_drawOffset.y, 0.0);
    showMenu(c.menu);

    for (const auto& row : c.rows) {
        // Moving away first removes any earlier highlight, so each row starts from a screen
        // without one.
        moveAway(game);
        const int before = Main::Instance->numChildren();
        ASSERT_TRUE(game.hover(row.button)) << row.button;
        // A row with no picture expects neither a new child nor a selected button name.
        if (row.picture.empty()) {
            EXPECT_EQ(Main::Instance->numChildren(), before) << row.button;
            EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "") << row.button;
            continue;
        }
        const auto top = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
        ASSERT_NE(top, nullptr) << "the screen is empty";
        EXPECT_EQ(top->name(), row.picture) << row.button;
        EXPECT_DOUBLE_EQ(top->x(), row.x) << row.button;
        EXPECT_DOUBLE_EQ(top->y(), row.y) << row.button;
        moveAway(game);
        // Leaving must take the highlight off the screen.
        EXPECT_EQ(menutest::screenIndex(top), -1) << row.button;
    }
}

// Every menu index from 0 to 8 at 1920 × 1080 and at 1280 × 720. Some buttons share pictures:
// Quit, Quit Game and Yes use "Quit Red", and No uses "OK".
INSTANTIATE_TEST_SUITE_P(
    EveryMenu, Highlight,
    ::testing::Values(
        MenuHighlights{1920,
                       1080,
                       0,
                       {{"Start", "Start", 482, 453},
                        {"Options", "Options", 482, 619},
                        {"Credits", "Credits", 482, 789},
                        {"Window Cat", "Window Cat", 1445, 419},
                        {"Quorvel Games", "Quorvel Games", 543, 943},
                        {"Quit", "Quit Red", 60, 951}}},
        MenuHighlights{1280,
                       720,
                       0,
                       {{"Start", "Start", 322, 302},
                        {"Options", "Options", 322, 413},
                        {"Credits", "Credits", 322, 526},
                        {"Window Cat", "Window Cat", 970, 281},
                        {"Quorvel Games", "Quorvel Games", 361, 628},
                        {"Quit", "Quit Red", 29, 647}}},
        MenuHighlights{1920,
                       1080,
                       1,
                       {{"Cat Three Check", "", 0, 0},
                        {"Easy Difficulty Check", "CheckMark", 510, 668},
                        {"Medium Difficulty Check", "CheckMark", 510, 731},
                        {"Hard Difficulty Check", "CheckMark", 510, 793},
                        {"Back", "Back Red", 238, 866},
                        {"Play", "Play Red", 1614, 867},
                        {"Quorvel Games", "Quorvel Games", 422, 890},
                        {"Test Help", "Large Paw Red", 1291, 775}}},
        MenuHighlights{1280,
                       720,
                       1,
                       {{"Cat One Check", "", 0, 0},
                        {"Easy Difficulty Check", "CheckMark", 337, 437},
                        {"Medium Difficulty Check", "CheckMark", 337, 479},
                        {"Hard Difficulty Check", "CheckMark", 337, 521},
                        {"Back", "Back Red", 158, 579},
                        {"Play", "Play Red", 1076, 579},
                        {"Quorvel Games", "Quorvel Games", 281, 590},
                        {"Test Help", "Large Paw Red", 857, 513}}},
        MenuHighlights{
            1920,
            1080,
            2,
            {{"Music On/Off", "", 0, 0}, {"Done", "Back Red", 238, 866}, {"Quorvel Games", "Quorvel Games", 422, 890}}},
        MenuHighlights{1280,
                       720,
                       2,
                       {{"Effects On/Off", "", 0, 0},
                        {"Done", "Back Red", 158, 579},
                        {"Quorvel Games", "Quorvel Games", 281, 590}}},
        MenuHighlights{1920,
                       1080,
                       3,
                       {{"Hint 1", "Patience", 339, 335},
                        {"Hint 5", "Drizzit", 339, 785},
                        {"Quit Game", "Quit Red", 238, 866},
                        {"Back To Game", "Play Red", 1614, 867},
                        {"Quorvel Games", "Quorvel Games", 422, 890}}},
        MenuHighlights{1280,
                       720,
                       3,
                       {{"Hint 2", "Ginger", 228, 297},
                        {"Hint 4", "Morik", 228, 447},
                        {"Quit Game", "Quit Red", 158, 579},
                        {"Back To Game", "Play Red", 1076, 579},
                        {"Quorvel Games", "Quorvel Games", 281, 590}}},
        MenuHighlights{1920, 1080, 4, {{"OK", "OK", 922, 653}}}, MenuHighlights{1280, 720, 4, {{"OK", "OK", 609, 464}}},
        MenuHighlights{1920,
                       1080,
                       5,
                       {{"Quit Game", "Quit Red", 238, 866},
                        {"Play Again", "Play Again Red", 738, 867},
                        {"Quorvel Games", "Quorvel Games", 422, 890}}},
        MenuHighlights{
            1280,
            720,
            5,
            {{"Quit Game", "Quit Red", 157, 580},
             {"Play Again", "Play Again Red", 492, 580},
             {"Quorvel Games", "Quorvel Games", 281, 590}}},
        MenuHighlights{1920, 1080, 6, {{"Back", "Back Red", 238, 866}, {"Quorvel Games", "Quorvel Games", 422, 890}}},
        MenuHighlights{1280, 720, 6, {{"Back", "Back Red", 157, 580}, {"Quorvel Games", "Quorvel Games", 281, 590}}},
        MenuHighlights{1920, 1080, 7, {{"Back", "Back Red", 238, 866}, {"Quorvel Games", "Quorvel Games", 422, 890}}},
        MenuHighlights{1280, 720, 7, {{"Back", "Back Red", 158, 579}, {"Quorvel Games", "Quorvel Games", 281, 590}}},
        MenuHighlights{1920, 1080, 8, {{"Yes", "Quit Red", 747, 643}, {"No", "OK", 1053, 643}}},
        MenuHighlights{1280, 720, 8, {{"Yes", "Quit Red", 508, 428}, {"No", "OK", 712, 428}}}),
    [](const auto& paramInfo) {
        // Menu name plus screen height, so each menu's two sizes get distinct names.
        return menutest::testName(MiscGlobals::menuNames[paramInfo.param.menu]) +
               std::to_string(paramInfo.param.height);
    });

// ---- The main menu's rollOut ------------------------------------------------------------------------------

TEST(Highlights, LeavingAButtonRemovesItsHighlight) {
    // Each of the four main menu hovers must show a picture other than "Quit Green", and leaving
    // must remove it from the screen.
    GameHarness game;
    for (const std::string name : {"Start", "Options", "Credits", "Quit"}) {
        ASSERT_TRUE(game.hover(name));
        const auto picture = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
        ASSERT_NE(picture, nullptr) << "the screen is empty";
        ASSERT_NE(picture->name(), "Quit Green") << name;
        moveAway(game);
        EXPECT_EQ(menutest::screenIndex(picture), -1) << name;
    }
}

}  // namespace

// The rules of play: difficulty, the cats in play and their spots, the search of one spot,
// guesses, hints and room changes.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/globals/SoundGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/initializers/InitalizeCats.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "menus/menus/HintMenu.h"
#include "platform/sys/Random.h"
#include "rooms/globals/RoomGlobals.h"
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

// What isCatHere answers when no playing cat hides at the spot.
constexpr int kNoCat = 999;

// ---- the rules that need no screen: five fresh cats, all playing ----

class RulesStateTest : public ::testing::Test {
protected:
    // Each state test starts with five playing cats at difficulty 1. initalizeCats rebuilds the
    // cat list, so the cats are fresh.
    void SetUp() override {
        GameManager::_numberOfCatsInGame = 5;
        GameManager::_dificulty = 1;
        initializers::InitalizeCats::initalizeCats();
    }
    objects::Enemy& cat(int i) { return *GameManager::_catList.at(i); }
    GameManager& gm = GameManager::getInstance();
};

// Only 0, 1 and 2 are taken. Asking for 3, -1 or 99 keeps the old value, and asking for the
// current value leaves it as it is. hintCost equals the difficulty, and its string form is that
// same number.
TEST_F(RulesStateTest, SetDifficultyTakesOnlyANewValueFromZeroToTwo) {
    struct Case {
        int from, asked, after;
    };
    for (Case c : {Case{1, 0, 0}, {1, 2, 2}, {0, 1, 1}, {1, 1, 1}, {1, 3, 1}, {1, -1, 1}, {2, 99, 2}}) {
        GameManager::_dificulty = c.from;
        gm.setDifficulty(c.asked);
        EXPECT_EQ(GameManager::getDificulty(), c.after) << c.from << " -> " << c.asked;
        EXPECT_EQ(GameManager::hintCost(), c.after);
        EXPECT_EQ(GameManager::hintCostAsString(), std::to_string(c.after));
    }
}

// Toggling flips the flag and moves the count along with it, so two toggles of cat 3 give back 5
// cats and an active flag.
TEST_F(RulesStateTest, ToggleActavateCatTwiceRestoresCountAndFlag) {
    GameManager::toggleActavateCat(3);
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 4);
    EXPECT_FALSE(GameManager::isCatActive(3));
    GameManager::toggleActavateCat(3);
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 5);
    EXPECT_TRUE(GameManager::isCatActive(3));
}

// Each call moves the count by one and sets the flag: deactivating 0 and 1 gives 3, and
// reactivating 1 gives 4.
TEST_F(RulesStateTest, ActavateAndDeactavateCountWithoutLookingAtTheFlag) {
    GameManager::deactavateCat(0);
    GameManager::deactavateCat(1);
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 3);
    EXPECT_FALSE(GameManager::isCatActive(1));
    GameManager::actavateCat(1);
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 4);
    EXPECT_TRUE(GameManager::isCatActive(1));
}

// The five cats get the distinct spots 4, 6, 17, 21 and 35. Each of those spots answers its cat's
// index, and spot 5 answers 999. Deactivating cat 2 makes spot 17 answer 999, even though the cat
// still holds that spot.
TEST_F(RulesStateTest, IsCatHereAnswersTheFirstPlayingCatAtTheSpotElse999) {
    const std::array<int, 5> spots = {4, 6, 17, 21, 35};
    for (int i = 0; i < 5; ++i) cat(i).setHidingSpot(spots[i]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gm.isCatHere(spots[i]), i);
    EXPECT_EQ(gm.isCatHere(5), kNoCat);
    // A cat that does not take part is no cat at its spot.
    GameManager::deactavateCat(2);
    EXPECT_EQ(gm.isCatHere(17), kNoCat);
}

// The flags are set directly on the Enemy objects and read back by index through GameManager. Cat
// 4 is found without a hint, and cat 2 has a hint without being found, so the two flags are
// independent.
TEST_F(RulesStateTest, IsCatFoundAndWasHintGivenReadTheCatsFlags) {
    cat(4).setFound(true);
    cat(2).setWasHintGiven(true);
    EXPECT_TRUE(gm.isCatFound(4));
    EXPECT_FALSE(gm.isCatFound(3));
    EXPECT_TRUE(GameManager::wasHintGiven(2));
    EXPECT_FALSE(GameManager::wasHintGiven(4));
}

// The test is guesses > 2 × difficulty. At difficulty 1, 3 passes and 2 fails. At difficulty 2, 5
// passes and 4 fails. At difficulty 0, 1 passes and 0 fails. The cost and its string read back the
// current guesses.
TEST_F(RulesStateTest, NumberOfGussesGreaterThanTwoComparesWithTwiceTheDifficulty) {
    struct Case {
        int difficulty, guesses;
        bool expected;
    };
    for (Case c : {Case{1, 2, false}, {1, 3, true}, {2, 4, false}, {2, 5, true}, {0, 1, true}, {0, 0, false}}) {
        GameManager::_dificulty = c.difficulty;
        Player::setNumberOfGuesses(c.guesses);
        EXPECT_EQ(GameManager::numberOfGussesGreaterThanTwo(), c.expected) << c.difficulty << "/" << c.guesses;
        EXPECT_EQ(GameManager::numberOfGuessesCost(), c.guesses);
        EXPECT_EQ(GameManager::numberOfGuessesAsString(), std::to_string(c.guesses));
    }
}

// Seeding Random makes each draw repeatable. For seeds 1 to 300, each of the five cats, including
// the deactivated cat 1, gets a spot from 0 to 35. The cat's room name matches getRoomName for
// that spot, and no two spots are the same. Across all seeds, every one of the 36 spots turns up.
TEST_F(RulesStateTest, EveryCatDrawsASpotOfTheHouseAndNoTwoShareOne) {
    // Five draws from 36 collide in about a quarter of the games, so many games show the redraw.
    GameManager::deactavateCat(1);
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::Random::seed(seed);
        gm.setHidingSpots();
        std::set<int> spots;
        for (int i = 0; i < 5; ++i) {
            int s = cat(i).getHidingSpot();
            ASSERT_GE(s, 0);
            ASSERT_LE(s, 35);
            EXPECT_EQ(cat(i).getRoomName(), HelperFunctions::getRoomName(s));
            spots.insert(s);
            seen.insert(s);
        }
        ASSERT_EQ(spots.size(), 5u) << "seed " << seed;
    }
    EXPECT_EQ(seen.size(), 36u);
}

// For the indices -1, 5 and 999, the queries answer false, and the setters, toggle, setCatToFound
// and hintRequested change no count. Spots outside 0..35 answer 999.
TEST_F(RulesStateTest, IndicesOutsideTheirRangesDoNoHarm) {
    for (int bad : {-1, 5, 999}) {
        EXPECT_FALSE(gm.isCatFound(bad));
        EXPECT_FALSE(GameManager::isCatActive(bad));
        EXPECT_FALSE(GameManager::wasHintGiven(bad));
        GameManager::actavateCat(bad);
        GameManager::deactavateCat(bad);
        GameManager::toggleActavateCat(bad);
        gm.setCatToFound(bad);
        gm.hintRequested(bad);
    }
    EXPECT_EQ(GameManager::getNumberOfCatsInGame(), 5);
    EXPECT_EQ(GameManager::getNumberOfCatsFound(), 0);
    for (int spot : {-1, 36, 1000}) EXPECT_EQ(gm.isCatHere(spot), kNoCat);
}

// ---- the search road and the hints, in a running game ----

class InGameTest : public ::testing::Test {
protected:
    // Each in-game test starts a game with 20 guesses in room 1, then places cat i at kSpots[i].
    void SetUp() override {
        gm.playGame();
        for (int i = 0; i < 5; ++i) testing_game::hideCat(i, kSpots[i]);
    }

    const platform::AudioBuffer* effect(int index) const { return soundtest::heldEffect(index); }
    const platform::AudioBuffer* song(int index) const { return soundtest::heldSong(index); }
    // The sounds started since the mark, in order.
    std::vector<const platform::AudioBuffer*> startedSince(std::size_t mark) const {
        std::vector<const platform::AudioBuffer*> out;
        const auto& voices = game.rt.mixer.voices();
        for (std::size_t i = mark; i < voices.size(); ++i) out.push_back(voices[i].buffer);
        return out;
    }
    // The voice count now, to be passed to startedSince later.
    std::size_t mark() const { return game.rt.mixer.voices().size(); }
    // Reads a text box of menu 3. If that menu is not a HintMenu, a marker string comes back, so
    // the comparison fails readably instead of dereferencing null.
    std::string hintText(int box) const {
        auto hint = std::dynamic_pointer_cast<menus::HintMenu>(MenuManager::getMenu(3));
        return hint ? hint->getTextBoxList().at(box)->text() : "<no hint menu>";
    }

    // Cat i hides at kSpots[i]. Spot 33 is none of them, so a search there is always a miss.
    static constexpr std::array<int, 5> kSpots = {10, 20, 30, 0, 6};
    static constexpr int kEmptySpot = 33;

    testing_game::GameHarness game;
    GameManager& gm = GameManager::getInstance();
};

// One guess goes (20 to 19), the text follows, only the not-found effect plays, the spot is
// marked, and the state stays 1.
TEST_F(InGameTest, AMissTakesAGuessPlaysNotFoundAndMarksTheSpot) {
    auto m = mark();
    HelperFunctions::checkHidingSpot(kEmptySpot);
    EXPECT_EQ(Player::getNumberOfGuesses(), 19);
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "19");
    EXPECT_EQ(startedSince(m), (std::vector{effect(SoundGlobals::NotFoundEffect)}));
    EXPECT_TRUE(GameManager::_hidingSpotCheckedList[kEmptySpot]);
    EXPECT_EQ(GameManager::getGameState(), 1);
}

// A find takes a guess just like a miss (20 to 19). It opens menu 4 and sets the state to 0, with
// cat 1's picture, Ginger, shown.
TEST_F(InGameTest, AFindOpensTheFoundMenuTellsTheHintMenuAndTakesAGuess) {
    HelperFunctions::checkHidingSpot(kSpots[1]);
    EXPECT_TRUE(gm.isCatFound(1));
    EXPECT_EQ(GameManager::getNumberOfCatsFound(), 1);
    EXPECT_EQ(Player::getNumberOfGuesses(), 19);
    EXPECT_EQ(MenuManager::getCurrentMenu(), 4);
    EXPECT_EQ(GameManager::getGameState(), 0);
    EXPECT_TRUE(game.onScreen("Ginger"));
    // The found cat's room and spot are named on the hint menu; its hint is no longer for sale.
    EXPECT_TRUE(GameManager::wasHintGiven(1));
    EXPECT_EQ(hintText(2), "Den");
    EXPECT_EQ(hintText(7), globals::RoomGlobals::hidingSpotDiscriptions[kSpots[1]]);
    // The guesses-left text lies on top of the found menu.
    auto top = Main::Instance->getChildAt(Main::Instance->numChildren() - 1);
    EXPECT_EQ(top, RoomManager::getNumberOfGuesesLeftBox());
}

// Setup: a find at kSpots[0] and a miss leave 18 guesses. Searching both spots again plays the
// already-searched effect twice and changes nothing else. No guess is taken, the found count stays
// at 1, and the game stays in the room.
TEST_F(InGameTest, ASpotSearchedBeforeOnlyPlaysTheAlreadySearchedEffect) {
    HelperFunctions::checkHidingSpot(kSpots[0]);
    gm.returnToRoomFromMenu();
    HelperFunctions::checkHidingSpot(kEmptySpot);
    auto m = mark();
    for (int spot : {kSpots[0], kEmptySpot}) HelperFunctions::checkHidingSpot(spot);
    EXPECT_EQ(startedSince(m),
              (std::vector{effect(SoundGlobals::AlreadyCheckedEffect), effect(SoundGlobals::AlreadyCheckedEffect)}));
    EXPECT_EQ(Player::getNumberOfGuesses(), 18);
    EXPECT_EQ(GameManager::getNumberOfCatsFound(), 1);
    EXPECT_EQ(MenuManager::getCurrentMenu(), 0);
    EXPECT_EQ(GameManager::getGameState(), 1);
}

// The voice for cat i is effect 6+i, started last. returnToRoomFromMenu closes the found menu
// before the next search.
TEST_F(InGameTest, EachFoundCatSpeaksWithTheVoiceOfItsPlaceAmongTheNames) {
    for (int i = 0; i < 5; ++i) {
        auto m = mark();
        HelperFunctions::checkHidingSpot(kSpots[i]);
        ASSERT_FALSE(startedSince(m).empty());
        // Patience, the first name, sounds "catSounds/Cat1.ogg", whatever the constants are named.
        EXPECT_EQ(startedSince(m).back(), effect(6 + i)) << "cat " << i;
        gm.returnToRoomFromMenu();
    }
}

// One guess left: the miss takes it to 0 and opens menu 5, the game over menu. The spot is still
// marked.
TEST_F(InGameTest, AMissWithTheLastGuessEndsTheGameBeforeTheNotFoundEffect) {
    Player::setNumberOfGuesses(1);
    auto m = mark();
    HelperFunctions::checkHidingSpot(kEmptySpot);
    EXPECT_EQ(Player::getNumberOfGuesses(), 0);
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "0");
    EXPECT_EQ(MenuManager::getCurrentMenu(), 5);
    EXPECT_EQ(game.bottomName(), "Game Over Menu");
    // Lost, yet the victory song plays; the not-found effect starts after it.
    EXPECT_EQ(startedSince(m), (std::vector{song(SoundGlobals::VictorySong), effect(SoundGlobals::NotFoundEffect)}));
    EXPECT_TRUE(GameManager::_hidingSpotCheckedList[kEmptySpot]);
}

// At 0 guesses, a find still opens menu 4, and the game returns to state 1. A second find takes
// the count to -1 and still opens menu 4. Only the following miss, from -1 to -2, opens menu 5.
TEST_F(InGameTest, AFindWithTheLastGuessGoesOnAndTheGuessesCanFallBelowZero) {
    Player::setNumberOfGuesses(1);
    HelperFunctions::checkHidingSpot(kSpots[0]);
    EXPECT_EQ(Player::getNumberOfGuesses(), 0);
    EXPECT_EQ(MenuManager::getCurrentMenu(), 4);

    gm.returnToRoomFromMenu();
    EXPECT_EQ(GameManager::getGameState(), 1);
    HelperFunctions::checkHidingSpot(kSpots[3]);
    EXPECT_EQ(Player::getNumberOfGuesses(), -1);
    EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), "-1");
    EXPECT_EQ(MenuManager::getCurrentMenu(), 4);

    gm.returnToRoomFromMenu();
    HelperFunctions::checkHidingSpot(kEmptySpot);
    EXPECT_EQ(Player::getNumberOfGuesses(), -2);
    EXPECT_EQ(MenuManager::getCurrentMenu(), 5);
}

// Cat 2 sits at spot 30 but is out of play. The search counts as a miss: the cat is not found, a
// guess is taken, and the not-found effect plays.
TEST_F(InGameTest, ACatThatDoesNotTakePartIsAnEmptySpot) {
    GameManager::deactavateCat(2);
    auto m = mark();
    HelperFunctions::checkHidingSpot(kSpots[2]);
    EXPECT_FALSE(gm.isCatFound(2));
    EXPECT_EQ(Player::getNumberOfGuesses(), 19);
    EXPECT_EQ(startedSince(m), (std::vector{effect(SoundGlobals::NotFoundEffect)}));
}

// isCatFound takes isCatHere's answer: 999 is a miss and 0..4 is a cat. -1, 5, 998 and 1000 fall
// in neither case, so the guesses stay at 20, nothing is found, nothing sounds, and the state and
// menu stay the same.
TEST_F(InGameTest, AnAnswerThatIsNeitherACatNor999TakesNoGuessAndPlaysNothing) {
    auto m = mark();
    for (int answer : {-1, 5, 998, 1000}) HelperFunctions::isCatFound(answer);
    EXPECT_EQ(Player::getNumberOfGuesses(), 20);
    EXPECT_EQ(GameManager::getNumberOfCatsFound(), 0);
    EXPECT_TRUE(startedSince(m).empty());
    EXPECT_EQ(GameManager::getGameState(), 1);
    EXPECT_EQ(MenuManager::getCurrentMenu(), 0);
}

// Difficulty is both the hint's cost and the setting under test, followed by the guesses before
// the request, whether the hint is sold, and the guesses expected after.
struct HintCase {
    int difficulty;
    int guesses;
    bool sold;
    int guessesAfter;
};

// Lets a failing case print as its difficulty and guesses.
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << "difficulty " << c.difficulty << ", " << c.guesses << " guesses";
}

class HintTest : public InGameTest, public ::testing::WithParamInterface<HintCase> {};

// Hint for cat 3, which hides at spot 0. When sold, box 4 names the Basement, the text follows,
// and no sound plays. When refused, the guesses stay, box 4 stays empty, and the not-found effect
// plays. Either way, no game over follows.
TEST_P(HintTest, AHintIsSoldOnlyWhenAGuessRemainsAfterPaying) {
    const HintCase c = GetParam();
    GameManager::_dificulty = c.difficulty;
    Player::setNumberOfGuesses(c.guesses);
    auto m = mark();
    gm.hintRequested(3);
    EXPECT_EQ(Player::getNumberOfGuesses(), c.guessesAfter);
    EXPECT_EQ(GameManager::wasHintGiven(3), c.sold);
    if (c.sold) {
        EXPECT_EQ(hintText(4), "Basement");
        EXPECT_EQ(RoomManager::getNumberOfGuesesLeftText(), std::to_string(c.guessesAfter));
        EXPECT_TRUE(startedSince(m).empty());
    } else {
        EXPECT_EQ(hintText(4), "");
        EXPECT_EQ(startedSince(m), (std::vector{effect(SoundGlobals::NotFoundEffect)}));
    }
    EXPECT_NE(MenuManager::getCurrentMenu(), 5);
}

// A hint is sold when at least one guess would remain after paying the cost. Difficulty 2 sells
// with 3 guesses (3-2 = 1) and refuses with 2. Difficulty 1 sells with 2 and refuses with 1.
// Difficulty 0 costs nothing yet still refuses at 0 guesses.
INSTANTIATE_TEST_SUITE_P(Difficulties, HintTest,
                         ::testing::Values(HintCase{2, 3, true, 1}, HintCase{2, 2, false, 2}, HintCase{1, 2, true, 1},
                                           HintCase{1, 1, false, 1}, HintCase{0, 1, true, 1}, HintCase{0, 0, false, 0}),
                         [](const auto& paramInfo) {
                             // Gives names such as "Difficulty2With3Guesses".
                             return "Difficulty" + std::to_string(paramInfo.param.difficulty) + "With" +
                                    std::to_string(paramInfo.param.guesses) + "Guesses";
                         });

// Cat 0's hint was already bought, and cat 1 was found, which marks its hint as given. Asking for
// either one again costs nothing and plays nothing.
TEST_F(InGameTest, AHintAlreadyGivenOrOfAFoundCatCostsNothingAndSaysNothing) {
    gm.hintRequested(0);
    HelperFunctions::checkHidingSpot(kSpots[1]);
    gm.returnToRoomFromMenu();
    const int guesses = Player::getNumberOfGuesses();
    auto m = mark();
    gm.hintRequested(0);
    gm.hintRequested(1);
    EXPECT_EQ(Player::getNumberOfGuesses(), guesses);
    EXPECT_TRUE(startedSince(m).empty());
}

// Doors go to room 2 and back to 1, then stairs to 0 and back to 1. Each door plays the
// room-change effect and each stairway plays the stairs effect, whichever the direction. Each move
// adds to its own counter and takes no guess.
TEST_F(InGameTest, DoorsAndStairsMoveThePlayerForFreeWithTheirOwnEffects) {
    const int guesses = Player::getNumberOfGuesses();
    auto m = mark();
    gm.changeRoomViaDoor(2);
    EXPECT_EQ(Player::getRoom(), 2);
    EXPECT_EQ(RoomManager::getCurrentRoom(), 2);
    EXPECT_EQ(game.bottomName(), "Kitchen");
    gm.changeRoomViaDoor(1);
    gm.changeRoomViaStairs(0);
    gm.changeRoomViaStairs(1);
    EXPECT_EQ(startedSince(m),
              (std::vector{effect(SoundGlobals::ChangeRoomsEffect), effect(SoundGlobals::ChangeRoomsEffect),
                           effect(SoundGlobals::GoingUpStairsEffect), effect(SoundGlobals::GoingUpStairsEffect)}));
    EXPECT_EQ(Player::getNumberOfDoors(), 2);
    EXPECT_EQ(Player::getNumberOfStairs(), 2);
    EXPECT_EQ(Player::getNumberOfGuesses(), guesses);
    EXPECT_EQ(GameManager::getGameState(), 1);
}

// Door 11 and stairs -1 are ignored. The player stays in room 1 with no move counted, no sound
// plays, and the Main Hallway stays on screen.
TEST_F(InGameTest, ARoomOutsideTheHouseChangesNothing) {
    auto m = mark();
    gm.changeRoomViaDoor(11);
    gm.changeRoomViaStairs(-1);
    EXPECT_EQ(Player::getRoom(), 1);
    EXPECT_EQ(Player::getNumberOfDoors(), 0);
    EXPECT_EQ(Player::getNumberOfStairs(), 0);
    EXPECT_TRUE(startedSince(m).empty());
    EXPECT_EQ(game.bottomName(), "Main Hallway");
}

}  // namespace

// The player's record, the cats, and the single-instance rule of the classes that have one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/helpers/SingleInstance.h"
#include "core/initializers/InitalizeCats.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "core/objects/Enemy.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "platform/Error.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"

namespace {

using managers::GameManager;
using objects::Enemy;
using objects::Player;

// The text a direct construction throws, or "" when it does not throw.
std::string constructionError(const std::function<void()>& construct) {
    // Only platform::Error is caught and turned into its message; any other exception leaves this
    // helper and fails the calling test, and a construction that returns normally yields the empty
    // string.
    try {
        construct();
    } catch (const platform::Error& e) {
        return e.message();
    }
    return "";
}

// One single-instance class seen through its statics.
struct SingleInstanceCase {
    const char* name;
    // Each accessor returns an address as const void*, so cases built for unrelated classes fit
    // one parameter type and can be compared with each other and with nullptr.
    std::function<const void*()> getInstance;
    std::function<const void*()> held;  // what _instance holds
    std::function<bool()> guard;        // _allowInstantiation
    std::function<void()> construct;    // a direct construction
};

// Google Test finds this overload by argument-dependent lookup in this namespace and uses it to
// print the parameter, so a failing case shows its class name.
void PrintTo(const SingleInstanceCase& c, std::ostream* os) { *os << c.name; }

template <class T>
SingleInstanceCase singleInstanceCase(const char* name) {
    // The lambdas capture nothing and read T's statics directly; the last one builds a T on the
    // stack and destroys it at the end of its body, so a construction that succeeds leaves nothing
    // behind.
    return {name, [] { return static_cast<const void*>(&T::getInstance()); },
            [] { return static_cast<const void*>(T::_instance.get()); }, [] { return T::_allowInstantiation; },
            [] { T direct; }};
}

class SingleInstance : public ::testing::TestWithParam<SingleInstanceCase> {};

TEST_P(SingleInstance, OnlyGetInstanceMakesItAndAlwaysAnswersTheSameObject) {
    const SingleInstanceCase& c = GetParam();
    // Asserted rather than expected: if anything earlier in this process had already created the
    // instance, the checks below could not tell which call made it.
    ASSERT_EQ(c.held(), nullptr) << "a fresh process has none yet";
    const void* first = c.getInstance();
    EXPECT_EQ(c.held(), first);
    EXPECT_EQ(c.getInstance(), first);
    // The flag is closed again once getInstance has built the object, which is why the direct
    // construction below is refused.
    EXPECT_FALSE(c.guard()) << "the guard stays open after getInstance";

    // The message is built from the case's name; for Player it must read exactly Error:
    // Instantiation failed: Use Player.getInstance() instead of new.
    EXPECT_EQ(constructionError(c.construct),
              std::string("Error: Instantiation failed: Use ") + c.name + ".getInstance() instead of new.");
    EXPECT_EQ(c.held(), first) << "a failed construction replaced the instance";
    EXPECT_FALSE(c.guard());
}

INSTANTIATE_TEST_SUITE_P(EveryClass, SingleInstance,
                         ::testing::Values(singleInstanceCase<Player>("Player"),
                                           singleInstanceCase<GameManager>("GameManager"),
                                           singleInstanceCase<managers::ArtManager>("ArtManager"),
                                           singleInstanceCase<managers::SoundManager>("SoundManager"),
                                           singleInstanceCase<managers::RoomManager>("RoomManager"),
                                           singleInstanceCase<managers::MenuManager>("MenuManager")),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A class whose construction fails once, after the guard let it through.
struct FailsOnce {
    static inline bool _allowInstantiation = false;
    static inline std::unique_ptr<FailsOnce> _instance;
    static inline int failures = 0;
    FailsOnce() {
        if (!_allowInstantiation) throw platform::Error("direct");
        // Post-decrement: with failures at 1, the first guarded construction sees 1, throws and
        // leaves 0; the next one sees 0, succeeds and leaves -1.
        if (failures-- > 0) throw std::runtime_error("out of memory");
    }
};

TEST(SingleInstanceBody, AConstructionThatThrowsLeavesNoInstanceAndTheGuardClosed) {
    helpers::forgetSingleInstance<FailsOnce>();
    FailsOnce::failures = 1;
    EXPECT_THROW(helpers::singleInstance<FailsOnce>(), std::runtime_error);
    // After the throw, the guard must be closed again and nothing stored, which the direct
    // construction two lines down confirms by still being refused.
    EXPECT_FALSE(FailsOnce::_allowInstantiation);
    EXPECT_EQ(FailsOnce::_instance, nullptr);
    EXPECT_EQ(constructionError([] { FailsOnce direct; }), "direct");
    // The next call makes it.
    FailsOnce& made = helpers::singleInstance<FailsOnce>();
    // The second call succeeds because failures has dropped to 0, and the reference it returns
    // must be the stored instance.
    EXPECT_EQ(&made, FailsOnce::_instance.get());
    helpers::forgetSingleInstance<FailsOnce>();
}

TEST(PlayerRecord, SetUpStartsWithTwentyGuessesAndNothingWalked) {
    // Nonzero counts are set first, so the zeros checked after setUp prove that setUp resets them
    // rather than that they were never set.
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
    // A new cat has spot 0, yet its room name, hint and description stay empty; only setHidingSpot
    // fills them, and the next test shows spot 0 then giving Basement.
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
    // The cases sit at room borders: 0 and 5 are the first and last Basement spots, 6 is the Main
    // Hallway's only one, 21 the Upstairs Hallway's only one, 27 the Bathroom's last, and 35 the
    // last spot in the house.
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
        // A valid spot is set first, so the empty room name and description below show that an
        // out-of-range spot clears them; 36 is one past the last spot, 35.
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
    // Called with no argument, each setter stores false, so setActive() turns off the active flag
    // that a new cat starts with.
    cat.setFound();
    cat.setActive();
    EXPECT_FALSE(cat.getFound());
    EXPECT_FALSE(cat.getActive());
}

TEST(InitalizeCatsTest, BuildsOneActiveCatPerNameInTheOrderOfTheNames) {
    // The count is set before initalizeCats runs; with 5, the list must hold one cat for each of
    // the five expected names, in that order.
    GameManager::_numberOfCatsInGame = 5;
    initializers::InitalizeCats::initalizeCats();
    const char* expected[] = {"Patience", "Ginger", "Mouse", "Morik", "Drizzit"};
    ASSERT_EQ(GameManager::_catList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(GameManager::_catList[i], nullptr) << i;
        EXPECT_EQ(GameManager::_catList[i]->getName(), expected[i]);
        EXPECT_TRUE(GameManager::_catList[i]->getActive());
        EXPECT_FALSE(GameManager::_catList[i]->getFound());
    }
}

}  // namespace

// The game-over result: a stamp over each cat's picture telling how that cat fared, the won or
// lost banner, the music silenced, all handed to the game-over menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals/MiscGlobals.h"
#include "core/helpers/GameOverHelper.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/SoundManager.h"
#include "core/objects/Enemy.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "menus/managers/MenuManager.h"
#include "menus/menus/Menu.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/testing/Fakes.h"
#include "tests/game/ArtTestLibrary.h"
#include "tests/game/GameHarness.h"

namespace {

using managers::ArtManager;
using managers::GameManager;
using managers::MenuManager;
using managers::SoundManager;
using namespace globals::menuGlobals;

// A finished game: the catalogue loaded, five cats with the given flags, and a game-over menu
// that already holds the five cat pictures, as its builder leaves it.
struct FinishedGame {
    // The runtime member is built first from the width and height, so the catalogue and art set-up
    // below run on it; active and found are read at indexes 0 to 4 and must hold at least five
    // flags each.
    FinishedGame(int width, int height, std::vector<bool> active, std::vector<bool> found) : rt(width, height) {
        library = arttest::registerPictureLibrary();
        auto& art = ArtManager::getInstance();
        // The display scale is updated before setUpArt and the position reset, so pictures and
        // spots follow this runtime's size; the 1600 by 900 test expects a scale of 1.25 from
        // this.
        art.updateDisplayScale();
        art.setUpArt();
        art.resetEnemyPicturePositions();

        // The cat list and both counters are static and survive from one test to the next, so they
        // are emptied here and rebuilt from the flags.
        GameManager::_catList.clear();
        GameManager::_numberOfCatsInGame = 0;
        GameManager::_numberOfCatsFound = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            auto cat = std::make_shared<objects::Enemy>(globals::MiscGlobals::catNames[i]);
            cat->setActive(active[i]);
            cat->setFound(found[i]);
            // The counts follow the flags, so ThreePlayingOneFound gives 3 cats in game and 1
            // found.
            GameManager::_numberOfCatsInGame += active[i] ? 1 : 0;
            GameManager::_numberOfCatsFound += found[i] ? 1 : 0;
            GameManager::_catList.push_back(cat);
        }

        // Nine menus are made so that index 5, the game-over menu, exists for at(5) and the direct
        // [5] below.
        MenuManager::MenuList.clear();
        for (int i = 0; i < 9; ++i) MenuManager::MenuList.push_back(std::make_shared<menus::Menu>(i));
        menus::Menu::DisplayList cats;
        // The cat pictures go in the order of startMenuPictureNames and fill places 0 to 4 of menu
        // 5's list, which result() then skips.
        for (const auto& name : StartMenuGlobals::startMenuPictureNames) cats.push_back(art.getEnemyPicture(name));
        MenuManager::MenuList[5]->setUpButtonsPlusPictures(std::nullopt, cats, std::nullopt);
    }

    // The six pictures the result appended after the five cat pictures; none, failing the test,
    // when a place holds no picture.
    menus::Menu::DisplayList result() const {
        // at(5) throws when the menu list is shorter than six; a list of fewer than five pictures
        // gives an empty result.
        const auto& all = MenuManager::MenuList.at(5)->getPictureList();
        if (!all || all->size() < 5) return {};
        // A null anywhere in the list, cat pictures included, fails the test and gives an empty
        // result instead of letting the name checks dereference it.
        if (std::find(all->begin(), all->end(), nullptr) != all->end()) {
            ADD_FAILURE() << "the game-over menu holds an empty picture";
            return {};
        }
        // Everything after the five cat pictures is returned, so after one game over it holds 6,
        // and after two it holds 12; for this reason the repeat test reads the list directly.
        return menus::Menu::DisplayList(all->begin() + 5, all->end());
    }
    // A picture that is not a Bitmap is cast to null before the lookup; the missing-file test
    // expects an empty id for a stamp with no image.
    std::string idOf(const std::shared_ptr<platform::DisplayObject>& p) const {
        return library->idOfPicture(std::dynamic_pointer_cast<platform::Bitmap>(p));
    }

    platform::testing::TestRuntime rt;
    std::shared_ptr<arttest::PictureLibrary> library;
};

// Every vector is indexed by cat, 0 to 4 in catNames order; names and stamps are the expected
// stamp name and file stem, and banner is the expected banner name.
struct ResultCase {
    const char* what;
    std::vector<bool> active;
    std::vector<bool> found;
    std::vector<std::string> names;
    std::vector<std::string> stamps;
    std::string banner;
};

class GameOverResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(GameOverResult, StampsFollowTheCatListAndTheBannerTheFoundCount) {
    // The case is copied because its vectors are passed into FinishedGame by value.
    const ResultCase c = GetParam();
    FinishedGame game(1920, 1080, c.active, c.found);
    helpers::GameOverHelper::whoWasFound();
    const auto result = game.result();
    // Five stamps and one banner must follow the cat pictures, or the indexing below would run
    // past the end.
    ASSERT_EQ(result.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        EXPECT_EQ(result[i]->name(), c.names[i]);
        // The stem maps to a catalogue id, so NotFoundStamp must come from
        // high_buttons/NotFoundStamp.png.
        EXPECT_EQ(game.idOf(result[i]), "high_buttons/" + c.stamps[i] + ".png");
    }
    // The banner must be the very object ArtManager holds, not a copy with the same name.
    EXPECT_EQ(result[5], ArtManager::getInstance().getButton(c.banner));
    EXPECT_EQ(result[5]->name(), c.banner);
}

// The cases separate the banner from the stamps: an inactive cat is Not Hiding whatever its found
// flag, and two of two playing cats found is Green, while one of three found is Red.
INSTANTIATE_TEST_SUITE_P(
    Games, GameOverResult,
    ::testing::Values(
        ResultCase{"AllFiveFound",
                   {true, true, true, true, true},
                   {true, true, true, true, true},
                   {"Patience Found", "Ginger Found", "Mouse Found", "Morik Found", "Drizzit Found"},
                   {"FoundStamp", "FoundStamp", "FoundStamp", "FoundStamp", "FoundStamp"},
                   "Congratulations Green"},
        ResultCase{"ThreePlayingOneFound",
                   {true, true, true, false, false},
                   {false, true, false, false, false},
                   {"Patience Not Found", "Ginger Found", "Mouse Not Found", "Morik Not Hiding", "Drizzit Not Hiding"},
                   {"NotFoundStamp", "FoundStamp", "NotFoundStamp", "NotHidingStamp", "NotHidingStamp"},
                   "Congratulations Red"},
        ResultCase{"TwoPlayingBothFoundIsAWin",
                   {false, true, false, true, false},
                   {false, true, false, true, false},
                   {"Patience Not Hiding", "Ginger Found", "Mouse Not Hiding", "Morik Found", "Drizzit Not Hiding"},
                   {"NotHidingStamp", "FoundStamp", "NotHidingStamp", "FoundStamp", "NotHidingStamp"},
                   "Congratulations Green"},
        ResultCase{"OnlyPatienceMissed",
                   {true, true, true, true, true},
                   {false, true, true, true, true},
                   {"Patience Not Found", "Ginger Found", "Mouse Found", "Morik Found", "Drizzit Found"},
                   {"NotFoundStamp", "FoundStamp", "FoundStamp", "FoundStamp", "FoundStamp"},
                   "Congratulations Red"}),
    [](const ::testing::TestParamInfo<ResultCase>& paramInfo) { return std::string(paramInfo.param.what); });

TEST(GameOverPlacement, EachStampLiesOverThePictureOfItsOwnCat) {
    // A 2560-wide stage is used, and only Patience is missed, so the one NotFound stamp has a
    // single place it may lie over.
    FinishedGame game(2560, 1080, {true, true, true, true, true}, {false, true, true, true, true});
    helpers::GameOverHelper::whoWasFound();
    const auto result = game.result();
    ASSERT_EQ(result.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        // The stamp at index i is compared with the picture of catNames[i], so a stamp moved to
        // another cat's place fails here.
        auto cat = ArtManager::getInstance().getEnemyPicture(globals::MiscGlobals::catNames[i]);
        ASSERT_NE(cat, nullptr) << globals::MiscGlobals::catNames[i];
        EXPECT_DOUBLE_EQ(result[i]->x(), cat->x()) << i;
        EXPECT_DOUBLE_EQ(result[i]->y(), cat->y()) << i;
    }
    // The stamp that says Patience was missed covers Cat1, the picture of Patience.
    EXPECT_EQ(game.idOf(ArtManager::getInstance().getEnemyPicture("Patience")), "high_cats/Cat1.png");
    EXPECT_EQ(result[0]->name(), "Patience Not Found");
}

TEST(GameOverPlacement, StampsAndBannerTakeTheScaleAndMappedSpotsOfTheMoment) {
    // At 1600 by 900 the positions are the Med spots times 1.25; a Med spot at x 200 must give a
    // stamp at x 250, with both scales at 1.25.
    FinishedGame game(1600, 900, {true, true, true, true, true}, {true, true, true, true, true});
    helpers::GameOverHelper::whoWasFound();
    const auto result = game.result();
    ASSERT_EQ(result.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& spot = StartMenuGlobals::startMenuPictureSpotsMed[i];
        EXPECT_DOUBLE_EQ(result[i]->x(), spot.x * 1.25) << i;
        EXPECT_DOUBLE_EQ(result[i]->y(), spot.y * 1.25) << i;
        EXPECT_DOUBLE_EQ(result[i]->scaleX(), 1.25) << i;
        EXPECT_DOUBLE_EQ(result[i]->scaleY(), 1.25) << i;
    }
    // The banner takes the same scale and its own Med spot, times 1.25.
    const auto& banner = GameOverGlobals::gameOverMenuCongratsSpotMed;
    EXPECT_DOUBLE_EQ(result[5]->x(), banner.x * 1.25);
    EXPECT_DOUBLE_EQ(result[5]->y(), banner.y * 1.25);
    EXPECT_DOUBLE_EQ(result[5]->scaleX(), 1.25);
}

TEST(GameOverPlacement, EveryGameOverMakesNewStampsButReusesTheCataloguedBanner) {
    FinishedGame game(1920, 1080, {true, true, true, true, true}, {true, true, true, true, true});
    // A second game over appends to the same menu: 5 cat pictures plus 6 plus 6 makes the 17
    // checked below.
    helpers::GameOverHelper::whoWasFound();
    const auto first = game.result();
    helpers::GameOverHelper::whoWasFound();
    ASSERT_TRUE(MenuManager::MenuList.at(5)->getPictureList());
    const auto all = *MenuManager::MenuList.at(5)->getPictureList();
    ASSERT_EQ(all.size(), 17u);
    // Places 5 and 11 are the first stamps of each round and must be new objects, while places 10
    // and 16 are the banners and must be one catalogued object.
    EXPECT_NE(all[5], all[11]);
    EXPECT_EQ(all[10], all[16]);
    EXPECT_EQ(first[5], all[16]);
}

TEST(GameOverSound, TheMusicStopsAndAPlayingEffectGoesOn) {
    FinishedGame game(1920, 1080, {true, true, true, true, true}, {true, true, true, true, true});
    SoundManager::setUpSound();
    // One song and one effect start, so the mixer holds two voices before the game over.
    SoundManager::playSong(0);
    SoundManager::playSoundEffect(0);
    ASSERT_TRUE(SoundManager::isMusicPlaying());
    ASSERT_EQ(game.rt.mixer.playingCount(), 2);
    helpers::GameOverHelper::whoWasFound();
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_TRUE(SoundManager::isSoundPlaying());
    // Only the song is stopped: the effect's voice is the one left.
    EXPECT_EQ(game.rt.mixer.playingCount(), 1);
}

TEST(GameOverSound, SilentMusicStaysSilent) {
    FinishedGame game(1920, 1080, {true, true, true, true, true}, {true, true, true, true, true});
    // No song is played, so the game over must start no voice of its own.
    SoundManager::setUpSound();
    helpers::GameOverHelper::whoWasFound();
    EXPECT_FALSE(SoundManager::isMusicPlaying());
    EXPECT_TRUE(game.rt.mixer.voices().empty());
}

TEST(GameOverStamps, AMissingStampFileGivesANamedStampWithoutImage) {
    FinishedGame game(1920, 1080, {true, true, true, true, true}, {true, true, true, true, true});
    // Only the FoundStamp file is marked missing, so every stamp here is affected; index 2 (Mouse)
    // is checked.
    game.library->missing.insert("high_buttons/FoundStamp.png");
    helpers::GameOverHelper::whoWasFound();
    const auto result = game.result();
    ASSERT_EQ(result.size(), 6u);
    EXPECT_EQ(result[2]->name(), "Mouse Found");
    EXPECT_EQ(game.idOf(result[2]), "");
}

TEST(GameOverStamps, AreReadAndDecodedOnlyOnTheWorkEvenAfterTheCatalogueWasDropped) {
    // The whole game is started here, so the stamps come from the real catalogue and the decoders
    // on the runtime.
    testing_game::GameHarness game;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first game over" : "after the catalogue was dropped, as a reload does");
        // With runAtOnce off, queued work waits, so any decoder request seen during the call came
        // from the main thread.
        game.rt.work.runAtOnce = false;
        const auto readBefore = game.rt.decoders.requests.size();
        helpers::GameOverHelper::whoWasFound();
        EXPECT_EQ(game.rt.decoders.requests.size(), readBefore) << "a stamp was read on the main thread";
        const auto& all = MenuManager::MenuList.at(5)->getPictureList();
        ASSERT_TRUE(all && all->size() >= 6u);
        // The stamp of the first cat sits six from the end, ahead of the other four stamps and the
        // banner.
        auto stamp = std::dynamic_pointer_cast<platform::Bitmap>(all->at(all->size() - 6));
        ASSERT_TRUE(stamp && stamp->bitmapData());
        // Turning runAtOnce back on lets the decode run, and a width above zero shows the stamp's
        // data holds a decodable image.
        game.rt.work.runAtOnce = true;
        // Measured on the work, as it is before it is shown.
        EXPECT_GT(game.rt.decode(stamp->bitmapData()->image())->width(), 0);
        // Dropping the cache makes the second round build its stamps again after the catalogue is
        // gone, as a reload would.
        platform::Assets::clearCache();
    }
}

}  // namespace

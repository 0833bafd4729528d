// The picture layer: display scale and draw offset, the picture catalogue, and what stands
// on screen after each composition step.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/globals/MiscGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "platform/Error.h"
#include "platform/assets/PictureCache.h"
#include "platform/display/Stage.h"
#include "platform/sys/Log.h"
#include "platform/testing/Fakes.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/ArtTestLibrary.h"
#include "tests/game/GameHarness.h"

namespace {

using managers::ArtManager;
using namespace globals::menuGlobals;

// ------------------------------------------------------------------ display scale

struct StageCase {
    // The stage size in pixels, then what updateDisplayScale must leave: the size index (0, 1 or
    // 2), the scale, and the x and y draw offset that centre the scaled picture on the stage.
    int width;
    int height;
    int index;
    double scale;
    double offsetX;
    double offsetY;
};

// Each StageCase runs the body below once, with a fresh TestRuntime built at that case's stage
// size.
class DisplayScaleTable : public ::testing::TestWithParam<StageCase> {};

TEST_P(DisplayScaleTable, StageSizeGivesIndexScaleAndCentringOffset) {
    // The case is copied, so each run reads its own values.
    const StageCase c = GetParam();
    platform::testing::TestRuntime rt(c.width, c.height);
    // The three getters below are only meaningful after this call; calculateDisplayScale alone
    // leaves the scale unstored, as the next test shows.
    ArtManager::getInstance().updateDisplayScale();
    EXPECT_EQ(ArtManager::getDisplaySizeDef(), c.index);
    // The tolerances are loose because the table writes some results as rounded decimals, such as
    // 0.888889 and 14.285714.
    EXPECT_NEAR(ArtManager::getDisplayScale(), c.scale, 1e-6);
    EXPECT_NEAR(ArtManager::getDrawOffset().x, c.offsetX, 1e-5);
    EXPECT_NEAR(ArtManager::getDrawOffset().y, c.offsetY, 1e-5);
}

// Every case fits one rule: the set's base is 1920x1080, 1280x720 or 700x500, the scale is the
// smaller of width/base width and height/base height, and the spare room is split in two. For
// 2560x1080: min(2560/1920, 1080/1080) = 1, so x offset (2560 - 1920) / 2 = 320. For 1366x768:
// scale 768/720 ≈ 1.0667, and (1366 - 1280 * 1.0667) / 2 ≈ 0.333. For 800x600: scale 800/700, and
// (600 - 500 * 800/700) / 2 ≈ 14.2857. A 0x0 stage gives index 0, scale 0 and no offset.
INSTANTIATE_TEST_SUITE_P(
    StageSizes, DisplayScaleTable,
    ::testing::Values(StageCase{1920, 1080, 2, 1.0, 0, 0}, StageCase{3840, 2160, 2, 2.0, 0, 0},
                      StageCase{2560, 1080, 2, 1.0, 320, 0}, StageCase{1920, 1079, 1, 1079.0 / 720, 0.888889, 0},
                      StageCase{1600, 900, 1, 1.25, 0, 0}, StageCase{1366, 768, 1, 768.0 / 720, 0.333333, 0},
                      StageCase{1280, 1024, 1, 1.0, 0, 152}, StageCase{1280, 720, 1, 1.0, 0, 0},
                      StageCase{1279, 720, 1, 0.99921875, 0, 0.28125},
                      StageCase{1280, 719, 0, 719.0 / 500, (1280 - 700 * 719.0 / 500) * 0.5, 0},
                      StageCase{800, 600, 0, 800.0 / 700, 0, 14.285714},
                      StageCase{640, 480, 0, 640.0 / 700, 0, 11.428571}, StageCase{0, 0, 0, 0.0, 0, 0}),
    [](const ::testing::TestParamInfo<StageCase>& paramInfo) {
        // Names come out as "1920x1080" and so on; no two cases share a size, so the generated
        // names never clash.
        return std::to_string(paramInfo.param.width) + "x" + std::to_string(paramInfo.param.height);
    });

// At 1600x900 the index is 1 and the scale is 1600/1280 = 900/720 = 1.25. calculateDisplayScale
// returns that scale and records the index, but _displayScale keeps its fresh value of 0.
TEST(DisplayScale, CalculateStoresTheIndexButNotTheScale) {
    platform::testing::TestRuntime rt(1600, 900);
    auto& art = ArtManager::getInstance();
    EXPECT_DOUBLE_EQ(art.calculateDisplayScale(), 1.25);
    EXPECT_EQ(ArtManager::_displaySizeDef, 1);
    EXPECT_EQ(ArtManager::_displayScale, 0.0);
}

// ------------------------------------------------------------------ catalogue

// A run of the catalogue on a stage of the given size with the test library.
struct Catalogue {
    // The runtime is built first, then the library is registered, then the scale is set before
    // setUpArt. The pictures setUpArt makes take the set (high_, med_) and the scale of the size
    // index in force at that moment.
    explicit Catalogue(int width = 1920, int height = 1080) : rt(width, height) {
        library = arttest::registerPictureLibrary();
        auto& art = ArtManager::getInstance();
        art.updateDisplayScale();
        art.setUpArt();
        // The tests reach into the lists by place (.at stops a test at a short list); a place
        // without a picture stops it here.
        for (const auto* list : {&ArtManager::_enemyImageList, &ArtManager::_roomImageList, &ArtManager::_menuImageList,
                                 &ArtManager::_menuButtonImageList}) {
            // A null place in any of the four lists throws out of the constructor, so the test
            // fails here instead of dereferencing null further down.
            if (std::find(list->begin(), list->end(), nullptr) != list->end())
                throw std::runtime_error("the catalogue holds an empty place");
        }
    }
    // This looks a picture's file id up in the test library, so a test can check which file backs
    // a catalogued picture.
    std::string idOf(const ArtManager::Picture& p) const { return library->idOfPicture(p); }

    // rt is declared before library, so it is built first and destroyed last.
    platform::testing::TestRuntime rt;
    std::shared_ptr<arttest::PictureLibrary> library;
};

// The default size of 1920x1080 is index 2, hence the high_ files. requested records every file
// the catalogue asked for, in order.
TEST(PictureCatalogue, LoadsEveryPictureOfTheHighSetOnceInCatalogueOrder) {
    Catalogue c;
    // Files used by two pictures (ArrowRightRed, ArrowLeftRed, PawRed, PowerRed) are read once.
    const std::vector<std::string> expected = {
        "high_cats/Cat1.png",
        "high_cats/Cat2.png",
        "high_cats/Cat3.png",
        "high_cats/Cat4.png",
        "high_cats/Cat5.png",
        "high_rooms/Basement.png",
        "high_rooms/MainHall.png",
        "high_rooms/Kitchen.png",
        "high_rooms/Dining.png",
        "high_rooms/Living.png",
        "high_rooms/Den.png",
        "high_rooms/UpStairs.png",
        "high_rooms/Master.png",
        "high_rooms/Bath.png",
        "high_rooms/BoysRoom.png",
        "high_rooms/GirlsRoom.png",
        "high_menus/MainMenu.png",
        "high_menus/PlayMenu.png",
        "high_menus/OptionsMenu.png",
        "high_menus/HintMenu.png",
        "high_menus/FoundMenu.png",
        "high_menus/GameOverMenu.png",
        "high_menus/HelpMenu.png",
        "high_menus/CreditsMenu.png",
        "high_menus/QuitMenu.png",
        "high_buttons/StartRed.png",
        "high_buttons/OptionsRed.png",
        "high_buttons/CreditsRed.png",
        "high_buttons/WindowCat.png",
        "high_buttons/LogoRed.png",
        "high_buttons/ArrowRightRed.png",
        "high_buttons/CheckMark.png",
        "high_buttons/ArrowLeftRed.png",
        "high_buttons/PawRed.png",
        "high_buttons/PowerRed.png",
        "high_buttons/GoBackRed.png",
        "high_buttons/PlayAgainPicked.png",
        "high_buttons/CongratsGreen.png",
        "high_buttons/CongratsRed.png",
        "high_buttons/GuessRed.png",
        "high_buttons/infinite.png",
        "high_catNames/PatienceRed.png",
        "high_catNames/GingerRed.png",
        "high_catNames/MouseRed.png",
        "high_catNames/MorikRed.png",
        "high_catNames/DrizzitRed.png",
        "high_buttons/PowerGreen.png",
    };
    // Comparing whole vectors checks both the order and that no file is asked for twice.
    EXPECT_EQ(c.library->requested, expected);
}

TEST(PictureCatalogue, ListsHoldFiveCatsElevenRoomsNineMenusAndTwentySixButtons) {
    Catalogue c;
    EXPECT_EQ(ArtManager::_enemyImageList.size(), 5u);
    EXPECT_EQ(ArtManager::_roomImageList.size(), 11u);
    EXPECT_EQ(ArtManager::_menuImageList.size(), 9u);
    EXPECT_EQ(ArtManager::_menuButtonImageList.size(), 26u);
    // Position 25 is the last button, "Quit Green" according to the lookup cases below.
    EXPECT_EQ(ArtManager::_quitImageIndex, 25);
}

// At 1280x720 the index is 1, so every id is a med_ file. Three files back two buttons each:
// ArrowLeftRed (7, 9), ArrowRightRed (5, 10) and PawRed (8, 19). PowerRed backs the two "Quit Red"
// entries (11, 13).
TEST(PictureCatalogue, EachPictureBearsItsNameAndComesFromItsFile) {
    Catalogue c(1280, 720);
    struct Entry {
        std::string id;
        std::string name;
    };
    const std::vector<Entry> cats = {
        {"med_cats/Cat1.png", "Patience"}, {"med_cats/Cat2.png", "Ginger"},  {"med_cats/Cat3.png", "Mouse"},
        {"med_cats/Cat4.png", "Morik"},    {"med_cats/Cat5.png", "Drizzit"},
    };
    const std::vector<Entry> buttons = {
        {"med_buttons/StartRed.png", "Start"},
        {"med_buttons/OptionsRed.png", "Options"},
        {"med_buttons/CreditsRed.png", "Credits"},
        {"med_buttons/WindowCat.png", "Window Cat"},
        {"med_buttons/LogoRed.png", "Quorvel Games"},
        {"med_buttons/ArrowRightRed.png", "Play Red"},
        {"med_buttons/CheckMark.png", "CheckMark"},
        {"med_buttons/ArrowLeftRed.png", "Back Red"},
        {"med_buttons/PawRed.png", "Large Paw Red"},
        {"med_buttons/ArrowLeftRed.png", "Done Red"},
        {"med_buttons/ArrowRightRed.png", "Apply Red"},
        {"med_buttons/PowerRed.png", "Quit Red"},
        {"med_buttons/GoBackRed.png", "OK"},
        {"med_buttons/PowerRed.png", "Quit Red"},
        {"med_buttons/PlayAgainPicked.png", "Play Again Red"},
        {"med_buttons/CongratsGreen.png", "Congratulations Green"},
        {"med_buttons/CongratsRed.png", "Congratulations Red"},
        {"med_buttons/GuessRed.png", "Hint/Pause"},
        {"med_buttons/infinite.png", "Infinite"},
        {"med_buttons/PawRed.png", "Help"},
        {"med_catNames/PatienceRed.png", "Patience"},
        {"med_catNames/GingerRed.png", "Ginger"},
        {"med_catNames/MouseRed.png", "Mouse"},
        {"med_catNames/MorikRed.png", "Morik"},
        {"med_catNames/DrizzitRed.png", "Drizzit"},
        {"med_buttons/PowerGreen.png", "Quit Green"},
    };
    // An ASSERT here stops the test before the .at calls in the loop can throw on a short list.
    ASSERT_EQ(ArtManager::_enemyImageList.size(), cats.size());
    for (std::size_t i = 0; i < cats.size(); ++i) {
        // The trace tags any failure inside the loop with the place that failed.
        SCOPED_TRACE("cat " + std::to_string(i));
        EXPECT_EQ(c.idOf(ArtManager::_enemyImageList.at(i)), cats[i].id);
        EXPECT_EQ(ArtManager::_enemyImageList.at(i)->name(), cats[i].name);
    }
    ASSERT_EQ(ArtManager::_menuButtonImageList.size(), buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        EXPECT_EQ(c.idOf(ArtManager::_menuButtonImageList.at(i)), buttons[i].id);
        EXPECT_EQ(ArtManager::_menuButtonImageList.at(i)->name(), buttons[i].name);
    }
    // Names and files need not match: room 1 reads MainHall.png but is named "Main Hallway", and
    // menu 1 is "Start Menu" drawn from PlayMenu.png.
    EXPECT_EQ(ArtManager::_roomImageList.at(1)->name(), "Main Hallway");
    EXPECT_EQ(c.idOf(ArtManager::_roomImageList.at(1)), "med_rooms/MainHall.png");
    EXPECT_EQ(ArtManager::_menuImageList.at(1)->name(), "Start Menu");
    EXPECT_EQ(c.idOf(ArtManager::_menuImageList.at(1)), "med_menus/PlayMenu.png");
}

// Buttons 8 and 19 both come from PawRed. They are distinct objects, so each can carry its own
// position, yet they share one bitmap, matching the single read of that file.
TEST(PictureCatalogue, PicturesOfOneFileAreSeparateObjectsSharingOneImage) {
    Catalogue c;
    const auto& buttons = ArtManager::_menuButtonImageList;
    EXPECT_NE(buttons[8], buttons[19]);  // "Large Paw Red" and "Help"
    EXPECT_EQ(buttons[8]->bitmapData(), buttons[19]->bitmapData());
}

struct LookupCase {
    const char* what;
    const char* name;
    // An unknown name gives 0 from getButtonIndex, the same value as "Start" at position 0, so the
    // index alone cannot tell a miss from the first button.
    int buttonPosition;  // -1: getButton gives nullptr
    int buttonIndex;
    int catPosition;  // -1: getEnemyPicture gives nullptr
};

class CatalogueLookups : public ::testing::TestWithParam<LookupCase> {};

// Each case checks all three lookups on a single name; buttonIndex is compared even when the
// button lookup gives null.
TEST_P(CatalogueLookups, FindTheFirstPictureOfExactlyThatName) {
    const LookupCase l = GetParam();
    Catalogue c;
    auto& art = ArtManager::getInstance();
    // A negative position means that lookup must give nullptr. Any other value must give the very
    // object stored at that place in the list.
    if (l.buttonPosition < 0) {
        EXPECT_EQ(art.getButton(l.name), nullptr);
    } else {
        EXPECT_EQ(art.getButton(l.name), ArtManager::_menuButtonImageList.at(l.buttonPosition));
    }
    EXPECT_EQ(art.getButtonIndex(l.name), l.buttonIndex);
    if (l.catPosition < 0) {
        EXPECT_EQ(art.getEnemyPicture(l.name), nullptr);
    } else {
        EXPECT_EQ(art.getEnemyPicture(l.name), ArtManager::_enemyImageList.at(l.catPosition));
    }
}

// Examples: "Quit Red" sits at 11 and at 13, and the first, 11, wins. "Patience" matches both a
// cat (0) and a name button (20). "quit red" and "QuitRed" find nothing, because matching is exact
// in case and spacing.
INSTANTIATE_TEST_SUITE_P(Names, CatalogueLookups,
                         ::testing::Values(LookupCase{"QuitRedFindsTheHintMenuPicture", "Quit Red", 11, 11, -1},
                                           LookupCase{"StartIsPositionZero", "Start", 0, 0, -1},
                                           LookupCase{"UnknownNameGivesIndexZero", "Nobody", -1, 0, -1},
                                           LookupCase{"PatienceIsCat1AndItsNameButton", "Patience", 20, 20, 0},
                                           LookupCase{"GingerIsCat2AndItsNameButton", "Ginger", 21, 21, 1},
                                           LookupCase{"NotHidingIsNoCataloguedPicture", "Not Hiding", -1, 0, -1},
                                           LookupCase{"CaseCounts", "quit red", -1, 0, -1},
                                           LookupCase{"SpacesCount", "QuitRed", -1, 0, -1},
                                           LookupCase{"QuitGreenIsTheLastButton", "Quit Green", 25, 25, -1}),
                         [](const ::testing::TestParamInfo<LookupCase>& paramInfo) {
                             // Each what string names its case, so each one must be unique and a
                             // valid identifier.
                             return std::string(paramInfo.param.what);
                         });

// This builds the catalogue by hand because Catalogue calls setUpArt in its constructor, before a
// missing file could be marked. The missing mark has to be set before setUpArt.
TEST(PictureCatalogue, AMissingFileGivesANamedPictureWithoutImageAndLoadingGoesOn) {
    platform::testing::TestRuntime rt(1920, 1080);
    platform::testing::LogCapture log;
    auto library = arttest::registerPictureLibrary();
    library->missing.insert("high_rooms/Den.png");
    auto& art = ArtManager::getInstance();
    art.updateDisplayScale();
    art.setUpArt();
    // Den is room 5, after Basement, MainHall, Kitchen, Dining and Living in the request order.
    const auto& den = ArtManager::_roomImageList.at(5);
    ASSERT_NE(den, nullptr);
    EXPECT_EQ(den->bitmapData(), nullptr);
    EXPECT_EQ(den->name(), "Den");
    // All 26 buttons are still made, so loading did not stop at the failed room.
    EXPECT_EQ(ArtManager::_menuButtonImageList.size(), 26u);
    EXPECT_TRUE(log.contains("high_rooms/Den.png"));
}

TEST(PictureCatalogue, QuitGreenStandsAtItsSpotAndARescaleDoesNotMoveIt) {
    // The position is the medium spot from quitButtonSpotList[1] times 1.25, so the spot is in
    // base-set units.
    Catalogue c(1600, 900);  // medium set, scale 1.25
    const auto& spot = MainMenuGlobals::quitButtonSpotList[1];
    auto quit = ArtManager::_menuButtonImageList.at(25);
    EXPECT_DOUBLE_EQ(quit->x(), spot.x * 1.25);
    EXPECT_DOUBLE_EQ(quit->y(), spot.y * 1.25);
    EXPECT_DOUBLE_EQ(quit->scaleX(), 1.25);

    // The stage is resized first, then updateDisplayScale, then peformScaleRelatedUpdates; the
    // rescale reads the scale that updateDisplayScale stored. After it, Quit Green takes the new
    // scale of 1.0 but keeps its old position of spot * 1.25.
    c.rt.runtime.stage().setSize(1280, 720);
    auto& art = ArtManager::getInstance();
    art.updateDisplayScale();
    art.peformScaleRelatedUpdates();
    EXPECT_DOUBLE_EQ(quit->x(), spot.x * 1.25);
    EXPECT_DOUBLE_EQ(quit->scaleX(), 1.0);
}

// The full start-up picks the set at 1280x720, which is index 1. Its room pictures are exactly
// 1280x720, the stage size at scale 1.
TEST(PictureCatalogue, AtStartUpEveryPictureFindsItsGeneratedFileOfTheChosenSet) {
    testing_game::GameHarness game(1280, 720);
    ASSERT_EQ(ArtManager::_menuButtonImageList.size(), 26u);
    for (const auto* list : {&ArtManager::_enemyImageList, &ArtManager::_roomImageList, &ArtManager::_menuImageList,
                             &ArtManager::_menuButtonImageList}) {
        for (const auto& p : *list) EXPECT_NE(p->bitmapData(), nullptr) << p->name();
    }
    // The ASSERT in this loop stops before width() would be called on a null bitmap.
    for (const auto& room : ArtManager::_roomImageList) {
        ASSERT_NE(room->bitmapData(), nullptr);
        EXPECT_EQ(room->bitmapData()->width(), 1280) << room->name();
        EXPECT_EQ(room->bitmapData()->height(), 720) << room->name();
    }
    EXPECT_EQ(game.bottomName(), "Main Menu");
    EXPECT_TRUE(game.onScreen("Quit Green"));
}

// ------------------------------------------------------------------ rescale

TEST(Rescale, EveryCataloguedPictureTakesTheScaleEvenBackToOne) {
    // Every catalogued picture takes 1.25 at set-up and exactly 1.0 after the rescale, so the
    // scale is replaced, not multiplied by the ratio of old to new.
    Catalogue c(1600, 900);
    for (const auto* list : {&ArtManager::_enemyImageList, &ArtManager::_roomImageList, &ArtManager::_menuImageList,
                             &ArtManager::_menuButtonImageList}) {
        for (const auto& p : *list) {
            EXPECT_DOUBLE_EQ(p->scaleX(), 1.25) << p->name();
            EXPECT_DOUBLE_EQ(p->scaleY(), 1.25) << p->name();
        }
    }
    c.rt.runtime.stage().setSize(1280, 720);
    auto& art = ArtManager::getInstance();
    art.updateDisplayScale();
    art.peformScaleRelatedUpdates();
    for (const auto* list : {&ArtManager::_enemyImageList, &ArtManager::_roomImageList, &ArtManager::_menuImageList,
                             &ArtManager::_menuButtonImageList}) {
        for (const auto& p : *list) {
            EXPECT_DOUBLE_EQ(p->scaleX(), 1.0) << p->name();
            EXPECT_DOUBLE_EQ(p->scaleY(), 1.0) << p->name();
        }
    }
}

TEST(Rescale, RoomsAndFullMenusGoToTheOffsetAndTheBoxesToTheirMappedSpots) {
    // At scale 1 no position is scaled, so each picture sits at its base position plus the 320
    // offset.
    Catalogue c(2560, 1080);  // high set, scale 1, offset (320, 0)
    for (const auto& room : ArtManager::_roomImageList) {
        EXPECT_DOUBLE_EQ(room->x(), 320) << room->name();
        EXPECT_DOUBLE_EQ(room->y(), 0) << room->name();
    }
    const auto& found = FoundMenuGlobals::foundMenuPositionList[2];
    const auto& quit = QuitMenuGlobals::quitMenuPositionList[2];
    // Menus 4 and 8 are boxes at their spots from the high list ([2]) plus the offset. Every other
    // menu fills the stage from the offset.
    for (std::size_t i = 0; i < ArtManager::_menuImageList.size(); ++i) {
        const auto& menu = ArtManager::_menuImageList.at(i);
        double x = 320, y = 0;
        if (i == 4) x = found.x + 320, y = found.y;
        if (i == 8) x = quit.x + 320, y = quit.y;
        EXPECT_DOUBLE_EQ(menu->x(), x) << menu->name();
        EXPECT_DOUBLE_EQ(menu->y(), y) << menu->name();
    }
}

// The stage starts at 1920x1080 and is resized to 1600x900, index 1 with scale 1.25 and no offset
// since both sides fit exactly. So the found box moves to the medium spot times 1.25.
TEST(Rescale, AFreshScaleAndOffsetReachTheBoxesAtTheNextRescale) {
    Catalogue c(1920, 1080);
    c.rt.runtime.stage().setSize(1600, 900);
    auto& art = ArtManager::getInstance();
    art.updateDisplayScale();
    art.peformScaleRelatedUpdates();
    const auto& found = FoundMenuGlobals::foundMenuPositionList[1];
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(4)->x(), found.x * 1.25);
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(4)->y(), found.y * 1.25);
}

// ------------------------------------------------------------------ composition

// The catalogue with a root container to compose on (not on the stage, so nothing sets the
// game up around the test).
struct Composition : Catalogue {
    // The base runs first, so the catalogue is set up before Main::Instance exists. The game state
    // is set to 0 so the overlay cases start from it.
    explicit Composition(int width = 1920, int height = 1080) : Catalogue(width, height) {
        Main::Instance = std::make_shared<Main>();
        managers::GameManager::setGameState(0);
    }
    // Resetting the instance keeps this root from leaking into the next test.
    ~Composition() { Main::Instance.reset(); }

    // These are the child names of the root, bottom to top.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& child : Main::Instance->children()) out.push_back(child->name());
        return out;
    }
    // This reference is bound after the base constructor runs, so it refers to the manager that is
    // already set up.
    ArtManager& art = ArtManager::getInstance();
};

using Names = std::vector<std::string>;

// An unnamed sprite is added between the two calls, and the room change clears it together with
// the menu. Only Kitchen, room 2, is left.
TEST(ScreenComposition, ARoomStandsAloneOnACleanedScreen) {
    Composition c;
    c.art.changeCurrentMenu(0);
    Main::Instance->addChild(std::make_shared<platform::Sprite>());
    c.art.changeCurrentRoom(2);
    EXPECT_EQ(c.names(), Names{"Kitchen"});
    EXPECT_EQ(c.art._currentRoom, ArtManager::_roomImageList.at(2));
}

// The menu being covered stays under the overlay at alpha 0.5 and becomes _background. The overlay
// becomes _currentMenu at full alpha.
TEST(ScreenComposition, AnOverlayFromAMenuDimsThatMenuPicture) {
    Composition c;
    c.art.changeCurrentMenu(0);
    c.art.showOverlayMenu(8);
    EXPECT_EQ(c.names(), (Names{"Main Menu", "Quit Menu"}));
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(0)->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(8)->alpha(), 1.0);
    EXPECT_EQ(c.art._background, ArtManager::_menuImageList.at(0));
    EXPECT_EQ(c.art._currentMenu, ArtManager::_menuImageList.at(8));
}

// The room is set on both RoomManager and ArtManager, and the game state switches to 1 before the
// overlay. The dimmed picture under it is then room 3.
TEST(ScreenComposition, AnOverlayWhilePlayingDimsTheCurrentRoom) {
    Composition c;
    managers::RoomManager::_currentRoom = 3;
    c.art.changeCurrentRoom(3);
    managers::GameManager::setGameState(1);
    c.art.showOverlayMenu(4);
    EXPECT_EQ(c.names(), (Names{"Dining Room", "Found Menu"}));
    EXPECT_DOUBLE_EQ(ArtManager::_roomImageList.at(3)->alpha(), 0.5);
}

// Changing the room restores the dimmed menu's alpha to 1, clears _background and leaves only the
// new room on screen.
TEST(ScreenComposition, ShowingARoomAfterAnOverlayGivesTheDimmedPictureFullOpacityBack) {
    Composition c;
    c.art.changeCurrentMenu(0);
    c.art.showOverlayMenu(8);
    c.art.changeCurrentRoom(1);
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(0)->alpha(), 1.0);
    EXPECT_EQ(c.art._background, nullptr);
    EXPECT_EQ(c.names(), Names{"Main Hallway"});
}

// The second overlay dims the quit menu and removes the main menu from the screen, but the main
// menu's alpha is not restored and stays 0.5.
TEST(ScreenComposition, ABackgroundReplacedByAnotherOverlayKeepsItsDimming) {
    Composition c;
    c.art.changeCurrentMenu(0);
    c.art.showOverlayMenu(8);  // dims the main menu
    c.art.showOverlayMenu(4);  // dims the quit menu; the main menu is not restored
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(0)->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(8)->alpha(), 0.5);
    EXPECT_EQ(c.names(), (Names{"Quit Menu", "Found Menu"}));
}

// There are 11 rooms (0 to 10) and 9 menus (0 to 8), so 11, 9 and -1 all fall outside and change
// neither the screen nor the records.
TEST(ScreenComposition, RoomsAndMenusOutsideTheirRangesChangeNothing) {
    Composition c;
    c.art.changeCurrentMenu(0);
    const auto roomBefore = c.art._currentRoom;
    c.art.changeCurrentRoom(11);
    c.art.changeCurrentRoom(-1);
    c.art.changeCurrentMenu(9);
    c.art.showOverlayMenu(-1);
    EXPECT_EQ(c.names(), Names{"Main Menu"});
    EXPECT_EQ(c.art._currentRoom, roomBefore);
    EXPECT_EQ(c.art._currentMenu, ArtManager::_menuImageList.at(0));
}

TEST(ScreenComposition, FoundCatGoesToItsMappedSpotOnTop) {
    // With scale 1 and offset (0, 0), the given coordinates come out unchanged. An unknown cat
    // name adds nothing.
    Composition c(700, 500);  // low set, scale 1, offset (0, 0)
    c.art.changeCurrentMenu(4);
    c.art.addEnemyToScreen("Ginger", 294, 178);
    auto ginger = ArtManager::_enemyImageList.at(1);  // Cat2
    EXPECT_EQ(Main::Instance->getChildAt(Main::Instance->numChildren() - 1), ginger);
    EXPECT_DOUBLE_EQ(ginger->x(), 294);
    EXPECT_DOUBLE_EQ(ginger->y(), 178);
    c.art.addEnemyToScreen("Nobody", 1, 1);
    EXPECT_EQ(c.names(), (Names{"Found Menu", "Ginger"}));
}

// At scale 1.25, the spot (200, 80) becomes (250, 100). The second call brings the single Help
// picture back on top, above the sprite added after the first call.
TEST(ScreenComposition, HighlightingTwiceMovesTheOnePictureInsteadOfDoublingIt) {
    Composition c(1600, 900);  // scale 1.25
    c.art.changeCurrentRoom(0);
    c.art.changeCurrentSelectedButton("Help", 100, 40);
    Main::Instance->addChild(std::make_shared<platform::Sprite>());
    c.art.changeCurrentSelectedButton("Help", 200, 80);
    const Names names = c.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Help"), 1);
    EXPECT_EQ(names.back(), "Help");
    auto help = ArtManager::_menuButtonImageList.at(19);
    EXPECT_EQ(ArtManager::_currentSelectedButton, help);
    EXPECT_DOUBLE_EQ(help->x(), 250);
    EXPECT_DOUBLE_EQ(help->y(), 100);
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Help");
}

// "Not Hiding" is not a button, so both the screen and the recorded name stay as the Help call
// left them.
TEST(ScreenComposition, HighlightingAnUnknownNameLeavesScreenAndRecordAlone) {
    Composition c;
    c.art.changeCurrentRoom(0);
    c.art.changeCurrentSelectedButton("Help", 10, 10);
    c.art.changeCurrentSelectedButton("Not Hiding", 10, 10);
    EXPECT_EQ(c.names(), (Names{"Basement", "Help"}));
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Help");
}

// The false argument records and places the button without adding it; at scale 1, x stays at 10.
TEST(ScreenComposition, HighlightWithoutAddIsRecordedAndPlacedButNotShown) {
    Composition c;
    c.art.changeCurrentRoom(0);
    c.art.changeCurrentSelectedButton("OK", 10, 20, false);
    EXPECT_EQ(c.names(), Names{"Basement"});
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "OK");
    EXPECT_DOUBLE_EQ(ArtManager::_menuButtonImageList.at(12)->x(), 10);
}

TEST(ScreenComposition, RemovingTheHighlightTakesItOffAndClearsTheRecord) {
    Composition c;
    c.art.changeCurrentRoom(0);
    c.art.changeCurrentSelectedButton("Help", 10, 10);
    ArtManager::removeCurrentSelectedButton();
    EXPECT_EQ(c.names(), Names{"Basement"});
    EXPECT_EQ(ArtManager::_currentSelectedButton, nullptr);
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "");
}

TEST(ScreenComposition, RemovingWithNothingRecordedDoesNothing) {
    Composition c;
    c.art.changeCurrentRoom(0);
    // With nothing recorded, removing the highlight leaves the room alone.
    ArtManager::removeCurrentSelectedButton();
    EXPECT_EQ(c.names(), Names{"Basement"});
}

// Once the room change has cleared the screen, no child is named Help, and removing the highlight
// keeps the record.
TEST(ScreenComposition, AfterAScreenClearingTheRecordStaysUntilAChildOfThatNameIsThere) {
    Composition c;
    c.art.changeCurrentRoom(0);
    c.art.changeCurrentSelectedButton("Help", 10, 10);
    c.art.changeCurrentRoom(1);  // clears the screen
    ArtManager::removeCurrentSelectedButton();
    EXPECT_EQ(ArtManager::getCurrentSelectedButtonName(), "Help");

    // A hit area bears its button's name: the record goes, the hit area stays.
    auto hitArea = std::make_shared<platform::Sprite>();
    // The record is cleared once a child named Help exists, yet that child is not removed.
    hitArea->setName("Help");
    Main::Instance->addChild(hitArea);
    ArtManager::removeCurrentSelectedButton();
    EXPECT_EQ(ArtManager::_currentSelectedButton, nullptr);
    EXPECT_EQ(c.names(), (Names{"Main Hallway", "Help"}));
    EXPECT_EQ(Main::Instance->getChildAt(1), hitArea);
}

TEST(ScreenComposition, CatPicturesGoBackToTheirStartMenuSpotsOnScreenOrNot) {
    // At scale 1, each cat goes to its high start-menu spot plus the 320 offset, whether or not it
    // is on screen. The screen's contents and order do not change.
    Composition c(2560, 1080);  // high set, offset (320, 0)
    c.art.changeCurrentMenu(1);
    Main::Instance->addChild(ArtManager::_enemyImageList.at(0));
    c.art.addEnemyToScreen("Mouse", 5, 5);
    c.art.resetEnemyPicturePositions();
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& spot = StartMenuGlobals::startMenuPictureSpotsHigh[i];
        EXPECT_DOUBLE_EQ(ArtManager::_enemyImageList.at(i)->x(), spot.x + 320) << i;
        EXPECT_DOUBLE_EQ(ArtManager::_enemyImageList.at(i)->y(), spot.y) << i;
    }
    EXPECT_EQ(c.names(), (Names{"Start Menu", "Patience", "Mouse"}));
}

// An unnamed sprite is added between the two calls; the second call still leaves a single Quit
// Green, on top.
TEST(ScreenComposition, QuitGreenAddedTwiceStandsOnceOnTop) {
    Composition c;
    c.art.changeCurrentMenu(0);
    c.art.addMiscMainMenuImagesToScreen();
    Main::Instance->addChild(std::make_shared<platform::Sprite>());
    c.art.addMiscMainMenuImagesToScreen();
    const Names names = c.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Quit Green"), 1);
    EXPECT_EQ(names.back(), "Quit Green");
}

// ------------------------------------------------------------------ what a rescale touches

// A rescale scales every catalogued picture and moves the room and menu pictures; what was
// placed elsewhere (cat, highlight, "Quit Green"), pictures outside the catalogue and hit
// areas stay where they are, and the screen keeps its contents and the dimmed alpha.
TEST(Rescale, ScalesTheCatalogueMovesRoomsAndMenusAndLeavesEverythingElse) {
    // This screen holds a dimmed main menu under the quit box, a cat at (100, 100) * 1.25, the OK
    // highlight at (40, 80) * 1.25 and Quit Green at its medium spot * 1.25.
    Composition c(1600, 900);  // medium set, scale 1.25
    c.art.changeCurrentMenu(0);
    c.art.showOverlayMenu(8);
    c.art.addEnemyToScreen("Mouse", 100, 100);
    c.art.changeCurrentSelectedButton("OK", 40, 80);
    c.art.addMiscMainMenuImagesToScreen();
    // The loose CheckMark bitmap is not in the catalogue; it is scaled to 1.25 and placed at (7,
    // 9) by hand.
    auto loose = helpers::HelperFunctions::getBitmapFromAssets("CheckMark");
    loose->setScaleX(1.25);
    loose->setScaleY(1.25);
    loose->setX(7);
    loose->setY(9);
    Main::Instance->addChild(loose);
    auto hitArea = helpers::HelperFunctions::makeButton({80, 396, 37, 35}, true, "Back");
    Main::Instance->addChild(hitArea);
    // The hit area's first fill rectangle is captured before the rescale, to check later that its
    // drawing is not redone.
    const platform::Rectangle drawn = hitArea->graphics().fills().front().rect;
    const Names onScreen = c.names();

    // Each entry gives the picture's scale and position expected after the rescale.
    struct Kept {
        const char* what;
        std::shared_ptr<platform::DisplayObject> picture;
        double scaleAfter;
        double x;
        double y;
    };
    const std::vector<Kept> kept = {
        {"found cat", ArtManager::_enemyImageList.at(2), 1.0, 125, 125},
        {"highlight", ArtManager::_menuButtonImageList.at(12), 1.0, 50, 100},
        {"Quit Green", ArtManager::_menuButtonImageList.at(25), 1.0, MainMenuGlobals::quitButtonSpotList[1].x * 1.25,
         MainMenuGlobals::quitButtonSpotList[1].y * 1.25},
        {"picture outside the catalogue", loose, 1.25, 7, 9},
        {"hit area", hitArea, 1.0, 0, 0},
    };

    // Per the table, 1280x720 gives scale 1.0 and no offset, so boxes land on their medium spots
    // unscaled.
    c.rt.runtime.stage().setSize(1280, 720);  // scale 1.0, offset (0, 0)
    c.art.updateDisplayScale();
    c.art.peformScaleRelatedUpdates();

    for (const auto& k : kept) {
        SCOPED_TRACE(k.what);
        EXPECT_DOUBLE_EQ(k.picture->scaleX(), k.scaleAfter);
        EXPECT_DOUBLE_EQ(k.picture->scaleY(), k.scaleAfter);
        EXPECT_DOUBLE_EQ(k.picture->x(), k.x);
        EXPECT_DOUBLE_EQ(k.picture->y(), k.y);
    }
    EXPECT_EQ(hitArea->graphics().fills().front().rect, drawn);
    EXPECT_EQ(c.names(), onScreen);
    // The rescale moves the main menu to x = 0 but keeps its dimmed alpha.
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(0)->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(0)->x(), 0);
    const auto& quitBox = QuitMenuGlobals::quitMenuPositionList[1];
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(8)->x(), quitBox.x);
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(8)->y(), quitBox.y);
    EXPECT_DOUBLE_EQ(ArtManager::_menuImageList.at(8)->scaleX(), 1.0);
}

TEST(NextScreens, AreTheMenusItsButtonsOpenAndTheRoomsBehindItsDoors) {
    using Screen = ArtManager::Screen;
    using globals::MiscGlobals;
    using globals::RoomGlobals;
    // This checks membership only; screensOneClickAway may return other screens too. A Screen's
    // first field is true for a room and false for a menu, as used here.
    auto leadsTo = [](Screen from, Screen to) {
        const auto next = ArtManager::screensOneClickAway(from);
        return std::find(next.begin(), next.end(), to) != next.end();
    };
    for (int menu : {MiscGlobals::startMenu, MiscGlobals::optionsMenu, MiscGlobals::CreditsMenu, MiscGlobals::QuitMenu})
        EXPECT_TRUE(leadsTo({false, MiscGlobals::mainMenu}, {false, menu})) << menu;
    EXPECT_TRUE(leadsTo({false, MiscGlobals::startMenu}, {true, RoomGlobals::defaultStartingRoom}));
    // A negative door target means that door leads to no room, so it is skipped. Every room must
    // also lead to the hint and help menus.
    for (int room = 0; room < RoomGlobals::numberOfRooms; ++room) {
        for (int door = 0; door < static_cast<int>(RoomGlobals::doorNames(room).size()); ++door) {
            const int target = RoomGlobals::doorLeadsTo(room, door);
            if (target < 0) continue;
            EXPECT_TRUE(leadsTo({true, room}, {true, target})) << room << " door " << door;
        }
        EXPECT_TRUE(leadsTo({true, room}, {false, MiscGlobals::hintMenu})) << room;
        EXPECT_TRUE(leadsTo({true, room}, {false, MiscGlobals::HelpMenu})) << room;
    }
}

// forgetTextures drops every texture, and runAtOnce = false queues work rather than running it, so
// the order of the decode requests can be seen.
TEST(NextScreens, TheirPicturesAreMadeReadyAheadFirstWhenTheScreenInFrontChanges) {
    testing_game::GameHarness game;
    auto& pictures = game.rt.runtime.pictures();
    pictures.forgetTextures();  // every picture to be made again
    game.rt.work.runAtOnce = false;
    ArtManager::getInstance().changeCurrentMenu(globals::MiscGlobals::startMenu);
    // held keeps a pointer to every asset image and is passed to advance.
    std::vector<std::shared_ptr<platform::Image>> held;
    for (const auto& [id, data] : game.rt.runtime.assets().images) held.push_back(data->image());
    // Requests made before this point are skipped; only those caused by the menu change are
    // checked.
    const auto readBefore = game.rt.decoders.requests.size();
    pictures.advance(held);
    game.rt.work.runAll();
    // These are the ids of the pictures of the screens one click from the start menu, in the
    // current set.
    const auto next = ArtManager::nextPictureIds({false, globals::MiscGlobals::startMenu}, ArtManager::_displaySizeDef);
    ASSERT_GT(game.rt.decoders.requests.size(), readBefore);
    // Every picture of the next screens is asked for before any other of the set.
    bool otherSeen = false;
    // Once any request outside that set appears, no request for a next-screen picture may follow
    // it. A request counts as next when its path ends with one of the ids.
    for (auto r = game.rt.decoders.requests.begin() + static_cast<long>(readBefore);
         r != game.rt.decoders.requests.end(); ++r) {
        const bool isNext = std::any_of(next.begin(), next.end(), [&](const auto& id) { return r->ends_with(id); });
        EXPECT_FALSE(isNext && otherSeen) << *r << " came after a picture of no next screen";
        otherSeen = otherSeen || !isNext;
    }
}

}  // namespace

// Hit areas: the rectangle a hit area draws, that the platform really hits it there, that its
// three handlers are the ones of its own class, found by name, and that every hit area the game
// builds carries those three listeners and no other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/ProgramEntry.h"
#include "core/globals/MiscGlobals.h"
#include "core/helpers/HelperFunctions.h"
#include "core/helpers/MouseHelperRegistry.h"
#include "core/managers/ArtManager.h"
#include "core/managers/GameManager.h"
#include "menus/helpers/menuHelpers/CreditsMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/FoundMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/GameOverMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/HelpMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/HintMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/MainMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/OptionsMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/QuitMenuMouseHelpers.h"
#include "menus/helpers/menuHelpers/StartMenuMouseHelpers.h"
#include "menus/managers/MenuManager.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/testing/Fakes.h"
#include "rooms/globals/RoomGlobals.h"
#include "rooms/helpers/roomHelpers/BasementMouseHelpers.h"
#include "rooms/helpers/roomHelpers/BathRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/BoysRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/DenMouseHelpers.h"
#include "rooms/helpers/roomHelpers/DiningRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/GirlsRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/KitchenMouseHelpers.h"
#include "rooms/helpers/roomHelpers/LivingRoomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/MainHallwayMouseHelpers.h"
#include "rooms/helpers/roomHelpers/MasterBedroomMouseHelpers.h"
#include "rooms/helpers/roomHelpers/UpstairsHallwayMouseHelpers.h"
#include "rooms/managers/RoomManager.h"
#include "tests/game/ArtTestLibrary.h"
#include "tests/game/GameHarness.h"

namespace {

using helpers::HelperFunctions;
using helpers::MouseHelperClass;
using helpers::MouseHelperRegistry;
using managers::ArtManager;

// What the handlers of the two test classes saw: class, handler and target name.
std::vector<std::string> seen;

// A handler class whose three static handlers record "Class handler target", e.g. "1 click Back",
// in seen; Class 1 and 2 keep two classes apart even though their handler names are the same.
template <int Class>
struct RecordingHelpers {
    static std::string tag(const char* handler, platform::Event& event) {
        // A target that targetAs gives back as null is recorded as "?", so a handler that ran is
        // still seen.
        auto* target = event.targetAs<platform::Sprite>();
        return std::to_string(Class) + " " + handler + " " + (target ? target->name() : "?");
    }
    static void menuButtonRollOver(platform::Event& e) { seen.push_back(tag("over", e)); }
    static void menuButtonRollOut(platform::Event& e) { seen.push_back(tag("out", e)); }
    static void menuButtonPressed(platform::Event& e) { seen.push_back(tag("click", e)); }
    // Registers the handlers under the given class name with the same three handler names the
    // game's classes use; setButtonListners finds them by these names.
    static void registerHandlers(const char* name) {
        MouseHelperRegistry::add(name, "menuButtonRollOver", &menuButtonRollOver);
        MouseHelperRegistry::add(name, "menuButtonRollOut", &menuButtonRollOut);
        MouseHelperRegistry::add(name, "menuButtonPressed", &menuButtonPressed);
    }
};

// The class values the tests wire with; their names must match the strings registered in
// HalfScaleStage, or nothing is wired.
const MouseHelperClass kitchen{"KitchenTestHelpers"};
const MouseHelperClass den{"DenTestHelpers"};

// A stage of 550 x 250: the low set at scale 0.5 with the design area centred, offset (100, 0).
struct HalfScaleStage {
    HalfScaleStage() : rt(550, 250) {
        // seen is a namespace-level global shared by all tests, so each stage empties it first;
        // registration is redone per stage, as each test begins from the state of a fresh process.
        seen.clear();
        RecordingHelpers<1>::registerHandlers("KitchenTestHelpers");
        RecordingHelpers<2>::registerHandlers("DenTestHelpers");
        // Runs after rt is built by the member initialiser, so the scale and offset come from the
        // 550 x 250 stage that the asserts in the first test check.
        ArtManager::getInstance().updateDisplayScale();
    }
    // Adding to the root is what lets rt's clicks and moves reach the hit area; the same pointer
    // is returned for use in the test.
    std::shared_ptr<platform::Sprite> onStage(std::shared_ptr<platform::Sprite> s) {
        rt.runtime.root().addChild(s);
        return s;
    }
    platform::testing::TestRuntime rt;
};

// The hit area stays at (0, 0) with scale 1; scale and offset go into its one fill instead: x 80 *
// 0.5 + 100 = 140, y 396 * 0.5 + 0 = 198, width 37 * 0.5 = 18.5, height 35 * 0.5 = 17.5.
TEST(HitArea, DrawsTheTableRectangleScaledAndOffsetWhileItStaysAtTheOrigin) {
    HalfScaleStage stage;
    ASSERT_DOUBLE_EQ(ArtManager::getDisplayScale(), 0.5);
    ASSERT_DOUBLE_EQ(ArtManager::getDrawOffset().x, 100);
    auto button = HelperFunctions::makeButton({80, 396, 37, 35}, true, "Back");
    const auto& fills = button->graphics().fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (platform::Rectangle{140, 198, 18.5, 17.5}));
    EXPECT_EQ(fills[0].color, 0x0000FFu);
    EXPECT_DOUBLE_EQ(fills[0].alpha, 1.0);
    EXPECT_EQ(button->name(), "Back");
    EXPECT_DOUBLE_EQ(button->x(), 0);
    EXPECT_DOUBLE_EQ(button->y(), 0);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    // The invisible flag gives alpha 0, yet the click tests below show such an area is still hit.
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
    EXPECT_TRUE(button->buttonMode());
    EXPECT_TRUE(button->useHandCursor());
    EXPECT_TRUE(button->mouseChildren());
    EXPECT_TRUE(button->mouseEnabled());
    // makeButton leaves the hit area unattached; callers put it on screen, as onStage does.
    EXPECT_EQ(button->parent(), nullptr);
}

TEST(HitArea, OnlyAnInvisibleOneGetsAlphaZero) {
    HalfScaleStage stage;
    // The second argument is the invisibility flag: false leaves alpha at 1.
    EXPECT_DOUBLE_EQ(HelperFunctions::makeButton({0, 0, 10, 10}, false, "Seen")->alpha(), 1.0);
}

struct ClickCase {
    const char* what;
    double x;
    double y;
    bool hits;
};

class HitAreaClicks : public ::testing::TestWithParam<ClickCase> {};

// The drawn rectangle is (140, 198) to (158.5, 215.5), half-open.
TEST_P(HitAreaClicks, AnInvisibleHitAreaIsClickedExactlyWhereItsRectangleLies) {
    const ClickCase c = GetParam();
    HalfScaleStage stage;
    auto button = stage.onStage(HelperFunctions::makeButton({80, 396, 37, 35}, true, "Back"));
    HelperFunctions::setButtonListners({button}, kitchen);
    stage.rt.click(c.x, c.y);
    // Only a click record of class 1 on "Back" counts; rollOver records from the pointer moving to
    // the click point are ignored.
    const bool clicked = std::find(seen.begin(), seen.end(), "1 click Back") != seen.end();
    EXPECT_EQ(clicked, c.hits);
}

// Left and top edges are inside, the right edge 158.5 and bottom edge 215.5 are not; (90, 400)
// lies in the design-unit rectangle, proving hit tests use the drawn, scaled one. Each case is
// named by its what field.
INSTANTIATE_TEST_SUITE_P(
    Points, HitAreaClicks,
    ::testing::Values(ClickCase{"Inside", 150, 205, true}, ClickCase{"TopLeftCorner", 140, 198, true},
                      ClickCase{"JustLeft", 139.9, 205, false}, ClickCase{"RightEdge", 158.5, 205, false},
                      ClickCase{"BottomEdge", 150, 215.5, false},
                      ClickCase{"WhereTheUnscaledRectangleWouldBe", 90, 400, false}),
    [](const ::testing::TestParamInfo<ClickCase>& paramInfo) { return std::string(paramInfo.param.what); });

TEST(HitArea, PointerEnteringAndLeavingSendsRollOverAndRollOutToTheHitArea) {
    HalfScaleStage stage;
    auto button = stage.onStage(HelperFunctions::makeButton({80, 396, 37, 35}, true, "Back"));
    HelperFunctions::setButtonListners({button}, kitchen);
    // Starting outside at (10, 10) makes the second move an entry and the third a leave, giving
    // exactly one rollOver and one rollOut.
    stage.rt.moveTo(10, 10);
    stage.rt.moveTo(150, 205);
    stage.rt.moveTo(10, 10);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 over Back", "1 out Back"}));
}

TEST(HitArea, APictureOverAHitAreaDoesNotTakeTheClick) {
    HalfScaleStage stage;
    auto button = stage.onStage(HelperFunctions::makeButton({80, 396, 37, 35}, true, "Back"));
    HelperFunctions::setButtonListners({button}, kitchen);
    auto library = arttest::registerPictureLibrary();
    auto picture = HelperFunctions::getBitmapFromAssets("ArrowLeftRed");
    // The picture is put at the hit area's drawn corner, so (145, 200) lies on both; it is added
    // after the hit area and so sits above it.
    picture->setX(140);
    picture->setY(198);
    stage.rt.runtime.root().addChild(picture);
    stage.rt.click(145, 200);
    ASSERT_FALSE(seen.empty()) << "no handler ran";
    // The last record is checked because a rollOver may come before the click.
    EXPECT_EQ(seen.back(), "1 click Back");
}

// Both areas are named "Hint/Pause" but wired to different classes. Area one spans x 100 to 150
// and area two x 250 to 300 (300 * 0.5 + 100), so clicks at 120 and 270 hit one each; moving
// between them adds rollOut on the first before rollOver on the second.
TEST(SetButtonListners, SameNamesInTwoClassesReachTheirOwnHandlers) {
    HalfScaleStage stage;
    auto inKitchen = stage.onStage(HelperFunctions::makeButton({0, 0, 100, 100}, true, "Hint/Pause"));
    auto inDen = stage.onStage(HelperFunctions::makeButton({300, 0, 100, 100}, true, "Hint/Pause"));
    HelperFunctions::setButtonListners({inKitchen}, kitchen);
    HelperFunctions::setButtonListners({inDen}, den);
    stage.rt.click(120, 10);
    stage.rt.click(270, 10);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 over Hint/Pause", "1 click Hint/Pause", "1 out Hint/Pause",
                                              "2 over Hint/Pause", "2 click Hint/Pause"}));
}

TEST(SetButtonListners, NullEntriesAreSkippedAndTheOnesAfterThemWired) {
    HalfScaleStage stage;
    auto first = stage.onStage(HelperFunctions::makeButton({0, 0, 100, 100}, true, "Yes"));
    auto second = stage.onStage(HelperFunctions::makeButton({300, 0, 100, 100}, true, "No"));
    // The null entry sits between two hit areas; the second one must still get its listeners, and
    // the click at x 270 lands in its 250 to 300 span.
    HelperFunctions::setButtonListners({first, nullptr, second}, kitchen);
    EXPECT_TRUE(second->hasEventListener(platform::MouseEvent::CLICK));
    stage.rt.click(270, 10);
    ASSERT_FALSE(seen.empty()) << "no handler ran";
    EXPECT_EQ(seen.back(), "1 click No");
}

TEST(SetButtonListners, WiresAllThreeEventsOfAnUnnamedPictureHolderToo) {
    HalfScaleStage stage;
    // A bare Sprite, unnamed, undrawn and not on screen, still gets all three listener types.
    std::vector<std::shared_ptr<platform::Sprite>> list = {std::make_shared<platform::Sprite>()};
    HelperFunctions::setButtonListners(list, den);
    for (const char* type :
         {platform::MouseEvent::ROLL_OVER, platform::MouseEvent::ROLL_OUT, platform::MouseEvent::CLICK}) {
        EXPECT_TRUE(list[0]->hasEventListener(type)) << type;
    }
}

TEST(SetButtonListners, WiringTwiceStillRunsEachHandlerOnce) {
    HalfScaleStage stage;
    auto button = stage.onStage(HelperFunctions::makeButton({0, 0, 100, 100}, true, "Yes"));
    HelperFunctions::setButtonListners({button}, kitchen);
    // Wiring the same area to the same class a second time must not add a second listener; one
    // click gives one record.
    HelperFunctions::setButtonListners({button}, kitchen);
    stage.rt.click(120, 10);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "1 click Yes"), 1);
}

// A press can change the screen under the pointer; the area the pointer was over still gets its
// rollOut then, and its handler must not act on the screen that replaced it.
TEST(SetButtonListners, ARollOutReachesTheHandlerOnlyWhileTheAreaIsOnScreen) {
    struct Case {
        const char* name;
        bool removeFirst;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"on screen", false, {"1 over Yes", "1 out Yes"}},
        {"taken off the screen", true, {"1 over Yes"}},
    };
    // Each case builds its own stage, so seen starts empty and the whole list can be compared.
    for (const auto& c : cases) {
        HalfScaleStage stage;
        auto button = stage.onStage(HelperFunctions::makeButton({0, 0, 100, 100}, true, "Yes"));
        HelperFunctions::setButtonListners({button}, kitchen);
        stage.rt.moveTo(120, 10);
        // The area is taken off the screen while the pointer is over it; the later move away must
        // not reach the rollOut handler.
        if (c.removeFirst) stage.rt.runtime.root().removeChild(button.get());
        stage.rt.moveTo(400, 200);
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

// The handlers see each event once and in a known order only if nothing else listens: one
// listener per event, added rollOver, rollOut, click, on every hit area of every room and menu.
TEST(SetButtonListners, EveryHitAreaOfTheGameCarriesItsThreeListenersInOrder) {
    testing_game::GameHarness game;
    // A game under way: the hint, found and game-over menus are built for it.
    managers::GameManager::getInstance().playGame();
    const std::vector<std::string> wired = {platform::MouseEvent::ROLL_OVER, platform::MouseEvent::ROLL_OUT,
                                            platform::MouseEvent::CLICK};
    // Each entry pairs a label for messages with a pointer to a list owned by a room or menu; the
    // pointers stay valid while game lives.
    std::vector<std::pair<std::string, const std::vector<std::shared_ptr<platform::Sprite>>*>> lists;
    for (int r = 0; r < globals::RoomGlobals::numberOfRooms; ++r) {
        const objects::Room* room = managers::RoomManager::getRoom(r);
        ASSERT_NE(room, nullptr) << "room " << r;
        ASSERT_TRUE(room->getObstacleList()) << room->getName() << " has no buttons";
        ASSERT_TRUE(room->getDoorList()) << room->getName() << " has no doors";
        lists.emplace_back(room->getName() + " buttons", &*room->getObstacleList());
        lists.emplace_back(room->getName() + " doors", &*room->getDoorList());
    }
    for (int m = 0; m < globals::MiscGlobals::numberOfMenus; ++m) {
        const auto menu = managers::MenuManager::getMenu(m);
        ASSERT_NE(menu, nullptr) << "menu " << m;
        ASSERT_TRUE(menu->getButtonList()) << "menu " << m << " has no buttons";
        lists.emplace_back("menu " + std::to_string(m), &*menu->getButtonList());
    }
    std::vector<std::string> miswired;
    // The listener types must equal the wired list exactly, so an extra, missing or reordered
    // listener is a mismatch; mismatches are gathered so one failure names every miswired area.
    for (const auto& [where, areas] : lists) {
        EXPECT_FALSE(areas->empty()) << where;
        for (const auto& area : *areas) {
            // A null entry stops the test, as no listener types can be read from it.
            ASSERT_NE(area, nullptr) << "an empty entry among " << where;
            const auto types = area->listenerTypes();
            if (types != wired) miswired.push_back(where + " " + area->name() + ": " + ::testing::PrintToString(types));
        }
    }
    EXPECT_EQ(miswired, std::vector<std::string>{});
}

TEST(SetButtonListners, AClassNobodyRegisteredWiresNothing) {
    HalfScaleStage stage;
    auto button = stage.onStage(HelperFunctions::makeButton({0, 0, 100, 100}, true, "Yes"));
    // A class name with no registered handlers wires no listener at all, so the click later
    // records nothing.
    HelperFunctions::setButtonListners({button}, MouseHelperClass{"NoSuchHelpers"});
    EXPECT_FALSE(button->hasEventListener(platform::MouseEvent::CLICK));
    stage.rt.click(120, 10);
    EXPECT_TRUE(seen.empty());
}

// ------------------------------------------------------------------ the tables' classes

// A handler class as the tables name it, with the three functions it must resolve to.
struct ClassHandlers {
    // A table class together with the three function pointers its name must resolve to.
    MouseHelperClass cls;
    helpers::MouseHandler over, out, pressed;
};

template <typename T>
ClassHandlers handlersOf(const char* name) {
    // Takes the addresses of T's static handlers, the values MouseHelperRegistry::find must return
    // for that class.
    return {MouseHelperClass{name}, &T::menuButtonRollOver, &T::menuButtonRollOut, &T::menuButtonPressed};
}

// The class under the name the tables give it: "helpers.", its namespace, ".", its own name.
#define HANDLERS_OF(space, Class) handlersOf<helpers::space::Class>("helpers." #space "." #Class)

void expectResolvesToItsOwnHandlers(const std::vector<helpers::MouseHelperClass>& table,
                                    const std::vector<ClassHandlers>& classes) {
    // The sizes must match first, or indexing table by the position of classes could run past its
    // end; the class lists must be given in table order.
    ASSERT_EQ(table.size(), classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const ClassHandlers& c = classes[i];
        // Labels every failure inside this loop step with the class name.
        SCOPED_TRACE(std::string(c.cls.name));
        EXPECT_EQ(table[i], c.cls);
        // Finding a handler by class and handler name must give that class's own function, not one
        // of another class with the same handler name.
        EXPECT_EQ(MouseHelperRegistry::find(table[i], "menuButtonRollOver"), c.over);
        EXPECT_EQ(MouseHelperRegistry::find(table[i], "menuButtonRollOut"), c.out);
        EXPECT_EQ(MouseHelperRegistry::find(table[i], "menuButtonPressed"), c.pressed);
    }
}

// After the start-up registration every class of the two tables finds, by name, exactly the
// three handlers of that class: a hit area can only ever get its own room's or menu's handlers.
TEST(MouseHelperClasses, EveryTableClassFindsItsOwnThreeHandlersByName) {
    // Runs the start-up registration; as each test starts from a fresh-process state, without it
    // find would resolve nothing.
    registerClasses();
    // Eleven room classes in the order of roomMouseHelpers; a count or order that differs fails.
    expectResolvesToItsOwnHandlers(globals::RoomGlobals::roomMouseHelpers,
                                   {
                                       HANDLERS_OF(roomHelpers, BasementMouseHelpers),
                                       HANDLERS_OF(roomHelpers, MainHallwayMouseHelpers),
                                       HANDLERS_OF(roomHelpers, KitchenMouseHelpers),
                                       HANDLERS_OF(roomHelpers, DiningRoomMouseHelpers),
                                       HANDLERS_OF(roomHelpers, LivingRoomMouseHelpers),
                                       HANDLERS_OF(roomHelpers, DenMouseHelpers),
                                       HANDLERS_OF(roomHelpers, UpstairsHallwayMouseHelpers),
                                       HANDLERS_OF(roomHelpers, MasterBedroomMouseHelpers),
                                       HANDLERS_OF(roomHelpers, BathRoomMouseHelpers),
                                       HANDLERS_OF(roomHelpers, BoysRoomMouseHelpers),
                                       HANDLERS_OF(roomHelpers, GirlsRoomMouseHelpers),
                                   });
    // Nine menu classes in the order of menuMouseHelperList.
    expectResolvesToItsOwnHandlers(globals::MiscGlobals::menuMouseHelperList,
                                   {
                                       HANDLERS_OF(menuHelpers, MainMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, StartMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, OptionsMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, HintMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, FoundMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, GameOverMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, HelpMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, CreditsMenuMouseHelpers),
                                       HANDLERS_OF(menuHelpers, QuitMenuMouseHelpers),
                                   });
}

#undef HANDLERS_OF

// ------------------------------------------------------------------ button pictures

struct BitmapCase {
    // Stage size, picture name, directory argument and the library id the picture must come from.
    int width;
    int height;
    const char* name;
    const char* directory;
    const char* id;
};

class BitmapFromAssets : public ::testing::TestWithParam<BitmapCase> {};

// The set follows the stage size: 1920 x 1080 gives high, 1280 x 720 med, 800 x 600 low. As the
// cases show, an empty directory and "buttons/" both give the buttons folder, e.g.
// "low_buttons/ButtonOff.png".
TEST_P(BitmapFromAssets, AsksForThePictureOfTheCurrentSet) {
    const BitmapCase c = GetParam();
    platform::testing::TestRuntime rt(c.width, c.height);
    auto library = arttest::registerPictureLibrary();
    ArtManager::getInstance().updateDisplayScale();
    auto picture = HelperFunctions::getBitmapFromAssets(c.name, c.directory);
    EXPECT_EQ(library->idOfPicture(picture), c.id);
    // The picture comes back unsmoothed, unscaled and at the origin, with no scaling of its own.
    EXPECT_FALSE(picture->smoothing());
    EXPECT_DOUBLE_EQ(picture->scaleX(), 1);
    EXPECT_DOUBLE_EQ(picture->x(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ids, BitmapFromAssets,
                         ::testing::Values(BitmapCase{1920, 1080, "NotHiding", "", "high_buttons/NotHiding.png"},
                                           BitmapCase{1920, 1080, "Cat1", "cats/", "high_cats/Cat1.png"},
                                           BitmapCase{1280, 720, "CheckMark", "", "med_buttons/CheckMark.png"},
                                           BitmapCase{800, 600, "ButtonOff", "buttons/", "low_buttons/ButtonOff.png"}),
                         [](const ::testing::TestParamInfo<BitmapCase>& paramInfo) {
                             // Test names may hold only letters, digits and underscores, so
                             // "high_buttons/NotHiding.png" becomes "high_buttons_NotHiding_png".
                             std::string id = paramInfo.param.id;
                             for (char& ch : id) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return id;
                         });

// Two calls give two distinct pictures over one shared image, and the library is asked for the id
// only once.
TEST(BitmapFromAssetsEach, CallIsANewPictureSharingTheOneImage) {
    platform::testing::TestRuntime rt(1920, 1080);
    auto library = arttest::registerPictureLibrary();
    ArtManager::getInstance().updateDisplayScale();
    auto a = HelperFunctions::getBitmapFromAssets("CheckMark");
    auto b = HelperFunctions::getBitmapFromAssets("CheckMark");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->bitmapData(), b->bitmapData());
    EXPECT_EQ(library->requested.size(), 1u);
}

TEST(BitmapFromAssetsEach, MissingFileGivesAPictureWithoutImage) {
    platform::testing::TestRuntime rt(1920, 1080);
    platform::testing::LogCapture log;
    auto library = arttest::registerPictureLibrary();
    // Marks the id as missing, so loading it fails.
    library->missing.insert("high_buttons/Nothing.png");
    ArtManager::getInstance().updateDisplayScale();
    auto picture = HelperFunctions::getBitmapFromAssets("Nothing");
    // A failed load still gives a picture, one with no image and zero width.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->bitmapData(), nullptr);
    EXPECT_DOUBLE_EQ(picture->width(), 0);
}

}  // namespace

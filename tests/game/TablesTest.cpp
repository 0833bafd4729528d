// Invariants of the constant tables: the builders and handlers index the lists in step,
// so a missing or extra entry, a swapped name or a mistyped rectangle shows up here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "core/globals/MiscGlobals.h"
#include "core/globals/SoundGlobals.h"
#include "menus/globals/menuGlobals/CreditMenuGlobals.h"
#include "menus/globals/menuGlobals/FoundMenuGlobals.h"
#include "menus/globals/menuGlobals/GameOverGlobals.h"
#include "menus/globals/menuGlobals/HelpMenuGlobals.h"
#include "menus/globals/menuGlobals/HintMenuGlobals.h"
#include "menus/globals/menuGlobals/MainMenuGlobals.h"
#include "menus/globals/menuGlobals/OptionsMenuGlobals.h"
#include "menus/globals/menuGlobals/QuitMenuGlobals.h"
#include "menus/globals/menuGlobals/StartMenuGlobals.h"
#include "rooms/globals/RoomGlobals.h"

namespace {

using namespace globals;
using namespace globals::menuGlobals;
using platform::Rectangle;
using Names = std::vector<std::string>;
using Rects = std::vector<Rectangle>;

// Art resolution indices as the tables use them: 0 is low, 1 is med, 2 is high. kResolutions lists
// them in that order, so every loop over it visits low, med, high. kLow to kHigh also index the
// three-entry per-resolution lists.
constexpr int kLow = 0, kMed = 1, kHigh = 2;
constexpr int kResolutions[] = {kLow, kMed, kHigh};

// Linear search for the first exact match. It returns -1 when the name is absent, which some tests
// assert on purpose.
int indexOf(const Names& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------------------------------
// House

// Spot number of the first hiding spot of each room, counted through the rooms in order.
std::vector<int> firstSpotOfEachRoom() {
    // Each room's hiding-spot list starts with the fixed hint and help buttons, so only size - 2
    // entries are real spots. With button counts 8, 3, 5 and so on, the running totals are 0, 6,
    // 7, 10 and so on.
    std::vector<int> first;
    int next = 0;
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        first.push_back(next);
        next += static_cast<int>(RoomGlobals::hiddingSpotNames(r).size()) - 2;
    }
    // The extra final entry lets first[r + 1] bound room r's spots even for the last room. It
    // equals the total spot count.
    first.push_back(next);  // one past the last room
    return first;
}

TEST(RoomTables, EveryRoomHasItsButtonsAndDoorsInParallelLists) {
    // Expected list sizes in room order. The button counts include hint and help.
    const int buttons[] = {8, 3, 5, 5, 7, 5, 3, 5, 5, 6, 6};
    const int doors[] = {1, 6, 1, 1, 1, 1, 5, 1, 1, 1, 1};
    ASSERT_EQ(RoomGlobals::numberOfRooms, 11);
    ASSERT_EQ(RoomGlobals::roomNames.size(), 11u);
    ASSERT_EQ(RoomGlobals::roomMouseHelpers.size(), 11u);
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        SCOPED_TRACE(RoomGlobals::roomNames[r]);
        EXPECT_EQ(RoomGlobals::hiddingSpotNames(r).size(), static_cast<size_t>(buttons[r]));
        EXPECT_EQ(RoomGlobals::doorNames(r).size(), static_cast<size_t>(doors[r]));
        // All three art sets must give one rectangle per name, because a name and its rectangle
        // share an index.
        for (int res : kResolutions) {
            EXPECT_EQ(RoomGlobals::hiddingSpotPositions(r, res).size(), RoomGlobals::hiddingSpotNames(r).size())
                << "art resolution " << res;
            EXPECT_EQ(RoomGlobals::doorPositions(r, res).size(), RoomGlobals::doorNames(r).size())
                << "art resolution " << res;
        }
    }
}

TEST(RoomTables, FirstTwoButtonsOfEveryRoomAreHintAndHelpAtTheirFixedPlaces) {
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        SCOPED_TRACE(RoomGlobals::roomNames[r]);
        const Names& names = RoomGlobals::hiddingSpotNames(r);
        // The first two entries are checked through roomHintDef and roomHelpDef, so these index
        // constants and the room lists must agree.
        EXPECT_EQ(names[0], RoomGlobals::roomButtonNames[RoomGlobals::roomHintDef]);
        EXPECT_EQ(names[1], RoomGlobals::roomButtonNames[RoomGlobals::roomHelpDef]);
        for (int res : kResolutions) {
            const Rects& spots = RoomGlobals::hiddingSpotPositions(r, res);
            // For a given set, hint and help sit at the same rectangle in every room.
            EXPECT_EQ(spots[0], RoomGlobals::hintMenuButtonLocationList[res]) << "art resolution " << res;
            EXPECT_EQ(spots[1], RoomGlobals::helpMenuButtonLocationList[res]) << "art resolution " << res;
        }
    }
    // Pins the whole list, so the Def indices above resolve to these names.
    EXPECT_EQ(RoomGlobals::roomButtonNames, (Names{"Hint/Pause", "Infinite", "Help"}));
}

TEST(RoomTables, SpotsAreNumberedZeroToThirtyFiveThroughTheRooms) {
    const std::vector<int> first = firstSpotOfEachRoom();
    // These values follow from the button counts in the room-size test, each minus two: 6, 1, 3,
    // 3, 5, 3, 1, 3, 3, 4, 4.
    EXPECT_EQ(first, (std::vector<int>{0, 6, 7, 10, 13, 18, 21, 22, 25, 28, 32, 36}));
    EXPECT_EQ(first.back(), RoomGlobals::totalNumberOfHidingSpots);
    // There is exactly one description per spot, so a spot number indexes hidingSpotDiscriptions
    // directly.
    EXPECT_EQ(RoomGlobals::hidingSpotDiscriptions.size(), static_cast<size_t>(RoomGlobals::totalNumberOfHidingSpots));
}

// Each spot constant names the spot at its place in its room: room r's entry j (from 2)
// is spot first(r) + j - 2.
TEST(RoomTables, SpotConstantsNameTheirRoomsButtons) {
    struct Spot {
        int number;
        int room;
        const char* button;
    };
    using G = RoomGlobals;
    // Every spot constant, with its room and the button name it must land on. The count check at
    // the end makes this list cover every spot.
    const Spot spots[] = {
        {G::BasmentDryer, G::Basement, "Dryer"},
        {G::BasmentSuitcase, G::Basement, "Suitcase"},
        {G::BasmentBoxes, G::Basement, "Boxes"},
        {G::BasmentClothesPile, G::Basement, "Clothes Pile"},
        {G::BasmentFilingCabinet, G::Basement, "Filing Cabinet"},
        {G::BasmentUnderTheStairs, G::Basement, "Under The Stairs"},
        {G::MainHallwayPlant, G::MainHallay, "Plant"},
        {G::KitchenTable, G::Kitchen, "Table"},
        {G::KitchenStove, G::Kitchen, "Stove"},
        {G::KitchenFridge, G::Kitchen, "Fridge"},
        {G::DiningChinaCabinet, G::Dining, "China Cabinet"},
        {G::DiningTable, G::Dining, "Table"},
        {G::DiningPlant, G::Dining, "Plant"},
        {G::LivingChair, G::Living, "Chair"},
        {G::LivingSofa, G::Living, "Sofa"},
        {G::LivingFishTank, G::Living, "Fish Tank"},
        {G::LivingTV, G::Living, "TV Stand"},
        {G::LivingPlants, G::Living, "Plant"},
        {G::DenDesk, G::Den, "Desk"},
        {G::DenPlant, G::Den, "Plant"},
        {G::DenBookcase, G::Den, "Bookcase"},
        {G::UpstairsHallwayBasket, G::UpstairsHallway, "Clothes Basket"},
        {G::MasterBed, G::Master, "Bed"},
        {G::MasterVanity, G::Master, "Vanity"},
        {G::MasterDresser, G::Master, "Dresser"},
        {G::BathroomToilet, G::Bathroom, "Toilet"},
        {G::BathroomSink, G::Bathroom, "Sink"},
        {G::BathroomTub, G::Bathroom, "Bathtub"},
        {G::BoysBed, G::Boys, "Bed"},
        {G::BoysDesk, G::Boys, "Desk"},
        {G::BoysToyChest, G::Boys, "Toy Chest"},
        {G::BoysDresser, G::Boys, "Dresser"},
        {G::GirlsBed, G::Girls, "Bed"},
        {G::GirlsDresser, G::Girls, "Dresser"},
        {G::GirlsHopeChest, G::Girls, "Hope Chest"},
        {G::GirlsDesk, G::Girls, "Desk"},
    };
    const std::vector<int> first = firstSpotOfEachRoom();
    std::set<int> seen;
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.button);
        // Asserted rather than expected, so a bad room stops the loop before first[s.room + 1] is
        // read out of range.
        ASSERT_GE(s.room, 0);
        ASSERT_LT(s.room, G::numberOfRooms);
        EXPECT_GE(s.number, first[s.room]);
        EXPECT_LT(s.number, first[s.room + 1]);
        const Names& names = G::hiddingSpotNames(s.room);
        // For example, a spot numbered 8 in a room whose first spot is 7 is entry 3: it comes
        // after hint, help and that room's first spot.
        const size_t entry = static_cast<size_t>(s.number - first[s.room] + 2);
        ASSERT_LT(entry, names.size());
        EXPECT_EQ(names[entry], s.button);
        seen.insert(s.number);
    }
    // As many distinct numbers as spots means no two constants share a number. Together with the
    // range checks above, this means every spot is named.
    EXPECT_EQ(seen.size(), static_cast<size_t>(G::totalNumberOfHidingSpots));
}

TEST(RoomTables, NamesAreDistinctWithinARoom) {
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        SCOPED_TRACE(RoomGlobals::roomNames[r]);
        std::set<std::string> names;
        size_t count = 0;
        // Spot and door names are pooled, so a door may not share a name with a spot either.
        for (const Names* list : {&RoomGlobals::hiddingSpotNames(r), &RoomGlobals::doorNames(r)}) {
            names.insert(list->begin(), list->end());
            count += list->size();
        }
        // A repeated name makes the set smaller than the count.
        EXPECT_EQ(names.size(), count);
    }
}

TEST(RoomTables, RoomsAreNamedAndHandledInRoomOrder) {
    using G = RoomGlobals;
    EXPECT_EQ(G::roomNames[G::Basement], "Basement");
    EXPECT_EQ(G::roomNames[G::MainHallay], "Main Hallway");
    EXPECT_EQ(G::roomNames[G::UpstairsHallway], "Upstairs Hallway");
    EXPECT_EQ(G::roomNames[G::Girls], "Girls Room");
    // Play starts in the main hallway.
    EXPECT_EQ(G::defaultStartingRoom, G::MainHallay);
    EXPECT_EQ(G::roomMouseHelpers[G::Basement].name, "helpers.roomHelpers.BasementMouseHelpers");
    EXPECT_EQ(G::roomMouseHelpers[G::Bathroom].name, "helpers.roomHelpers.BathRoomMouseHelpers");
    EXPECT_EQ(G::roomMouseHelpers[G::Girls].name, "helpers.roomHelpers.GirlsRoomMouseHelpers");
    std::set<std::string_view> classes;
    for (const helpers::MouseHelperClass& c : G::roomMouseHelpers) classes.insert(c.name);
    // Eleven distinct helper names means no two rooms share a helper.
    EXPECT_EQ(classes.size(), 11u);
}

TEST(RoomTables, TextsAndRectanglesAreKeptExactlyAsStored) {
    using G = RoomGlobals;
    // The leading space is part of the stored text and must stay.
    EXPECT_EQ(G::hidingSpotDiscriptions[G::GirlsDesk], " Under the Desk.");
    EXPECT_EQ(G::hidingSpotDiscriptions[G::BasmentFilingCabinet], "Beside the File Cabinet.");
    EXPECT_EQ(G::hidingSpotDiscriptions[G::LivingTV], "Inside the TV Cabinet.");
    EXPECT_EQ(G::hidingSpotDiscriptions[G::BasmentDryer], "Beside the Dryer.");
    // A whole rectangle is compared here. The bottom() checks below use the lower edge, which pins
    // y plus height together rather than each figure on its own.
    EXPECT_EQ(G::masterBedroomHiddingSpotPositionsLow[4], (Rectangle{0, 269, 191, 232}));
    EXPECT_EQ(G::bathroomHiddingSpotPositionsMed[2].bottom(), 789);
    EXPECT_EQ(G::masterBedroomDoorPositionsHigh[0].bottom(), 1334);
}

TEST(RoomTables, AccessorsPickTheListOfTheArtResolution) {
    using G = RoomGlobals;
    // Compared by address, so each accessor must hand back the static list itself. Resolutions 3,
    // -1 and 9 fall back to the low list.
    EXPECT_EQ(&G::hiddingSpotNames(G::Living), &G::livingRomHiddingSpotNames);
    EXPECT_EQ(&G::hiddingSpotPositions(G::Living, 0), &G::livingRomHiddingSpotPositionsLow);
    EXPECT_EQ(&G::hiddingSpotPositions(G::Living, 1), &G::livingRomHiddingSpotPositionsMed);
    EXPECT_EQ(&G::hiddingSpotPositions(G::Living, 2), &G::livingRomHiddingSpotPositionsHigh);
    EXPECT_EQ(&G::hiddingSpotPositions(G::Living, 3), &G::livingRomHiddingSpotPositionsLow);
    EXPECT_EQ(&G::hiddingSpotPositions(G::Living, -1), &G::livingRomHiddingSpotPositionsLow);
    EXPECT_EQ(&G::doorNames(G::UpstairsHallway), &G::upstairsHallwayDoorNames);
    EXPECT_EQ(&G::doorPositions(G::UpstairsHallway, 0), &G::upstairsHallwayDoorPositionsLow);
    EXPECT_EQ(&G::doorPositions(G::UpstairsHallway, 1), &G::upstairsHallwayDoorPositionsMed);
    EXPECT_EQ(&G::doorPositions(G::UpstairsHallway, 2), &G::upstairsHallwayDoorPositionsHigh);
    EXPECT_EQ(&G::doorPositions(G::UpstairsHallway, 9), &G::upstairsHallwayDoorPositionsLow);
    EXPECT_EQ(&G::hiddingSpotNames(G::Girls), &G::girlsRoomHiddingSpotNames);
    EXPECT_EQ(&G::doorPositions(G::Basement, 2), &G::basementDoorPositionsHigh);
}

TEST(RoomTables, LookupsOutsideTheHouseAnswerNothing) {
    using G = RoomGlobals;
    // Rooms below 0, or at 11 and above, give empty lists, -1 for any destination and no stairs.
    // They do not raise an error.
    for (int room : {-1, 11, 999}) {
        SCOPED_TRACE(room);
        EXPECT_TRUE(G::hiddingSpotNames(room).empty());
        EXPECT_TRUE(G::hiddingSpotPositions(room, 1).empty());
        EXPECT_TRUE(G::doorNames(room).empty());
        EXPECT_TRUE(G::doorPositions(room, 2).empty());
        EXPECT_EQ(G::doorLeadsTo(room, 0), -1);
        EXPECT_FALSE(G::doorIsStairs(room, 0));
    }
    // In a real room, a door index outside its door list also gives -1.
    EXPECT_EQ(G::doorLeadsTo(G::Kitchen, 1), -1);
    EXPECT_EQ(G::doorLeadsTo(G::MainHallay, -1), -1);
    EXPECT_EQ(G::doorLeadsTo(G::MainHallay, 6), -1);
    EXPECT_FALSE(G::doorIsStairs(G::MainHallay, 6));
}

TEST(RoomTables, EveryDoorLeadsToTheRoomItIsNamedFor) {
    struct Door {
        const char* name;
        int room;
        int leadsTo;
        bool stairs;
    };
    // Each door: its name, the index of the room it is in, the index of the room it leads to, and
    // whether it is a staircase.
    const Door doors[] = {
        {"BasementDoor", 0, 1, true},        {"HallwayBasementDoor", 1, 0, true},
        {"HallwayKitchenDoor", 1, 2, false}, {"HallwayDiningDoor", 1, 3, false},
        {"HallwayLivingDoor", 1, 4, false},  {"HallwayDenDoor", 1, 5, false},
        {"HallwayUpstairsDoor", 1, 6, true}, {"KitchenHallwayDoor", 2, 1, false},
        {"DiningHallwayDoor", 3, 1, false},  {"LivingHallwayDoor", 4, 1, false},
        {"DenHallwayDoor", 5, 1, false},     {"UpstairsDownStairsDoor", 6, 1, true},
        {"UpstairsMasterDoor", 6, 7, false}, {"UpstairsBathroomDoor", 6, 8, false},
        {"UpstairsBoysDoor", 6, 9, false},   {"UpstairsGirlsDoor", 6, 10, false},
        {"MasterDoor", 7, 6, false},         {"BathroomDoor", 8, 6, false},
        {"BoysDoor", 9, 6, false},           {"GirlsDoor", 10, 6, false},
    };
    // The doors of all rooms, counted together, must equal this table's size. With one lookup per
    // row, every door is then checked once.
    size_t total = 0;
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) total += RoomGlobals::doorNames(r).size();
    EXPECT_EQ(total, std::size(doors));
    for (const Door& d : doors) {
        SCOPED_TRACE(d.name);
        // Found by name within its room. ASSERT stops the loop when the name is missing, since -1
        // cannot index.
        const int entry = indexOf(RoomGlobals::doorNames(d.room), d.name);
        ASSERT_GE(entry, 0);
        EXPECT_EQ(RoomGlobals::doorLeadsTo(d.room, entry), d.leadsTo);
        EXPECT_EQ(RoomGlobals::doorIsStairs(d.room, entry), d.stairs);
    }
}

TEST(RoomTables, PassagesFormATreeWhoseEveryPassageHasAPartnerOfTheSameKind) {
    using G = RoomGlobals;
    std::set<std::pair<int, int>> links;
    for (int r = 0; r < G::numberOfRooms; ++r) {
        for (int d = 0; d < static_cast<int>(G::doorNames(r).size()); ++d) {
            SCOPED_TRACE(G::doorNames(r)[d]);
            // Every door must lead to a real room other than its own.
            const int to = G::doorLeadsTo(r, d);
            ASSERT_GE(to, 0);
            ASSERT_LT(to, G::numberOfRooms);
            EXPECT_NE(to, r);
            // Counts the doors in the destination that lead back. Exactly one must exist, and it
            // must be of the same kind.
            int partners = 0;
            for (int back = 0; back < static_cast<int>(G::doorNames(to).size()); ++back)
                if (G::doorLeadsTo(to, back) == r) {
                    ++partners;
                    EXPECT_EQ(G::doorIsStairs(to, back), G::doorIsStairs(r, d));
                }
            EXPECT_EQ(partners, 1);
            // Stored as an ordered pair of room numbers, so a door and its partner add a single
            // link between them.
            links.insert({std::min(r, to), std::max(r, to)});
            // Stairs are allowed only on the basement–main hallway link and the main
            // hallway–upstairs link.
            if (G::doorIsStairs(r, d)) {
                const std::pair<int, int> link{std::min(r, to), std::max(r, to)};
                EXPECT_TRUE(link == std::make_pair(G::Basement, G::MainHallay) ||
                            link == std::make_pair(G::MainHallay, G::UpstairsHallway));
            }
        }
    }
    // A tree: one link fewer than rooms, and every room reachable from the starting room.
    EXPECT_EQ(links.size(), static_cast<size_t>(G::numberOfRooms - 1));
    // Breadth-first walk through the doors, starting from the starting room.
    std::set<int> reached{G::defaultStartingRoom};
    std::queue<int> todo;
    todo.push(G::defaultStartingRoom);
    while (!todo.empty()) {
        const int r = todo.front();
        todo.pop();
        // insert(...).second is true only the first time a room is reached, so each room enters
        // the queue once.
        for (int d = 0; d < static_cast<int>(G::doorNames(r).size()); ++d)
            if (reached.insert(G::doorLeadsTo(r, d)).second) todo.push(G::doorLeadsTo(r, d));
    }
    EXPECT_EQ(reached.size(), static_cast<size_t>(G::numberOfRooms));
}

// A click inside two hit areas reaches only the one on top, so any other overlap sends part of a
// door or piece of furniture the player sees to something else. The asset tool draws the rooms
// from these same tables, so no picture check can catch it; the list of real overlaps can.
TEST(RoomTables, OnlyTheHousesOwnHitAreasOverlapInAnySet) {
    // Labels for the overlap messages, indexed by art resolution.
    const char* setNames[] = {"low", "med", "high"};
    std::vector<std::string> overlaps;
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        for (int res : kResolutions) {
            // Spots are added first, then doors, so within a pair the first name always comes
            // earlier in this order.
            std::vector<std::pair<std::string, Rectangle>> areas;
            const Names& spotNames = RoomGlobals::hiddingSpotNames(r);
            const Names& doorNames = RoomGlobals::doorNames(r);
            const Rects& spots = RoomGlobals::hiddingSpotPositions(r, res);
            const Rects& doors = RoomGlobals::doorPositions(r, res);
            ASSERT_EQ(spots.size(), spotNames.size());
            ASSERT_EQ(doors.size(), doorNames.size());
            for (size_t i = 0; i < spots.size(); ++i) areas.emplace_back(spotNames[i], spots[i]);
            for (size_t i = 0; i < doors.size(); ++i) areas.emplace_back(doorNames[i], doors[i]);
            for (size_t a = 0; a < areas.size(); ++a) {
                for (size_t b = a + 1; b < areas.size(); ++b) {
                    const Rectangle& p = areas[a].second;
                    const Rectangle& q = areas[b].second;
                    // Strict comparisons: rectangles that only touch along an edge, where one's
                    // right equals the other's x, do not count as overlapping.
                    const bool overlap = p.x < q.right() && q.x < p.right() && p.y < q.bottom() && q.y < p.bottom();
                    if (overlap)
                        overlaps.push_back(RoomGlobals::roomNames[r] + " " + setNames[res] + ": " + areas[a].first +
                                           " / " + areas[b].first);
                }
            }
        }
    }
    // The house's own: furniture that stands against each other, and a door behind a plant.
    EXPECT_EQ(overlaps, (Names{
                            "Basement low: Dryer / Suitcase",
                            "Main Hallway med: Plant / HallwayKitchenDoor",
                            "Upstairs Hallway low: Clothes Basket / UpstairsDownStairsDoor",
                            "Boys Room low: Toy Chest / Dresser",
                            "Boys Room med: Toy Chest / Dresser",
                        }));
}

// ---------------------------------------------------------------------------------------
// Menus

struct MenuTable {
    const char* name;
    const Names* names;  // null where a list has no names
    // Number of entries expected in every list of this table.
    size_t length;
    // The low, med and high statics. They are compared by address with what pick returns.
    const Rects* low;
    const Rects* med;
    const Rects* high;
    // The table's own accessor, which chooses a set from an art resolution.
    const Rects& (*pick)(int);
};

const std::vector<MenuTable>& menuTables() {
    // Built once, on the first call. The entries point at the globals' statics, so the results of
    // pick can be compared by address.
    static const std::vector<MenuTable> tables = {
        {"main buttons", &MainMenuGlobals::mainMenuButtonNames, 5, &MainMenuGlobals::mainMenuButtonSpotsLow,
         &MainMenuGlobals::mainMenuButtonSpotsMed, &MainMenuGlobals::mainMenuButtonSpotsHigh,
         &MainMenuGlobals::mainMenuButtonSpots},
        {"start buttons", &StartMenuGlobals::startMenuButtonNames, 12, &StartMenuGlobals::startMenuButtonSpotsLow,
         &StartMenuGlobals::startMenuButtonSpotsMed, &StartMenuGlobals::startMenuButtonSpotsHigh,
         &StartMenuGlobals::startMenuButtonSpots},
        {"start pictures", &StartMenuGlobals::startMenuPictureNames, 5, &StartMenuGlobals::startMenuPictureSpotsLow,
         &StartMenuGlobals::startMenuPictureSpotsMed, &StartMenuGlobals::startMenuPictureSpotsHigh,
         &StartMenuGlobals::startMenuPictureSpots},
        {"options buttons", &OptionsMenuGlobals::optionsMenuButtonNames, 5,
         &OptionsMenuGlobals::optionsMenuButtonSpotsLow, &OptionsMenuGlobals::optionsMenuButtonSpotsMed,
         &OptionsMenuGlobals::optionsMenuButtonSpotsHigh, &OptionsMenuGlobals::optionsMenuButtonSpots},
        {"hint buttons", &HintMenuGlobals::hintMenuButtonNames, 8, &HintMenuGlobals::hintMenuButtonSpotsLow,
         &HintMenuGlobals::hintMenuButtonSpotsMed, &HintMenuGlobals::hintMenuButtonSpotsHigh,
         &HintMenuGlobals::hintMenuButtonSpots},
        {"hint texts", nullptr, 11, &HintMenuGlobals::hintMenuRoomTextSpotsLow,
         &HintMenuGlobals::hintMenuRoomTextSpotsMed, &HintMenuGlobals::hintMenuRoomTextSpotsHigh,
         &HintMenuGlobals::hintMenuRoomTextSpots},
        {"found buttons", &FoundMenuGlobals::foundMenuButtonNames, 1, &FoundMenuGlobals::foundMenuButtonSpotsLow,
         &FoundMenuGlobals::foundMenuButtonSpotsMed, &FoundMenuGlobals::foundMenuButtonSpotsHigh,
         &FoundMenuGlobals::foundMenuButtonSpots},
        {"found texts", nullptr, 1, &FoundMenuGlobals::foundMenuTextSpotsLow, &FoundMenuGlobals::foundMenuTextSpotsMed,
         &FoundMenuGlobals::foundMenuTextSpotsHigh, &FoundMenuGlobals::foundMenuTextSpots},
        {"game-over buttons", &GameOverGlobals::gameOverMenuButtonNames, 3,
         &GameOverGlobals::gameOverMenuButtonSpotsLow, &GameOverGlobals::gameOverMenuButtonSpotsMed,
         &GameOverGlobals::gameOverMenuButtonSpotsHigh, &GameOverGlobals::gameOverMenuButtonSpots},
        {"help buttons", &HelpMenuGlobals::helpMenuButtonNames, 2, &HelpMenuGlobals::helpMenuButtonSpotsLow,
         &HelpMenuGlobals::helpMenuButtonSpotsMed, &HelpMenuGlobals::helpMenuButtonSpotsHigh,
         &HelpMenuGlobals::helpMenuButtonSpots},
        {"credits buttons", &CreditMenuGlobals::creditsMenuButtonNames, 2,
         &CreditMenuGlobals::creditsMenuButtonSpotsLow, &CreditMenuGlobals::creditsMenuButtonSpotsMed,
         &CreditMenuGlobals::creditsMenuButtonSpotsHigh, &CreditMenuGlobals::creditsMenuButtonSpots},
        {"quit buttons", &QuitMenuGlobals::quitMenuButtonNames, 2, &QuitMenuGlobals::quitMenuButtonSpotsLow,
         &QuitMenuGlobals::quitMenuButtonSpotsMed, &QuitMenuGlobals::quitMenuButtonSpotsHigh,
         &QuitMenuGlobals::quitMenuButtonSpots},
    };
    return tables;
}

TEST(MenuTables, NamesAndRectangleListsRunParallel) {
    for (const MenuTable& t : menuTables()) {
        SCOPED_TRACE(t.name);
        // Text lists have no names and skip the name checks.
        if (t.names) {
            EXPECT_EQ(t.names->size(), t.length);
            // A repeated name shrinks the set below the length.
            EXPECT_EQ(std::set<std::string>(t.names->begin(), t.names->end()).size(), t.length) << "names repeat";
        }
        EXPECT_EQ(t.low->size(), t.length);
        EXPECT_EQ(t.med->size(), t.length);
        EXPECT_EQ(t.high->size(), t.length);
    }
}

TEST(MenuTables, ResolutionPickersChooseMedHighOrElseLow) {
    for (const MenuTable& t : menuTables()) {
        SCOPED_TRACE(t.name);
        // 0, 1 and 2 pick low, med and high. 3 and -1 fall back to low.
        EXPECT_EQ(&t.pick(0), t.low);
        EXPECT_EQ(&t.pick(1), t.med);
        EXPECT_EQ(&t.pick(2), t.high);
        EXPECT_EQ(&t.pick(3), t.low);
        EXPECT_EQ(&t.pick(-1), t.low);
    }
    // The single-rectangle accessors follow the same rule, and 5 falls back to low.
    EXPECT_EQ(&HintMenuGlobals::hintMenuGussesLeftSpot(1), &HintMenuGlobals::hintMenuGussesLeftSpotMed);
    EXPECT_EQ(&FoundMenuGlobals::foundMenuPicturePosition(2), &FoundMenuGlobals::foundMenuPicturePositionHigh);
    EXPECT_EQ(&GameOverGlobals::gameOverMenuCongratsSpot(5), &GameOverGlobals::gameOverMenuCongratsSpotLow);
}

TEST(MenuTables, ListsByResolutionHoldThreeEntries) {
    // Each list here has one entry per art resolution and is indexed directly by it, so each must
    // have exactly three entries.
    const std::pair<const char*, size_t> lists[] = {
        {"quitButtonSpotList", MainMenuGlobals::quitButtonSpotList.size()},
        {"quitMenuPositionList", QuitMenuGlobals::quitMenuPositionList.size()},
        {"foundMenuPositionList", FoundMenuGlobals::foundMenuPositionList.size()},
        {"hintMenuHintSpotWidth", HintMenuGlobals::hintMenuHintSpotWidth.size()},
        {"foundBoxOffsetList", FoundMenuGlobals::foundBoxOffsetList.size()},
        {"checkMarkCorrectionX", StartMenuGlobals::checkMarkCorrectionX.size()},
        {"checkMarkCorrectionY", StartMenuGlobals::checkMarkCorrectionY.size()},
        {"numberOfGuesesLeftPositionList", RoomGlobals::numberOfGuesesLeftPositionList.size()},
        {"hintMenuButtonLocationList", RoomGlobals::hintMenuButtonLocationList.size()},
        {"helpMenuButtonLocationList", RoomGlobals::helpMenuButtonLocationList.size()},
        {"sizeWidthMinimum", ArtGlobals::sizeWidthMinimum.size()},
        {"sizeHeightMinimum", ArtGlobals::sizeHeightMinimum.size()},
        {"texturePathList", ArtGlobals::texturePathList.size()},
        {"fontSizeList", MiscGlobals::fontSizeList.size()},
    };
    for (const auto& [name, size] : lists) EXPECT_EQ(size, 3u) << name;
}

TEST(MenuTables, MakerButtonIsOnEveryMenuButFoundAndQuit) {
    // The button that carries the maker's name, looked up by its text.
    const std::string maker = "Quorvel Games";
    // Its rectangle at low, med and high on every menu that has it, except the main menu.
    const Rectangle shared[] = {{153, 412, 106, 28}, {281, 590, 200, 55}, {422, 890, 300, 75}};
    for (const MenuTable& t : menuTables()) {
        // Only named tables whose label contains "buttons" hold clickable buttons. Text and
        // picture lists are skipped.
        if (!t.names || std::string(t.name).find("buttons") == std::string::npos) continue;
        SCOPED_TRACE(t.name);
        const int entry = indexOf(*t.names, maker);
        const std::string name = t.name;
        // The found and quit menus must not have this button.
        if (name == "found buttons" || name == "quit buttons") {
            EXPECT_EQ(entry, -1);
            continue;
        }
        ASSERT_GE(entry, 0);
        if (name == "main buttons") {
            // The main menu places it elsewhere, and only its low rectangle is pinned.
            EXPECT_EQ((*t.low)[entry], (Rectangle{198, 437, 105, 32}));
        } else {
            for (int res : kResolutions) EXPECT_EQ(t.pick(res)[entry], shared[res]) << "art resolution " << res;
        }
    }
}

TEST(MenuTables, IndicesPointAtTheEntriesTheyName) {
    EXPECT_EQ(MainMenuGlobals::mainMenuButtonNames[MainMenuGlobals::windowCatArrayPosition], "Window Cat");
    // The main menu's Quit button is not among its named buttons. It has a separate per-resolution
    // list.
    EXPECT_EQ(indexOf(MainMenuGlobals::mainMenuButtonNames, MainMenuGlobals::quitButtonName), -1);
    EXPECT_EQ(StartMenuGlobals::startMenuButtonImageNames[StartMenuGlobals::checkMarkFileIndex], "CheckMark");
    // One check per cat and per difficulty, over the first buttons.
    EXPECT_EQ(StartMenuGlobals::startMenuNumberOfCheckmarks,
              MiscGlobals::numberOfCatsIntotal + MiscGlobals::numberOfDifficultyLevels);
    // The cat checks come first, one per cat. So the index equal to the number of cats is the
    // first difficulty check, and the last check is the hard one.
    EXPECT_EQ(StartMenuGlobals::startMenuButtonNames[MiscGlobals::numberOfCatsIntotal], "Easy Difficulty Check");
    EXPECT_EQ(StartMenuGlobals::startMenuButtonNames[StartMenuGlobals::startMenuNumberOfCheckmarks - 1],
              "Hard Difficulty Check");
    // The toggleable options come first, each named with " On/Off", and Done follows directly
    // after them.
    for (int i = 0; i < OptionsMenuGlobals::numberOfToggleableOptions; ++i)
        EXPECT_TRUE(OptionsMenuGlobals::optionsMenuButtonNames[i].ends_with(" On/Off")) << i;
    EXPECT_EQ(OptionsMenuGlobals::optionsMenuButtonNames[OptionsMenuGlobals::numberOfToggleableOptions], "Done");
    // Hint boxes: one per cat, and text boxes cost, hints, descriptions.
    EXPECT_EQ(HintMenuGlobals::numberOfHintBoxes, MiscGlobals::numberOfCatsIntotal);
    for (int c = 0; c < HintMenuGlobals::numberOfHintBoxes; ++c)
        EXPECT_EQ(HintMenuGlobals::hintMenuButtonNames[c], "Hint " + std::to_string(c + 1));
    EXPECT_EQ(HintMenuGlobals::hintMenuButtonNames[HintMenuGlobals::numberOfHintBoxes], "Quit Game");
    // With five cats, the description boxes start at 6, after one text box and five hint boxes.
    // The eleven text spots end with the five descriptions.
    EXPECT_EQ(HintMenuGlobals::hintDiscriptionBoxOffset, 1 + HintMenuGlobals::numberOfHintBoxes);
    EXPECT_EQ(HintMenuGlobals::hintMenuRoomTextSpotsLow.size(),
              static_cast<size_t>(HintMenuGlobals::hintDiscriptionBoxOffset + HintMenuGlobals::numberOfHintBoxes));
    // Stamps and banners.
    EXPECT_EQ(GameOverGlobals::foundNotFoundStampFileList[GameOverGlobals::notHidingIndex], "NotHidingStamp");
    EXPECT_EQ(GameOverGlobals::foundNotFoundStampFileList[GameOverGlobals::notFoundIndex], "NotFoundStamp");
    EXPECT_EQ(GameOverGlobals::foundNotFoundStampFileList[GameOverGlobals::foundIndex], "FoundStamp");
    // The banner pictures sit at image indices 2 and 3, green before red.
    EXPECT_EQ(GameOverGlobals::gameOverMenuButtonImageNames[2], "Congratulations Green");
    EXPECT_EQ(GameOverGlobals::gameOverMenuButtonImageNames[3], "Congratulations Red");
    EXPECT_EQ(HintMenuGlobals::catNotHere, 999);
}

// A check mark sits correctionX right of and correctionY above the top-left of its box.
TEST(MenuTables, CheckMarksLandWhereTheStartMenuPutsThem) {
    struct Case {
        int res;
        int check;
        double x, y;
    };
    const Case cases[] = {{kLow, 0, 152, 264}, {kLow, 5, 189, 308}, {kMed, 0, 273, 376}};
    for (const Case& c : cases) {
        // The checks are the first start-menu buttons, so check i is button i.
        const Rectangle& box = StartMenuGlobals::startMenuButtonSpots(c.res)[c.check];
        // For example, for the first check at low, the box's x plus the low correction must be
        // 152, and its y minus the correction must be 264.
        EXPECT_EQ(box.x + StartMenuGlobals::checkMarkCorrectionX[c.res], c.x) << c.res << " check " << c.check;
        EXPECT_EQ(box.y - StartMenuGlobals::checkMarkCorrectionY[c.res], c.y) << c.res << " check " << c.check;
    }
}

TEST(MenuTables, StartMenuPicturesFollowTheCatsOrder) {
    // Each check box must sit under its own cat: picture i is cat i.
    EXPECT_EQ(StartMenuGlobals::startMenuPictureNames, MiscGlobals::catNames);
}

TEST(MenuTables, SmallButtonsKeepTheirKnownOneOffPlaces) {
    // Exact values of small buttons that sit slightly apart from their neighbours. At medium, the
    // credits button is one pixel off the help and game-over buttons.
    EXPECT_EQ(MainMenuGlobals::quitButtonSpotList[kHigh].height, 81);
    EXPECT_EQ(HelpMenuGlobals::helpMenuButtonSpotsMed[0], (Rectangle{157, 580, 64, 54}));
    EXPECT_EQ(GameOverGlobals::gameOverMenuButtonSpotsMed[0], (Rectangle{157, 580, 64, 54}));
    EXPECT_EQ(CreditMenuGlobals::creditsMenuButtonSpotsMed[0], (Rectangle{158, 579, 64, 54}));
    EXPECT_EQ(HintMenuGlobals::hintMenuRoomTextSpotsHigh[2].width, 387);
    // The hint spot widths are compared in full, one per resolution.
    EXPECT_EQ(HintMenuGlobals::hintMenuHintSpotWidth, (std::vector<int>{106, 106, 278}));
}

// ---------------------------------------------------------------------------------------
// Every rectangle

struct NamedRects {
    // Label used in messages and in the hit-area filters.
    std::string name;
    // Art resolution of this set.
    int res;
    // The list's rectangles in that set.
    Rects rects;
};

std::vector<NamedRects> allRectangles() {
    // Gathers every rectangle table for each set: room spots and doors, all the menu tables, and
    // single rectangles wrapped as one-element lists. Room labels end in "buttons" or "doors",
    // which later filters rely on.
    std::vector<NamedRects> all;
    for (int res : kResolutions) {
        for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
            all.push_back({RoomGlobals::roomNames[r] + " buttons", res, RoomGlobals::hiddingSpotPositions(r, res)});
            all.push_back({RoomGlobals::roomNames[r] + " doors", res, RoomGlobals::doorPositions(r, res)});
        }
        for (const MenuTable& t : menuTables()) all.push_back({t.name, res, t.pick(res)});
        all.push_back({"guesses left", res, {RoomGlobals::numberOfGuesesLeftPositionList[res]}});
        all.push_back({"main quit", res, {MainMenuGlobals::quitButtonSpotList[res]}});
        all.push_back({"quit box", res, {QuitMenuGlobals::quitMenuPositionList[res]}});
        all.push_back({"found box", res, {FoundMenuGlobals::foundMenuPositionList[res]}});
        all.push_back({"found cat", res, {FoundMenuGlobals::foundMenuPicturePosition(res)}});
        all.push_back({"hint guesses left", res, {HintMenuGlobals::hintMenuGussesLeftSpot(res)}});
        all.push_back({"banner", res, {GameOverGlobals::gameOverMenuCongratsSpot(res)}});
    }
    return all;
}

TEST(AllTables, RectanglesAreWholeAndStartInsideTheirDesignArea) {
    for (const NamedRects& list : allRectangles()) {
        // The design area for this set, from sizeWidthMinimum and sizeHeightMinimum: 700x500,
        // 1280x720 or 1920x1080.
        const double width = ArtGlobals::sizeWidthMinimum[list.res];
        const double height = ArtGlobals::sizeHeightMinimum[list.res];
        for (size_t i = 0; i < list.rects.size(); ++i) {
            const Rectangle& r = list.rects[i];
            SCOPED_TRACE(list.name + " [" + std::to_string(i) + "] art resolution " + std::to_string(list.res));
            EXPECT_FALSE(r.isEmpty());
            // A figure equal to its floor is a whole number, so any stray fraction fails.
            for (double v : {r.x, r.y, r.width, r.height}) EXPECT_EQ(v, std::floor(v));
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            // Only the top-left corner must fall inside. The right and bottom edges may pass the
            // design edge, and the next test limits by how much.
            EXPECT_LT(r.x, width);
            EXPECT_LT(r.y, height);
        }
    }
}

// Only two hit areas reach far past the design edge; a mistyped size would add a third.
// (Text spots are placed by x and y alone; their sizes are never read.)
TEST(AllTables, OnlyTheKnownTwoHitAreasOverrunTheDesignAreaByTenOrMore) {
    std::vector<std::string> overruns;
    for (const NamedRects& list : allRectangles()) {
        // Hit areas only: room buttons and doors, menu tables labelled "... buttons", and the main
        // menu's quit. Text and picture lists are excluded.
        const bool hitAreas =
            list.name.ends_with("buttons") || list.name.ends_with("doors") || list.name == "main quit";
        if (!hitAreas) continue;
        const double width = ArtGlobals::sizeWidthMinimum[list.res];
        const double height = ArtGlobals::sizeHeightMinimum[list.res];
        for (size_t i = 0; i < list.rects.size(); ++i)
            if (list.rects[i].right() >= width + 10 || list.rects[i].bottom() >= height + 10)
                overruns.push_back(list.name + " " + std::to_string(i) + " " + std::to_string(list.res));
    }
    // Entries read "label index resolution": entry 2 of the bathroom buttons at med, and entry 0
    // of the master bedroom doors at high.
    EXPECT_EQ(overruns, (std::vector<std::string>{"Bathroom buttons 2 1", "Master Bedroom doors 0 2"}));
}

// ---------------------------------------------------------------------------------------
// The three sets against each other

// A hit-area list in its three sets, and how far its rectangles may stray between the sets.
struct SetsOfOneList {
    // Label used in failure messages and matched against Irregular::list.
    std::string name;
    // The low, med and high lists, in that order.
    const Rects* sets[3];
    // Largest allowed spread of one relative figure across the sets.
    double tolerance;
};

// A set whose one figure of one entry is not drawn like the other two, and is the game's own:
// the Toilet's height and the Master Bedroom door's top overrun the screen, and the low TV
// Stand's height is the Fish Tank's beside it.
struct Irregular {
    // List label, matched exactly against the one built below.
    std::string list;
    size_t entry;
    // One of 'x', 'y', 'w' or 'h'.
    char figure;
    // The set whose value of that figure is left out.
    int res;
};

// The low (700 x 500), medium and high sets draw the same house and menus, so a rectangle lies
// at nearly the same place and size relative to its design area in each; a typo in one set
// (the Stove 234 high at medium written 34) leaves that set far off the other two. Figures are
// compared as x / design width, y / design height, width / design width, height / design height.
TEST(AllTables, EveryHitAreaLiesAtTheSameRelativePlaceAndSizeInTheThreeSets) {
    // The house is laid out loosely per set: the worst real spread, beyond the three figures
    // below, is 0.13 (the low Master Bedroom Vanity's height); 0.14 leaves a hair of room.
    constexpr double house = 0.14;
    // The menus are scaled closely: the worst real spread is 0.065 (the found menu button's y).
    constexpr double menus = 0.07;
    // Each named figure is dropped from the comparison for that one set only. The other two sets
    // must still agree.
    const std::vector<Irregular> irregular = {
        {"Bathroom buttons", 2, 'h', kMed},
        {"Master Bedroom doors", 0, 'y', kHigh},
        {"Living Room buttons", 5, 'h', kLow},
    };
    std::vector<SetsOfOneList> lists;
    for (int r = 0; r < RoomGlobals::numberOfRooms; ++r) {
        // References to the accessors themselves, called below once per set.
        const auto& spots = RoomGlobals::hiddingSpotPositions;
        const auto& doors = RoomGlobals::doorPositions;
        lists.push_back(
            {RoomGlobals::roomNames[r] + " buttons", {&spots(r, kLow), &spots(r, kMed), &spots(r, kHigh)}, house});
        lists.push_back(
            {RoomGlobals::roomNames[r] + " doors", {&doors(r, kLow), &doors(r, kMed), &doors(r, kHigh)}, house});
    }
    // Only menu tables whose label ends in "buttons" are hit areas. Text and picture positions are
    // left out.
    for (const MenuTable& t : menuTables())
        if (std::string_view(t.name).ends_with("buttons")) lists.push_back({t.name, {t.low, t.med, t.high}, menus});
    // The main menu's "Quit" has its own list, one rectangle per set.
    Rects mainQuit[3];
    // mainQuit lives until the end of the test, so the pointers pushed into lists stay valid for
    // the loop below.
    for (int res : kResolutions) mainQuit[res] = {MainMenuGlobals::quitButtonSpotList[res]};
    lists.push_back({"main quit", {&mainQuit[kLow], &mainQuit[kMed], &mainQuit[kHigh]}, menus});

    for (const SetsOfOneList& list : lists) {
        // All three sets must have the same length, or entry i would mean different things in
        // different sets.
        ASSERT_EQ(list.sets[kLow]->size(), list.sets[kMed]->size()) << list.name;
        ASSERT_EQ(list.sets[kLow]->size(), list.sets[kHigh]->size()) << list.name;
        for (size_t i = 0; i < list.sets[kLow]->size(); ++i) {
            for (const char figure : {'x', 'y', 'w', 'h'}) {
                std::vector<double> relative;
                for (int res : kResolutions) {
                    // Checks whether this figure of this entry in this set is one of the irregular
                    // ones.
                    const bool skip = std::any_of(irregular.begin(), irregular.end(), [&](const Irregular& odd) {
                        return odd.list == list.name && odd.entry == i && odd.figure == figure && odd.res == res;
                    });
                    if (skip) continue;
                    const Rectangle& r = (*list.sets[res])[i];
                    const double width = ArtGlobals::sizeWidthMinimum[res];
                    const double height = ArtGlobals::sizeHeightMinimum[res];
                    // Each figure is divided by the matching design dimension. For example, an x
                    // of 140 in the 700-wide low set and an x of 384 in the 1920-wide high set
                    // both give 0.2.
                    relative.push_back(figure == 'x'   ? r.x / width
                                       : figure == 'y' ? r.y / height
                                       : figure == 'w' ? r.width / width
                                                       : r.height / height);
                }
                // At most one set is skipped for any figure, so at least two values remain and the
                // spread is defined.
                const auto [least, most] = std::minmax_element(relative.begin(), relative.end());
                // The spread, largest relative value minus smallest, must not exceed the list's
                // tolerance.
                EXPECT_LE(*most - *least, list.tolerance)
                    << list.name << " [" << i << "] " << figure << ": " << ::testing::PrintToString(relative);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Pictures

TEST(ArtTables, FileListsPairWithTheirNameLists) {
    // Each picture list is indexed in step with its name list, so their sizes must match.
    EXPECT_EQ(ArtGlobals::catFileNames.size(), StartMenuGlobals::startMenuPictureNames.size());
    EXPECT_EQ(ArtGlobals::roomFileNames.size(), RoomGlobals::roomNames.size());
    EXPECT_EQ(ArtGlobals::menuFileNames.size(), MiscGlobals::menuNames.size());
    EXPECT_EQ(ArtGlobals::mainButtonFileNames.size(), MainMenuGlobals::mainMenuButtonNames.size());
    EXPECT_EQ(ArtGlobals::startButtonFileNames.size(), StartMenuGlobals::startMenuButtonImageNames.size());
    EXPECT_EQ(ArtGlobals::optionButtonFileNames.size(), OptionsMenuGlobals::optionsMenuButtonImageNames.size());
    // "Not Hiding" has no file: the hint menu makes that picture itself.
    EXPECT_EQ(ArtGlobals::hintButtonFileNames.size() + 1, HintMenuGlobals::hintMenuButtonImageNames.size());
    EXPECT_EQ(ArtGlobals::foundButtonFileNames.size(), FoundMenuGlobals::foundMenuButtonImageNames.size());
    EXPECT_EQ(ArtGlobals::gameOverButtonFileNames.size(), GameOverGlobals::gameOverMenuButtonImageNames.size());
    EXPECT_EQ(ArtGlobals::roomButtonFileNames.size(), RoomGlobals::roomButtonNames.size());
    EXPECT_EQ(ArtGlobals::catNameButtonFileNames.size(), MiscGlobals::catNames.size());
    // Each cat-name picture carries its own cat's name.
    for (size_t c = 0; c < MiscGlobals::catNames.size(); ++c)
        EXPECT_EQ(ArtGlobals::catNameButtonFileNames[c], MiscGlobals::catNames[c] + "Red");
}

// The catalogue moves to the next button list by finding the last file it loaded at the
// same index in the earlier lists; the lists must make that land on the following list.
TEST(ArtTables, ButtonWalkFindsEachFollowingList) {
    // The button file lists, in the order the catalogue walks them. The last list is never
    // searched for a follower.
    const std::vector<const Names*> walk = {
        &ArtGlobals::mainButtonFileNames, &ArtGlobals::startButtonFileNames,   &ArtGlobals::optionButtonFileNames,
        &ArtGlobals::hintButtonFileNames, &ArtGlobals::foundButtonFileNames,   &ArtGlobals::gameOverButtonFileNames,
        &ArtGlobals::roomButtonFileNames, &ArtGlobals::catNameButtonFileNames,
    };
    size_t pictures = 0;
    // For each list except the last, the search runs from the first list. The first match must
    // therefore be list k itself, so no earlier list may hold the same file at the same index.
    for (size_t k = 0; k + 1 < walk.size(); ++k) {
        const size_t last = walk[k]->size() - 1;
        const std::string& file = walk[k]->back();
        // Starts at a value that no k + 1 can equal, so a missing match fails.
        size_t next = walk.size();
        for (size_t m = 0; m + 1 < walk.size(); ++m)
            if (last < walk[m]->size() && (*walk[m])[last] == file) {
                next = m + 1;
                break;
            }
        EXPECT_EQ(next, k + 1) << "after list " << k;
        pictures += walk[k]->size();
    }
    // The eight lists hold 25 button pictures in all.
    EXPECT_EQ(pictures + walk.back()->size(), 25u);
}

TEST(ArtTables, DesignSizesAndPrefixesFollowTheResolutionIndex) {
    // Design sizes per set, from low to high.
    EXPECT_EQ(ArtGlobals::sizeWidthMinimum, (std::vector<int>{700, 1280, 1920}));
    EXPECT_EQ(ArtGlobals::sizeHeightMinimum, (std::vector<int>{500, 720, 1080}));
    // A picture id is the prefix, folder, file name and extension joined with nothing between
    // them.
    EXPECT_EQ(ArtGlobals::texturePathList[ArtGlobals::highSizeDef] + ArtGlobals::catsDirectory +
                  ArtGlobals::catFileNames[0] + ArtGlobals::textureExtension,
              "high_cats/Cat1.png");
    EXPECT_EQ(ArtGlobals::texturePathList[ArtGlobals::medSizeDef] + ArtGlobals::catNameDirectory +
                  ArtGlobals::catNameButtonFileNames[0] + ArtGlobals::textureExtension,
              "med_catNames/PatienceRed.png");
}

// The one rule for the three Low/Med/High statics: 1 takes Med, 2 takes High, any other value
// Low. The rooms' rectangle tables follow it as every menu table does.
TEST(ArtTables, ThreeStaticsGiveMedForOneHighForTwoAndLowForAnythingElse) {
    using G = RoomGlobals;
    // Local lists with distinct addresses, so the list byArtResolution returns is identified by
    // its address.
    const Rects low = {{1, 1, 1, 1}}, med = {{2, 2, 2, 2}}, high = {{3, 3, 3, 3}};
    struct Case {
        int artRes;
        const Rects* own;
        const Rects* spots;
        const Rects* doors;
    };
    const Case cases[] = {
        {0, &low, &G::kitchenHiddingSpotPositionsLow, &G::kitchenDoorPositionsLow},
        {1, &med, &G::kitchenHiddingSpotPositionsMed, &G::kitchenDoorPositionsMed},
        {2, &high, &G::kitchenHiddingSpotPositionsHigh, &G::kitchenDoorPositionsHigh},
        {-1, &low, &G::kitchenHiddingSpotPositionsLow, &G::kitchenDoorPositionsLow},
        {3, &low, &G::kitchenHiddingSpotPositionsLow, &G::kitchenDoorPositionsLow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(&ArtGlobals::byArtResolution(c.artRes, low, med, high), c.own) << c.artRes;
        EXPECT_EQ(&G::hiddingSpotPositions(G::Kitchen, c.artRes), c.spots) << c.artRes;
        EXPECT_EQ(&G::doorPositions(G::Kitchen, c.artRes), c.doors) << c.artRes;
    }
}

// A list with one entry per art resolution is indexed by it; an index outside the list is a
// fault that is reported, never a read past the end.
TEST(ArtTables, PerResolutionListsAreIndexedDirectly) {
    const std::vector<int> widths = {10, 20, 30};
    // ofArtResolution returns a reference into the list, which is checked by address.
    for (int r : kResolutions) EXPECT_EQ(&ArtGlobals::ofArtResolution(widths, r), &widths[r]) << r;
    // Indices 3 and -1 throw std::out_of_range.
    EXPECT_THROW(ArtGlobals::ofArtResolution(widths, 3), std::out_of_range);
    EXPECT_THROW(ArtGlobals::ofArtResolution(widths, -1), std::out_of_range);
}

TEST(ArtTables, PictureIdsJoinPrefixFolderFileAndExtension) {
    // Resolution, folder, file name and the expected id.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {kLow, "buttons/", "ButtonOff", "low_buttons/ButtonOff.png"},
        {kMed, "catNames/", "PatienceRed", "med_catNames/PatienceRed.png"},
        {kHigh, "cats/", "Cat1", "high_cats/Cat1.png"},
    };
    for (const auto& [artRes, folder, file, id] : cases) EXPECT_EQ(ArtGlobals::pictureId(artRes, folder, file), id);
}

// ---------------------------------------------------------------------------------------
// Game-wide constants and sounds

TEST(MiscTables, CatsMenusAndFontAreListedInIndexOrder) {
    // The start-menu pictures, the cat-name pictures and the cat sounds are all checked against
    // this cat order.
    EXPECT_EQ(MiscGlobals::catNames, (Names{"Patience", "Ginger", "Mouse", "Morik", "Drizzit"}));
    EXPECT_EQ(MiscGlobals::catNames.size(), static_cast<size_t>(MiscGlobals::numberOfCatsIntotal));
    // Both menu lists must have one entry per menu, because the same menu constants index both.
    ASSERT_EQ(MiscGlobals::menuNames.size(), static_cast<size_t>(MiscGlobals::numberOfMenus));
    ASSERT_EQ(MiscGlobals::menuMouseHelperList.size(), static_cast<size_t>(MiscGlobals::numberOfMenus));
    EXPECT_EQ(MiscGlobals::menuNames[MiscGlobals::GameOverMenu], "Game Over Menu");
    EXPECT_EQ(MiscGlobals::menuMouseHelperList[MiscGlobals::GameOverMenu].name,
              "helpers.menuHelpers.GameOverMenuMouseHelpers");
    EXPECT_EQ(MiscGlobals::menuNames[MiscGlobals::QuitMenu], "Quit Menu");
    EXPECT_EQ(MiscGlobals::menuMouseHelperList[MiscGlobals::QuitMenu].name, "helpers.menuHelpers.QuitMenuMouseHelpers");
    EXPECT_EQ(MiscGlobals::menuNames[MiscGlobals::mainMenu], "Main Menu");
    EXPECT_EQ(MiscGlobals::menuMouseHelperList[MiscGlobals::hintMenu].name, "helpers.menuHelpers.HintMenuMouseHelpers");
    // Font size for the high set.
    EXPECT_EQ(MiscGlobals::fontSizeList[2], 28);
    EXPECT_EQ(MiscGlobals::fontPathAndName, "fonts/ARIBLK.TTF");
    EXPECT_TRUE(MiscGlobals::companySite.starts_with("https://"));
}

TEST(SoundTables, EveryEffectAndSongHasOneFile) {
    // Effects and cat voices together make up all the sounds.
    EXPECT_EQ(SoundGlobals::soundEffectsPathList.size() + SoundGlobals::catSoundFilePathList.size(),
              static_cast<size_t>(SoundGlobals::numberOfSounds));
    EXPECT_EQ(SoundGlobals::musicFilePathList.size(), static_cast<size_t>(SoundGlobals::numberOfSongs));
    // Effects fill the sound indices below GingerEffect, so the first cat voice is the sound
    // numbered GingerEffect.
    EXPECT_EQ(SoundGlobals::soundEffectsPathList.size(), static_cast<size_t>(SoundGlobals::GingerEffect));
    EXPECT_EQ(SoundGlobals::soundEffectsPathList[SoundGlobals::AlreadyCheckedEffect], "effects/Dog.ogg");
    EXPECT_EQ(SoundGlobals::musicFilePathList[SoundGlobals::ProwlSong], "music/Prowl.ogg");
    EXPECT_EQ(SoundGlobals::musicFilePathList[SoundGlobals::VictorySong], "music/Victory.ogg");
    // The voice of cat c is effect GingerEffect + c, file Cat(c+1).
    EXPECT_EQ(SoundGlobals::DrizzitEffect - SoundGlobals::GingerEffect + 1, MiscGlobals::numberOfCatsIntotal);
    for (int c = 0; c < MiscGlobals::numberOfCatsIntotal; ++c)
        EXPECT_EQ(SoundGlobals::catSoundFilePathList[c], "catSounds/Cat" + std::to_string(c + 1) + ".ogg");
    std::set<std::string> files(SoundGlobals::soundEffectsPathList.begin(), SoundGlobals::soundEffectsPathList.end());
    files.insert(SoundGlobals::catSoundFilePathList.begin(), SoundGlobals::catSoundFilePathList.end());
    files.insert(SoundGlobals::musicFilePathList.begin(), SoundGlobals::musicFilePathList.end());
    // Thirteen distinct files across effects, cat voices and songs means no file is listed twice.
    EXPECT_EQ(files.size(), 13u);
    for (const std::string& f : files) EXPECT_TRUE(f.ends_with(".ogg")) << f;
}

}  // namespace

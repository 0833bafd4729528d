/*
 * Holds the house's fixed layout as static tables. These cover room numbers, each room's button
 * and hiding-spot names, door names, where each door leads, and one set of rectangles per art
 * resolution. Every lookup takes a room number and checks it against numberOfRooms. It then
 * returns a reference through a pointer array kept in room order, or a shared empty list for a
 * number outside the house. Position lookups also pass the art resolution to
 * ArtGlobals::byArtResolution, which picks among the low, med and high tables. In every table
 * here, a room's name list and each of its rectangle lists have the same length.
 */
#pragma once

#include <string>
#include <vector>

#include "core/globals/ArtGlobals.h"
#include "core/helpers/MouseHelperRegistry.h"
#include "platform/geom/Rectangle.h"

namespace globals {

// The house as data: rooms, hiding spots, doors and stairs, with one rectangle list per
// art resolution (design pixels). Every per-room list is indexed in step with its names.
struct RoomGlobals {
    // Hand-laid tables: one entry a line, or rows as the layout reads.
    // clang-format off
    using Rects = std::vector<platform::Rectangle>;
    using Names = std::vector<std::string>;

    // Equals MainHallay (1), whose roomNames entry is "Main Hallway".
    static constexpr int defaultStartingRoom = 1;

    // Room numbers 0 to 10 index every per-room table in this struct: roomNames, roomMouseHelpers,
    // doorLeadsToList, doorIsStairsList and the pointer arrays inside the lookups. Each of those
    // tables must list rooms in this same order.
    static constexpr int Basement = 0;
    static constexpr int MainHallay = 1;
    static constexpr int Kitchen = 2;
    static constexpr int Dining = 3;
    static constexpr int Living = 4;
    static constexpr int Den = 5;
    static constexpr int UpstairsHallway = 6;
    static constexpr int Master = 7;
    static constexpr int Bathroom = 8;
    static constexpr int Boys = 9;
    static constexpr int Girls = 10;

    // This is the bound isRoom checks. Every pointer array in the lookups has exactly this many
    // entries, so adding a room means growing all of them together; otherwise lists[room] reads
    // past the end.
    static constexpr int numberOfRooms = 11;

    // Indexed by roomHintDef, roomInfiniteDef and roomHelpDef below.
    static inline const Names roomButtonNames = {"Hint/Pause", "Infinite", "Help"};

    // These are positions in roomButtonNames only. The per-room button lists hold just
    // "Hint/Pause" and "Help", at 0 and 1, so roomHelpDef (2) does not find Help there.
    static constexpr int roomHintDef = 0;
    static constexpr int roomInfiniteDef = 1;
    static constexpr int roomHelpDef = 2;

    // One entry per art resolution: low, med, high.
    static inline const Rects numberOfGuesesLeftPositionList = {
        {149, 14, 10, 10}, {282, 18, 10, 10}, {406, 32, 35, 29}};
    // Each entry equals the first rectangle of every room's hiding-spot list at the same
    // resolution. Moving the hint button therefore means editing 34 places: this list plus the 11
    // rooms in each of the 3 resolutions.
    static inline const Rects hintMenuButtonLocationList = {
        {8, 4, 45, 69}, {31, 12, 63, 97}, {38, 23, 80, 123}};
    // Each entry likewise equals the second rectangle of every room's hiding-spot list at the same
    // resolution.
    static inline const Rects helpMenuButtonLocationList = {
        {634, 4, 60, 60}, {1177, 11, 80, 80}, {1771, 20, 112, 107}};

    // One entry per room in room-number order, so roomMouseHelpers[Kitchen] is the third entry.
    static inline const std::vector<helpers::MouseHelperClass> roomMouseHelpers = {
        helpers::MouseHelperClass{"helpers.roomHelpers.BasementMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.MainHallwayMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.KitchenMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.DiningRoomMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.LivingRoomMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.DenMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.UpstairsHallwayMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.MasterBedroomMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.BathRoomMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.BoysRoomMouseHelpers"},
        helpers::MouseHelperClass{"helpers.roomHelpers.GirlsRoomMouseHelpers"},
    };

    // Display names by room number. For example, roomNames[Den] is "Den" and roomNames[10] is
    // "Girls Room".
    static inline const Names roomNames = {
        "Basement",
        "Main Hallway",
        "Kitchen",
        "Dining Room",
        "Living Room",
        "Den",
        "Upstairs Hallway",
        "Master Bedroom",
        "Bathroom",
        "Boys Room",
        "Girls Room",
    };

    // Buttons of each room: "Hint/Pause", "Help", then its hiding spots in spot order.
    static inline const Names basementHiddingSpotNames = {
        "Hint/Pause", "Help",
        "Dryer", "Suitcase", "Boxes", "Clothes Pile", "Filing Cabinet", "Under The Stairs",
    };
    // A room with a single hiding spot still carries both buttons first, so its spot sits at index
    // 2. Here that spot is MainHallwayPlant (6).
    static inline const Names mainHallwayHiddingSpotNames = {"Hint/Pause", "Help", "Plant"};
    // Table, Stove and Fridge are spots 7, 8 and 9. The basement's 6 spots and the hallway's 1 are
    // numbered first.
    static inline const Names kitchenHiddingSpotNames = {"Hint/Pause", "Help", "Table", "Stove", "Fridge"};
    // China Cabinet, Table and Plant are spots 10 to 12 (DiningChinaCabinet to DiningPlant).
    static inline const Names diningRoomHiddingSpotNames = {
        "Hint/Pause", "Help",
        "China Cabinet", "Table", "Plant",
    };
    // Five spots, the most after the basement, numbered 13 to 17 (LivingChair to LivingPlants).
    static inline const Names livingRomHiddingSpotNames = {
        "Hint/Pause", "Help",
        "Chair", "Sofa", "Fish Tank", "TV Stand", "Plant",
    };
    // Desk, Plant and Bookcase are spots 18 to 20.
    static inline const Names denHiddingSpotNames = {"Hint/Pause", "Help", "Desk", "Plant", "Bookcase"};
    // The upstairs hallway's single spot at index 2 is UpstairsHallwayBasket (21).
    static inline const Names upstairsHallwayHiddingSpotNames = {"Hint/Pause", "Help", "Clothes Basket"};
    // Bed, Vanity and Dresser are spots 22 to 24.
    static inline const Names masterBedroomHiddingSpotNames = {
        "Hint/Pause", "Help",
        "Bed", "Vanity", "Dresser",
    };
    // Toilet, Sink and Bathtub are spots 25 to 27.
    static inline const Names bathroomHiddingSpotNames = {"Hint/Pause", "Help", "Toilet", "Sink", "Bathtub"};
    // Bed, Desk, Toy Chest and Dresser are spots 28 to 31, in this list's order.
    static inline const Names boysRoomHiddingSpotNames = {
        "Hint/Pause", "Help",
        "Bed", "Desk", "Toy Chest", "Dresser",
    };
    // The girls room's four spots are the last ones, 32 to 35. Spot 35 is the final index below
    // totalNumberOfHidingSpots.
    static inline const Names girlsRoomHiddingSpotNames = {
        "Hint/Pause", "Help",
        "Bed", "Dresser", "Hope Chest", "Desk",
    };

    // Each rectangle is x, y, width, height in low-resolution design pixels. Entries 0 and 1 are
    // the hint and help buttons, and entry i from 2 on is the spot named
    // basementHiddingSpotNames[i].
    static inline const Rects basementHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {1, 320, 137, 183},  // Dryer
        {136, 353, 83, 70},  // Suitcase
        {158, 232, 127, 105},  // Boxes
        {326, 392, 167, 85},  // Clothes Pile
        {590, 276, 97, 209},  // Filing Cabinet
        {407, 176, 62, 89},  // Under The Stairs
    };
    // Three entries, matching the three names of mainHallwayHiddingSpotNames. Index 2 is the
    // Plant.
    static inline const Rects mainHallwayHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {2, 337, 63, 159},  // Plant
    };
    // Index i is the button or spot named kitchenHiddingSpotNames[i]; for example, index 3 is the
    // Stove, spot 8.
    static inline const Rects kitchenHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {91, 378, 208, 105},  // Table
        {500, 300, 157, 158},  // Stove
        {190, 190, 157, 158},  // Fridge
    };
    static inline const Rects diningRoomHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {22, 155, 151, 338},  // China Cabinet
        {222, 262, 238, 116},  // Table
        {520, 230, 88, 158},  // Plant
    };
    // Seven entries: the two buttons followed by the five living-room spots in name order.
    static inline const Rects livingRomHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {111, 270, 157, 137},  // Chair
        {272, 258, 171, 106},  // Sofa
        {450, 239, 83, 104},  // Fish Tank
        {536, 239, 83, 104},  // TV Stand
        {623, 385, 77, 115},  // Plant
    };
    static inline const Rects denHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {148, 270, 210, 82},  // Desk
        {394, 178, 92, 162},  // Plant
        {500, 178, 184, 302},  // Bookcase
    };
    // Three entries; the last is the Clothes Basket, spot 21.
    static inline const Rects upstairsHallwayHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {209, 247, 60, 43},  // Clothes Basket
    };
    static inline const Rects masterBedroomHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {219, 224, 214, 168},  // Bed
        {490, 305, 91, 81},  // Vanity
        {0, 269, 191, 232},  // Dresser
    };
    static inline const Rects bathroomHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {187, 244, 71, 103},  // Toilet
        {268, 251, 118, 91},  // Sink
        {433, 275, 167, 143},  // Bathtub
    };
    static inline const Rects boysRoomHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {161, 288, 179, 40},  // Bed
        {23, 332, 120, 134},  // Desk
        {520, 287, 42, 106},  // Toy Chest
        {560, 267, 118, 208},  // Dresser
    };
    // This is the last low table, reached through the low pointer array in hiddingSpotPositions.
    static inline const Rects girlsRoomHiddingSpotPositionsLow = {
        {8, 4, 45, 69}, {634, 4, 60, 60},
        {355, 289, 184, 52},  // Bed
        {11, 290, 109, 205},  // Dresser
        {132, 332, 43, 107},  // Hope Chest
        {552, 343, 129, 151},  // Desk
    };

    // The med tables repeat the low tables' rooms, lengths and order with their own rectangles.
    // Entries 0 and 1 equal hintMenuButtonLocationList[1] and helpMenuButtonLocationList[1].
    static inline const Rects basementHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {1, 488, 246, 226},  // Dryer
        {254, 509, 144, 96},  // Suitcase
        {310, 336, 212, 158},  // Boxes
        {600, 570, 312, 140},  // Clothes Pile
        {1074, 396, 171, 302},  // Filing Cabinet
        {749, 257, 111, 126},  // Under The Stairs
    };
    static inline const Rects mainHallwayHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {1, 474, 130, 250},  // Plant
    };
    // Same shape as the low kitchen table: buttons, then Table, Stove and Fridge.
    static inline const Rects kitchenHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {94, 512, 518, 177},  // Table
        {950, 445, 257, 234},  // Stove
        {434, 218, 168, 268},  // Fridge
    };
    static inline const Rects diningRoomHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {32, 268, 280, 425},  // China Cabinet
        {400, 376, 436, 172},  // Table
        {962, 335, 134, 238},  // Plant
    };
    static inline const Rects livingRomHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {214, 400, 273, 196},  // Chair
        {490, 368, 320, 148},  // Sofa
        {830, 344, 135, 148},  // Fish Tank
        {984, 302, 156, 388},  // TV Stand
        {1141, 532, 136, 188},  // Plant
    };
    static inline const Rects denHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {256, 386, 382, 126},  // Desk
        {724, 256, 160, 226},  // Plant
        {944, 290, 320, 420},  // Bookcase
    };
    static inline const Rects upstairsHallwayHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {387, 354, 110, 64},  // Clothes Basket
    };
    // Same shape as the low master-bedroom table: buttons, then spots 22 to 24.
    static inline const Rects masterBedroomHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {404, 326, 408, 235},  // Bed
        {900, 354, 166, 207},  // Vanity
        {2, 385, 350, 340},  // Dresser
    };
    static inline const Rects bathroomHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {344, 344, 122, 445},  // Toilet
        {495, 290, 204, 208},  // Sink
        {796, 393, 248, 215},  // Bathtub
    };
    static inline const Rects boysRoomHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {308, 412, 335, 77},  // Bed
        {34, 478, 237, 216},  // Desk
        {948, 412, 85, 150},  // Toy Chest
        {1024, 388, 240, 325},  // Dresser
    };
    static inline const Rects girlsRoomHiddingSpotPositionsMed = {
        {31, 12, 63, 97}, {1177, 11, 80, 80},
        {650, 416, 335, 77},  // Bed
        {24, 414, 200, 286},  // Dresser
        {228, 425, 85, 150},  // Hope Chest
        {1000, 483, 237, 216},  // Desk
    };

    // In the high tables, entries 0 and 1 equal hintMenuButtonLocationList[2] and
    // helpMenuButtonLocationList[2]. A spot added to a room needs a name and a rectangle in all
    // three resolutions.
    static inline const Rects basementHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {1, 738, 373, 338},  // Dryer
        {385, 757, 211, 136},  // Suitcase
        {462, 534, 240, 213},  // Boxes
        {890, 862, 485, 190},  // Clothes Pile
        {1612, 595, 256, 448},  // Filing Cabinet
        {1125, 382, 173, 191},  // Under The Stairs
    };
    static inline const Rects mainHallwayHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {1, 708, 175, 351},  // Plant
    };
    static inline const Rects kitchenHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {141, 778, 773, 257},  // Table
        {1432, 654, 377, 362},  // Stove
        {652, 338, 250, 398},  // Fridge
    };
    static inline const Rects diningRoomHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {46, 391, 418, 644},  // China Cabinet
        {604, 565, 634, 216},  // Table
        {1443, 498, 200, 364},  // Plant
    };
    // Seven entries, like the low and med living-room tables.
    static inline const Rects livingRomHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {325, 606, 394, 385},  // Chair
        {741, 556, 476, 217},  // Sofa
        {1233, 514, 222, 218},  // Fish Tank
        {1470, 462, 242, 563},  // TV Stand
        {1716, 817, 201, 264},  // Plant
    };
    static inline const Rects denHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {384, 582, 572, 197},  // Desk
        {1081, 385, 251, 355},  // Plant
        {1411, 432, 479, 635},  // Bookcase
    };
    static inline const Rects upstairsHallwayHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {586, 532, 158, 94},  // Clothes Basket
    };
    static inline const Rects masterBedroomHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {600, 505, 587, 343},  // Bed
        {1348, 525, 259, 317},  // Vanity
        {1, 579, 526, 498},  // Dresser
    };
    static inline const Rects bathroomHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {523, 523, 173, 214},  // Toilet
        {742, 436, 314, 304},  // Sink
        {1190, 590, 494, 314},  // Bathtub
    };
    static inline const Rects boysRoomHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {465, 622, 500, 114},  // Bed
        {52, 723, 344, 320},  // Desk
        {1423, 618, 124, 238},  // Toy Chest
        {1552, 582, 308, 447},  // Dresser
    };
    // This is the last high table, reached through the high pointer array in hiddingSpotPositions.
    static inline const Rects girlsRoomHiddingSpotPositionsHigh = {
        {38, 23, 80, 123}, {1771, 20, 112, 107},
        {969, 627, 503, 123},  // Bed
        {40, 624, 290, 438},  // Dresser
        {345, 711, 125, 236},  // Hope Chest
        {1497, 727, 356, 304},  // Desk
    };

    // Door names for each room. The index of a name is the door number that doorLeadsTo and
    // doorIsStairs take.
    static inline const Names basementDoorNames = {"BasementDoor"};
    // This order also fixes the order of this room's door rectangles and its rows in
    // doorLeadsToList and doorIsStairsList. Door 0 (HallwayBasementDoor) leads to room 0, and door
    // 5 (HallwayUpstairsDoor) leads to room 6.
    static inline const Names mainHallwayDoorNames = {
        "HallwayBasementDoor",
        "HallwayKitchenDoor",
        "HallwayDiningDoor",
        "HallwayLivingDoor",
        "HallwayDenDoor",
        "HallwayUpstairsDoor",
    };
    static inline const Names kitchenDoorNames = {"KitchenHallwayDoor"};
    static inline const Names diningRoomDoorNames = {"DiningHallwayDoor"};
    static inline const Names livingRomDoorNames = {"LivingHallwayDoor"};
    static inline const Names denDoorNames = {"DenHallwayDoor"};
    // Door 0 leads back to the main hallway (1) and is stairs. Doors 1 to 4 lead to rooms 7 to 10
    // in name order.
    static inline const Names upstairsHallwayDoorNames = {
        "UpstairsDownStairsDoor",
        "UpstairsMasterDoor",
        "UpstairsBathroomDoor",
        "UpstairsBoysDoor",
        "UpstairsGirlsDoor",
    };
    static inline const Names masterBedroomDoorNames = {"MasterDoor"};
    static inline const Names bathroomDoorNames = {"BathroomDoor"};
    static inline const Names boysRoomDoorNames = {"BoysDoor"};
    static inline const Names girlsRoomDoorNames = {"GirlsDoor"};

    // A room with one door has one rectangle, matching its one-name door list.
    static inline const Rects basementDoorPositionsLow = {{230, 103, 79, 122}};
    // Six rectangles in the order of mainHallwayDoorNames. Reordering them without reordering the
    // names would put hit areas on the wrong doors.
    static inline const Rects mainHallwayDoorPositionsLow = {
        {397, 176, 70, 88},  // HallwayBasementDoor
        {68, 202, 48, 210},  // HallwayKitchenDoor
        {158, 190, 37, 136},  // HallwayDiningDoor
        {505, 190, 37, 136},  // HallwayLivingDoor
        {586, 202, 48, 210},  // HallwayDenDoor
        {230, 104, 76, 151},  // HallwayUpstairsDoor
    };
    static inline const Rects kitchenDoorPositionsLow = {{415, 178, 78, 137}};
    static inline const Rects diningRoomDoorPositionsLow = {{617, 168, 60, 309}};
    static inline const Rects livingRomDoorPositionsLow = {{18, 152, 89, 318}};
    static inline const Rects denDoorPositionsLow = {{10, 185, 68, 299}};
    // Same order as upstairsHallwayDoorNames, with the way down first.
    static inline const Rects upstairsHallwayDoorPositionsLow = {
        {229, 106, 238, 156},  // UpstairsDownStairsDoor
        {158, 190, 37, 136},  // UpstairsMasterDoor
        {505, 190, 37, 136},  // UpstairsBathroomDoor
        {586, 205, 48, 210},  // UpstairsBoysDoor
        {68, 205, 48, 210},  // UpstairsGirlsDoor
    };
    static inline const Rects masterBedroomDoorPositionsLow = {{616, 176, 60, 300}};
    static inline const Rects bathroomDoorPositionsLow = {{7, 172, 73, 337}};
    static inline const Rects boysRoomDoorPositionsLow = {{415, 181, 81, 140}};
    static inline const Rects girlsRoomDoorPositionsLow = {{207, 175, 64, 141}};

    // The med door tables keep the same per-room lengths and order as the low ones.
    static inline const Rects basementDoorPositionsMed = {{419, 150, 148, 179}};
    static inline const Rects mainHallwayDoorPositionsMed = {
        {725, 255, 135, 125},  // HallwayBasementDoor
        {127, 290, 84, 250},  // HallwayKitchenDoor
        {291, 276, 65, 151},  // HallwayDiningDoor
        {924, 273, 65, 151},  // HallwayLivingDoor
        {1069, 290, 84, 250},  // HallwayDenDoor
        {420, 150, 144, 244},  // HallwayUpstairsDoor
    };
    static inline const Rects kitchenDoorPositionsMed = {{779, 254, 120, 206}};
    static inline const Rects diningRoomDoorPositionsMed = {{1124, 248, 128, 450}};
    static inline const Rects livingRomDoorPositionsMed = {{40, 235, 120, 425}};
    static inline const Rects denDoorPositionsMed = {{37, 241, 144, 425}};
    // Five rectangles in the order of upstairsHallwayDoorNames.
    static inline const Rects upstairsHallwayDoorPositionsMed = {
        {512, 153, 345, 229},  // UpstairsDownStairsDoor
        {289, 270, 68, 188},  // UpstairsMasterDoor
        {925, 270, 68, 188},  // UpstairsBathroomDoor
        {1068, 289, 86, 306},  // UpstairsBoysDoor
        {126, 289, 86, 306},  // UpstairsGirlsDoor
    };
    static inline const Rects masterBedroomDoorPositionsMed = {{1121, 240, 122, 445}};
    static inline const Rects bathroomDoorPositionsMed = {{42, 240, 115, 444}};
    static inline const Rects boysRoomDoorPositionsMed = {{780, 254, 119, 206}};
    static inline const Rects girlsRoomDoorPositionsMed = {{394, 251, 119, 206}};

    // The high door tables keep the same per-room lengths and order as the low and med ones.
    static inline const Rects basementDoorPositionsHigh = {{628, 226, 218, 266}};
    static inline const Rects mainHallwayDoorPositionsHigh = {
        {1086, 385, 198, 191},  // HallwayBasementDoor
        {189, 438, 128, 450},  // HallwayKitchenDoor
        {436, 408, 98, 295},  // HallwayDiningDoor
        {1387, 417, 100, 315},  // HallwayLivingDoor
        {1602, 442, 127, 459},  // HallwayDenDoor
        {630, 228, 216, 344},  // HallwayUpstairsDoor
    };
    static inline const Rects kitchenDoorPositionsHigh = {{1168, 368, 177, 307}};
    static inline const Rects diningRoomDoorPositionsHigh = {{1678, 372, 184, 668}};
    static inline const Rects livingRomDoorPositionsHigh = {{64, 355, 175, 667}};
    static inline const Rects denDoorPositionsHigh = {{58, 357, 181, 668}};
    // Five rectangles in the order of upstairsHallwayDoorNames.
    static inline const Rects upstairsHallwayDoorPositionsHigh = {
        {770, 230, 521, 344},  // UpstairsDownStairsDoor
        {433, 408, 101, 285},  // UpstairsMasterDoor
        {1389, 414, 100, 300},  // UpstairsBathroomDoor
        {1603, 442, 124, 479},  // UpstairsBoysDoor
        {187, 432, 133, 464},  // UpstairsGirlsDoor
    };
    static inline const Rects masterBedroomDoorPositionsHigh = {{1686, 664, 176, 670}};
    static inline const Rects bathroomDoorPositionsHigh = {{63, 360, 171, 671}};
    static inline const Rects boysRoomDoorPositionsHigh = {{1171, 379, 175, 304}};
    static inline const Rects girlsRoomDoorPositionsHigh = {{592, 379, 173, 304}};

    // The sum of spots over all rooms, 6+1+3+3+5+3+1+3+3+4+4 = 36. That is each room's name-list
    // size minus its two buttons.
    static constexpr int totalNumberOfHidingSpots = 36;

    // Spot numbers run room by room in room order, and within a room in name-list order from index
    // 2. For example, KitchenStove = 7 earlier spots + (3 − 2) = 8.
    static constexpr int BasmentDryer = 0;
    static constexpr int BasmentSuitcase = 1;
    static constexpr int BasmentBoxes = 2;
    static constexpr int BasmentClothesPile = 3;
    static constexpr int BasmentFilingCabinet = 4;
    static constexpr int BasmentUnderTheStairs = 5;
    static constexpr int MainHallwayPlant = 6;
    static constexpr int KitchenTable = 7;
    static constexpr int KitchenStove = 8;
    static constexpr int KitchenFridge = 9;
    static constexpr int DiningChinaCabinet = 10;
    static constexpr int DiningTable = 11;
    static constexpr int DiningPlant = 12;
    static constexpr int LivingChair = 13;
    static constexpr int LivingSofa = 14;
    static constexpr int LivingFishTank = 15;
    static constexpr int LivingTV = 16;
    static constexpr int LivingPlants = 17;
    static constexpr int DenDesk = 18;
    static constexpr int DenPlant = 19;
    static constexpr int DenBookcase = 20;
    // The only spot upstairs-hallway, at index 2 of its name list.
    static constexpr int UpstairsHallwayBasket = 21;
    static constexpr int MasterBed = 22;
    static constexpr int MasterVanity = 23;
    static constexpr int MasterDresser = 24;
    static constexpr int BathroomToilet = 25;
    static constexpr int BathroomSink = 26;
    static constexpr int BathroomTub = 27;
    static constexpr int BoysBed = 28;
    static constexpr int BoysDesk = 29;
    static constexpr int BoysToyChest = 30;
    static constexpr int BoysDresser = 31;
    // The girls-room spots follow the girls name list: Bed, Dresser, Hope Chest, Desk.
    static constexpr int GirlsBed = 32;
    static constexpr int GirlsDresser = 33;
    static constexpr int GirlsHopeChest = 34;
    static constexpr int GirlsDesk = 35;

    // By spot number.
    static inline const Names hidingSpotDiscriptions = {
        "Beside the Dryer.",
        "In the Suitcase.",
        "In the Boxes.",
        "Under the Clothes Pile.",
        "Beside the File Cabinet.",
        "Under the Stairs.",
        "Behind the Plant.",
        "Under the Table.",
        "Beside the Stove.",
        "Beside the Fridge.",
        "Inside the China Cabinet.",
        "Under the Table.",
        "Behind the Plant.",
        "Behind the Chair.",
        "Behind the Sofa.",
        "Behind the Fish Tank.",
        "Inside the TV Cabinet.",
        "Behind the Plant.",
        "Under the Desk.",
        "Behind the Plant.",
        "In the Bookcase.",
        "In the Clothes Basket.",
        "Under the Bed.",
        "Under the Vanity.",
        "Beside the Dresser.",
        "Behind the Toilet.",
        "Under the Sink.",
        "In the Bathtub.",
        "Under the Bed.",
        "Under the Desk.",
        "In the Toy Chest.",
        "Beside the Dresser.",
        "Under the Bed.",
        "Beside the Dresser.",
        "Inside the Hope Chest.",
        " Under the Desk.",
    };

    // Where each passage leads, per room in the order of its door lists, and which are stairs.
    static inline const std::vector<std::vector<int>> doorLeadsToList = {
        {1},  // Basement
        {0, 2, 3, 4, 5, 6},  // Main Hallway
        {1},  // Kitchen
        {1},  // Dining Room
        {1},  // Living Room
        {1},  // Den
        {1, 7, 8, 9, 10},  // Upstairs Hallway
        {6},  // Master Bedroom
        {6},  // Bathroom
        {6},  // Boys Room
        {6},  // Girls Room
    };
    // Each row has the same length as the matching row of doorLeadsToList. isDoor bounds the door
    // number by doorLeadsToList alone, and that bound also serves here. true marks the basement
    // door, the hallway's basement and upstairs doors, and the upstairs hallway's way down.
    static inline const std::vector<std::vector<bool>> doorIsStairsList = {
        {true},  // Basement
        {true, false, false, false, false, true},  // Main Hallway
        {false},  // Kitchen
        {false},  // Dining Room
        {false},  // Living Room
        {false},  // Den
        {true, false, false, false, false},  // Upstairs Hallway
        {false},  // Master Bedroom
        {false},  // Bathroom
        {false},  // Boys Room
        {false},  // Girls Room
    };
    // clang-format on

    // A room's lists by room number; positions by art resolution (1 med, 2 high, anything
    // else low). A room number outside the house gets an empty list.
    static const Names& hiddingSpotNames(int room) {
        // A function-local static array, built once on the first call. Its entries follow the room
        // constants, so lists[Kitchen] is kitchenHiddingSpotNames.
        static const Names* const lists[] = {
            &basementHiddingSpotNames,        &mainHallwayHiddingSpotNames,   &kitchenHiddingSpotNames,
            &diningRoomHiddingSpotNames,      &livingRomHiddingSpotNames,     &denHiddingSpotNames,
            &upstairsHallwayHiddingSpotNames, &masterBedroomHiddingSpotNames, &bathroomHiddingSpotNames,
            &boysRoomHiddingSpotNames,        &girlsRoomHiddingSpotNames};
        // A room such as -1 or 11 gets the shared empty list instead of an out-of-range index.
        return isRoom(room) ? *lists[room] : noNames();
    }

    // Returns a reference to the table itself, never a copy. The low, med and high arrays must
    // each list rooms in room order.
    static const Rects& hiddingSpotPositions(int room, int artRes) {
        static const Rects* const low[] = {
            &basementHiddingSpotPositionsLow,        &mainHallwayHiddingSpotPositionsLow,
            &kitchenHiddingSpotPositionsLow,         &diningRoomHiddingSpotPositionsLow,
            &livingRomHiddingSpotPositionsLow,       &denHiddingSpotPositionsLow,
            &upstairsHallwayHiddingSpotPositionsLow, &masterBedroomHiddingSpotPositionsLow,
            &bathroomHiddingSpotPositionsLow,        &boysRoomHiddingSpotPositionsLow,
            &girlsRoomHiddingSpotPositionsLow};
        static const Rects* const med[] = {
            &basementHiddingSpotPositionsMed,        &mainHallwayHiddingSpotPositionsMed,
            &kitchenHiddingSpotPositionsMed,         &diningRoomHiddingSpotPositionsMed,
            &livingRomHiddingSpotPositionsMed,       &denHiddingSpotPositionsMed,
            &upstairsHallwayHiddingSpotPositionsMed, &masterBedroomHiddingSpotPositionsMed,
            &bathroomHiddingSpotPositionsMed,        &boysRoomHiddingSpotPositionsMed,
            &girlsRoomHiddingSpotPositionsMed};
        static const Rects* const high[] = {
            &basementHiddingSpotPositionsHigh,        &mainHallwayHiddingSpotPositionsHigh,
            &kitchenHiddingSpotPositionsHigh,         &diningRoomHiddingSpotPositionsHigh,
            &livingRomHiddingSpotPositionsHigh,       &denHiddingSpotPositionsHigh,
            &upstairsHallwayHiddingSpotPositionsHigh, &masterBedroomHiddingSpotPositionsHigh,
            &bathroomHiddingSpotPositionsHigh,        &boysRoomHiddingSpotPositionsHigh,
            &girlsRoomHiddingSpotPositionsHigh};
        // Checked before any array is indexed, since room indexes all three arrays.
        if (!isRoom(room)) return noRects();
        // All three candidates for the room are handed over, and the pointer chosen is
        // dereferenced to return the table.
        return *ArtGlobals::byArtResolution(artRes, low[room], med[room], high[room]);
    }

    // The same room-ordered scheme as hiddingSpotNames, applied to door names.
    static const Names& doorNames(int room) {
        static const Names* const lists[] = {&basementDoorNames,        &mainHallwayDoorNames,   &kitchenDoorNames,
                                             &diningRoomDoorNames,      &livingRomDoorNames,     &denDoorNames,
                                             &upstairsHallwayDoorNames, &masterBedroomDoorNames, &bathroomDoorNames,
                                             &boysRoomDoorNames,        &girlsRoomDoorNames};
        return isRoom(room) ? *lists[room] : noNames();
    }

    // The same scheme as hiddingSpotPositions, applied to the door tables.
    static const Rects& doorPositions(int room, int artRes) {
        static const Rects* const low[] = {
            &basementDoorPositionsLow,        &mainHallwayDoorPositionsLow,   &kitchenDoorPositionsLow,
            &diningRoomDoorPositionsLow,      &livingRomDoorPositionsLow,     &denDoorPositionsLow,
            &upstairsHallwayDoorPositionsLow, &masterBedroomDoorPositionsLow, &bathroomDoorPositionsLow,
            &boysRoomDoorPositionsLow,        &girlsRoomDoorPositionsLow};
        static const Rects* const med[] = {
            &basementDoorPositionsMed,        &mainHallwayDoorPositionsMed,   &kitchenDoorPositionsMed,
            &diningRoomDoorPositionsMed,      &livingRomDoorPositionsMed,     &denDoorPositionsMed,
            &upstairsHallwayDoorPositionsMed, &masterBedroomDoorPositionsMed, &bathroomDoorPositionsMed,
            &boysRoomDoorPositionsMed,        &girlsRoomDoorPositionsMed};
        static const Rects* const high[] = {
            &basementDoorPositionsHigh,        &mainHallwayDoorPositionsHigh,   &kitchenDoorPositionsHigh,
            &diningRoomDoorPositionsHigh,      &livingRomDoorPositionsHigh,     &denDoorPositionsHigh,
            &upstairsHallwayDoorPositionsHigh, &masterBedroomDoorPositionsHigh, &bathroomDoorPositionsHigh,
            &boysRoomDoorPositionsHigh,        &girlsRoomDoorPositionsHigh};
        // Checked before indexing, as in hiddingSpotPositions.
        if (!isRoom(room)) return noRects();
        return *ArtGlobals::byArtResolution(artRes, low[room], med[room], high[room]);
    }

    // The room that door `door` of `room` leads to, or -1 when there is no such door.
    static int doorLeadsTo(int room, int door) {
        // For example, doorLeadsTo(1, 5) is 6, while doorLeadsTo(2, 1) is -1 because the kitchen
        // has one door.
        if (!isDoor(room, door)) return -1;
        return doorLeadsToList[room][door];
    }

    // Whether door `door` of `room` is a flight of stairs; false when there is no such door.
    static bool doorIsStairs(int room, int door) { return isDoor(room, door) && doorIsStairsList[room][door]; }

private:
    // Bounds every pointer array above, each sized numberOfRooms.
    static bool isRoom(int room) { return room >= 0 && room < numberOfRooms; }
    static bool isDoor(int room, int door) {
        // The door count comes from the room's row in doorLeadsToList. Checking the room first
        // keeps that row index in range.
        return isRoom(room) && door >= 0 && door < static_cast<int>(doorLeadsToList[room].size());
    }
    // A function-local static lets the function hand back a const reference that stays valid after
    // every call, instead of a reference to a temporary.
    static const Names& noNames() {
        static const Names none;
        return none;
    }
    // Works the same way as noNames, but for rectangle lists.
    static const Rects& noRects() {
        static const Rects none;
        return none;
    }
};

}  // namespace globals

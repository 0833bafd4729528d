// The small rules helpers: the room of a spot and the random draw.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/helpers/HelperFunctions.h"
#include "platform/sys/Random.h"

namespace {

using helpers::HelperFunctions;

// One row of the room table: a spot number and the room name getRoomName must return for it.
struct RoomCase {
    int spot;
    const char* room;  // "" for no room
};

class RoomOfSpot : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomOfSpot, SpotNumbersRunThroughTheRoomsInOrder) {
    EXPECT_EQ(HelperFunctions::getRoomName(GetParam().spot), GetParam().room);
}

// Each room is checked at its first and last spot, so a boundary moved by one fails on one side or
// the other; 36 and 1000 check that spots past the Girls Room give the empty name.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RoomOfSpot,
    ::testing::Values(RoomCase{0, "Basement"}, RoomCase{5, "Basement"}, RoomCase{6, "Main Hallway"},
                      RoomCase{7, "Kitchen"}, RoomCase{9, "Kitchen"}, RoomCase{10, "Dining Room"},
                      RoomCase{12, "Dining Room"}, RoomCase{13, "Living Room"}, RoomCase{17, "Living Room"},
                      RoomCase{18, "Den"}, RoomCase{20, "Den"}, RoomCase{21, "Upstairs Hallway"},
                      RoomCase{22, "Master Bedroom"}, RoomCase{24, "Master Bedroom"}, RoomCase{25, "Bathroom"},
                      RoomCase{27, "Bathroom"}, RoomCase{28, "Boys Room"}, RoomCase{31, "Boys Room"},
                      RoomCase{32, "Girls Room"}, RoomCase{35, "Girls Room"}, RoomCase{36, ""}, RoomCase{1000, ""}));

TEST(RandomNumber, DrawsEveryValueFromMinToMaxAndNothingElse) {
    // The fixed seed makes the 5000 draws the same on every run, so a pass or fail repeats.
    platform::Random::seed(12345);
    std::set<int> drawn;
    for (int i = 0; i < 5000; ++i) {
        const int n = HelperFunctions::randomNumber(0, 35);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 35);
        drawn.insert(n);
    }
    // Seeing all 36 distinct values from 0 to 35 proves both ends of the range can be drawn, not
    // just that draws stay inside it.
    EXPECT_EQ(drawn.size(), 36u);
}

TEST(RandomNumber, WorksForRangesAwayFromZero) {
    platform::Random::seed(7);
    std::set<int> drawn;
    // A negative minimum must still give all six values from -3 to 2, and min equal to max must
    // give that one value.
    for (int i = 0; i < 500; ++i) drawn.insert(HelperFunctions::randomNumber(-3, 2));
    EXPECT_EQ(drawn, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(HelperFunctions::randomNumber(4, 4), 4);
}

}  // namespace

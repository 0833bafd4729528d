#pragma once

#include <memory>
#include <string>

namespace objects {

// The player's record: name, room, doors and stairs taken, guesses left. One per process;
// all its data is static, the instance only shows that the player exists.
class Player {
public:
    // Throws platform::Error unless called from getInstance().
    Player();

    static Player& getInstance();

    // Name and room; no doors or stairs walked; the default number of guesses (20).
    static void setUp(const std::string& name, int room);

    static int getRoom() { return _room; }
    static void setRoom(int room) { _room = room; }
    static int getNumberOfDoors() { return _numberOfDoors; }
    static void setNumberOfDoors(int doors) { _numberOfDoors = doors; }
    static int getNumberOfStairs() { return _numberOfStairs; }
    static void setNumberOfStairs(int stairs) { _numberOfStairs = stairs; }
    static int getNumberOfGuesses() { return _numberOfGuesses; }
    static void setNumberOfGuesses(int guesses) { _numberOfGuesses = guesses; }
    // Decimal, with a minus sign below 0 (a find made with the last guess can leave -1).
    static std::string getNumberOfGuessesAsString() { return std::to_string(_numberOfGuesses); }

    static inline std::string _name;
    static inline int _room = 0;
    static inline int _numberOfDoors = 0;
    static inline int _numberOfStairs = 0;
    static inline int _numberOfGuesses = 0;
    static inline bool _allowInstantiation = false;
    static inline std::unique_ptr<Player> _instance;
};

}  // namespace objects

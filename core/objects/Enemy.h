#pragma once

#include <string>

namespace objects {

// One cat: its name, whether it plays in the current game, where it hides (spot number,
// room name, spot description), and whether it was found or its hint was given.
// An empty room name or description stands for "none" (a spot outside the house).
class Enemy {
public:
    explicit Enemy(std::string name);

    const std::string& getName() const { return _name; }
    bool getActive() const { return _active; }
    void setActive(bool active = false) { _active = active; }
    bool getFound() const { return _found; }
    void setFound(bool found = false) { _found = found; }
    int getHidingSpot() const { return _hidingSpot; }
    bool getWasHintGiven() const { return _hintGiven; }
    void setWasHintGiven(bool given = false) { _hintGiven = given; }
    const std::string& getRoomName() const { return _roomName; }
    const std::string& getSpotDiscription() const { return _spotDiscription; }
    // The hint about a cat is the name of the room it hides in.
    const std::string& getHint() const { return _roomName; }
    // Stores the spot and looks up its room name and description; the flags stay.
    void setHidingSpot(int spot);

private:
    int _hidingSpot = 0;
    std::string _roomName;
    std::string _spotDiscription;
    bool _found = false;
    bool _active = true;
    std::string _name;
    bool _hintGiven = false;
};

}  // namespace objects

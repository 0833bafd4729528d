#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace objects {

// One room of the house as the game shows it: its number, its name and its hit areas (the
// buttons and hiding spots, then the doors and stairs). Not a display object itself.
class Room {
public:
    using HitAreaList = std::vector<std::shared_ptr<platform::Sprite>>;

    // The name is the room table's entry for the number (empty outside the house).
    explicit Room(int index);
    virtual ~Room() = default;

    // Each list given replaces the stored one; std::nullopt keeps the stored list.
    virtual void setUpButtons(std::optional<HitAreaList> buttons, std::optional<HitAreaList> doors);
    // The room's picture alone on a cleared screen, then its buttons, then its doors.
    virtual void setActive();

    const std::string& getName() const { return _name; }
    int getIndex() const { return _index; }
    const std::optional<HitAreaList>& getObstacleList() const { return _obstacleList; }
    const std::optional<HitAreaList>& getDoorList() const { return _doorList; }

protected:
    std::string _name;
    int _index;
    // "Hint/Pause", "Help", then the hiding spots; absent until set.
    std::optional<HitAreaList> _obstacleList;
    std::optional<HitAreaList> _doorList;
    int _listCount = 0;
};

}  // namespace objects

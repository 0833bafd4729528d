#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geom/Rectangle.h"
#include "platform/text/TextField.h"
#include "rooms/objects/Room.h"

namespace managers {

// Keeps the eleven rooms, the number of the room last shown and the guesses-left text that
// lies on top of every room. All state is static; the instance only marks the single one.
class RoomManager {
public:
    // Throws platform::Error unless called from getInstance().
    RoomManager();
    virtual ~RoomManager() = default;

    static RoomManager& getInstance();

    static int getCurrentRoom();
    // The guesses-left text field itself (null before setUp).
    static std::shared_ptr<platform::TextField> getNumberOfGuesesLeftBox();
    static std::string getNumberOfGuesesLeftText();
    static void setNumberOfGuesesLeftText(const std::string& text);
    // Screen pixels, passed through unchanged.
    static double getNumberOfGuesesLeftX();
    static void setNumberOfGuesesLeftX(double x);
    static double getNumberOfGuesesLeftY();
    static void setNumberOfGuesesLeftY(double y);

    // Once per run, after the menu manager made the default text format: the eleven rooms and
    // the guesses-left text at its room place (not put on screen, no text yet).
    static void setUp();
    static void setNumberOfGuesesLeftPosition(double x, double y);
    // The screen point of the guesses-left text's corner over a room, by the current scale.
    static platform::Point numberOfGuesesLeftRoomPosition();
    // Hands a room its hit areas; std::nullopt keeps a list as it was.
    static void setUpRoom(int room, std::optional<objects::Room::HitAreaList> buttons,
                          std::optional<objects::Room::HitAreaList> doors);
    // Shows the room, then the guesses-left text on top of it.
    static void setCurrentRoom(int room);
    // The text becomes the player's guesses left, as a bare decimal number.
    static void resetNumberOfGusesText();
    // Puts the guesses-left text on top of the screen.
    static void addNumberOfGusesLeftToScreen();

    // The room of that number, or nullptr outside the list.
    static objects::Room* getRoom(int room);

    static inline bool _allowInstantiation = false;
    static inline std::unique_ptr<RoomManager> _instance;
    // Position in the list = room number.
    static inline std::vector<std::shared_ptr<objects::Room>> _roomList;
    static inline int _currentRoom = 0;
    static inline std::shared_ptr<platform::TextField> _numberOfGuesesLeft;
    static inline int _listCount = 0;
    // The display scale in force when setUp ran.
    static inline double _scale = 0.0;
};

}  // namespace managers

/*
 * Singleton that owns one Room object per room index and the text field showing the guesses left.
 * setUp must run before anything else: it rebuilds the room list, then creates, formats and places
 * the text field at the resolution's corner. setUpRoom passes built hit areas to a room.
 * setCurrentRoom activates a room and re-adds the text field. Accessors for the field do nothing,
 * or return empty or 0, while it does not exist yet.
 */
#include "rooms/managers/RoomManager.h"

#include "core/Main.h"
#include "core/helpers/SingleInstance.h"
#include "core/managers/ArtManager.h"
#include "core/objects/Player.h"
#include "menus/managers/MenuManager.h"
#include "platform/Error.h"
#include "rooms/globals/RoomGlobals.h"

namespace managers {

using globals::RoomGlobals;

namespace {

constexpr std::uint32_t guessesTextColor = 0x0000FF;

}  // namespace

RoomManager::RoomManager() {
    // Direct construction is refused unless the singleton helper has set the flag. getInstance is
    // the only way to get the object.
    if (!_allowInstantiation) {
        throw platform::Error("Error: Instantiation failed: Use RoomManager.getInstance() instead of new.");
    }
}

RoomManager& RoomManager::getInstance() { return helpers::singleInstance<RoomManager>(); }

int RoomManager::getCurrentRoom() { return _currentRoom; }

std::shared_ptr<platform::TextField> RoomManager::getNumberOfGuesesLeftBox() { return _numberOfGuesesLeft; }

std::string RoomManager::getNumberOfGuesesLeftText() {
    // Returns an empty string before setUp has created the field.
    return _numberOfGuesesLeft ? _numberOfGuesesLeft->text() : std::string();
}

void RoomManager::setNumberOfGuesesLeftText(const std::string& text) {
    if (_numberOfGuesesLeft) _numberOfGuesesLeft->setText(text);
}

double RoomManager::getNumberOfGuesesLeftX() { return _numberOfGuesesLeft ? _numberOfGuesesLeft->x() : 0.0; }

void RoomManager::setNumberOfGuesesLeftX(double x) {
    if (_numberOfGuesesLeft) _numberOfGuesesLeft->setX(x);
}

double RoomManager::getNumberOfGuesesLeftY() { return _numberOfGuesesLeft ? _numberOfGuesesLeft->y() : 0.0; }

void RoomManager::setNumberOfGuesesLeftY(double y) {
    if (_numberOfGuesesLeft) _numberOfGuesesLeft->setY(y);
}

void RoomManager::setUp() {
    // Clears the list first, so a second setUp replaces the rooms instead of appending eleven
    // more.
    _roomList.clear();
    _scale = ArtManager::getDisplayScale();
    // Only the place's corner counts; the field keeps its own default size.
    const platform::Point corner = numberOfGuesesLeftRoomPosition();

    _listCount = RoomGlobals::numberOfRooms;
    // Each Room is built with its own index, so _roomList[i] always holds room i.
    for (int room = 0; room < _listCount; ++room) _roomList.push_back(std::make_shared<objects::Room>(room));

    _numberOfGuesesLeft = std::make_shared<platform::TextField>();
    ArtManager::scaleToDisplay(*_numberOfGuesesLeft);
    // Clicks on the number reach the hit area below it.
    _numberOfGuesesLeft->setMouseEnabled(false);
    _numberOfGuesesLeft->setEmbedFonts(true);
    _numberOfGuesesLeft->setDefaultTextFormat(MenuManager::getDefaultTextFormat());
    // Sets both the default and the current format, so text set later keeps the same look.
    _numberOfGuesesLeft->setTextFormat(MenuManager::getDefaultTextFormat());
    _numberOfGuesesLeft->setTextColor(guessesTextColor);

    // Placed last, after scaling and formatting, through the setters that also accept a missing
    // field.
    setNumberOfGuesesLeftPosition(corner.x, corner.y);
}

platform::Point RoomManager::numberOfGuesesLeftRoomPosition() {
    const platform::Rectangle& place = ArtManager::ofDisplayResolution(RoomGlobals::numberOfGuesesLeftPositionList);
    // Chooses the rectangle for the display resolution, then converts its corner to screen
    // coordinates.
    return ArtManager::toScreen(place.x, place.y);
}

void RoomManager::setNumberOfGuesesLeftPosition(double x, double y) {
    setNumberOfGuesesLeftX(x);
    setNumberOfGuesesLeftY(y);
}

objects::Room* RoomManager::getRoom(int room) {
    // Rejects negative or too-large indices, returning null. It also returns null before setUp.
    if (room < 0 || room >= static_cast<int>(_roomList.size())) return nullptr;
    return _roomList[room].get();
}

void RoomManager::setUpRoom(int room, std::optional<objects::Room::HitAreaList> buttons,
                            std::optional<objects::Room::HitAreaList> doors) {
    // An unknown room index is skipped without an error, so its hit areas are dropped.
    if (auto* r = getRoom(room)) r->setUpButtons(std::move(buttons), std::move(doors));
}

void RoomManager::setCurrentRoom(int room) {
    auto* r = getRoom(room);
    // An invalid index leaves the current room unchanged.
    if (!r) return;
    _currentRoom = room;
    r->setActive();
    // The text field is added again on every room switch, after the new room is activated.
    addNumberOfGusesLeftToScreen();
}

// Refreshes the field from the player's current guess count. It does nothing before setUp.
void RoomManager::resetNumberOfGusesText() { setNumberOfGuesesLeftText(objects::Player::getNumberOfGuessesAsString()); }

void RoomManager::addNumberOfGusesLeftToScreen() {
    // Does nothing until both the main instance and the text field exist.
    if (Main::Instance && _numberOfGuesesLeft) Main::Instance->addChild(_numberOfGuesesLeft);
}

}  // namespace managers

#pragma once

#include "core/helpers/MouseHelperCommon.h"

// The one body of the eleven room mouse-helper classes. The hover handlers are the same in
// every room; the click handler is driven by the room's own name tables, so a name stands
// for a different spot or door in each room.
namespace helpers::roomHelpers::common {

using helpers::registerThree;

// "Hint/Pause" and "Help" show their highlight; anything else shows nothing.
void rollOver(platform::Event& event);
// "Hint/Pause" and "Help" take the highlight away, unless their hit area already left the screen
// (a rollOut arriving after a click changed the screen must not touch the new one).
void rollOut(platform::Event& event);
// The click in room `room`: the hint or help menu, a door or stairs, or the search of a spot.
void pressed(platform::Event& event, int room);

// The spot number of the room's first hiding spot (the spots of all lower rooms before it).
int firstSpotOf(int room);

}  // namespace helpers::roomHelpers::common
